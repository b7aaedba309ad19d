#include "hub/shop/goods/goods_panel.h"

#include "core/service/auth.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "data/player/profile_helper.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shell/flows/shop/shop_flow.h"
#include "hub/shell/hub_events.h"
#include "hub/shop/goods/banner_goods_database.h"
#include "hub/shop/goods/goods_purchase.h"
#include "hub/shop/goods/goods_rows.h"
#include "hub/shop/lists/recycled_grid.h"
#include "platform/log.h"
#include "scene/objects/deferred.h"
#include "scene/objects/templates.h"
#include "scene/widgets/grid.h"
#include "scene/widgets/scroll_view.h"

namespace orbisk {

using namespace qel3;
using GoodsPtr = GoodsOrder::GoodsPtr;

namespace {

std::shared_ptr<IOwnedItemsData> OwnedItems()
{
    const auto privateData = PlayerProfile::Instance().PrivateData();
    return privateData ? privateData->OwnItems() : nullptr;
}

/// Whether the pupil's school pays in its own currency. The hub tells it from the indexed info as soon as that is
/// there; the profile helper waits for the whole public data, which the hub loads part by part.
bool SchFound()
{
    const HubFacts* hub = HubFacts::Current();
    return hub ? hub->IsSCHexist() && Auth::Instance().IsLoggedIn() : ProfileHelper::FoundSchInCurrencies();
}

/// Signed in, and the hub still loading what follows: the school, and with it the currency of the goods, is not
/// known yet. Goods shown now might be of the other currency, and swap a moment later.
bool IsSchoolUnknown()
{
    const ShopFlow* hub = ShopFlow::Current();
    return hub && Auth::Instance().IsLoggedIn() && !hub->IsPupilLoaded();
}

} // namespace

GoodsPanel::GoodsPanel() = default;

GoodsPanel::~GoodsPanel() = default;

BannerGoodsDatabase& GoodsPanel::Catalogue()
{
    if (!m_catalogue)
        m_catalogue = BannerGoodsDatabase::Instance();
    return *m_catalogue;
}

GoodsPurchase& GoodsPanel::Purchase() const
{
    if (ShopFlow* hub = ShopFlow::Current())
        return hub->Purchase();
    if (!m_ownPurchase)
        m_ownPurchase = std::make_unique<GoodsPurchase>();
    return *m_ownPurchase;
}

bool GoodsPanel::IsPurchaseRunning() const
{
    return Purchase().IsRunning();
}

void GoodsPanel::OnCreate()
{
    ClickablesPanel::OnCreate();
    if (GoodsGrid) {
        GoodsGrid->FillCell = [this](SceneObject& cell, int index) { FillRow(cell, index); };
        GoodsGrid->OnCellsChanged.Add(this, &GoodsPanel::CollectRows);
    }
    GoodsPurchase& purchase = Purchase();
    if (purchase.SelectedSystem)
        SelectedSystem = *purchase.SelectedSystem;
    purchase.OnEnded.Add(this, &GoodsPanel::OnPurchaseEnded);
    Auth::Instance().OnLogout.Add(this, &GoodsPanel::ForgetPupil);
    Auth::Instance().OnSessionBroke.Add(this, &GoodsPanel::ForgetPupil);
}

Task GoodsPanel::ShowPanelImplementation()
{
    HubEvents::Instance().OnUserLoginLoadComplete.AddUnique(this, &GoodsPanel::LoadGoods);
    Auth::Instance().OnServerBecameReachable.AddUnique(this, &GoodsPanel::OnServerBack);
    for (PaySystemClickable* toggle : PaySystemClickables) {
        toggle->Object().SetActive(false);
        if (toggle->Type() == static_cast<PaySystemType>(SelectedSystem))
            toggle->Select();
        else
            toggle->Deselect();
    }
    GoodsScrollView->ResetPosition();
    TryLoadBankItems();
    co_await ClickablesPanel::ShowPanelImplementation();
}

Task GoodsPanel::HidePanelImplementation()
{
    HubEvents::Instance().OnUserLoginLoadComplete.Remove(this, &GoodsPanel::LoadGoods);
    Auth::Instance().OnServerBecameReachable.Remove(this, &GoodsPanel::OnServerBack);
    Catalogue().OnGoodsAdded.Remove(this, &GoodsPanel::OnGoodsAdded);
    StopWatchingBalance();
    co_await ClickablesPanel::HidePanelImplementation();
}

void GoodsPanel::OnPaySystemSelected(PaySystemType system)
{
    SelectedSystem = static_cast<int>(system);
    Purchase().SelectedSystem = SelectedSystem;
    TryLoadBankItems();
}

void GoodsPanel::TryLoadBankItems()
{
    Purchaser& purchaser = Purchaser::Instance();
    if (purchaser.IsReady())
        return LoadGoods();
    purchaser.Load({this, &GoodsPanel::LoadGoods});
}

void GoodsPanel::LoadGoods()
{
    // The end of the hub's loads calls again; until then the hub's busy panel stands, and no notice says "empty".
    if (IsSchoolUnknown()) {
        InstantiateGoodsClickables({});
        if (EmptyNotice)
            EmptyNotice->SetActive(false);
        return;
    }
    BannerGoodsDatabase* database = &Catalogue();
    if (database->IsReady()) {
        // After a failed reload the goods show without the owned items, rather than ask for them again at once.
        const bool afterFailure = std::exchange(m_ownedItemsFailed, false);
        if (!afterFailure && Auth::Instance().IsLoggedIn() && !ProfileHelper::EnsureOwnItemsReady()) {
            // After a restored session the hub may still be loading the private data, which holds the owned items.
            if (const auto privateData = PlayerProfile::Instance().PrivateData();
                privateData && privateData->IsLoading()) {
                privateData->OnLoaded.AddUnique(this, &GoodsPanel::OnPrivateDataLoaded);
                privateData->OnLoadingFailed.AddUnique(this, &GoodsPanel::OnPrivateDataFailed);
                return;
            }
            WatchOwnedItems();
            if (ProfileHelper::TryReloadOwnItems())
                return;
            StopWatchingOwnedItems();
        }
        return ShowGoods();
    }
    database->OnGoodsAdded.AddUnique(this, &GoodsPanel::OnGoodsAdded);
    if (database->IsLoading())
        return;
    database->OnLoaded.AddUnique(this, &GoodsPanel::OnLoadedGoods);
    database->OnLoadingFailed.AddUnique(this, &GoodsPanel::OnGoodsFailed);
    m_partialCount = 0;
    // A load starts the catalogue's goods anew.
    m_arriving.reset();
    database->Load();
}

void GoodsPanel::OnGoodsAdded()
{
    const BannerGoodsDatabase& database = Catalogue();
    if (!database.IsLoading() || IsSchoolUnknown())
        return;
    // The first page shows at once. Later pages join once the goods have grown by a quarter, or at once when the pupil
    // has come near the end of the rows: each join resets the grid.
    const std::size_t count = database.Count();
    const bool nearEnd = GoodsGrid->Count() == 0 || GoodsGrid->CellOf(GoodsGrid->Count() - 1) != nullptr;
    if (m_isPartial && !nearEnd && count < m_partialCount + m_partialCount / 4)
        return;
    const bool wasPartial = std::exchange(m_isPartial, true);
    m_partialCount = count;
    if (const bool inCrystals = !SchFound(); std::exchange(m_inCrystals, inCrystals) != inCrystals)
        Q_EMIT inCrystalsChanged();
    if (!MergeArrived(!wasPartial)) {
        const std::vector<GoodsPtr> goods = GetGoods();
        InitPaySystemClickables(goods);
        InstantiateGoodsClickables(goods, !wasPartial);
    }
    // More are coming: an empty start says nothing yet.
    if (EmptyNotice)
        EmptyNotice->SetActive(false);
    WatchBalance();
}

bool GoodsPanel::MergeArrived(bool fromTop)
{
    BannerGoodsDatabase& database = Catalogue();
    const bool schFound = SchFound();
    auto paySystem = Purchaser::Instance().TryGetPaySystemInfo(static_cast<PaySystemType>(SelectedSystem));
    // A list built for another currency or way to pay, or from goods since gone, is built again from all the goods.
    const bool anew = fromTop || !m_arriving || schFound != m_arrivingSch || paySystem != m_listedPaySystem ||
                      database.Count() < m_arrivedCount;
    if (anew) {
        m_arriving = NewArrivingOrder();
        if (!m_arriving)
            return false;
        m_goods.clear();
        m_arrivedCount = 0;
        m_arrivingSch = schFound;
        m_listedPaySystem = std::move(paySystem);
    }
    const std::vector<GoodsPtr> arrived =
        GetFilteredGoods(GoodsOrder::ByCurrency(database.GoodsFrom(m_arrivedCount), schFound));
    m_arrivedCount = database.Count();
    InitPaySystemClickables(arrived, !anew);
    std::vector<GoodsPtr> payable;
    payable.reserve(arrived.size());
    // Without the pay system's record nothing can be bought, and its commission is unknown.
    for (const GoodsPtr& good : arrived) {
        if (m_listedPaySystem && m_listedPaySystem->IsCurrencySupported(good->Payload()->Price().Currency()))
            payable.push_back(good);
    }
    m_arriving->Merge(m_goods, payable, OwnedCheck());
    if (fromTop)
        GoodsScrollView->ResetPosition();
    GoodsGrid->Reset(static_cast<int>(m_goods.size()));
    if (fromTop)
        GoodsScrollView->ResetPosition();
    return true;
}

void GoodsPanel::StopWatchingDatabase()
{
    BannerGoodsDatabase& database = Catalogue();
    database.OnLoaded.Remove(this, &GoodsPanel::OnLoadedGoods);
    database.OnLoadingFailed.Remove(this, &GoodsPanel::OnGoodsFailed);
    database.OnGoodsAdded.Remove(this, &GoodsPanel::OnGoodsAdded);
}

void GoodsPanel::OnGoodsFailed()
{
    StopWatchingDatabase();
    // The rows that there are stay; with none, the pupil sees the empty notice rather than a bare page.
    if (m_goods.empty() && EmptyNotice)
        EmptyNotice->SetActive(true);
}

void GoodsPanel::OnServerBack()
{
    if (m_goods.empty())
        TryLoadBankItems();
}

void GoodsPanel::OnLoadedGoods()
{
    StopWatchingDatabase();
    LoadGoods();
}

void GoodsPanel::ShowGoods()
{
    if (const bool inCrystals = !SchFound(); std::exchange(m_inCrystals, inCrystals) != inCrystals)
        Q_EMIT inCrystalsChanged();
    // The last of a load that was shown as it came keeps the place the pupil has scrolled to.
    const bool fromTop = !std::exchange(m_isPartial, false);
    const std::vector<GoodsPtr> goods = GetGoods();
    InitPaySystemClickables(goods);
    InstantiateGoodsClickables(goods, fromTop);
    WatchBalance();
}

void GoodsPanel::WatchBalance()
{
    const auto privateData = PlayerProfile::Instance().PrivateData();
    auto accounts = privateData && Auth::Instance().IsLoggedIn() ? privateData->MoneyAccounts() : nullptr;
    if (accounts == m_watchedBalance)
        return;
    StopWatchingBalance();
    m_watchedBalance = std::move(accounts);
    if (m_watchedBalance)
        m_watchedBalance->OnLoaded.AddUnique(this, &GoodsPanel::OnBalanceLoaded);
}

void GoodsPanel::StopWatchingBalance()
{
    if (const auto accounts = std::exchange(m_watchedBalance, {}))
        accounts->OnLoaded.Remove(this, &GoodsPanel::OnBalanceLoaded);
}

void GoodsPanel::OnBalanceLoaded()
{
    for (GoodClickable* row : m_rows) {
        if (row)
            row->ShowPrice();
    }
}

std::vector<GoodsPtr> GoodsPanel::GetGoods()
{
    const bool schFound = SchFound();
    return GetOrderedGoods(GetFilteredGoods(GoodsOrder::ByCurrency(Catalogue().Goods(), schFound)));
}

void GoodsPanel::InitPaySystemClickables(const std::vector<GoodsPtr>& goods, bool keepShown)
{
    const bool schFound = SchFound();
    for (PaySystemClickable* toggle : PaySystemClickables) {
        if (keepShown && toggle->Object().IsActive())
            continue;
        bool shown = false;
        if (!schFound || toggle->Type() == PaySystemType::Hollent) {
            if (const auto paySystem = Purchaser::Instance().TryGetPaySystemInfo(toggle->Type())) {
                shown =
                    paySystem->IsSupportedOnCurrentPlatform() && std::ranges::any_of(goods, [&](const GoodsPtr& good) {
                        return paySystem->IsCurrencySupported(good->Payload()->Price().Currency());
                    });
            } else {
                LogError("Unknown pay system");
            }
        }
        toggle->Object().SetActive(shown);
    }
    if (PaySystemsGrid)
        PaySystemsGrid->Reposition();
}

void GoodsPanel::InstantiateGoodsClickables(const std::vector<GoodsPtr>& goods, bool fromTop)
{
    // Each build fills the rows anew, and the list starts at its top.
    if (fromTop)
        GoodsScrollView->ResetPosition();
    m_arriving.reset();
    m_goods.clear();
    m_listedPaySystem = Purchaser::Instance().TryGetPaySystemInfo(static_cast<PaySystemType>(SelectedSystem));
    const GoodsOrder::IsOwned isOwned = OwnedCheck();
    for (const GoodsPtr& good : goods) {
        // Without the pay system's record nothing can be bought, and its commission is unknown.
        if (!m_listedPaySystem || !m_listedPaySystem->IsCurrencySupported(good->Payload()->Price().Currency()))
            continue;
        m_goods.push_back({.good = good, .owned = isOwned(*good->Payload())});
    }
    GoodsGrid->Reset(static_cast<int>(m_goods.size()));
    if (EmptyNotice)
        EmptyNotice->SetActive(m_goods.empty());
    if (fromTop)
        GoodsScrollView->ResetPosition();
}

std::vector<GoodsPtr> GoodsPanel::ListedGoods() const
{
    std::vector<GoodsPtr> goods;
    goods.reserve(m_goods.size());
    for (const GoodsOrder::Placed& listed : m_goods)
        goods.push_back(listed.good);
    return goods;
}

void GoodsPanel::FillRow(SceneObject& cell, int index)
{
    auto* row = cell.FindComponent<GoodClickable>();
    if (!row || index < 0 || index >= std::ssize(m_goods))
        return;
    const GoodsOrder::Placed& listed = m_goods[index];
    const auto description = listed.good->Payload()->Description();
    cell.SetName(std::to_string(index) + " " + (description ? description->Name().Default() : listed.good->Name()));
    row->Init(listed.good, m_listedPaySystem, !listed.owned);
}

void GoodsPanel::CollectRows()
{
    m_rows.clear();
    for (SceneObject* cell : GoodsGrid->LiveCells()) {
        if (auto* row = cell->FindComponent<GoodClickable>())
            m_rows.emplace_back(row);
    }
}

bool GoodsPanel::IsInOwnedItems(const GoodsPayload& good) const
{
    return OwnedCheck()(good);
}

GoodsOrder::IsOwned GoodsPanel::OwnedCheck() const
{
    // Asked of every good of a list: the sign-in and the owned items are looked up once for all of them.
    auto items = Auth::Instance().IsLoggedIn() ? OwnedItems() : nullptr;
    if (items && !items->IsReady())
        items.reset();
    return [items = std::move(items), asked = &m_ownedAsked](const GoodsPayload& good) {
        ++*asked;
        const IUserData& userdata = good.Userdata();
        return items && !good.IsCountable() && userdata.ContainsKey(ITEM_KEY) &&
               items->Item(userdata[ITEM_KEY]) != nullptr;
    };
}

void GoodsPanel::OnClickableWasClicked(GenericClickable& clickable)
{
    auto* row = dynamic_cast<GoodClickable*>(&clickable);
    if (!row || !row->Good || !row->IsActive)
        return;
    ShopFlow* hub = ShopFlow::Current();
    if (!Auth::Instance().IsLoggedIn()) {
        if (hub)
            hub->AskToSignIn();
        return;
    }
    if (!row->IsSufficientFundsForPurchase()) {
        if (hub)
            hub->ShowNoMoney(row->Good->Payload()->Price().Currency());
        return;
    }
    if (row->PaySystem)
        Purchase().Ask(row->Good, row->PaySystem->Type);
}

void GoodsPanel::StopWatchingOwnedItems()
{
    if (m_watchedItems) {
        m_watchedItems->OnLoaded.Remove(this, &GoodsPanel::OnOwnedItemsLoaded);
        m_watchedItems->OnLoadingFailed.Remove(this, &GoodsPanel::OnOwnedItemsLoadingFailed);
        m_watchedItems.reset();
    }
}

void GoodsPanel::OnPurchaseEnded(bool ownedItemsFailed)
{
    m_ownedItemsFailed = ownedItemsFailed;
    LoadGoods();
}

void GoodsPanel::WatchOwnedItems()
{
    m_watchedItems = OwnedItems();
    if (!m_watchedItems)
        return;
    m_watchedItems->OnLoaded.AddUnique(this, &GoodsPanel::OnOwnedItemsLoaded);
    m_watchedItems->OnLoadingFailed.AddUnique(this, &GoodsPanel::OnOwnedItemsLoadingFailed);
}

void GoodsPanel::StopWatchingPrivateData()
{
    if (const auto privateData = PlayerProfile::Instance().PrivateData()) {
        privateData->OnLoaded.Remove(this, &GoodsPanel::OnPrivateDataLoaded);
        privateData->OnLoadingFailed.Remove(this, &GoodsPanel::OnPrivateDataFailed);
    }
}

void GoodsPanel::OnPrivateDataLoaded()
{
    StopWatchingPrivateData();
    LoadGoods();
}

void GoodsPanel::OnPrivateDataFailed()
{
    StopWatchingPrivateData();
    m_ownedItemsFailed = true;
    LoadGoods();
}

void GoodsPanel::OnOwnedItemsLoaded()
{
    m_ownedItemsFailed = false;
    ReloadGoodsFinished();
}

void GoodsPanel::OnOwnedItemsLoadingFailed()
{
    m_ownedItemsFailed = true;
    ReloadGoodsFinished();
}

void GoodsPanel::ReloadGoodsFinished()
{
    StopWatchingOwnedItems();
    LoadGoods();
}

void GoodsPanel::ForgetPupil()
{
    StopWatchingOwnedItems();
    m_ownedItemsFailed = false;
}

// The shop page

ShopPanel* ShopPanel::Asked()
{
    if (!Instance())
        Deferred::BuildNaming("ShopPanel");
    return Instance();
}

void ShopPanel::OnCreate()
{
    GoodsPanel::OnCreate();
    SetInstance(this);
}

void ShopPanel::OnBackPressed()
{
    const HubFacts* facts = HubFacts::Current();
    if (ShopFlow* hub = ShopFlow::Current(); hub && facts && facts->IsTervan())
        hub->ShowTervanItemShop();
}

std::vector<GoodsPtr> ShopPanel::GetFilteredGoods(std::vector<GoodsPtr> goods) const
{
    return GoodsOrder::ShopFilter(std::move(goods));
}

std::vector<GoodsPtr> ShopPanel::GetOrderedGoods(std::vector<GoodsPtr> goods) const
{
    auto ordered = GoodsOrder::KeepPlaces(GoodsOrder::ShopOrder(std::move(goods), OwnedCheck(), CurrentHubLanguage()),
                                          m_shownOrder);
    m_shownOrder.clear();
    for (const GoodsPtr& good : ordered)
        m_shownOrder.push_back(good->UUID());
    return ordered;
}

std::unique_ptr<GoodsOrder::ArrivingOrder> ShopPanel::NewArrivingOrder() const
{
    // The places kept are those of the whole list, once it is there.
    m_shownOrder.clear();
    return std::make_unique<GoodsOrder::ArrivingOrder>(CurrentHubLanguage());
}

Task ShopPanel::ShowPanelImplementation()
{
    // Each opening shows the owned goods at the end again.
    m_shownOrder.clear();
    co_await GoodsPanel::ShowPanelImplementation();
}

} // namespace orbisk
