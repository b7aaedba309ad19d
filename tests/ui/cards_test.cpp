#include "platform/errors.h"
#include "ui/cards/clicked_wrapper.h"
#include "ui/cards/textures_runtime_cache.h"
#include "ui_test.h"

#include <QBuffer>

namespace orbisk::test {
namespace {

using testing::ElementsAre;

std::string Png(QColor colour)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

TEST_F(UiTest, TheTextureCacheDecodesEachPictureOnce)
{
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

    EXPECT_THROW(TexturesRuntimeCache::Add(first, *hash), ArgumentError);
    TexturesRuntimeCache::Remove(*hash);
    EXPECT_TRUE(TexturesRuntimeCache::ShouldCreateTextureWithHash(*hash));
    EXPECT_THROW(TexturesRuntimeCache::GetByHash(*hash), KeyNotFoundError);
    EXPECT_THROW(TexturesRuntimeCache::Remove(first), NotImplementedError);
}

TEST_F(UiTest, AClickWrapperRunsASnapshotOfItsCallbacks)
{
    QObject sender;
    ClickedWrapper wrapper(&sender);
    std::vector<std::string> calls;
    Clicked second;
    const Clicked first = Clicked::Unowned([&](QObject* from, const ClickedArgs& args) {
        calls.push_back(std::any_cast<std::string>(args.Tag) + (from == &sender ? " from the card" : ""));
        wrapper.Remove(second);
    });
    second = Clicked::Unowned([&] { calls.push_back("second"); });
    wrapper.Add(first);
    wrapper.Add(second);
    wrapper.Add(first);
    wrapper.Run({std::string("tag")});
    EXPECT_THAT(calls, ElementsAre("tag from the card", "second", "tag from the card"));
    calls.clear();
    wrapper.Run({std::string("again")});
    EXPECT_THAT(calls, ElementsAre("again from the card", "again from the card")) << "the removal took effect";

    const SafeClickedWrapper safe(nullptr);
    EXPECT_TRUE(Log().Contains("null reference")) << "a card without a sender is a mistake worth a warning";
}

} // namespace
} // namespace orbisk::test
