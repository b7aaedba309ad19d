/*
 * Turns compressed bytes into an image just large enough for the texture, and decodes again when
 * that is no longer enough. `Show` stores the bytes and `Decode` sends them to a worker; the
 * result is set on the texture and followed by another size check. Signals for size, scale and
 * image changes drive the rest, with a counter and two flags telling current results and own
 * changes from others.
 */
#include "ui/cards/shown_picture.h"

#include "platform/runtime/runtime.h"
#include "scene/pictures/picture.h"
#include "scene/stage/scene.h"
#include "scene/widgets/texture.h"

#include <cmath>

namespace orbisk {

QSize PixelsShown(const Graphic& graphic)
{
    // Rounded up so that no pixel is left uncovered: 100.5 by 50 at density 1.5 is 150.75 by 75,
    // which gives 151 by 75.
    const QSizeF pixels = graphic.size() * graphic.ScreenDensity();
    return {int(std::ceil(pixels.width())), int(std::ceil(pixels.height()))};
}

bool IsSharpAt(QSize picture, bool isWhole, QSize pixels)
{
    return isWhole || (picture.width() >= pixels.width() && picture.height() >= pixels.height());
}

ShownPicture::ShownPicture(Texture& texture) : m_texture(&texture)
{
    const auto resized = [this] { DoOnResized(); };
    m_connections.push_back(QObject::connect(&texture, &QQuickItem::widthChanged, resized));
    m_connections.push_back(QObject::connect(&texture, &QQuickItem::heightChanged, resized));
    m_connections.push_back(QObject::connect(&texture, &Texture::imageChanged, [this] { DoOnImageChanged(); }));
    if (const auto scene = Runtime::Find<Scene>())
        m_connections.push_back(QObject::connect(&scene->Root(), &QQuickItem::scaleChanged, resized));
}

ShownPicture::~ShownPicture()
{
    // The lambdas capture `this` and are connected without a context object, so they would outlive
    // it if they were not disconnected here.
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
}

void ShownPicture::Show(ByteView bytes)
{
    m_bytes.assign(bytes.begin(), bytes.end());
    Decode();
}

void ShownPicture::Decode()
{
    if (!m_texture)
        return;
    const QSize pixels = PixelsShown(*m_texture);
    const std::uint64_t asked = ++m_asked;
    m_isDecoding = true;
    DecodePictureLater(m_bytes,
                       {&m_owner,
                        [this, asked, pixels](const QImage& image) {
                            if (asked != m_asked || !m_texture)
                                return;
                            m_isDecoding = false;
                            // An image smaller than asked for means that the bytes hold no more
                            // pixels: 256 by 256 for a request of 400 by 400 counts as whole, and
                            // later growth starts no useless decoding.
                            m_isWhole = pixels.isEmpty() || !IsSharpAt(image.size(), false, pixels);
                            m_decodedFor = pixels;
                            // `DoOnImageChanged` would otherwise take this image for a foreign one
                            // and drop the bytes.
                            m_isSetting = true;
                            m_texture->SetImage(image);
                            m_isSetting = false;
                            // The texture may have grown while the picture was decoded.
                            DoOnResized();
                        }},
                       pixels);
}

void ShownPicture::DoOnResized()
{
    if (!m_texture || m_bytes.empty() || m_isDecoding)
        return;
    const QSize pixels = PixelsShown(*m_texture);
    // A picture decoded before layout came without a size limit, so it is decoded once more for
    // the real size.
    const bool isFirstLaidOut = m_decodedFor.isEmpty() && !pixels.isEmpty();
    if (isFirstLaidOut || !IsSharpAt(m_texture->Image().size(), m_isWhole, pixels))
        Decode();
}

void ShownPicture::DoOnImageChanged()
{
    // Another picture set on the texture, or the texture emptied: the bytes kept are no longer what it shows.
    if (m_isSetting)
        return;
    m_bytes.clear();
    m_isDecoding = false;
    // Makes a decoding still under way stale, so it cannot overwrite the new image.
    ++m_asked;
}

} // namespace orbisk
