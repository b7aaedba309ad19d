/*
 * Loads a pupil's catalogue from the test server and follows which preview objects a
 * CatalogueListing keeps as it is rebuilt, narrowed to a subject or switched between games and
 * schoolbooks. Previews are compared by pointer, so equal lists mean reused objects and not just
 * equal content. A catalogue change is staged by moving the server's clock, setting a new version
 * and loading the games again before the listing is asked.
 */
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/player/player_general_data.h"
#include "hub/content/catalogue/catalogue_listing.h"
#include "support/profile/profile_test.h"

namespace orbisk::test {
namespace {

using Types = CatalogueListing::GameTypes;

/// The listing of the demo pupil's catalogue, loaded with its subjects.
class CatalogueListingTest : public ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        SignInAndLoad();
        // The entries find their subjects once those are there.
        ASSERT_TRUE(Load(*Profile().GeneralData()->Subjects()));
        ASSERT_TRUE(Load(Games()));
    }

    qel3::IGames& Games() { return *Profile().GeneralData()->GamesData(); }

    CatalogueListing listing;
};

TEST_F(CatalogueListingTest, ARebuildListsEveryEntryAgainAndMakesPreviewsOnlyForWhatChanged)
{
    listing.Rebuild(Types::Game);
    // Copied, because the listing's own list changes with the next rebuild and the old pointers
    // are needed for comparison.
    const std::vector<CatalogueListing::Preview> first = listing.Listed();
    // With a single entry the later check that the others keep their previews would compare
    // nothing.
    ASSERT_GE(first.size(), 2U);
    const auto taught =
        std::ranges::find_if(first, [](const auto& preview) { return !preview->GameInfo()->StudySubjects().empty(); });
    ASSERT_NE(taught, first.end());
    // Narrows the listing first, so that the rebuild has a subject to clear and a filter count to
    // restore.
    listing.ListBySubject(Types::Game, (*taught)->GameInfo()->StudySubjects().front());
    ASSERT_NE(listing.CurrentSubject(), nullptr);
    const auto* filter = listing.Filter();

    listing.Rebuild(Types::Game);
    // The filter is the same object although its subject was dropped: it was reset, not replaced.
    EXPECT_EQ(listing.Filter(), filter) << "nothing changed, so nothing was made";
    EXPECT_EQ(listing.CurrentSubject(), nullptr);
    EXPECT_EQ(listing.Filter()->FilteredCount(), std::ssize(first));
    EXPECT_EQ(listing.Listed(), first);

    // A newer version of one entry is given a preview of its own; the others keep theirs.
    Server().AdvanceClock(std::chrono::seconds(5));
    Server().SetCatalogueVersion(first[0]->GameInfo()->TechnicalName(), "9");
    ASSERT_TRUE(Load(Games()));
    listing.Rebuild(Types::Game);
    const auto& again = listing.Listed();
    ASSERT_EQ(again.size(), first.size());
    // Only the entry with the new version gets a new pointer; the range from the second entry on
    // must match one by one.
    EXPECT_NE(again[0], first[0]);
    EXPECT_EQ(again[0]->GameInfo()->AndroidVersion(), "9");
    EXPECT_TRUE(std::equal(first.begin() + 1, first.end(), again.begin() + 1));

    // The same catalogue for another type lists that type.
    listing.Rebuild(Types::Schoolbook);
    ASSERT_FALSE(listing.Listed().empty());
    for (const auto& preview : listing.Listed())
        EXPECT_EQ(preview->GameInfo()->GameType, Types::Schoolbook) << preview->GameInfo()->TechnicalName();
}

TEST_F(CatalogueListingTest, PagesThatListTheOtherTypeInBetweenComeBackToTheSamePreviews)
{
    listing.ListAll(Types::Game);
    const std::vector<CatalogueListing::Preview> games = listing.Listed();
    listing.ListAll(Types::Schoolbook);
    const std::vector<CatalogueListing::Preview> books = listing.Listed();
    ASSERT_FALSE(games.empty());
    ASSERT_FALSE(books.empty());
    // Lookup by name follows the type listed last, so a game's name doesn't lead to its preview
    // while schoolbooks are listed.
    ASSERT_NE(listing.PreviewOf(games[0]->GameInfo()->TechnicalName()), games[0]) << "another type's entry";

    listing.ListAll(Types::Game);
    EXPECT_EQ(listing.Listed(), games) << "nothing changed, so nothing was made";
    ASSERT_NE(listing.Filter(), nullptr);
    EXPECT_EQ(listing.Filter()->FilteredCount(), std::ssize(games)) << "the filter over them is whole again";
    EXPECT_EQ(listing.PreviewOf(games[0]->GameInfo()->TechnicalName()), games[0]);
    listing.ListAll(Types::Schoolbook);
    // Both types keep their previews through the switch, not just the one that was listed first.
    EXPECT_EQ(listing.Listed(), books);

    // A changed catalogue is read again for the type asked for, whatever was kept for the other.
    Server().AdvanceClock(std::chrono::seconds(5));
    Server().SetCatalogueVersion(games[0]->GameInfo()->TechnicalName(), "9");
    ASSERT_TRUE(Load(Games()));
    listing.ListAll(Types::Game);
    const auto& again = listing.Listed();
    ASSERT_EQ(again.size(), games.size());
    EXPECT_EQ(again[0]->GameInfo()->AndroidVersion(), "9");
    // Schoolbooks were listed last before the reload, so a list left over from them would show
    // here.
    for (const auto& preview : again)
        EXPECT_EQ(preview->GameInfo()->GameType, Types::Game) << preview->GameInfo()->TechnicalName();
}

} // namespace
} // namespace orbisk::test
