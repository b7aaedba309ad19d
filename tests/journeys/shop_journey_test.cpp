#include "app_services/localization/localize.h"
#include "app_services/options/game_options.h"
#include "connection/maintenance/maintenance_schedule.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/profile_helper.h"
#include "data/player/public_items.h"
#include "hub/content/report_card/report_card_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"
#include "hub/shell/dialogs/processing_panel_ui.h"
#include "hub/shop/goods/goods_panel.h"
#include "hub/shop/goods/goods_rows.h"
#include "hub/shop/goods/purchase_dialogs.h"
#include "hub/shop/items/items_view_panel_ui.h"
#include "hub/shop/lists/recycled_grid.h"
#include "hub/shop/rewards/rewarder.h"
#include "journeys/journey.h"
#include "scene/stage/scene.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"
#include "school_server/demo/demo.h"
#include "school_server/demo/subjects.h"
#include "school_server/wire/fault.h"
#include "school_server/wire/http_message.h"

#include <regex>
#include <set>

namespace orbisk::test {
namespace {

namespace demo = school::demo;

/// The shop's screens as a signed-in pupil reaches them, each looked at in both orientations.
class ShopPages : public Journey {
protected:
    static ShopPanel& Shop() { return *ShopPanel::Instance(); }
    static ItemsViewPanelUI& Items() { return *BannerManager::Instance()->Panels().items_view_panel_ui; }

    /// The first good on the list that the pupil may buy.
    static GoodClickable* FirstForSale()
    {
        for (GoodClickable* row : Shop().Rows()) {
            if (row && row->IsActive)
                return row;
        }
        return nullptr;
    }

    static std::string Currency() { return BannerManager::Instance()->IsSCHexist() ? "SCH" : "DMD"; }

    /// What a pupil sees in a dialog: its texts, and each picture of money in it.
    static std::vector<std::string> ShownIn(QQuickItem& dialog)
    {
        std::vector<std::string> shown;
        const std::function<void(QQuickItem&)> look = [&](QQuickItem& item) {
            if (!item.isVisible() || item.opacity() == 0)
                return;
            if (const QString text = item.property("text").toString(); !text.isEmpty())
                shown.push_back(text.toStdString());
            if (const auto* sprite = dynamic_cast<Sprite*>(&item);
                sprite && (sprite->SpriteName() == "stone_128" || sprite->SpriteName() == "crystal"))
                shown.push_back("picture of " + sprite->SpriteName());
            for (QQuickItem* child : item.childItems())
                look(*child);
        };
        look(dialog);
        return shown;
    }
    static int ShownBalance()
    {
        return qel3::ProfileHelper::GetCurrencyAmountInAccount(qel3::CurrencyInfo(Currency()));
    }

    void OpenShop()
    {
        OpenFromTheMenu("Shop");
        ASSERT_TRUE(WaitUntil([] { return FirstForSale() != nullptr; }));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    }

    /// The number of avatar items on the page's rows that hold one.
    static int ItemsShown() { return Items().infinity_scroll_list->SlotCount(); }
};

/// From the menu, in each language: the goods, a purchase asked and refused, one short of money, and in the last
/// language one bought through to the owned row, with the balance the server's.
TEST_F(ShopPages, APupilBuysAGoodAndEveryShopScreenReadsInEachLanguage)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    for (const auto language : {SupportedLanguages::en, SupportedLanguages::ru, SupportedLanguages::uk}) {
        GameOptions::CurrentOptionsData().SetLanguage(language);
        const std::string code = EnumName(language);
        ASSERT_NO_FATAL_FAILURE(OpenShop());
        EXPECT_TRUE(Shows(Localize("shop_pay_hollent"))) << code;
        ScreenshotBothWays("shop_" + code + "_goods");

        // Short of money: no question, the notice instead.
        const int balance = Server().Balance(demo::PUPIL, Currency());
        Server().SetBalance(demo::PUPIL, Currency(), 0);
        ASSERT_TRUE(WaitUntil([] { return ShownBalance() == 0; }));
        // The prices that the balance no longer covers turn red, and back when it covers them again.
        const auto priceIn = [](QColor GoodClickable::*color) {
            return [color] { return FirstForSale()->PriceLabel->Color() == FirstForSale()->*color; };
        };
        EXPECT_TRUE(WaitUntil(priceIn(&GoodClickable::InsufficientFundsColor))) << code;
        Click(FirstForSale()->Object());
        ASSERT_TRUE(WaitForShown("NoMoneyPanel/Ok"));
        EXPECT_FALSE(IsShown("ConfirmPurchasePanel"));
        EXPECT_EQ(Find<Sprite>("NoMoneyPanel/Currency").SpriteName(), "stone_128") << "the school's own money";
        ScreenshotBothWays("shop_" + code + "_no_money");
        Click("NoMoneyPanel/Ok");
        ASSERT_TRUE(WaitForHidden("NoMoneyPanel"));
        Server().SetBalance(demo::PUPIL, Currency(), balance);
        ASSERT_TRUE(WaitUntil([&] { return ShownBalance() == balance; }));
        EXPECT_TRUE(WaitUntil(priceIn(&GoodClickable::SufficientFundsColor))) << code;

        GoodClickable* good = FirstForSale();
        const std::string uuid = good->Good->UUID();
        Click(good->Object());
        ASSERT_TRUE(WaitForShown("ConfirmPurchasePanel/Yes"));
        // The question and the completion name the good and show it, and say nothing of its price, an amount or the
        // balance.
        const std::string price = good->PriceLabel->Text();
        const auto tellsOfTheGoodAlone = [&](const std::string& dialog) {
            const std::vector<std::string> shown = ShownIn(Find<QQuickItem>(dialog));
            EXPECT_THAT(shown, testing::Contains(Find<Label>(dialog + "/Name").Text())) << code << " " << dialog;
            EXPECT_THAT(shown, testing::Each(testing::Not(
                                   testing::AnyOf(testing::HasSubstr(price), testing::HasSubstr("picture of"),
                                                  testing::HasSubstr(std::to_string(ShownBalance()))))))
                << code << " " << dialog;
        };
        tellsOfTheGoodAlone("ConfirmPurchasePanel");
        ScreenshotBothWays("shop_" + code + "_confirm");
        if (language != SupportedLanguages::uk) {
            Click("ConfirmPurchasePanel/No");
            ASSERT_TRUE(WaitForHidden("ConfirmPurchasePanel"));
            continue;
        }
        Click("ConfirmPurchasePanel/Yes");
        ASSERT_TRUE(WaitForShown("PurchaseCompletedPanel/Ok"));
        ASSERT_TRUE(WaitUntil([] { return !Shop().IsPurchaseRunning(); }));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        tellsOfTheGoodAlone("PurchaseCompletedPanel");
        ScreenshotBothWays("shop_" + code + "_bought");
        Click("PurchaseCompletedPanel/Ok");
        ASSERT_TRUE(WaitForHidden("PurchaseCompletedPanel"));
        const auto row =
            std::ranges::find_if(Shop().Rows(), [&](GoodClickable* row) { return row->Good->UUID() == uuid; });
        ASSERT_NE(row, Shop().Rows().end());
        EXPECT_EQ(Server().Events("0016_general_buy").size(), 1U);
        EXPECT_TRUE(WaitUntil([this] { return ShownBalance() == Server().Balance(demo::PUPIL, Currency()); }));
        // A countable good may be bought again; any other is the pupil's now.
        EXPECT_EQ((*row)->IsActive, (*row)->Good->Payload()->IsCountable());
        ScreenshotBothWays("shop_" + code + "_after");
    }
}

/// A pupil of a school without money of its own pays in crystals, and the notice of too little money shows crystals.
TEST_F(ShopPages, APupilOfASchoolWithoutItsOwnMoneyIsShortOfCrystals)
{
    // What the pupil's index tells of the school.
    Server().Edit(Server().Get(demo::PUPIL, "index_container").uuid, [](school::Container& index) {
        index.value.as_object()["info"].as_object()["currencies"] = boost::json::array{"DMD"};
    });
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    ASSERT_EQ(Currency(), "DMD");
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    EXPECT_TRUE(Shows(Localize("shop_pay_crystals")));
    EXPECT_FALSE(Shows(Localize("shop_pay_hollent")));
    Server().SetBalance(demo::PUPIL, "DMD", 0);
    ASSERT_TRUE(WaitUntil([] { return ShownBalance() == 0; }));
    Click(FirstForSale()->Object());
    ASSERT_TRUE(WaitForShown("NoMoneyPanel/Ok"));
    EXPECT_EQ(Find<Sprite>("NoMoneyPanel/Currency").SpriteName(), "crystal");
    ScreenshotBothWays("shop_no_crystals");
}

/// The busy panel covers the shop that has just opened until the server is known to answer; when it does not, the
/// no-connection notice takes its place.
TEST_F(ShopPages, TheBusyPanelCoversTheOpeningShopUntilTheServerIsKnownToAnswer)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    std::vector<std::string> busy;
    ProcessingPanelUI* panel = BannerManager::Instance()->Panels().processing_panel_ui.get();
    ASSERT_NE(panel, nullptr);
    panel->OnShowStart.Add(this, [&] { busy.emplace_back("shown"); });
    panel->OnHideStart.Add(this, [&] { busy.emplace_back("hidden"); });
    BannerManager::Instance()->ShowItemShop();
    ASSERT_TRUE(WaitForShown("ShopPanel"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_GE(busy.size(), 2U);
    EXPECT_EQ(busy.front(), "shown");
    EXPECT_EQ(busy.back(), "hidden");
    EXPECT_FALSE(IsShown("NoServerConnectionPanel"));

    busy.clear();
    BannerManager::Instance()->SetIsCurrentServerReachable(false);
    BannerManager::Instance()->ShowItemShop();
    ASSERT_TRUE(WaitForShown("NoServerConnectionPanel"));
    EXPECT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_FALSE(busy.empty());
    EXPECT_EQ(busy.front(), "shown");
    EXPECT_TRUE(IsShown("ShopPanel"));
}

/// Opened while the hub is still loading the pupil after a restored session, the shop never shows goods of the other
/// currency in the meantime.
TEST_F(ShopPages, TheShopOpenedWhileThePupilLoadsShowsOnlyTheSchoolsCurrency)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    Relaunch();
    ASSERT_TRUE(WaitUntil(IsSignedIn));
    ASSERT_FALSE(BannerManager::Instance()->IsVistalLoggedIn());
    BannerManager::Instance()->ShowItemShop();
    std::set<std::string> shown;
    ASSERT_TRUE(WaitUntil([&] {
        for (GoodClickable* row : Shop().Rows())
            shown.insert(row->Good->Payload()->Price().Currency().ToString());
        EXPECT_FALSE(IsShown("ShopPanel/Empty"));
        return BannerManager::Instance()->IsVistalLoggedIn() && FirstForSale() != nullptr;
    }));
    EXPECT_EQ(shown, std::set<std::string>{"SCH"});
}

/// Each build of the list makes its rows anew and starts it at its top, also where the pupil had scrolled it; the new
/// rows take presses, by mouse and by touch.
TEST_F(ShopPages, ARebuildOfTheListFillsItsRowsAgainAndStartsAtTheTop)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    RunFor(0.5s);
    for (const bool touch : {false, true}) {
        ScrollView& scroll = *Shop().GoodsScrollView;
        scroll.SetOffset(120);
        Step();
        ASSERT_GT(scroll.Offset(), 0) << "the list is too short to scroll";
        const int rowsMade = Shop().GoodsGrid->PoolSize();
        Shop().Load();
        Step();
        EXPECT_EQ(Shop().GoodsGrid->PoolSize(), rowsMade) << "the rebuild made rows of its own";
        EXPECT_EQ(scroll.Offset(), 0);

        GoodClickable* good = FirstForSale();
        ASSERT_NE(good, nullptr);
        const std::string uuid = good->Good->UUID();
        if (touch)
            TouchDown(0, good->Object());
        else
            Press(good->Object());
        Step();
        if (touch)
            TouchUp(0);
        else
            Release();
        ASSERT_TRUE(WaitForShown("ConfirmPurchasePanel/No")) << (touch ? "touch" : "mouse");
        EXPECT_EQ(ConfirmPurchasePanel::Instance()->Good->UUID(), uuid);
        Click("ConfirmPurchasePanel/No");
        ASSERT_TRUE(WaitForHidden("ConfirmPurchasePanel"));
    }
}

TEST_F(ShopPages, TheGoodsAreReachedAndPressedWithTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    RunFor(0.5s);
    const auto focused = [] { return Scene::Instance().Window().activeFocusItem(); };
    const auto focusedGood = [&]() -> GoodClickable* {
        for (GoodClickable* row : Shop().Rows()) {
            if (focused() && &row->Object() == SceneObject::Enclosing(focused()))
                return row;
        }
        return nullptr;
    };
    GoodClickable* good = nullptr;
    for (int press = 0; press < 20 && (!good || !good->IsActive); ++press) {
        PressKey(Qt::Key_Tab);
        ASSERT_TRUE(focused());
        EXPECT_FALSE(Find("GeoGame").isAncestorOf(focused())) << SceneObject::Enclosing(focused())->Name();
        good = focusedGood();
    }
    ASSERT_TRUE(good && good->IsActive);
    const std::string uuid = good->Good->UUID();
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(WaitForShown("ConfirmPurchasePanel/No"));
    EXPECT_EQ(ConfirmPurchasePanel::Instance()->Good->UUID(), uuid);
    PressKey(Qt::Key_Escape);
    EXPECT_TRUE(WaitForHidden("ConfirmPurchasePanel"));
}

/// Beside the report card the items page offers the other kinds of content too, and follows the tapped subject.
TEST_F(ShopPages, TheItemsPageSwitchesToOtherContentAndFollowsTheSubject)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
    for (const auto language : {SupportedLanguages::en, SupportedLanguages::ru, SupportedLanguages::uk}) {
        GameOptions::CurrentOptionsData().SetLanguage(language);
        const std::string code = EnumName(language);
        Resize(1280, 720);
        OpenFromTheMenu("ReportCard");
        ASSERT_TRUE(WaitUntil([] { return !ReportCardPanelUI::Instance()->Roots().empty(); }));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        // The card comes back with the kind of content that was picked last.
        if (!IsShown("ItemsViewPanel"))
            ASSERT_NO_FATAL_FAILURE(PickContentType("GamesViewPanel", 6));
        ASSERT_TRUE(WaitForShown("ItemsViewPanel/ContentType"));
        ASSERT_TRUE(WaitForHidden("ItemsViewPanel/Loading"));
        EXPECT_EQ(Items().content_type_main_label->Text(), Localize("profile_items")) << code;
        const int all = ItemsShown();
        EXPECT_GT(all, 0) << code;
        ScreenshotBothWays("items_" + code + "_all");

        Click("ItemsViewPanel/ContentType");
        ASSERT_TRUE(WaitForShown("OmniSelector/List/Row6"));
        RunFor(0.5s);
        Screenshot("items_" + code + "_content_types");
        Click("OmniSelector/Outside");
        ASSERT_TRUE(WaitForHidden("OmniSelector"));

        // A subject narrows the items to those that ask for experience in it. It stays picked for the next language.
        if (language == SupportedLanguages::en) {
            const auto root = ReportCardPanelUI::Instance()->Roots().front().line.subject;
            Click(ReportCardPanelUI::Instance()->Reveal({.root = 0})->Object());
            ASSERT_TRUE(WaitUntil([&] { return BannerManager::Instance()->GetCurrentSelectedSubject() == root; }));
            // The list empties as soon as the subject is picked, before the search goes out: what it shows counts
            // once the answer is in.
            ASSERT_TRUE(WaitUntil([&] { return !Server().Requests("item_exp_conditions_data__regex").empty(); }));
            ASSERT_TRUE(WaitForHidden("ItemsViewPanel/Loading"));
            ASSERT_TRUE(WaitUntil([&] { return ItemsShown() < all; }));
            // The server sees the pattern with its quote decoded once and the comma after the ids.
            const auto asked = Server().Requests("item_exp_conditions_data__regex");
            const auto pattern =
                school::FindField(asked.back().query, "payload__value__userdata__item_exp_conditions_data__regex");
            ASSERT_TRUE(pattern);
            EXPECT_TRUE(std::regex_match(*pattern, std::regex(R"(subject":\((\d+(\|\d+)*)\),)"))) << *pattern;
        }
        ASSERT_TRUE(WaitForHidden("ItemsViewPanel/Loading"));
        ScreenshotBothWays("items_" + code + "_subject");

        // In portrait the card takes the screen, and a subject opens the items over it.
        Resize(720, 1280);
        RunFor(0.5s);
        // Another subject each time: the one picked already changes nothing.
        Click(ReportCardPanelUI::Instance()->Reveal({.root = 1 + static_cast<int>(language)})->Object());
        ASSERT_TRUE(WaitForShown("BannerTopPanel/Back"));
        ASSERT_TRUE(WaitForShown("ItemsViewPanel/ContentType"));
        ASSERT_TRUE(WaitForHidden("ItemsViewPanel/Loading"));
        RunFor(1s);
        Screenshot("items_" + code + "_subject_over_card_portrait");
        Click("BannerTopPanel/Back");
        ASSERT_TRUE(WaitForHidden("BannerTopPanel/Back"));
        Resize(1280, 720);
        RunFor(0.5s);

        // And the page hands over to another kind of content.
        ASSERT_NO_FATAL_FAILURE(PickContentType("ItemsViewPanel", 1));
        EXPECT_TRUE(WaitForShown("TaskViewPanel/Table"));
        EXPECT_FALSE(IsShown("ItemsViewPanel"));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        ASSERT_NO_FATAL_FAILURE(PickContentType("TaskViewPanel", 6));
        EXPECT_TRUE(WaitForShown("ItemsViewPanel/ContentType"));
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
        OpenFromTheMenu("Games");
        ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    }
}

/// The notifier starts by itself after a sign-in: the reward of this application first, as a dialog, then another
/// application's, floating by; a quest completed meanwhile is toasted once.
TEST_F(ShopPages, RewardsAndACompletedQuestGreetThePupilAfterTheSignIn)
{
    for (const auto language : {SupportedLanguages::en, SupportedLanguages::ru, SupportedLanguages::uk}) {
        GameOptions::CurrentOptionsData().SetLanguage(language);
        const std::string code = EnumName(language);
        Server().GrantReward(demo::PUPIL, demo::RewardUuid("waltz_money"));
        Server().GrantReward(demo::PUPIL, demo::RewardUuid("europe_money"));
        if (language == SupportedLanguages::en)
            ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(demo::PUPIL));
        else
            Rewarder::Instance()->LoginComplete();
        ASSERT_TRUE(WaitForShown("RewardPanel/Ok"));
        EXPECT_FALSE(IsShown("RewardFloatPanel"));
        ScreenshotBothWays("reward_" + code + "_own");
        Click("RewardPanel/Ok");
        ASSERT_TRUE(WaitForHidden("RewardPanel"));
        ASSERT_TRUE(WaitForShown("RewardFloatPanel/Card"));
        RunFor(0.4s);
        Screenshot("reward_" + code + "_other_landscape");
        ASSERT_TRUE(WaitForHidden("RewardFloatPanel"));
        ASSERT_TRUE(WaitUntil([] { return !Rewarder::Instance()->IsShowing(); }));

        const std::string task = Server().AssignTask(demo::PUPIL, demo::TaskUuid("europe"));
        RunFor(1s);
        Server().CompleteTask(demo::PUPIL, task);
        ASSERT_TRUE(WaitForShown("DoneQuestPanel/Card"));
        RunFor(0.4s);
        Screenshot("quest_" + code + "_done_landscape");
        Resize(720, 1280);
        RunFor(0.3s);
        Screenshot("quest_" + code + "_done_portrait");
        Click("DoneQuestPanel/Card");
        ASSERT_TRUE(WaitForHidden("DoneQuestPanel"));
        Resize(1280, 720);
        // The own reward comes with the next update of the table, as it is still there; let it pass.
        if (IsShown("RewardPanel/Ok")) {
            Click("RewardPanel/Ok");
            ASSERT_TRUE(WaitForHidden("RewardPanel"));
        }
        ASSERT_TRUE(WaitUntil([] { return !Rewarder::Instance()->IsShowing(); }));

        // The prompt to sign in for a reward, and the stars of a book quest with its two ways on.
        Rewarder::Instance()->ShowRewardAttention();
        ASSERT_TRUE(WaitForShown("RewardAttention/Close"));
        ScreenshotBothWays("reward_" + code + "_attention");
        Click("RewardAttention/Close");
        ASSERT_TRUE(WaitForHidden("RewardAttention"));
        int onward = 0;
        int again = 0;
        BannerManager::Instance()->ShowBookQuestComplete(3, {this, [&] { ++onward; }}, {this, [&] { ++again; }});
        ASSERT_TRUE(WaitForShown("BookQuestCompletePanel/Yes"));
        EXPECT_EQ(Find<Label>("BookQuestCompletePanel/Stars").Text(), "x3");
        ScreenshotBothWays("book_quest_" + code);
        Click("BookQuestCompletePanel/Yes");
        ASSERT_TRUE(WaitForHidden("BookQuestCompletePanel"));
        EXPECT_EQ(onward, 1);
        EXPECT_EQ(again, 0);
    }
}

/// The shop in the whole application, for a guest, in both orientations: the goods show with their prices, and a
/// press on one asks the guest to sign in rather than buy.
TEST_F(Journey, AGuestSeesTheGoodsAndIsAskedToSignInToBuy)
{
    Launch();
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalOpen(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));

    BannerManager::Instance()->ShowItemShop();
    ASSERT_TRUE(WaitUntil([] { return !ShopPanel::Instance()->Rows().empty(); }));
    RunFor(0.5s);
    EXPECT_TRUE(Shows("Крамниця"));
    EXPECT_TRUE(Shows("Компас"));
    EXPECT_TRUE(Shows("Кристалами")) << "a guest sees the goods in crystals";
    EXPECT_FALSE(IsShown("ShopPanel/Empty"));
    Screenshot("journey_shop_guest_landscape");
    Rotate();
    RunFor(0.5s);
    EXPECT_TRUE(Shows("Компас"));
    Screenshot("journey_shop_guest_portrait");

    Click(ShopPanel::Instance()->Rows().front()->Object());
    EXPECT_TRUE(WaitForShown("SignInModule"));
    EXPECT_FALSE(IsShown("ConfirmPurchasePanel"));
}

/// A pupil who has earned the experience that an avatar item asks for gets it with one press, and the row then tells
/// that it is the pupil's. The experience is the server's before the sign-in: the page reads what the sign-in loaded.
TEST_F(Journey, APupilWithEnoughExperienceGetsAnAvatarItem)
{
    // The lab coat asks for 150 in biology, which the demo pupil has not got yet.
    Server().AddExperience(school::demo::PUPIL, school::BIOLOGY, 150);
    // And copies of it, in either currency, that ask for nothing.
    std::vector<std::string> plain;
    for (school::Container good : Server().Find("payload__type=23&owner__username=mg_hemlor")) {
        if (good.name.starts_with("lab_coat_")) {
            good.uuid.clear();
            good.name = "plain_" + good.name;
            good.value.as_object()["userdata"].as_object().erase("item_exp_conditions_data");
            plain.push_back(Server().Put(std::move(good)));
        }
    }
    Launch();
    const auto schedule = qel3::PlayerProfile::Instance().GeneralData()->MaintenanceSchedule();
    ASSERT_TRUE(WaitUntil([&] { return schedule->IsReady(); }));
    ASSERT_TRUE(WaitForShown("BannerTopPanel/Login"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    Click("BannerTopPanel/Login");
    ASSERT_TRUE(WaitForShown("LoginPanel/SignIn"));
    TypeInto("LoginPanel/Name", school::demo::PUPIL);
    TypeInto("LoginPanel/Password", school::demo::PASSWORD);
    Click("LoginPanel/SignIn");
    ASSERT_TRUE(WaitForHidden("LoginPanel"));
    ASSERT_TRUE(WaitForText("Ти в профілі olena"));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));

    BannerManager::Instance()->ShowItemsWithReportCard();
    ItemsViewPanelUI& page = *BannerManager::Instance()->Panels().items_view_panel_ui;
    const auto labCoat = [&]() -> ItemViewItemBase* {
        for (int i = 0; i < page.infinity_scroll_list->PoolSize(); ++i) {
            ItemViewItemBase* row = page.infinity_scroll_list->RowAt(i);
            if (row && row->Container() && row->Container()->Name().starts_with("lab_coat_"))
                return row;
        }
        return nullptr;
    };
    ASSERT_TRUE(WaitUntil([&] { return labCoat() && labCoat()->itemGetButton->IsActive(); }));
    EXPECT_FALSE(labCoat()->itemExpMainObject->IsActive());

    // A row handed an item without conditions, as a scroll hands rows on, keeps no Get of the coat.
    const auto plainRow = [&]() -> ItemViewItemBase* {
        for (int i = 0; i < page.infinity_scroll_list->PoolSize(); ++i) {
            ItemViewItemBase* row = page.infinity_scroll_list->RowAt(i);
            if (row && row->Container() && std::ranges::count(plain, row->Container()->UUID()) > 0)
                return row;
        }
        return nullptr;
    };
    ASSERT_TRUE(plainRow());
    EXPECT_FALSE(plainRow()->itemGetButton->IsActive());
    ItemViewItemBase* coatRow = labCoat();
    const auto coat = coatRow->Container();
    page.infinity_scroll_list->UpdateDataByIndex(plainRow()->Container(), coatRow->Id);
    EXPECT_FALSE(coatRow->itemGetButton->IsActive());
    page.infinity_scroll_list->UpdateDataByIndex(coat, coatRow->Id);
    ASSERT_TRUE(labCoat() && labCoat()->itemGetButton->IsActive());
    RunFor(0.5s);
    // Opened on its own, the page names itself in the bar, not the games that stood there before.
    EXPECT_TRUE(Shows("Речі"));
    EXPECT_FALSE(Shows("Ігри"));
    Screenshot("journey_items_get_landscape");
    Click(*labCoat()->itemGetButton);
    ASSERT_TRUE(WaitUntil([&] { return labCoat() && !labCoat()->itemGetButton->IsActive(); }));
    EXPECT_EQ(labCoat()->itemStatusLabel->Text(), "Уже твоє");
    Rotate();
    RunFor(0.5s);
    Screenshot("journey_items_get_portrait");
}

/// The items page is let go like the other pages once the pupil has left it for three others, and comes back scrolled
/// where it was left. A Get sent from it whose verdict comes only after that still turns the item owned.
TEST_F(Journey, TheAvatarItemsLetGoComeBackWhereLeftWithAnItemGotMeanwhileOwned)
{
    Server().AddExperience(school::demo::PUPIL, school::BIOLOGY, 150);
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(school::demo::PUPIL));
    HubPanels& panels = BannerManager::Instance()->Panels();
    const auto labCoat = [&]() -> ItemViewItemBase* {
        ItemsViewPanelUI* page = panels.items_view_panel_ui.built();
        for (int i = 0; page && i < page->infinity_scroll_list->PoolSize(); ++i) {
            ItemViewItemBase* row = page->infinity_scroll_list->RowAt(i);
            if (row && row->Container() && row->Container()->Name().starts_with("lab_coat_"))
                return row;
        }
        return nullptr;
    };
    BannerManager::Instance()->ShowItemsWithReportCard();
    ASSERT_TRUE(WaitUntil([&] { return labCoat() && labCoat()->itemGetButton->IsActive(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    RunFor(0.5s);
    const Ref<ItemsViewPanelUI> left = panels.items_view_panel_ui.built();

    // The school holds the Get until the page is gone.
    Server().AddFault({.kind = school::Fault::Kind::Hang, .match = "0016_general_buy"});
    Click(*labCoat()->itemGetButton);
    ASSERT_TRUE(WaitUntil([&] { return Server().HungCount() > 0; }));
    auto& scroll = Find<ScrollView>("ItemsViewPanel/Scroll");
    ASSERT_GT(scroll.ContentLength() - scroll.ViewLength(), 100) << "a list that does not scroll shows no fault";
    scroll.SetOffset(100);
    RunFor(0.3s);
    for (const char* entry : {"Tasks", "Tutor", "ChangeProfile"}) {
        ASSERT_NO_FATAL_FAILURE(OpenFromTheMenu(entry));
        RunFor(1s);
    }
    EXPECT_FALSE(left) << "still built";
    Server().ReleaseHung();
    ASSERT_TRUE(WaitUntil([&] { return Server().Events("0016_general_buy").size() == 1U; }));
    RunFor(1s);

    BannerManager::Instance()->ShowItemsWithReportCard();
    ASSERT_TRUE(WaitForHidden("ItemsViewPanel/Loading"));
    EXPECT_TRUE(WaitUntil([&] { return Find<ScrollView>("ItemsViewPanel/Scroll").Offset() == 100; }))
        << Find<ScrollView>("ItemsViewPanel/Scroll").Offset();
    EXPECT_TRUE(WaitUntil([&] { return labCoat() && !labCoat()->itemGetButton->IsActive(); })) << "not shown as got";
    EXPECT_EQ(Server().Events("0016_general_buy").size(), 1U);
    ScreenshotBothWays("items_built_again");
}

/// Opens the shop from the menu, checks that a good owned from the start shows so, buys the good whose name starts
/// with `key` and waits until its row tells that it is the pupil's.
void BuyFromTheMenu(Journey& journey, school::SchoolServer& server, std::string_view key)
{
    ASSERT_NO_FATAL_FAILURE(journey.OpenFromTheMenu("Shop"));
    ShopPanel& shop = *ShopPanel::Instance();
    const auto row = [&]() -> GoodClickable* {
        for (GoodClickable* good : shop.Rows()) {
            if (good && good->Good && good->Good->Name().starts_with(std::string(key) + "_"))
                return good;
        }
        return nullptr;
    };
    const auto compass = [&]() -> GoodClickable* {
        for (GoodClickable* good : shop.Rows()) {
            if (good && good->Good && good->Good->Name().starts_with("compass_"))
                return good;
        }
        return nullptr;
    };
    ASSERT_TRUE(journey.WaitUntil([&] { return row() && row()->IsActive; })) << key;
    // The demo pupil has owned the compass from the start: it must not be offered again.
    ASSERT_TRUE(journey.WaitUntil([&] { return compass() && !compass()->IsActive; }));
    journey.RunFor(0.5s);
    const auto names = [&] {
        std::vector<std::string> listed;
        for (GoodClickable* good : shop.Rows())
            listed.push_back(good && good->Good ? good->Good->Name() : "");
        return listed;
    };
    const std::vector<std::string> order = names();
    const std::size_t before = server.Events("0016_general_buy").size();
    journey.Click(row()->Object());
    ASSERT_TRUE(journey.WaitForShown("ConfirmPurchasePanel/Yes"));
    journey.Click("ConfirmPurchasePanel/Yes");
    ASSERT_TRUE(journey.WaitForShown("PurchaseCompletedPanel"));
    ASSERT_TRUE(journey.WaitUntil([&] { return !shop.IsPurchaseRunning(); }));
    EXPECT_EQ(server.Events("0016_general_buy").size(), before + 1U);
    ASSERT_TRUE(journey.WaitUntil([&] { return row() && !row()->IsActive; })) << key << " never turned owned";
    EXPECT_TRUE(row()->OwnedLabel->IsActive());
    // The bought good stays where it was tapped, and so does every other row.
    EXPECT_EQ(names(), order);
    journey.Click("PurchaseCompletedPanel/Ok");
    ASSERT_TRUE(journey.WaitForHidden("PurchaseCompletedPanel"));
}

/// Owned goods show as owned, and a bought good turns owned, both after a sign-in on the form and in a session restored
/// at start, where the hub is still loading the profile part by part when the shop opens.
TEST_F(Journey, APupilBuysAGoodAndItsRowTurnsOwned)
{
    ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(school::demo::PUPIL));
    ASSERT_NO_FATAL_FAILURE(BuyFromTheMenu(*this, Server(), "balloon"));
    RunFor(0.5s);
    Screenshot("journey_shop_bought_landscape");

    Relaunch();
    ASSERT_TRUE(WaitUntil(IsSignedIn));
    ASSERT_TRUE(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }));
    ASSERT_TRUE(WaitForHidden("ProcessingPanel"));
    ASSERT_TRUE(WaitForShown("BannerTopPanel/Profile"));
    ASSERT_NO_FATAL_FAILURE(BuyFromTheMenu(*this, Server(), "rainbow"));
    Rotate();
    RunFor(0.5s);
    Screenshot("journey_shop_bought_portrait");
}

} // namespace
} // namespace orbisk::test
