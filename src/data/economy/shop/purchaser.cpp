#include "data/economy/shop/purchaser.h"

#include "connection/events/events_database.h"
#include "connection/events/events_sender.h"
#include "connection/maintenance/maintenance_schedule.h"
#include "connection/push/receiver_behaviour.h"
#include "connection/push/script_message.h"
#include "connection/push/script_values.h"
#include "connection/servers/server_selector.h"
#include "core/analytics/analytics.h"
#include "core/paging/paginable_container_downloader.h"
#include "core/threads/main_thread_dispatcher.h"
#include "data/economy/profile_services.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"
#include "platform/log.h"

namespace orbisk::qel3 {

namespace {

constexpr char ITEM_CATEGORY[] = "General";
/// The verdict is pushed right after the answer; past this, the purchase counts as failed, and the shop reloads what
/// the server holds.
constexpr Seconds VERDICT_WAIT = 15s;

int UnitsPerUah(CurrencyInfo currency)
{
    return currency == CurrencyInfo::DMD() || currency == CurrencyInfo::SCH() ? 4 : 1;
}

/// A throttled post is sent again, and one that lost its answer may have arrived all the same.
bool WasTurnedDown(const HttpRequest& post)
{
    const HttpResponsePtr response = post.Response();
    return response ? response->StatusCode() != HTTP_TOO_MANY_REQUESTS : post.State() == HttpRequestState::Initial;
}

} // namespace

void Purchaser::OnConstruct()
{
    ServerSelector::Instance().OnSelected.Add(this, &Purchaser::DoOnServerSelected);
}

void Purchaser::DoOnServerSelected()
{
    if (const auto search = std::exchange(m_search, nullptr))
        search->Abort();
    m_isReady = false;
    m_paySystems.clear();
    m_waiting.clear();
    m_unacknowledgedUIDs.clear();
}

// Pay systems

void Purchaser::Load(Callback<> onInitialized)
{
    if (m_isReady)
        return;
    m_onInitialized = std::move(onInitialized);

    // The indexed info tells the shop which currencies the user has.
    if (!std::exchange(m_followsSignIns, true)) {
        Auth::Instance().OnLoggedIn.Add(this, &Purchaser::EnsureIndexedInfo);
        Auth::Instance().OnSessionRestored.Add(this, &Purchaser::EnsureIndexedInfo);
        EnsureIndexedInfo();
    }

    if (ServerSelector::Instance().IsSelected())
        TryLoadPaySystems();
    else
        SelectServerAndLoad();
}

void Purchaser::EnsureIndexedInfo()
{
    Runtime::Get<IProfileServices>().EnsureIndexedInfoReady();
}

void Purchaser::SelectServerAndLoad()
{
    ServerSelector& selector = ServerSelector::Instance();
    selector.InitExperiment();
    if (selector.Count() == 0 || !selector.Select(selector.Servers()[0]))
        return LogError("Server not found");

    Runtime::Get<IProfileServices>().MaintenanceSchedule()->Load(
        {this, &Purchaser::TryLoadPaySystems}, {this, [] { LogError("Failed to load maintenance schedule"); }});
}

void Purchaser::TryLoadPaySystems()
{
    if (!m_search) {
        m_search = Make<PaginableContainerDownloader<PaySystemsPayload>>(
            PaginableFilter()
                .Equals({"name"}, COMMISSION_CONTAINER_NAME)
                .Equals({"owner", "username"}, Constants::SPECIAL_USERNAME));
    }
    if (m_search->IsReady() || m_search->IsLoading())
        return;
    m_search->OnContainerLoaded.AddUnique(this, &Purchaser::DoOnPaySystemsFound);
    m_search->Load();
}

void Purchaser::DoOnPaySystemsFound(const std::shared_ptr<JsonContainer<PaySystemsPayload>>& container)
{
    m_search->OnContainerLoaded.Remove(this, &Purchaser::DoOnPaySystemsFound);
    m_paySystems.clear();
    for (const auto& paySystem : container->Payload()->PaySystems())
        m_paySystems[paySystem->Type] = paySystem;
    m_isReady = true;

    const Callback<> onInitialized = std::exchange(m_onInitialized, nullptr);
    OnInitialized.Raise();
    onInitialized();
}

std::shared_ptr<PaySystemInfo> Purchaser::TryGetPaySystemInfo(PaySystemType type) const
{
    const auto found = m_paySystems.find(type);
    return type == PaySystemType::Undefined || found == m_paySystems.end() ? nullptr : found->second;
}

// Purchases

void Purchaser::SubscribeToUrlAndEventHandlingOnce()
{
    ReceiverBehaviour::Instance().OnReceived.AddUnique(this, &Purchaser::DoOnMessage);
    EventsSender::Instance().OnEventHandledByServer.AddUnique(this, &Purchaser::DeregisterHandledPurchaseEvent);
    EventsSender::Instance().OnEventSendingFailed.AddUnique(this, &Purchaser::DoOnSendingFailed);
    EventsSender::Instance().OnEventSent.AddUnique(this, &Purchaser::DoOnEventSent);
}

bool Purchaser::Purchase(const GoodsPtr& goods, PaySystemType paySystem)
{
    SubscribeToUrlAndEventHandlingOnce();
    if (paySystem != PaySystemType::Hollent)
        throw Error("Payment system not defined; cannot safely perform purchase. Please check your goods.");
    if (!Auth::Instance().IsLoggedIn()) {
        FailLater(goods);
        return false;
    }

    const std::string name = goods->Name();
    const AmountInfo price = goods->Payload()->Price();
    Analytics::Send(
        SpentCreditsEvent(name, static_cast<float>(price.Value()), price.Currency(), paySystem, ITEM_CATEGORY));

    const EventData event = EventsDatabase::GetGeneralBuy(goods->UUID(), 1);
    m_waiting.push_back({goods, event.UID()});
    m_unacknowledgedUIDs.insert(event.UID());
    EventsSender::Instance().Send(event);

    OnPurchaseStarted.Raise(goods, paySystem);
    const int wholeUah = price.Value() / UnitsPerUah(price.Currency());
    Analytics::Send(InitiatedCheckoutEvent(name, static_cast<float>(wholeUah), paySystem, ITEM_CATEGORY));
    return true;
}

template <class Predicate>
Purchaser::GoodsPtr Purchaser::TakeWaiting(Predicate isMeant)
{
    const auto found = std::ranges::find_if(m_waiting, isMeant);
    if (found == m_waiting.end())
        return nullptr;
    GoodsPtr goods = std::move(found->goods);
    m_waiting.erase(found);
    return goods;
}

void Purchaser::DoOnMessage(const MessageReceivedArgs& received)
{
    if (!received.Is<ScriptMessage>() ||
        received.GetMessage<ScriptMessage>()->Key() != Constants::ZMQ_SCRIPT_MSG_KEY_BOUGHT)
        return;

    const auto result = received.GetMessage<ScriptMessage>()->GetValue<Bought>();
    const PaySystemType paySystem = PaySystemInfo::GetPaySystemType(result.Paysystem().value_or(""));
    const GoodsPtr goods = TakeWaiting([&](const auto& purchase) { return purchase.goods->UUID() == result.UUID(); });
    if (!goods || !result.IsSuccess())
        return OnPurchaseFailed.Raise(goods, paySystem);

    const PurchasedEvent purchased(goods->Name(), GetPriceInUah(*goods->Payload()), paySystem, ITEM_CATEGORY);
    OnPurchaseCompleted.Raise(goods, paySystem);
    Analytics::Send(purchased);
}

void Purchaser::DoOnSendingFailed(const EventData& event, const HttpRequestPtr& post)
{
    if (!WasTurnedDown(*post)) {
        if (!post->Response())
            m_verdictWaits.Start(GiveUpOnVerdict(event.UID()));
        return;
    }
    m_unacknowledgedUIDs.erase(event.UID());
    if (GoodsPtr goods = TakeWaiting([&](const auto& purchase) { return purchase.eventUID == event.UID(); }))
        FailLater(std::move(goods));
}

void Purchaser::DoOnEventSent(const EventData& event)
{
    if (std::ranges::any_of(m_waiting, [&](const auto& purchase) { return purchase.eventUID == event.UID(); }))
        m_verdictWaits.Start(GiveUpOnVerdict(event.UID()));
}

Task Purchaser::GiveUpOnVerdict(std::string eventUID)
{
    co_await WaitUnscaled(VERDICT_WAIT);
    if (GoodsPtr goods = TakeWaiting([&](const auto& purchase) { return purchase.eventUID == eventUID; })) {
        LogWarning("No verdict came for the purchase of " + goods->Name() + "; it counts as failed.");
        m_unacknowledgedUIDs.erase(eventUID);
        OnPurchaseFailed.Raise(goods, PaySystemType::Hollent);
    }
}

void Purchaser::FailLater(GoodsPtr goods)
{
    KilnMainThreadDispatcher::Enqueue(
        {this, [this, goods = std::move(goods)] { OnPurchaseFailed.Raise(goods, PaySystemType::Hollent); }});
}

bool Purchaser::DeregisterHandledPurchaseEvent(const EventData& event)
{
    if (m_unacknowledgedUIDs.erase(event.UID()) == 0)
        return false;
    OnPurchaseHandledByServer.Raise(event);
    return true;
}

float Purchaser::GetPriceInUah(const GoodsPayload& goods)
{
    return static_cast<float>(goods.Price().Value()) / static_cast<float>(UnitsPerUah(goods.Price().Currency()));
}

} // namespace orbisk::qel3
