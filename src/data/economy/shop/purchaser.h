#pragma once

#include "core/base/singleton.h"
#include "core/containers/json_container.h"
#include "data/economy/shop/goods_payload.h"
#include "data/economy/shop/pay_systems.h"
#include "platform/runtime/task.h"

#include <set>

namespace orbisk::qel3 {

class EventData;
class MessageReceivedArgs;
template <class PAYLOAD>
class PaginableContainerDownloader;

using GoodsContainer = JsonContainer<GoodsPayload>;

/// Buys goods with in-app currency. Main thread only.
///
/// The server does the bookkeeping and pushes its verdict, so nothing here changes a balance. The push channel is
/// neither authenticated nor reliable, so the verdict is only a hint of when to look: a purchase ends as completed or
/// failed by what the school's money accounts and owned items say over HTTPS, read before the buy and again once the
/// buy's post has ended and the verdict has come or been waited for. Selecting another server makes the purchaser
/// forget the pay systems and the purchases that wait.
class Purchaser final : public Singleton<Purchaser> {
public:
    static constexpr char COMMISSION_CONTAINER_NAME[] = "paysystems_commissions";

    using GoodsPtr = std::shared_ptr<GoodsContainer>;
    using BuyEvent = Event<const GoodsPtr&, PaySystemType>;

    /// The pay systems have been loaded.
    Event<> OnInitialized;
    BuyEvent OnPurchaseStarted;
    /// Neither of these two is raised inside `Purchase`, so a caller may subscribe after it.
    BuyEvent OnPurchaseCompleted;
    /// The goods are null for a result that no purchase waits for.
    BuyEvent OnPurchaseFailed;
    /// The server has taken the buy event. It says nothing of the result, which may come before or after.
    Event<const EventData&> OnPurchaseHandledByServer;

    bool IsReady() const { return m_isReady; }
    /// Loads the pay systems, first selecting a server if none is. The callback replaces an earlier one, and is not
    /// called if the load fails or the purchaser is ready already.
    void Load(Callback<> onInitialized);
    /// Starts the search unless it is running or done.
    void TryLoadPaySystems();
    /// Null for `Undefined`, and for a type that has not been loaded.
    std::shared_ptr<PaySystemInfo> TryGetPaySystemInfo(PaySystemType type) const;

    /// Buys one piece; the buy goes out once the school's record before it has been read. While nobody is signed in
    /// it gives false, and the failure follows.
    /// Throws Error for any pay system but `Hollent`.
    bool Purchase(const GoodsPtr& goods, PaySystemType paySystem);
    /// Whether a buy event awaits its acknowledgement.
    bool ArePurchaseEventsWaiting() const { return !m_unacknowledgedUIDs.empty(); }

    /// Starts to listen for results and acknowledgements. `Purchase` does it by itself.
    void SubscribeToUrlAndEventHandlingOnce();
    /// Takes an acknowledgement, and tells whether it was that of a waiting buy event.
    bool DeregisterHandledPurchaseEvent(const EventData& event);

    /// What the analytics count a price as.
    static float GetPriceInUah(const GoodsPayload& goods);

private:
    /// Where the post of a buy event stands.
    enum class Post { NotSent, Pending, Ended, TurnedDown, NeverLeft };

    struct WaitingPurchase {
        GoodsPtr goods;
        std::string eventUID;
        Post post = Post::NotSent;
        /// A verdict came by push. It decides nothing, and only ends the wait for it.
        bool isHinted = false;
    };
    using WaitingPtr = std::shared_ptr<WaitingPurchase>;

    void OnConstruct() override;
    void DoOnServerSelected();
    void EnsureIndexedInfo();
    void SelectServerAndLoad();
    void DoOnPaySystemsFound(const std::shared_ptr<JsonContainer<PaySystemsPayload>>& container);

    void DoOnMessage(const MessageReceivedArgs& received);
    void DoOnSendingFailed(const EventData& event, const HttpRequestPtr& post);
    void DoOnEventSent(const EventData& event);
    WaitingPtr FindWaiting(const std::string& eventUID) const;
    void FailLater(GoodsPtr goods);
    /// One purchase from the first reading of the school's record to its end.
    Task Conduct(WaitingPtr purchase, EventData event, PaySystemType paySystem);
    bool IsWaiting(const WaitingPtr& purchase) const;
    void End(const WaitingPtr& purchase, bool isBought, PaySystemType paySystem);

    bool m_isReady = false;
    bool m_followsSignIns = false;
    Callback<> m_onInitialized;
    std::map<PaySystemType, std::shared_ptr<PaySystemInfo>> m_paySystems;
    std::shared_ptr<PaginableContainerDownloader<PaySystemsPayload>> m_search;
    std::vector<WaitingPtr> m_waiting;
    std::set<std::string> m_unacknowledgedUIDs;
    TaskHost m_purchases;
};

} // namespace orbisk::qel3
