#include "data/catalogue/games/game_description_data.h"
#include "data/catalogue/games/icon_data.h"
#include "hub/content/catalogue/game_preview.h"
#include "hub/content/catalogue_entries.h"
#include "support/core/core_test.h"

#include <QBuffer>

namespace orbisk::test {
namespace {

std::string Png()
{
    QImage image(QSize(4, 4), QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

/// A catalogue entry whose icon another reader, such as a task's badge, is already loading when its cell asks for it.
class GamePreviewTest : public CoreTest {
protected:
    GamePreviewTest()
    {
        entry->Icon()->SetSD("sd");
        entry->Icon()->Load();
        preview = TemplateGamePreview::Make(entry);
        preview->OnIconLoadComplete.Add(this, [this] { ++shown; });
        preview->OnIconLoadingFailed.Add(this, [this] { ++failed; });
    }

    qel3::IconData& Icon() { return *entry->Icon(); }

    std::shared_ptr<qel3::GameDescriptionData> entry = Entry();
    std::shared_ptr<TemplateGamePreview> preview;
    int shown = 0;
    int failed = 0;
};

TEST_F(GamePreviewTest, ACellThatJoinsALoadHearsItsEndOnceAndNoneOfTheSetsLaterLoads)
{
    ASSERT_TRUE(Icon().IsLoading());
    Server().AnswerTo("sd", Png());
    ASSERT_TRUE(RunUntil([&] { return preview->IconSD().has_value(); }));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Icon().OnLoaded.Count(), 0U);

    // The set lets go of its pictures for newer sets and loads again for another reader: the cell has its icon already.
    Icon().Load();
    if (Server().WaitingCount() > 0)
        Server().AnswerTo("sd", Png());
    ASSERT_TRUE(Icon().IsReady());
    RunFor(200ms);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(GamePreviewTest, ACellThatJoinsALoadThatFailsHearsItAndCanAskAgain)
{
    Server().AnswerTo("sd", "", 404);
    ASSERT_FALSE(Icon().IsLoading());
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Icon().OnLoadingFailed.Count(), 0U);

    Icon().Load();
    preview->FetchIcon();
    Server().AnswerTo("sd", Png());
    ASSERT_TRUE(RunUntil([&] { return preview->IconSD().has_value(); }));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(failed, 1);
}

} // namespace
} // namespace orbisk::test
