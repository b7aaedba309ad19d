#include "scene/pictures/built_in_art.h"
#include "scene/pictures/picture.h"
#include "scene/pictures/sprite_atlas.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/texture.h"
#include "support/heap_in_use.h"
#include "support/scene/scene_test.h"

#include <QBuffer>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>

#include <chrono>
#include <random>
#include <thread>

namespace orbisk::test {
namespace {

using PicturesTest = SceneTest;

/// Red above, and blue below.
QImage TwoBands(int width = 32, int height = 32)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, width, height / 2, Qt::red);
    return image;
}

std::string Encoded(const QImage& image, const char* format)
{
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return buffer.data().toStdString();
}

TEST_F(PicturesTest, TextureShowsOnlyTheThreeFormats)
{
    Load(
        R"(Box { anchors.fill: parent }  Texture { objectName: "Picture"; size: 100; fit: Texture.Cover; radius: 50 })");
    auto& texture = Find<Texture>("Picture");
    for (const char* format : {"png", "jpeg", "webp"}) {
        texture.SetImage({});
        texture.SetImageBytes(Encoded(TwoBands(64, 32), format));
        ASSERT_TRUE(WaitUntil([&] { return texture.HasImage(); })) << format;
        const QImage screen = Grab();
        EXPECT_GT(screen.pixelColor(50, 10).red() - screen.pixelColor(50, 10).blue(), 200) << format;
        EXPECT_EQ(screen.pixelColor(3, 3), Qt::white) << format;
    }
    for (const std::string& bytes : {Encoded(TwoBands(), "bmp"), Encoded(TwoBands(), "png").substr(0, 40),
                                     Encoded(TwoBands(9000, 2), "png"), std::string()}) {
        texture.SetImage(TwoBands());
        texture.SetImageBytes(bytes);
        EXPECT_TRUE(WaitUntil([&] { return !texture.HasImage(); }));
    }
    EXPECT_EQ(Grab().pixelColor(50, 10), Qt::white);
}

TEST_F(PicturesTest, APictureShownSmallerIsDecodedToTheLeastSizeThatCoversWhereItIsShown)
{
    struct Case {
        QSize whole;
        QSize shown;
        QSize decoded;
    };
    const Case cases[] = {
        {{384, 256}, {112, 112}, {168, 112}}, // a cover of a square: the shorter side fits
        {{384, 256}, {150, 50}, {150, 100}},  // the wider side fits
        {{301, 200}, {100, 100}, {151, 100}}, // a side that falls between pixels is rounded up
        {{64, 32}, {100, 100}, {64, 32}},     // never made larger
        {{64, 32}, {}, {64, 32}},             // no size shown: whole
    };
    for (const Case& test : cases) {
        for (const char* format : {"png", "jpeg", "webp"}) {
            const QImage decoded =
                DecodePicture(Encoded(TwoBands(test.whole.width(), test.whole.height()), format), test.shown);
            EXPECT_EQ(decoded.size(), test.decoded) << format << " " << test.whole.width() << "x" << test.shown.width();
            // Still the same picture: red above, blue below.
            EXPECT_GT(decoded.pixelColor(decoded.width() / 2, decoded.height() / 4).red(), 200) << format;
            EXPECT_GT(decoded.pixelColor(decoded.width() / 2, decoded.height() * 3 / 4).blue(), 200) << format;
        }
    }
}

TEST_F(PicturesTest, TextureShowsOnlyTheLastPictureAskedFor)
{
    Load(R"(Box { anchors.fill: parent }  Texture { objectName: "Picture"; size: 100; fit: Texture.Stretch })");
    auto& texture = Find<Texture>("Picture");
    const QImage redAbove = TwoBands(64, 32);
    const QImage blueAbove = redAbove.mirrored();
    // Pictures are decoded in the order asked, so the stale one arrives first.
    texture.SetImageBytes(Encoded(redAbove, "png"));
    texture.SetImageBytes(Encoded(blueAbove, "png"));
    ASSERT_TRUE(WaitUntil([&] { return texture.HasImage(); }));
    EXPECT_EQ(texture.Image().pixelColor(10, 5), Qt::blue);

    texture.SetImageBytes(Encoded(redAbove, "png"));
    texture.SetImage(blueAbove);
    texture.SetImageBytes(Encoded(TwoBands(), "bmp"));
    texture.SetImage(blueAbove);
    ASSERT_TRUE(WaitForDecodedPictures());
    EXPECT_EQ(texture.Image().pixelColor(10, 5), Qt::blue);
}

/// Waits, without running a frame, until the decoding worker has done all that it may do before the next one.
bool WaitForTheDecoderToRest()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (IsDecodingPictures()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

TEST_F(PicturesTest, DecodedPicturesAreHandedOverAFewAFrame)
{
    const std::string bytes = Encoded(TwoBands(8, 8), "png");
    constexpr int PICTURES = 10;
    int handedOver = 0;
    for (int picture = 0; picture < PICTURES; ++picture)
        DecodePictureLater(Bytes(bytes.begin(), bytes.end()),
                           Callback<const QImage&>::Unowned([&](const QImage&) { ++handedOver; }));
    // Once the worker has decoded what it may, a frame that took them all would draw them all.
    ASSERT_TRUE(WaitForTheDecoderToRest()) << "the worker never finished decoding";
    EXPECT_EQ(handedOver, 0);
    Step();
    EXPECT_GT(handedOver, 0);
    EXPECT_LT(handedOver, PICTURES);
    EXPECT_TRUE(RunUntil([&] { return handedOver == PICTURES; }));
}

TEST_F(PicturesTest, TheWorkerDecodesAFewFramesAheadAndSkipsPicturesNobodyWaitsFor)
{
    const std::string bytes = Encoded(TwoBands(8, 8), "png");
    int handedOver = 0;
    const auto ask = [&](const Owner* owner, int count) {
        for (int picture = 0; picture < count; ++picture)
            DecodePictureLater(Bytes(bytes.begin(), bytes.end()), {owner, [&](const QImage&) { ++handedOver; }});
    };
    const Owner shown;
    ask(&shown, 8);
    // A row let go before the worker comes to its pictures, which it can only once a frame has taken some of the first.
    auto gone = std::make_unique<Owner>();
    ask(gone.get(), 20);
    gone.reset();
    ask(&shown, 4);

    // No more than two frames' worth wait decoded, however many are asked for.
    ASSERT_TRUE(WaitForTheDecoderToRest()) << "the worker never stopped";
    EXPECT_EQ(DecodedPicturesWaiting(), 8);
    EXPECT_EQ(handedOver, 0);
    Step();
    ASSERT_TRUE(WaitForTheDecoderToRest());
    EXPECT_EQ(handedOver, 4);
    Step();
    ASSERT_TRUE(WaitForTheDecoderToRest());
    EXPECT_EQ(handedOver, 8);
    // The last four, and nothing decoded for the row let go.
    EXPECT_EQ(DecodedPicturesWaiting(), 4);
    EXPECT_TRUE(RunUntil([&] { return handedOver == 12; }));
    EXPECT_EQ(DecodedPicturesWaiting(), 0);
}

TEST_F(PicturesTest, SpriteIsTintedFlippedAndFilled)
{
    Load(R"(Box { anchors.fill: parent }
            Sprite { objectName: "Picture"; size: 100; color: "#80ffff"; fill: Sprite.Radial; active: false })");
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->Add("bands", TwoBands());
    auto& sprite = Find<Sprite>("Picture");
    sprite.SetSpriteName("bands");
    sprite.SetAtlas(atlas);
    Grab();
    sprite.SetActive(true);
    EXPECT_EQ(Grab().pixelColor(25, 25), QColor(128, 0, 0));

    // Each change is drawn in a frame of its own: a frame that has spent its time on pictures leaves the rest to the
    // next, and on a busy machine the grabs above may have spent it.
    sprite.SetFlip(false, true);
    sprite.SetFillAmount(0.25F);
    Step();
    EXPECT_EQ(Grab().pixelColor(75, 25), Qt::blue);
    EXPECT_EQ(Grab().pixelColor(25, 25), Qt::white);

    sprite.SetFillReversed(true);
    Step();
    EXPECT_EQ(Grab().pixelColor(25, 25), Qt::blue);
}

TEST_F(PicturesTest, APictureIsDrawnAgainWhenItsPageOpensAndWhenTheScreenScales)
{
    // Half the pixels a unit, at first.
    Resize(640, 360);
    Load(R"(Box { anchors.fill: parent }
            Item { Texture { objectName: "Picture"; size: 300; fit: Texture.Stretch } })");
    auto& texture = Find<Texture>("Picture");
    // As sharp as a screen twice the size can show.
    texture.SetImage(TwoBands(600, 600));
    EXPECT_EQ(Grab().pixelColor(75, 25), Qt::red);

    QQuickItem& page = *texture.parentItem();
    page.setVisible(false);
    EXPECT_EQ(Grab().pixelColor(75, 25), Qt::white);
    page.setVisible(true);
    EXPECT_EQ(Grab().pixelColor(75, 25), Qt::red);
    EXPECT_EQ(Grab().pixelColor(75, 125), Qt::blue);

    // At twice the scale, a picture still drawn for the smaller screen would blur the line between the bands.
    Resize(1280, 720);
    const QImage screen = Grab();
    EXPECT_EQ(screen.pixelColor(150, 149), Qt::red);
    EXPECT_EQ(screen.pixelColor(150, 150), Qt::blue);
}

TEST_F(PicturesTest, AScreenFullOfPicturesIsDrawnOverAFewFramesToTheLast)
{
    Load(R"(Box { anchors.fill: parent }
            SceneObject { objectName: "Wall"; anchors.fill: parent; active: false
                Flow { anchors.fill: parent; Repeater { model: 40; Sprite { size: 41 + index } } } })");
    // Large enough that no processor draws forty of them in one frame's share; each of its own size, as a picture drawn
    // alike again is kept.
    QImage red(1024, 1024, QImage::Format_RGB32);
    red.fill(Qt::red);
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->Add("red", red);
    auto& wall = Find<SceneObject>("Wall");
    const auto sprites = wall.FindAllInChildren<Sprite>(Inactive::Include);
    ASSERT_EQ(sprites.size(), 40U);
    for (Sprite* sprite : sprites) {
        sprite->SetSpriteName("red");
        sprite->SetAtlas(atlas);
    }
    const auto drawn = [&] {
        const QImage screen = Grab();
        return std::ranges::count_if(sprites, [&](const Sprite* sprite) {
            const QPointF middle = sprite->mapToScene({sprite->width() / 2, sprite->height() / 2});
            return screen.pixelColor(middle.toPoint()) == Qt::red;
        });
    };
    Step();
    Step();

    wall.SetActive(true);
    const auto first = drawn();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 40);
    EXPECT_TRUE(RunUntil([&] { return drawn() == 40; }));

    // Grown, each fills its new place at once, with the picture drawn before until it is drawn anew.
    for (Sprite* sprite : sprites)
        sprite->setProperty("size", 90);
    const auto filled = [&] {
        const QImage screen = Grab();
        return std::ranges::count_if(sprites, [&](const Sprite* sprite) {
            const QPointF corner = sprite->mapToScene({sprite->width() - 3, sprite->height() - 3});
            return screen.pixelColor(corner.toPoint()) == Qt::red;
        });
    };
    EXPECT_EQ(filled(), 40);
}

TEST_F(PicturesTest, SpritesDecodedFromTheirFilesAreDrawnOverAFewFramesToo)
{
    Load(R"(Box { anchors.fill: parent }
            SceneObject { objectName: "Wall"; anchors.fill: parent; active: false
                Flow { anchors.fill: parent; Repeater { model: 20; Sprite { size: 40 } } } })");
    // Red with noise in its low bits, so that the files are slow to decode yet cheap to draw at this size: what
    // holds a frame up here is the decoding.
    QImage noisy(768, 768, QImage::Format_RGB32);
    std::mt19937 noise(7);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, qRgb(200 + int(noise() % 56), int(noise() % 56), int(noise() % 56)));
    const QTemporaryDir folder;
    for (int file = 0; file < 20; ++file)
        ASSERT_TRUE(noisy.save(folder.filePath(QString("noisy_%1.png").arg(file))));
    const auto atlas = SpriteAtlas::FromFolder(folder.path());
    auto& wall = Find<SceneObject>("Wall");
    const auto sprites = wall.FindAllInChildren<Sprite>(Inactive::Include);
    ASSERT_EQ(sprites.size(), 20U);
    for (int index = 0; index < 20; ++index) {
        sprites[index]->SetSpriteName(fmt::format("noisy_{}", index));
        sprites[index]->SetAtlas(atlas);
    }
    const auto drawn = [&] {
        const QImage screen = Grab();
        return std::ranges::count_if(sprites, [&](const Sprite* sprite) {
            const QColor middle =
                screen.pixelColor(sprite->mapToScene({sprite->width() / 2, sprite->height() / 2}).toPoint());
            return middle.red() > 180 && middle.green() < 80;
        });
    };
    Step();
    Step();

    wall.SetActive(true);
    const auto first = drawn();
    EXPECT_LT(first, 20);
    EXPECT_TRUE(RunUntil([&] { return drawn() == 20; }));
}

TEST_F(PicturesTest, BorderKeepsItsThickness)
{
    const QImage stretched = RenderPicture(TwoBands(), {.size = {32, 200}, .border = {0, 16, 0, 0}});
    EXPECT_EQ(stretched.pixelColor(5, 14), Qt::red);
    EXPECT_EQ(stretched.pixelColor(5, 18), Qt::blue);
}

TEST_F(PicturesTest, ASmallPictureDrawnAlikeAgainIsTheOneDrawnBeforeAndChangedInPlaceIsDrawnAnew)
{
    // A badge: a picture many times its size, scaled down and cut round.
    QImage icon = TwoBands(256, 256);
    const PictureStyle badge{.size = {36, 36}, .cornerRadius = 8};
    const QImage first = RenderPicture(icon, badge);
    EXPECT_EQ(RenderPicture(icon, badge).cacheKey(), first.cacheKey());
    EXPECT_EQ(RenderPicture(QImage(icon), badge).cacheKey(), first.cacheKey());

    // Any other way of drawing it is another picture.
    const QImage tinted = RenderPicture(icon, {.size = {36, 36}, .tint = Qt::green, .cornerRadius = 8});
    EXPECT_EQ(tinted.pixelColor(18, 4), QColor(0, 0, 0));
    const QImage flipped = RenderPicture(icon, {.size = {36, 36}, .cornerRadius = 8, .flipVertically = true});
    EXPECT_EQ(flipped.pixelColor(18, 4), Qt::blue);
    const QImage half = RenderPicture(icon, {.size = {36, 36}, .fill = {.amount = 0.5}});
    EXPECT_EQ(half.pixelColor(30, 4).alpha(), 0);

    icon.fill(Qt::green);
    EXPECT_EQ(RenderPicture(icon, badge).pixelColor(18, 4), Qt::green);
    EXPECT_EQ(first.pixelColor(18, 4), Qt::red);
}

TEST_F(PicturesTest, SmallPicturesKeptOnceDrawnHoldLittleHoweverManyAreDrawn)
{
    const std::int64_t before = HeapBytesInUse(true);
    for (int index = 0; index < 400; ++index) {
        QImage picture(128, 128, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor::fromRgb(index % 256, 0, 255 - index % 256));
        // 64 KB each, 25 MB in all.
        EXPECT_FALSE(RenderPicture(picture, {.size = {128, 128}, .cornerRadius = 4}).isNull());
    }
    EXPECT_LT(HeapBytesInUse(true) - before, 4 * 1024 * 1024);
}

TEST_F(PicturesTest, ABuiltInSpriteIsHeldAtThePixelsItIsDrawnAtAndDecodedAgainForALargerOne)
{
    // The built-in art is 128 or 256 pixels a side and mostly drawn at 24 to 56 units.
    Load(R"(Box { anchors.fill: parent }  Sprite { objectName: "Small"; size: 24; spriteName: "art_globe" })");
    Grab();
    Sprite& small = Find<Sprite>("Small");
    const qreal density = small.ScreenDensity();
    const auto pixels = [&](qreal units) {
        return QSize(int(std::ceil(units * density)), int(std::ceil(units * density)));
    };
    // Held in steps of 8 pixels, so that a widget growing over a few frames decodes fewer times.
    const auto held = [&](qreal units) { return QSize(1, 1) * ((pixels(units).width() + 7) / 8 * 8); };
    EXPECT_EQ(small.PixelSize(), held(24));
    const auto files = SpriteAtlas::FromFolder(BuiltInArtFolder("sprites"));
    const AtlasSprite* whole = files->Find("art_globe");
    ASSERT_TRUE(whole);
    ASSERT_GT(whole->image.width(), held(80).width());

    // Drawn as it was from the whole: at most a step of a channel or two apart.
    const QImage drawn = Grab().copy(0, 0, pixels(24).width(), pixels(24).height());
    const QImage expected = RenderPicture(whole->image, {.size = pixels(24)});
    int mostApart = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y);
            const QColor b = expected.pixelColor(x, y);
            const qreal alpha = b.alphaF();
            // The screen shows the picture over white.
            const auto over = [&](int channel) { return int(std::lround(channel * alpha + 255 * (1 - alpha))); };
            mostApart = std::max({mostApart, std::abs(a.red() - over(b.red())), std::abs(a.green() - over(b.green())),
                                  std::abs(a.blue() - over(b.blue()))});
        }
    EXPECT_LE(mostApart, 12);

    // Grown, it is decoded again from its file, as large as it is now drawn.
    small.setSize({80, 80});
    Grab();
    EXPECT_EQ(small.PixelSize(), held(80));
}

TEST_F(PicturesTest, AFolderSpriteDecodedWholeNeedsItsFileNoMore)
{
    const QTemporaryDir folder;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const char* suffix : {"png", "jpg", "webp"})
        ASSERT_TRUE(picture.save(folder.filePath(QString("red_%1.%1").arg(suffix)))) << suffix;
    const auto atlas = SpriteAtlas::FromFolder(folder.path());
    // Held smaller first, then whole: asked larger than its file, or without a size.
    for (const auto& [name, sizes] : std::vector<std::pair<std::string, std::vector<QSize>>>{
             {"red_png", {{16, 12}, {200, 200}}}, {"red_jpg", {{16, 12}, {64, 48}}}, {"red_webp", {{}}}}) {
        for (const QSize shown : sizes)
            ASSERT_TRUE(atlas->Find(name, shown)) << name;
        ASSERT_EQ(atlas->Find(name)->image.size(), QSize(64, 48)) << name;
    }
    for (const char* suffix : {"png", "jpg", "webp"})
        ASSERT_TRUE(QFile::remove(folder.filePath(QString("red_%1.%1").arg(suffix))));
    for (const char* name : {"red_png", "red_jpg", "red_webp"})
        EXPECT_EQ(atlas->Find(name, {400, 400})->image.size(), QSize(64, 48)) << name << " is decoded again";
}

TEST_F(PicturesTest, ArtIsBuiltInAndAMissingNameIsReported)
{
    Load(
        R"(Sprite { objectName: "Known"; size: 200; spriteName: "star" }  Sprite { size: 50; spriteName: "no_such" })");
    Grab();
    EXPECT_EQ(Find<Sprite>("Known").PixelSize(), QSize(128, 128)) << "drawn larger than its file, from the whole";
    EXPECT_THAT(TakeQtWarnings(), testing::Contains(testing::HasSubstr("no_such")));

    const QRawFont embedded(BuiltInArtFolder("fonts") + "/Inter-Regular.otf", 18);
    EXPECT_EQ(embedded.familyName(), Typeface().family());
    EXPECT_TRUE(embedded.supportsCharacter(QChar(u'ґ')));
}

} // namespace
} // namespace orbisk::test
