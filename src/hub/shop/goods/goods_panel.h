#pragma once

#include "hub/shop/goods/goods_order.h"
#include "ui/generic_panels/clickables_panel.h"

namespace orbisk {

class BannerGoodsDatabase;
class GoodClickable;
class GoodsPurchase;
class Grid;
class PaySystemClickable;
class RecycledGrid;
class ScrollView;

namespace qel3 {
class IMoneyAccountsData;
class IOwnedItemsData;
} // namespace qel3

/// A list of goods to buy, with a switch per way to pay above it. A derived panel says which goods it offers, in
/// which order. Main thread only.
///
/// A press on a good checks the sign-in and the balance, and hands the good to the shop's `GoodsPurchase`, which asks
/// for confirmation and buys behind the busy panel; its end rebuilds the list. The purchase and the way to pay chosen
/// live there, not here, so that the page can be let go while a purchase runs and built again as the pupil left it.
class GoodsPanel : public ClickablesPanel {
    Q_OBJECT
    QML_ANONYMOUS
    /// Whether the goods on the list cost crystals rather than the school's own coins, for the words and pictures
    /// around them.
    Q_PROPERTY(bool inCrystals READ InCrystals NOTIFY inCrystalsChanged)

public:
    using GoodsPtr = GoodsOrder::GoodsPtr;
    static constexpr const char* ITEM_KEY = GoodsOrder::ITEM_KEY;

    GoodsPanel();
    ~GoodsPanel() override;

    AUTHORED(int, SelectedSystem, 1)
    AUTHORED_REFS(PaySystemClickable, PaySystemClickables)
    AUTHORED_REF(Grid, PaySystemsGrid)
    /// Its cells are buttons holding a `GoodClickable`; only those in view are made.
    AUTHORED_REF(RecycledGrid, GoodsGrid)
    AUTHORED_REF(ScrollView, GoodsScrollView)
    /// Shown while the list has no rows.
    AUTHORED_REF(SceneObject, EmptyNotice)

    Q_INVOKABLE void Load() { TryLoadBankItems(); }
    void OnPaySystemSelected(qel3::PaySystemType system);
    bool IsInOwnedItems(const qel3::GoodsPayload& good) const;
    /// Tells for any good whether the pupil owns it, as things stand when it is made.
    GoodsOrder::IsOwned OwnedCheck() const;
    /// How many goods the list has asked that of: the work of placing them.
    std::size_t OwnedAsked() const { return m_ownedAsked; }
    /// That of the hub's shop flow; a page alone, without a hub, has its own.
    GoodsPurchase& Purchase() const;
    bool IsPurchaseRunning() const;
    bool InCrystals() const { return m_inCrystals; }
    /// The rows made for the goods in view, in the list's order.
    const std::vector<Ref<GoodClickable>>& Rows() const { return m_rows; }
    /// Every good on the list, in order, shown or not.
    std::size_t GoodsCount() const { return m_goods.size(); }
    std::vector<GoodsPtr> ListedGoods() const;

    void OnClickableWasClicked(GenericClickable& clickable) override;

Q_SIGNALS:
    void inCrystalsChanged();

protected:
    void OnCreate() override;
    Task ShowPanelImplementation() override;
    Task HidePanelImplementation() override;

    virtual void OnBackPressed() = 0;
    virtual std::vector<GoodsPtr> GetFilteredGoods(std::vector<GoodsPtr> goods) const = 0;
    virtual std::vector<GoodsPtr> GetOrderedGoods(std::vector<GoodsPtr> goods) const = 0;
    /// The order that merges the goods of a load still under way as they arrive, in the same order as
    /// `GetOrderedGoods` gives; null to build the list again from every good at each page.
    virtual std::unique_ptr<GoodsOrder::ArrivingOrder> NewArrivingOrder() const { return nullptr; }

private:
    /// The catalogue that the page holds while it is built, and lets go with it.
    BannerGoodsDatabase& Catalogue();
    void TryLoadBankItems();
    void LoadGoods();
    void OnLoadedGoods();
    void OnGoodsFailed();
    /// Shows the goods so far while the rest are still on their way.
    void OnGoodsAdded();
    void StopWatchingDatabase();
    /// A page left without rows by an outage loads again when the server answers.
    void OnServerBack();
    void ShowGoods();
    std::vector<GoodsPtr> GetGoods();
    /// `keepShown` leaves the switches already shown, for goods that join those on the list.
    void InitPaySystemClickables(const std::vector<GoodsPtr>& goods, bool keepShown = false);
    void InstantiateGoodsClickables(const std::vector<GoodsPtr>& goods, bool fromTop = true);
    /// Merges the goods that arrived since the last page into the list; false if the panel has no order for that.
    bool MergeArrived(bool fromTop);
    void FillRow(SceneObject& cell, int index);
    void CollectRows();

    void OnPurchaseEnded(bool ownedItemsFailed);
    void StopWatchingOwnedItems();
    void WatchOwnedItems();
    void StopWatchingPrivateData();
    void OnPrivateDataLoaded();
    void OnPrivateDataFailed();
    void OnOwnedItemsLoaded();
    void OnOwnedItemsLoadingFailed();
    void ReloadGoodsFinished();
    /// The prices turn red or back as the balance that arrives allows.
    void WatchBalance();
    void StopWatchingBalance();
    void OnBalanceLoaded();
    /// What was being loaded for the last pupil concerns the next no more.
    void ForgetPupil();

    std::shared_ptr<BannerGoodsDatabase> m_catalogue;
    std::vector<GoodsOrder::Placed> m_goods;
    std::shared_ptr<qel3::PaySystemInfo> m_listedPaySystem;
    std::vector<Ref<GoodClickable>> m_rows;
    std::shared_ptr<qel3::IOwnedItemsData> m_watchedItems;
    std::shared_ptr<qel3::IMoneyAccountsData> m_watchedBalance;
    mutable std::unique_ptr<GoodsPurchase> m_ownPurchase;
    /// After the owned items failed to load, the list shows without them instead of asking again and again.
    bool m_ownedItemsFailed = false;
    bool m_inCrystals = true;
    /// The rows show part of a load; the goods there were when they were built.
    bool m_isPartial = false;
    std::size_t m_partialCount = 0;
    /// While a load runs: the order that the goods so far were merged in, how many of the catalogue's goods that
    /// took, and the currency they were picked by.
    std::unique_ptr<GoodsOrder::ArrivingOrder> m_arriving;
    std::size_t m_arrivedCount = 0;
    bool m_arrivingSch = false;
    mutable std::size_t m_ownedAsked = 0;
};

/// The hub's shop page. Kinds with "DMD" in them are not sold here.
class ShopPanel : public GoodsPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(ShopPanel)
    /// The page, which is built first if need be; null if the scene has none. It is not built until the pupil first
    /// opens the shop, and is let go again once the pupil has left it for a few other pages.
    static ShopPanel* Asked();

protected:
    void OnCreate() override;
    void OnBackPressed() override;
    std::vector<GoodsPtr> GetFilteredGoods(std::vector<GoodsPtr> goods) const override;
    std::vector<GoodsPtr> GetOrderedGoods(std::vector<GoodsPtr> goods) const override;
    std::unique_ptr<GoodsOrder::ArrivingOrder> NewArrivingOrder() const override;
    Task ShowPanelImplementation() override;

private:
    /// The goods in the order shown since the page opened, by uuid; what the page builds again keeps it.
    mutable std::vector<std::string> m_shownOrder;
};

} // namespace orbisk
