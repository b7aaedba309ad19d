#include "app_services/app_services.h"
#include "core/files/kept_bytes.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/games/icon_data.h"
#include "data/catalogue/general/tasks.h"
#include "data/economy/tasks/task_container.h"
#include "data/player/player_general_data.h"
#include "data/player/player_private_data.h"
#include "data/player/private_items.h"
#include "hub/content/catalogue/game_preview.h"
#include "hub/content/tasks/task_card.h"
#include "hub/content/tasks/task_previews.h"
#include "hub/content/tasks/tasks_view_panel_ui.h"
#include "hub/shell/controller/hub_screens.h"
#include "hub/shop/lists/recycled_grid.h"
#include "hub/shop/lists/rows_in_view.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/texture.h"
#include "school_server/demo/demo.h"
#include "school_server/model/payloads.h"
#include "support/profile/profile_test.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

namespace demo = school::demo;

/// The task list of a school that has given three thousand tasks of one game, each of its own name, none of them
/// started.
class ManyTasksTest : public WithScene<ProfileTest> {
protected:
    static constexpr int TASKS = 3000;

    void SetUp() override
    {
        WithScene<ProfileTest>::SetUp();
        OpenAppServices();
        const school::Container europe = Server().Get(demo::TaskUuid("europe"));
        for (int task = 0; task < TASKS; ++task) {
            school::Container copy = europe;
            copy.uuid.clear();
            copy.name = fmt::format("many_{}", task);
            const std::string name = fmt::format("Task {:04}", task);
            auto& value = copy.value.as_object();
            value["name"] = school::Localized({name, name, name});
            value["rewards"] = boost::json::array();
            value["subtasks"] = boost::json::array();
            Server().Put(std::move(copy));
        }
        SignInAndLoad();
        // A task is listed only when its game is in the pupil's catalogue.
        ASSERT_TRUE(ProfileTest::Load(*Profile().GeneralData()->GamesData()));
        SceneDriver::Load("HubRoot { " + HubScreensQml({"TaskViewPanel"}) + " }");
    }

    TasksViewPanelUI& Page() { return Find<TasksViewPanelUI>(); }
    RecycledGrid& Cards() { return *Page().base_table; }
    ScrollView& Scroll() { return *Page().scroll; }

    static std::string NameOn(const SceneObject& card)
    {
        return card.FindComponent<TaskPreviewComponent>()->labelName->Text();
    }

    /// The cards that a view this long can touch, in two columns, and a line beyond each end; no card is shorter
    /// than a third of the estimate.
    int MostCards() { return 2 * (static_cast<int>(std::ceil(Scroll().ViewLength() / 60)) + 3); }

    /// Opens the page, and waits for the templates and the pupil's lists to come.
    [[nodiscard]] bool OpenPage()
    {
        Page().Show(1);
        // The pupil's own lists give the cards their statuses, and one that comes later lists the cards afresh in
        // the next frame: the page is open once they are there and that frame has passed.
        const bool isOpen = WaitUntil([this] {
            const auto& own = *Profile().PrivateData();
            return Page().GetTaskFilter() && !IsShown("TaskViewPanel/Loading") && own.Tasks()->IsReady() &&
                   own.DoneTasks()->IsReady();
        });
        Step();
        return isOpen;
    }

    /// Opens the page again, its data there, and counts the frames until its cards are filled.
    int OpenAgain()
    {
        Page().Object().SetActive(false);
        Step();
        Page().Show(1);
        int frames = 0;
        while (frames < 50 && (IsShown("TaskViewPanel/Loading") || Cards().LiveCells().empty())) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(ManyTasksTest, ThePageOpensAtOnceWithCardsOnlyForWhatIsInViewAndTheLastTaskAtTheEnd)
{
    ASSERT_TRUE(OpenPage());
    EXPECT_LE(OpenAgain(), 1) << "frames until the cards show";
    const TasksPreviewFilter& filter = *Page().GetTaskFilter();
    ASSERT_GE(filter.FilteredCount(), TASKS);
    EXPECT_LE(Cards().PoolSize(), MostCards());
    EXPECT_EQ(NameOn(*Cards().LiveCells().front()), "Tour of Europe") << "the demo's first task first";

    // The bar dragged to the end shows the last task, filled with its own name, in a pool no bigger than before.
    Scroll().SetDragAmount(1);
    for (int frame = 0; frame < 5; ++frame)
        Step();
    const auto cards = Cards().LiveCells();
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(Cards().IndexOf(*cards.back()), filter.FilteredCount() - 1);
    EXPECT_EQ(NameOn(*cards.back()), fmt::format("Task {:04}", TASKS - 1));
    EXPECT_TRUE(Scroll().IsInView(*cards.back()));
    EXPECT_LE(Cards().PoolSize(), MostCards());
    // The new tasks give nothing: a card that showed a demo task's rewards before shows none now.
    for (const SceneObject* card : cards) {
        EXPECT_FALSE(card->FindChild("Reward")->IsActive()) << NameOn(*card);
        EXPECT_FALSE(card->FindChild("More")->IsActive()) << NameOn(*card);
    }
    Screenshot("tasks_many_end");

    // Turned to portrait, one column: the cards in view are filled with their own tasks, in order.
    Rotate();
    for (int frame = 0; frame < 5; ++frame)
        Step();
    const auto turned = Cards().LiveCells();
    ASSERT_FALSE(turned.empty());
    for (const SceneObject* card : turned) {
        const int index = Cards().IndexOf(*card);
        EXPECT_EQ(NameOn(*card), fmt::format("Task {:04}", index - (filter.FilteredCount() - TASKS)));
    }
    EXPECT_LE(Cards().PoolSize(), MostCards());
    Screenshot("tasks_many_end_portrait");
}

// A card of the line beyond an end of the view is filled, for a slow scroll to find it ready, yet drawing it would cost
// each frame of a fast one as much as a card in view.
TEST_F(ManyTasksTest, OnlyTheCardsInOrNearTheViewAreDrawn)
{
    ASSERT_TRUE(OpenPage());
    Step();
    const auto place = [this](const SceneObject& card) {
        return Scroll().mapRectFromItem(&card, QRectF(0, 0, card.width(), card.height()));
    };
    const auto isSeen = [&](const SceneObject& card) {
        const QRectF at = place(card);
        return at.bottom() > 0 && at.top() < Scroll().height();
    };
    const auto isFar = [&](const SceneObject& card) {
        const QRectF at = place(card);
        return at.bottom() < -ROW_OVERHANG || at.top() > Scroll().height() + ROW_OVERHANG;
    };

    // Deep in the list, a good part of a line below its top: the line above lies beyond the margin.
    Cards().ScrollTo(1000);
    Step();
    Scroll().SetOffset(Scroll().Offset() + 120);
    Step();
    std::vector<SceneObject*> far;
    for (SceneObject* card : Cards().LiveCells()) {
        if (isFar(*card))
            far.push_back(card);
        if (isSeen(*card))
            EXPECT_EQ(card->opacity(), 1) << NameOn(*card);
    }
    ASSERT_FALSE(far.empty()) << "the grid keeps a line beyond each end";
    for (const SceneObject* card : far)
        EXPECT_EQ(card->opacity(), 0) << NameOn(*card);

    // Scrolled back, the line above comes into view, drawn again.
    Scroll().SetOffset(Scroll().Offset() - 200);
    Step();
    int seenAgain = 0;
    for (SceneObject* card : far) {
        if (Cards().IndexOf(*card) < 0 || !isSeen(*card))
            continue;
        ++seenAgain;
        EXPECT_EQ(card->opacity(), 1) << NameOn(*card);
    }
    EXPECT_GT(seenAgain, 0);
}

// The catalogue keeps the icons of the games shown lately, and lets go of the older sets' pictures. A card filled again
// as the list scrolls finds its game's picture where it was decoded, and reads or downloads no icon set again.
TEST_F(ManyTasksTest, CardsFilledAgainShowTheirGamesIconWithoutLoadingItsSetAgain)
{
    ASSERT_TRUE(OpenPage());
    const auto hasIcon = [](const SceneObject& card) {
        const auto* badge =
            qobject_cast<GamePreviewComponent*>(card.FindComponent<TaskPreviewComponent>()->AssociatedGame());
        return badge && badge->icon->HasImage();
    };
    const auto everyIcon = [&] {
        const auto cards = Cards().LiveCells();
        return !cards.empty() && std::ranges::all_of(cards, [&](const SceneObject* card) { return hasIcon(*card); });
    };
    Cards().ScrollTo(TASKS / 2);
    ASSERT_TRUE(RunUntil(everyIcon));
    const auto& last = static_cast<const TaskTemplatePreviewLogic&>(*Page().GetTaskFilter()->Passed().back());
    const auto icon = Profile().GeneralData()->GamesData()->Item(last.GetTaskContainer()->OwnerLogin())->Icon();
    ASSERT_TRUE(icon->IsReady());

    // Newer sets take the whole budget.
    const auto newer = Make<qel3::IconData>();
    qel3::KeptBytes<qel3::IconData, qel3::IconData::KEPT_BYTES>::Add(*newer, 2 * qel3::IconData::KEPT_BYTES);
    ASSERT_FALSE(icon->IsReady());
    ASSERT_FALSE(icon->TextureHD());

    Cards().ScrollTo(TASKS - 1);
    Step();
    ASSERT_TRUE(RunUntil(everyIcon));
    EXPECT_FALSE(icon->IsLoading());
    EXPECT_FALSE(icon->TextureHD()) << "the set was read or downloaded again";
}

// The last template's reward is held back by the school: the cards of those before it show meanwhile, under the
// loading look, and the last joins them when its reward comes.
TEST_F(ManyTasksTest, TheFirstCardsShowBeforeTheLastTemplateIsCompleteAndEveryOneIsThereAtTheEnd)
{
    school::Container reward = Server().Get(demo::RewardUuid("europe_money"));
    reward.uuid.clear();
    reward.name = "many_last_money";
    const std::string rewardUuid = Server().Put(std::move(reward));
    school::Container last = Server().Get("orbisk", fmt::format("many_{}", TASKS - 1));
    last.value.as_object()["rewards"] = boost::json::array{rewardUuid};
    Server().Put(std::move(last));
    // The pupil's own lists are there first: a list that comes later lists the cards afresh, from the top.
    ASSERT_TRUE(ProfileTest::Load(*Profile().PrivateData()->Tasks()));
    ASSERT_TRUE(ProfileTest::Load(*Profile().PrivateData()->DoneTasks()));
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = rewardUuid, .times = school::Fault::ALWAYS});

    const auto tasks = Profile().GeneralData()->Tasks();
    Page().Show(1);
    ASSERT_TRUE(WaitUntil([this] { return !Cards().LiveCells().empty(); }));
    EXPECT_FALSE(tasks->IsReady());
    EXPECT_EQ(NameOn(*Cards().LiveCells().front()), "Tour of Europe");
    EXPECT_TRUE(IsShown("TaskViewPanel/Loading"));
    EXPECT_FALSE(IsShown("TaskViewPanel/Empty"));
    Screenshot("tasks_first_cards_while_the_rest_come");
    // Every other template is complete by the time the school has answered the rest, and has its card.
    ASSERT_TRUE(WaitUntil([&] { return Page().GetTaskFilter()->TotalCount() == tasks->Count() - 1; }));
    EXPECT_GE(Cards().Count(), TASKS - 1);
    EXPECT_TRUE(IsShown("TaskViewPanel/Loading"));

    // Scrolled down meanwhile, the pupil stays where they were as the last card joins.
    Cards().ScrollTo(1000);
    Step();
    const int shownFirst = Cards().IndexOf(*Cards().LiveCells().front());
    Server().ClearFaults();
    ASSERT_TRUE(WaitUntil([this] { return !IsShown("TaskViewPanel/Loading"); }));
    EXPECT_TRUE(tasks->IsReady());
    EXPECT_EQ(Cards().IndexOf(*Cards().LiveCells().front()), shownFirst);
    const TasksPreviewFilter& filter = *Page().GetTaskFilter();
    EXPECT_EQ(filter.TotalCount(), tasks->Count());
    Scroll().SetDragAmount(1);
    for (int frame = 0; frame < 5; ++frame)
        Step();
    ASSERT_FALSE(Cards().LiveCells().empty());
    EXPECT_EQ(NameOn(*Cards().LiveCells().back()), fmt::format("Task {:04}", TASKS - 1));
    EXPECT_EQ(Cards().IndexOf(*Cards().LiveCells().back()), filter.FilteredCount() - 1);
}

TEST_F(ManyTasksTest, AStatusFilterShowsOnlyItsTasksAndTheNextOneAllAgain)
{
    ASSERT_TRUE(OpenPage());
    const TasksPreviewFilter& filter = *Page().GetTaskFilter();
    const int all = filter.FilteredCount();
    const auto names = [this] {
        std::vector<std::string> shown;
        for (const SceneObject* card : Cards().LiveCells())
            shown.push_back(NameOn(*card));
        return shown;
    };

    // None of the school's new tasks is done.
    Page().FilterByStatus(qel3::TaskStatus::Success);
    Step();
    ASSERT_GT(filter.FilteredCount(), 0);
    ASSERT_LT(filter.FilteredCount(), 20);
    EXPECT_EQ(std::ssize(Cards().LiveCells()), filter.FilteredCount());
    const std::vector<std::string> done = names();
    for (const std::string& name : done)
        EXPECT_FALSE(name.starts_with("Task ")) << name;

    // Not started: the new ones, and none of the done ones, wherever the list stands.
    Page().FilterByStatus(qel3::TaskStatus::Inactive);
    Step();
    EXPECT_GE(filter.FilteredCount(), TASKS);
    for (const qreal share : {0.0, 0.5, 1.0}) {
        Scroll().SetDragAmount(static_cast<float>(share));
        Step();
        for (const std::string& name : names())
            EXPECT_EQ(std::ranges::count(done, name), 0) << name << " at " << share;
    }

    Page().FilterByStatus(qel3::TaskStatus::Undefined);
    Step();
    EXPECT_EQ(filter.FilteredCount(), all);
    EXPECT_EQ(names().front(), "Tour of Europe");
    EXPECT_LE(Cards().PoolSize(), MostCards());
}

} // namespace
} // namespace orbisk::test
