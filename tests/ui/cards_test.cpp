/*
 * Checks how pictures are decoded, shared, dropped and resized, and how a card runs its click
 * callbacks. Pictures are made as PNG bytes in memory, and QImage's cacheKey tells whether two
 * results share the same data or merely look alike. The size of the cache depends on which images
 * the caller still holds, so several tests keep or discard results on purpose.
 */
#include "platform/errors.h"
#include "scene/widgets/texture.h"
#include "ui/cards/clicked_wrapper.h"
#include "ui/cards/shown_picture.h"
#include "ui/cards/textures_runtime_cache.h"
#include "ui_test.h"

#include <QBuffer>

namespace orbisk::test {
namespace {

using testing::ElementsAre;

// Different colours give different bytes and so different cache entries. The string owns its copy,
// so a ByteView of it is good only while the string lives.
std::string Png(QColor colour, QSize size = {3, 2})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

TEST_F(UiTest, TheTextureCacheDecodesEachPictureOnce)
{
    // Starts with a value so that the check below can tell a cleared hash from an untouched one.
    std::optional<std::string> hash = "stale";
    const QImage fallback = TexturesRuntimeCache::Get(std::nullopt, hash);
    EXPECT_FALSE(hash);
    EXPECT_FALSE(fallback.isNull());
    EXPECT_EQ(fallback.cacheKey(), TexturesRuntimeCache::Default().cacheKey());

    const std::string red = Png(Qt::red), sameRed = Png(Qt::red);
    const QImage first = TexturesRuntimeCache::Get(ByteView(red), hash);
    ASSERT_TRUE(hash);
    EXPECT_EQ(*hash, TexturesRuntimeCache::GetHash(ByteView(red)));
    EXPECT_EQ(first.size(), QSize(3, 2));
    EXPECT_EQ(TexturesRuntimeCache::Get(ByteView(sameRed)).cacheKey(), first.cacheKey()) << "equal bytes share one";
    EXPECT_NE(TexturesRuntimeCache::Get(ByteView(Png(Qt::blue))).cacheKey(), first.cacheKey());

    // A hash already in use is refused rather than overwritten.
    EXPECT_THROW(TexturesRuntimeCache::Add(first, *hash), ArgumentError);
    TexturesRuntimeCache::Remove(*hash);
    EXPECT_TRUE(TexturesRuntimeCache::ShouldCreateTextureWithHash(*hash));
    EXPECT_THROW(TexturesRuntimeCache::GetByHash(*hash), KeyNotFoundError);
    EXPECT_THROW(TexturesRuntimeCache::Remove(first), NotImplementedError);
}

TEST_F(UiTest, TheTextureCacheKeepsWhatIsShownAndOnlyAFewOthers)
{
    // What a long list leaves behind once it has been scrolled through: one picture per entry, a few still shown.
    std::vector<QImage> shown;
    const std::string first = Png(QColor(0, 0, 1));
    const QImage firstDecoded = TexturesRuntimeCache::Get(ByteView(first));
    for (int entry = 1; entry < 500; ++entry) {
        // The colour encodes the entry so that no two pictures are equal: entry 300 has red 44 and
        // green 1.
        const QImage texture = TexturesRuntimeCache::Get(ByteView(Png(QColor(entry % 256, entry / 256, 1))));
        // Holds entries 100, 200, 300 and 400, four pictures standing for those still on screen.
        if (entry % 100 == 0)
            shown.push_back(texture);
    }
    // Besides those held, the reserve and the last one asked for, which nobody has let go of yet when it came.
    EXPECT_LE(TexturesRuntimeCache::Count(), TexturesRuntimeCache::KEPT_UNUSED + 1 + shown.size() + 1);
    for (const QImage& texture : shown) {
        // Reads the entry back from the pixel, 44 + 256 * 1 = 300, to build the same bytes again.
        const int entry = texture.pixelColor(0, 0).red() + 256 * texture.pixelColor(0, 0).green();
        EXPECT_EQ(TexturesRuntimeCache::Get(ByteView(Png(QColor(entry % 256, entry / 256, 1)))).cacheKey(),
                  texture.cacheKey())
            << "a picture on screen stays shared";
    }

    // The first one was held all along; a picture let go comes back whole when it is shown again.
    EXPECT_EQ(TexturesRuntimeCache::Get(ByteView(first)).cacheKey(), firstDecoded.cacheKey());
    const std::string large = Png(Qt::green, {40, 30});
    // The result is dropped at once, so only the cache's reserve keeps this picture. Twice the
    // reserve's size in newer unused pictures then pushes it out.
    TexturesRuntimeCache::Get(ByteView(large));
    for (int entry = 0; entry < 2 * static_cast<int>(TexturesRuntimeCache::KEPT_UNUSED); ++entry)
        TexturesRuntimeCache::Get(ByteView(Png(QColor(entry, 9, 9))));
    EXPECT_TRUE(TexturesRuntimeCache::ShouldCreateTextureWithHash(TexturesRuntimeCache::GetHash(ByteView(large))));
    const QImage again = TexturesRuntimeCache::Get(ByteView(large));
    EXPECT_EQ(again.size(), QSize(40, 30));
    EXPECT_EQ(again.pixelColor(20, 15), QColor(Qt::green));
}

TEST_F(UiTest, AShownPictureIsKeptAtTheSizeItIsShownAndDecodedAgainWhenShownLarger)
{
    Load(R"(Texture { objectName: "Picture"; size: 40; fit: Texture.Cover })");
    auto& texture = Find<Texture>("Picture");
    // Sharp means at least one image pixel for each pixel shown, in both directions.
    const auto isSharp = [&] {
        const QSize pixels = PixelsShown(texture);
        return texture.Image().width() >= pixels.width() && texture.Image().height() >= pixels.height();
    };
    const QSize whole(200, 100);
    ShownPicture picture(texture);
    picture.Show(ByteView(Png(Qt::blue, whole)));
    // Follows at once, so the blue picture may still be decoding; its late result must not replace
    // the red one.
    picture.Show(ByteView(Png(Qt::red, whole)));
    ASSERT_TRUE(WaitUntil([&] { return texture.HasImage(); }));
    ASSERT_TRUE(WaitForDecodedPictures());
    EXPECT_EQ(texture.Image().pixelColor(0, 0), Qt::red) << "the bytes given last";
    EXPECT_TRUE(isSharp());
    // Narrower than the original 200 pixels, so the picture was kept reduced rather than whole.
    EXPECT_LT(texture.Image().width(), whole.width());

    texture.setProperty("size", 80);
    ASSERT_TRUE(WaitUntil(isSharp));
    EXPECT_LT(texture.Image().width(), whole.width());
    texture.setProperty("size", 400);
    // The display now wants more than the original has, and the image stops at its full 200 by
    // 100.
    ASSERT_TRUE(WaitUntil([&] { return texture.Image().size() == whole; }));

    // Emptied by other code, the texture stays empty whatever its size.
    texture.SetImage({});
    texture.setProperty("size", 40);
    texture.setProperty("size", 500);
    ASSERT_TRUE(WaitForDecodedPictures());
    // Leaves time for a late picture to arrive, since its absence is what is being checked.
    RunFor(0.1s);
    EXPECT_FALSE(texture.HasImage());
}

TEST_F(UiTest, AClickWrapperRunsASnapshotOfItsCallbacks)
{
    QObject sender;
    ClickedWrapper wrapper(&sender);
    std::vector<std::string> calls;
    // Declared before the first callback, which captures it by reference, and assigned only after
    // it.
    Clicked second;
    const Clicked first = Clicked::Unowned([&](QObject* from, const ClickedArgs& args) {
        calls.push_back(std::any_cast<std::string>(args.Tag) + (from == &sender ? " from the card" : ""));
        wrapper.Remove(second);
    });
    second = Clicked::Unowned([&] { calls.push_back("second"); });
    wrapper.Add(first);
    wrapper.Add(second);
    // Adding the same callback twice is allowed and makes it run twice.
    wrapper.Add(first);
    wrapper.Run({std::string("tag")});
    // The first callback removes the second during this run, yet the second still runs: changes to
    // the list count from the next run on.
    EXPECT_THAT(calls, ElementsAre("tag from the card", "second", "tag from the card"));
    calls.clear();
    wrapper.Run({std::string("again")});
    EXPECT_THAT(calls, ElementsAre("again from the card", "again from the card")) << "the removal took effect";

    // Construction alone must log the warning; no callback is added or run.
    const SafeClickedWrapper safe(nullptr);
    EXPECT_TRUE(Log().Contains("null reference")) << "a card without a sender is a mistake worth a warning";
}

} // namespace
} // namespace orbisk::test
