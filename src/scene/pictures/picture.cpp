#include "scene/pictures/picture.h"

#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/workers.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace orbisk {
namespace {

constexpr int MAX_PICTURE_SIDE = 8192;
constexpr QImage::Format FORMAT = QImage::Format_ARGB32_Premultiplied;

const char* FormatOf(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return "png";
    if (bytes.starts_with("\xFF\xD8"))
        return "jpeg";
    return bytes.starts_with("RIFF") ? "webp" : nullptr;
}

QImage Blank(QSize size)
{
    QImage image(size, FORMAT);
    image.fill(Qt::transparent);
    return image;
}

/// The four cuts that divide a length into its two edges and its middle. Edges that do not fit shrink together.
std::array<int, 4> Cuts(int length, double first, double last)
{
    const double fit = std::min(1.0, length / std::max(first + last, 1.0));
    return {0, qRound(first * fit), length - qRound(last * fit), length};
}

QImage StretchMiddle(const QImage& picture, const PictureStyle& style)
{
    const QMargins& border = style.border;
    const QMarginsF scaled = QMarginsF(border) * style.borderScale;
    const auto fromX = Cuts(picture.width(), border.left(), border.right());
    const auto fromY = Cuts(picture.height(), border.top(), border.bottom());
    const auto toX = Cuts(style.size.width(), scaled.left(), scaled.right());
    const auto toY = Cuts(style.size.height(), scaled.top(), scaled.bottom());
    const auto cell = [](const auto& xs, const auto& ys, int x, int y) {
        return QRect(xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]);
    };

    QImage result = Blank(style.size);
    QPainter painter(&result);
    for (int index = 0; index < 9; ++index) {
        const QRect from = cell(fromX, fromY, index % 3, index / 3);
        const QRect to = cell(toX, toY, index % 3, index / 3);
        if (!from.isEmpty() && !to.isEmpty())
            painter.drawImage(to,
                              picture.copy(from).scaled(to.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return result;
}

void Multiply(QImage& image, const QColor& tint)
{
    const QRgb factor = qPremultiply(tint.rgba());
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                          qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
        }
    }
}

QPainterPath FilledPart(const QRectF& area, const PictureFill& fill)
{
    const double width = area.width() * fill.amount;
    const double height = area.height() * fill.amount;
    QPainterPath path;
    switch (fill.shape) {
    case PictureFill::Shape::Horizontal:
        path.addRect(fill.reversed ? area.width() - width : 0, 0, width, area.height());
        break;
    case PictureFill::Shape::Vertical:
        path.addRect(0, fill.reversed ? 0 : area.height() - height, area.width(), height);
        break;
    case PictureFill::Shape::Radial:
        const double reach = area.width() + area.height();
        path.moveTo(area.center());
        path.arcTo(QRectF(area.center(), QSizeF()).adjusted(-reach, -reach, reach, reach), 90,
                   (fill.reversed ? 360 : -360) * fill.amount);
        break;
    }
    return path;
}

QImage CutOut(const QImage& image, const QPainterPath& shape)
{
    QImage result = Blank(image.size());
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, image);
    return result;
}

QImage Draw(const QImage& picture, const PictureStyle& style)
{
    QImage image = (style.source.isNull() ? picture : picture.copy(style.source)).convertToFormat(FORMAT);
    image = style.border.isNull() ? image.scaled(style.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  : StretchMiddle(image, style);
    image.mirror(style.flipHorizontally, style.flipVertically);
    if (style.tint.rgba() != qRgb(255, 255, 255))
        Multiply(image, style.tint);
    if (style.cornerRadius > 0) {
        QPainterPath rounded;
        rounded.addRoundedRect(image.rect(), style.cornerRadius, style.cornerRadius);
        image = CutOut(image, rounded);
    }
    return style.fill.amount < 1 ? CutOut(image, FilledPart(image.rect(), style.fill)) : image;
}

/// A card filled again, as a list scrolls, draws the same few icons and badges over and over, each from a picture many
/// times its size; those drawn small enough are kept, so that drawing one again costs a look-up. Larger ones stay
/// only in the widget's texture, where they cost their memory once.
constexpr int MOST_KEPT_PIXELS = 128 * 128;
constexpr qsizetype KEPT_DRAWN_BYTES = 1024 * 1024;

bool IsKeptOnceDrawn(QSize size)
{
    return qint64(size.width()) * size.height() <= MOST_KEPT_PIXELS;
}

/// Which picture, and how it is drawn. A picture changed in place has another cache key, and is drawn anew.
struct DrawnPicture {
    DrawnPicture(const QImage& picture, const PictureStyle& style)
        : picture(picture.cacheKey()),
          size(style.size),
          source(style.source),
          border(style.border),
          borderScale(style.borderScale),
          tint(style.tint.rgba()),
          cornerRadius(style.cornerRadius),
          flipHorizontally(style.flipHorizontally),
          flipVertically(style.flipVertically),
          fillShape(style.fill.shape),
          fillAmount(style.fill.amount),
          fillReversed(style.fill.reversed)
    {}

    bool operator==(const DrawnPicture&) const = default;

    qint64 picture;
    QSize size;
    QRect source;
    QMargins border;
    double borderScale;
    QRgb tint;
    double cornerRadius;
    bool flipHorizontally;
    bool flipVertically;
    PictureFill::Shape fillShape;
    double fillAmount;
    bool fillReversed;
};

struct DrawnPictureHash {
    std::size_t operator()(const DrawnPicture& key) const
    {
        return qHashMulti(0, key.picture, key.size.width(), key.size.height(), key.source.x(), key.source.y(),
                          key.source.width(), key.source.height(), key.border.left(), key.border.top(),
                          key.border.right(), key.border.bottom(), key.borderScale, key.tint, key.cornerRadius,
                          key.flipHorizontally, key.flipVertically, int(key.fillShape), key.fillAmount,
                          key.fillReversed);
    }
};

/// The small pictures drawn last, up to `KEPT_DRAWN_BYTES`; the one drawn or asked for longest ago goes first.
/// Any thread.
class DrawnPictures {
public:
    QImage Find(const DrawnPicture& key)
    {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_byKey.find(key);
        if (found == m_byKey.end())
            return {};
        m_used.splice(m_used.begin(), m_used, found->second);
        return found->second->image;
    }

    void Keep(const DrawnPicture& key, const QImage& image)
    {
        if (image.isNull())
            return;
        const std::scoped_lock lock(m_mutex);
        if (m_byKey.contains(key))
            return;
        m_used.push_front({key, image});
        m_byKey.emplace(key, m_used.begin());
        m_bytes += image.sizeInBytes();
        while (m_bytes > KEPT_DRAWN_BYTES && m_used.size() > 1) {
            m_bytes -= m_used.back().image.sizeInBytes();
            m_byKey.erase(m_used.back().key);
            m_used.pop_back();
        }
    }

private:
    struct Entry {
        DrawnPicture key;
        QImage image;
    };

    std::mutex m_mutex;
    std::list<Entry> m_used;
    std::unordered_map<DrawnPicture, std::list<Entry>::iterator, DrawnPictureHash> m_byKey;
    qsizetype m_bytes = 0;
};

/// Each picture handed over is drawn and uploaded anew by the widget that shows it. A page of pictures decoded in one
/// go, handed over at once, held up one frame for all of them.
constexpr int PICTURES_HANDED_OVER_A_FRAME = 4;

/// How many decoded pictures may wait for the main thread: two frames' worth. A page that asks for hundreds at once
/// would otherwise hold every one of them decoded, at many times its bytes, until the frames had taken them all.
constexpr int PICTURES_DECODED_AHEAD = 2 * PICTURES_HANDED_OVER_A_FRAME;

/// The pictures waiting for the decoding worker, and the decoded ones waiting for the main thread. One worker at a time
/// runs while there are any, and ends when the queue is empty; it waits while `PICTURES_DECODED_AHEAD` wait for the
/// main thread, which takes a few a frame, in the order asked. A picture whose receiver is gone is not decoded.
class DecodingQueue {
public:
    DecodingQueue()
    {
        MainLoop::Instance().On(FramePhase::Posted).Add(&m_owner, [this] { HandOver(); });
    }

    void Add(Bytes bytes, Callback<const QImage&> done, QSize shownPixels)
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_waiting.push_back({std::move(bytes), std::move(done), shownPixels});
            if (std::exchange(m_isRunning, true))
                return;
        }
        const Worker decoder = Workers::Instance().Start(
            "pictures", [self = Runtime::GetShared<DecodingQueue>(),
                         &loop = MainLoop::Instance()](std::stop_token stop) { DecodeAll(self, loop, stop); });
        // A closing runtime starts no thread; there is no screen left to show the pictures on.
        if (decoder.Id() == std::thread::id()) {
            const std::scoped_lock lock(m_mutex);
            m_isRunning = false;
        }
    }

    bool IsDecoding()
    {
        const std::scoped_lock lock(m_mutex);
        return m_isRunning && !m_isPaused;
    }

    int DecodedWaiting()
    {
        const std::scoped_lock lock(m_mutex);
        return m_decodedWaiting;
    }

private:
    struct Waiting {
        Bytes bytes;
        Callback<const QImage&> done;
        QSize shownPixels;
    };

    struct Decoded {
        QImage image;
        Callback<const QImage&> done;
    };

    /// Under the lock.
    bool IsFull() const { return m_decodedWaiting >= PICTURES_DECODED_AHEAD; }

    // What is still waiting at a stop stays in the queue and goes with it, on the main thread.
    static void DecodeAll(const std::shared_ptr<DecodingQueue>& self, MainLoop& loop, const std::stop_token& stop)
    {
        while (true) {
            Waiting next;
            {
                std::unique_lock lock(self->m_mutex);
                if (self->IsFull()) {
                    self->m_isPaused = true;
                    self->m_hasRoom.wait(lock, stop, [&] { return !self->IsFull(); });
                }
                self->m_isPaused = false;
                if (self->m_waiting.empty() || stop.stop_requested()) {
                    self->m_isRunning = false;
                    return;
                }
                next = std::move(self->m_waiting.front());
                self->m_waiting.pop_front();
                if (next.done)
                    ++self->m_decodedWaiting;
            }
            // Its receiver is gone; the callback is still let go on the main thread, like those of the others.
            if (!next.done) {
                loop.Post(Callback<>::Unowned([done = std::move(next.done)] {}));
                continue;
            }
            loop.Post(Callback<>::Unowned(
                [self, done = std::move(next.done), image = DecodePicture(next.bytes, next.shownPixels)]() mutable {
                    self->m_decoded.push_back({std::move(image), std::move(done)});
                }));
        }
    }

    void HandOver()
    {
        int handedOver = 0;
        while (handedOver < PICTURES_HANDED_OVER_A_FRAME && !m_decoded.empty()) {
            const Decoded next = std::move(m_decoded.front());
            m_decoded.pop_front();
            {
                // Marked awake here, so that nobody who asks after this frame takes it for still waiting.
                const std::scoped_lock lock(m_mutex);
                --m_decodedWaiting;
                m_isPaused = false;
            }
            m_hasRoom.notify_one();
            // One whose receiver went while it waited is drawn by nobody, and takes no turn of the frame's.
            if (next.done) {
                next.done(next.image);
                ++handedOver;
            }
        }
    }

    const Owner m_owner;
    std::mutex m_mutex;
    std::condition_variable_any m_hasRoom;
    std::deque<Waiting> m_waiting;
    bool m_isRunning = false;
    /// Whether the worker waits for the main thread to take what it decoded.
    bool m_isPaused = false;
    /// Decoded and not yet handed over, whether posted or in `m_decoded`.
    int m_decodedWaiting = 0;
    /// Main thread only.
    std::deque<Decoded> m_decoded;
};

} // namespace

void DecodePictureLater(Bytes bytes, Callback<const QImage&> done, QSize shownPixels)
{
    Runtime::Get<DecodingQueue>().Add(std::move(bytes), std::move(done), shownPixels);
}

bool IsDecodingPictures()
{
    return Runtime::Get<DecodingQueue>().IsDecoding();
}

int DecodedPicturesWaiting()
{
    return Runtime::Get<DecodingQueue>().DecodedWaiting();
}

QSize CoveringSize(QSize picture, QSize area)
{
    if (area.isEmpty() || picture.isEmpty())
        return picture;
    const double scale = std::max(double(area.width()) / picture.width(), double(area.height()) / picture.height());
    if (scale >= 1)
        return picture;
    // Rounded up, so that no side falls short of the area.
    return {std::min(picture.width(), int(std::ceil(picture.width() * scale))),
            std::min(picture.height(), int(std::ceil(picture.height() * scale)))};
}

QImage DecodePicture(ByteView bytes, QSize shownPixels)
{
    // Naming the format keeps outside bytes away from every other decoder that happens to be installed.
    const char* format = FormatOf(bytes.AsText());
    if (!format)
        return {};
    QByteArray data = QByteArray::fromRawData(bytes.AsText().data(), std::ssize(bytes));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (std::max(size.width(), size.height()) > MAX_PICTURE_SIDE)
        return {};
    // Read whole and then scaled, so that every format is scaled alike; the whole is let go at once.
    const QImage whole = reader.read();
    const QSize kept = CoveringSize(whole.size(), shownPixels);
    return kept == whole.size() ? whole : whole.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage RenderPicture(const QImage& picture, const PictureStyle& style)
{
    if (picture.isNull() || style.size.isEmpty())
        return {};
    DrawnPictures* const kept =
        IsKeptOnceDrawn(style.size) && Runtime::IsOpen() ? &Runtime::Get<DrawnPictures>() : nullptr;
    if (!kept)
        return Draw(picture, style);
    const DrawnPicture key(picture, style);
    if (QImage image = kept->Find(key); !image.isNull())
        return image;
    QImage image = Draw(picture, style);
    kept->Keep(key, image);
    return image;
}

} // namespace orbisk
