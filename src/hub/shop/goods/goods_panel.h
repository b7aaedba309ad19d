#pragma once

#include "hub/shop/goods/goods_order.h"
#include "ui/generic_panels/clickables_panel.h"

namespace orbisk {

class GoodClickable;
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
/// A press on a good checks the sign-in and the balance, asks for confirmation, and buys through the `Purchaser`
/// behind the busy panel; the result rebuilds the list. One purchase runs at a time: presses wait until it ends.
class GoodsPanel : public ClickablesPanel {
    Q_OBJECT
    QML_ANONYMOUS
    /// Whether the goods on the list cost crystals rather than the school's own coins, for the words and pictures
    /// around them.
    Q_PROPERTY(bool inCrystals READ InCrystals NOTIFY inCrystalsChanged)

public:
    using GoodsPtr = GoodsOrder::GoodsPtr;
    static constexpr const char* ITEM_KEY = GoodsOrder::ITEM_KEY;

    AUTHORED(int, SelectedSystem, 1)
    AUTHORED_REFS(PaySystemClickable, PaySystemClickables)
    AUTHORED_REF(Grid, PaySystemsGrid)
    /// Its cells are buttons holding a `GoodClickable`; only those in view are made.
    AUTHORED_REF(RecycledGrid, GoodsGrid)
    AUTHORED_REF(ScrollView, GoodsScrollView)
    /// Shown while the list has no rows.
    AUTHORED_REF(SceneObject, EmptyNotice)

    /// The pupil confirmed a purchase.
    Event<> OnPurchasePressed;
    Event<> OnBuyComplete;
    Event<> OnBuyFailed;

    Q_INVOKABLE void Load() { TryLoadBankItems(); }
    void OnPaySystemSelected(qel3::PaySystemType system);
    bool IsInOwnedItems(const qel3::GoodsPayload& good) const;
    bool IsPurchaseRunning() const { return m_isPurchaseRunning; }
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
    /// The list is being built from the goods of a load still under way: more are to come.
    bool IsListPartial() const { return m_isPartial; }

private:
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
    std::vector<GoodsPtr> GetGoods() const;
    void InitPaySystemClickables(const std::vector<GoodsPtr>& goods);
    void InstantiateGoodsClickables(const std::vector<GoodsPtr>& goods, bool fromTop = true);
    void FillRow(SceneObject& cell, int index);
    void CollectRows();

    void OnPurchaseConfirmed(const GoodsPtr& good, qel3::PaySystemType paySystem);
    void OnPurchaseCancelled(const GoodsPtr& good, qel3::PaySystemType paySystem);
    void OnPurchaseCompleted(const GoodsPtr& good, qel3::PaySystemType paySystem);
    void OnPurchaseFailed(const GoodsPtr& good, qel3::PaySystemType paySystem);
    void StopListeningToPurchaser();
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
    void ShowSchoolBalance();
    /// A purchase whose verdict never came ends with the sign-in, so that the next pupil can buy.
    void ForgetPurchase();

    struct ListedGood {
        GoodsPtr good;
        bool isActive = false;
    };
    std::vector<ListedGood> m_goods;
    std::shared_ptr<qel3::PaySystemInfo> m_listedPaySystem;
    std::vector<Ref<GoodClickable>> m_rows;
    std::shared_ptr<qel3::IOwnedItemsData> m_watchedItems;
    std::shared_ptr<qel3::IMoneyAccountsData> m_watchedBalance;
    bool m_isPurchaseRunning = false;
    /// The owned items are reloading for a completed purchase, which ends when they are back.
    bool m_isReloadForPurchase = false;
    /// After the owned items failed to load, the list shows without them instead of asking again and again.
    bool m_ownedItemsFailed = false;
    bool m_inCrystals = true;
    /// The rows show part of a load; the goods there were when they were built.
    bool m_isPartial = false;
    std::size_t m_partialCount = 0;
};

/// The hub's shop page. Kinds with "DMD" in them are not sold here.
class ShopPanel : public GoodsPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(ShopPanel)

protected:
    void OnCreate() override;
    void OnBackPressed() override;
    std::vector<GoodsPtr> GetFilteredGoods(std::vector<GoodsPtr> goods) const override;
    std::vector<GoodsPtr> GetOrderedGoods(std::vector<GoodsPtr> goods) const override;
    Task ShowPanelImplementation() override;

private:
    /// The goods in the order shown since the page opened, by uuid; what the page builds again keeps it.
    mutable std::vector<std::string> m_shownOrder;
};

} // namespace orbisk
