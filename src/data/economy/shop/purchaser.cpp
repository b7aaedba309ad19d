/*
 * Loads the pay systems of the selected server and carries each purchase through as a task on the
 * main thread. Purchase registers a record and starts the task, which reads the school's holdings,
 * sends the buy event, waits for its post and the pushed verdict, then reads the holdings again
 * and compares. Handlers of the sender and of the push channel never end a purchase themselves:
 * they only change the shared record, which the task polls once a frame. Being in m_waiting is
 * what keeps a purchase alive, so the task checks it again after its waits.
 */
#include "data/economy/shop/purchaser.h"

#include "connection/events/events_database.h"
#include "connection/events/events_sender.h"
#include "connection/maintenance/maintenance_schedule.h"
#include "connection/push/receiver_behaviour.h"
#include "connection/push/script_message.h"
#include "connection/push/script_values.h"
#include "connection/servers/server_selector.h"
#include "connection/time/server_time_state.h"
#include "core/analytics/analytics.h"
#include "core/paging/paginable_container_downloader.h"
#include "core/threads/main_thread_dispatcher.h"
#include "data/economy/profile_services.h"
#include "data/economy/shop/school_holdings.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"

namespace orbisk::qel3 {

namespace {

constexpr char ITEM_CATEGORY[] = "General";
/// The verdict is pushed right after the answer; past this, the school's record is read without it.
constexpr Seconds VERDICT_WAIT = 15s;
/// A record that cannot be read is asked for again, a few times, before the purchase counts as failed.
constexpr int RECORD_READS = 3;
constexpr Seconds RECORD_READ_PAUSE = 2s;
/// How far before the server's time, as this device knows it, the receipts of a purchase are looked for.
constexpr TimeSpan RECEIPTS_MARGIN{TimeSpan::TICKS_PER_HOUR};

// In-app units per one unit of the analytics price: 8 DMD count as 2, while other currencies count
// one to one.
int UnitsPerUah(CurrencyInfo currency)
{
    return currency == CurrencyInfo::DMD() || currency == CurrencyInfo::SCH() ? 4 : 1;
}

/// The school refused it; a throttled post is sent again, and one that lost its answer may have arrived all the same.
bool WasTurnedDown(const HttpRequest& post)
{
    const HttpResponsePtr response = post.Response();
    return response && response->StatusCode() != HTTP_TOO_MANY_REQUESTS;
}

} // namespace

void Purchaser::OnConstruct()
{
    ServerSelector::Instance().OnSelected.Add(this, &Purchaser::DoOnServerSelected);
}

void Purchaser::DoOnServerSelected()
{
    // The member is emptied before the abort, so whatever runs during it no longer finds the old
    // search.
    if (const auto search = std::exchange(m_search, nullptr))
        search->Abort();
    m_isReady = false;
    m_paySystems.clear();
    // Purchases dropped here raise neither the completed nor the failed event. m_onInitialized is
    // kept, because Load stores it before a server gets selected.
    m_waiting.clear();
    m_unacknowledgedUIDs.clear();
    m_purchases.StopAll();
}

// Pay systems

void Purchaser::Load(Callback<> onInitialized)
{
    if (m_isReady)
        return;
    m_onInitialized = std::move(onInitialized);

    // The indexed info tells the shop which currencies the user has.
    if (!std::exchange(m_followsSignIns, true)) {
        // Reached on the first load only, so later loads do not subscribe again. The direct call
        // below serves a user whose sign-in came before the subscription.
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
    // The search is kept until another server is selected, so calling this again while it runs or
    // after it is done starts nothing.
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
    // One container is enough: the handler leaves after the first, and later ones would not
    // replace the pay systems.
    m_search->OnContainerLoaded.Remove(this, &Purchaser::DoOnPaySystemsFound);
    m_paySystems.clear();
    // Names that are not recognised all share the `Undefined` slot, where the last one stays.
    // TryGetPaySystemInfo never hands it out.
    for (const auto& paySystem : container->Payload()->PaySystems())
        m_paySystems[paySystem->Type] = paySystem;
    m_isReady = true;

    // Taken out of the member first, so it runs once at most, and after the listeners of
    // OnInitialized.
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

    // The record and the UID must be in place before the task starts: Conduct gives up on a
    // purchase that is not in m_waiting, and the sender's handlers find theirs by this UID.
    const EventData event = EventsDatabase::GetGeneralBuy(goods->UUID(), 1);
    const auto purchase = std::make_shared<WaitingPurchase>(WaitingPurchase{.goods = goods, .eventUID = event.UID()});
    m_waiting.push_back(purchase);
    m_unacknowledgedUIDs.insert(event.UID());
    m_purchases.Start(Conduct(purchase, event, paySystem));

    OnPurchaseStarted.Raise(goods, paySystem);
    // The fraction is dropped here, unlike in GetPriceInUah: 10 DMD are sent as 2, not 2.5.
    const int wholeUah = price.Value() / UnitsPerUah(price.Currency());
    Analytics::Send(InitiatedCheckoutEvent(name, static_cast<float>(wholeUah), paySystem, ITEM_CATEGORY));
    return true;
}

// The parameters are taken by value because the coroutine goes on after Purchase has returned.
// Holding the record also keeps the goods alive across each wait.
Task Purchaser::Conduct(WaitingPtr purchase, EventData event, PaySystemType paySystem)
{
    // Empty until the answers are in; then the holdings, or none if they could not be read.
    using Reading = std::optional<std::optional<SchoolHoldings>>;
    const GoodsPayload& goods = *purchase->goods->Payload();
    // At 10:30 the receipts are looked for from 09:30 on. With the zero date, the maximum lifts
    // the time by one hour before the margin is taken off, which gives the zero date again and not
    // an earlier one.
    const DateTime now = ServerTimeState::Instance().Value();
    // A clock that has not been loaded reads as the zero date, which has no time before it.
    const DateTime since = std::max(now, DateTime::MinValue() + RECEIPTS_MARGIN) - RECEIPTS_MARGIN;
    const auto read = [&goods, since](std::shared_ptr<Reading> into) {
        ReadSchoolHoldings(goods, since,
                           Callback<std::optional<SchoolHoldings>>::Unowned(
                               [into](const std::optional<SchoolHoldings>& holdings) { *into = holdings; }));
    };

    // Without the record from before, no later reading could tell whether the money went.
    const auto before = std::make_shared<Reading>();
    // The callback shares ownership of the slot, so an answer that comes after the task was
    // stopped still has somewhere to go.
    read(before);
    while (!before->has_value())
        co_await NextFrame();
    // The purchase may have been forgotten during the wait; then the task ends without raising an
    // event.
    if (!IsWaiting(purchase))
        co_return;
    // The pointer and the outer optional are opened here, and what gets tested is the inner one:
    // whether the answers gave any holdings.
    if (!**before) {
        LogWarning("The school's record could not be read before the purchase of " + purchase->goods->Name() +
                   "; nothing was bought.");
        co_return End(purchase, false, paySystem);
    }

    // Set before the send, since the handlers change only a post that is Pending. Set after it,
    // this could overwrite a result that is already in, and the loop below would not end.
    purchase->post = Post::Pending;
    EventsSender::Instance().Send(event);
    while (purchase->post == Post::Pending)
        co_await NextFrame();
    // Nothing reached the server, so there is no change to look for in the record.
    if (purchase->post == Post::NeverLeft)
        co_return End(purchase, false, paySystem);

    // The verdict normally follows the answer at once; a lost or forged one changes nothing but the wait.
    for (const Seconds giveUp = MainLoop::Instance().UnscaledTime() + VERDICT_WAIT;
         purchase->post != Post::TurnedDown && !purchase->isHinted && MainLoop::Instance().UnscaledTime() < giveUp;)
        co_await NextFrame();
    if (!IsWaiting(purchase))
        co_return;

    // A post that was turned down gets here too, just without the wait for a verdict: the record
    // decides, not the status code.
    const auto after = std::make_shared<Reading>();
    // The first readable record ends the loop. With three failed reads the pauses add four
    // seconds, as none comes before the first.
    for (int attempt = 0; attempt < RECORD_READS; ++attempt) {
        if (attempt > 0)
            co_await WaitUnscaled(RECORD_READ_PAUSE);
        after->reset();
        read(after);
        while (!after->has_value())
            co_await NextFrame();
        if (**after)
            break;
    }
    if (!IsWaiting(purchase))
        co_return;
    if (!**after)
        LogWarning("The school's record could not be read after the purchase of " + purchase->goods->Name() +
                   "; it counts as failed.");
    // The order of the condition matters: the holdings may be opened only once they are known to
    // be there.
    End(purchase, **after && ShowsBought(goods, ***before, ***after), paySystem);
}

bool Purchaser::IsWaiting(const WaitingPtr& purchase) const
{
    return std::ranges::find(m_waiting, purchase) != m_waiting.end();
}

// Takes the purchase off both lists before any listener runs, so a listener that starts another
// one finds this one gone. From then on ArePurchaseEventsWaiting does not count it, even if no
// acknowledgement ever came.
void Purchaser::End(const WaitingPtr& purchase, bool isBought, PaySystemType paySystem)
{
    std::erase(m_waiting, purchase);
    m_unacknowledgedUIDs.erase(purchase->eventUID);
    const GoodsPtr goods = purchase->goods;
    if (!isBought)
        return OnPurchaseFailed.Raise(goods, paySystem);
    // Built before the listeners run, so nothing they do to the goods can change what the
    // analytics get.
    const PurchasedEvent purchased(goods->Name(), GetPriceInUah(*goods->Payload()), paySystem, ITEM_CATEGORY);
    OnPurchaseCompleted.Raise(goods, paySystem);
    Analytics::Send(purchased);
}

Purchaser::WaitingPtr Purchaser::FindWaiting(const std::string& eventUID) const
{
    const auto found = std::ranges::find_if(m_waiting, [&](const auto& each) { return each->eventUID == eventUID; });
    return found == m_waiting.end() ? nullptr : *found;
}

void Purchaser::DoOnMessage(const MessageReceivedArgs& received)
{
    if (!received.Is<ScriptMessage>() ||
        received.GetMessage<ScriptMessage>()->Key() != Constants::ZMQ_SCRIPT_MSG_KEY_BOUGHT)
        return;

    // Only the goods' UUID and the pay system are used. Whatever else the message claims about the
    // result is not looked at.
    const auto result = received.GetMessage<ScriptMessage>()->GetValue<Bought>();
    const PaySystemType paySystem = PaySystemInfo::GetPaySystemType(result.Paysystem().value_or(""));
    // A verdict before the buy has gone out cannot be the school's; a second one for the same purchase adds nothing.
    const auto found = std::ranges::find_if(m_waiting, [&](const WaitingPtr& purchase) {
        return purchase->goods->UUID() == result.UUID() && purchase->post != Post::NotSent;
    });
    if (found == m_waiting.end())
        return OnPurchaseFailed.Raise(nullptr, paySystem);
    (*found)->isHinted = true;
}

// Sorts a failure by how far the post got. Without a response, a request still in its initial
// state never left, and any other may have arrived, so it counts as Ended. A throttled one matches
// no branch and stays Pending, which keeps Conduct waiting for the next try. Any other response
// means TurnedDown.
void Purchaser::DoOnSendingFailed(const EventData& event, const HttpRequestPtr& post)
{
    const WaitingPtr purchase = FindWaiting(event.UID());
    if (!purchase || purchase->post != Post::Pending)
        return;
    if (post->State() == HttpRequestState::Initial && !post->Response())
        purchase->post = Post::NeverLeft;
    else if (WasTurnedDown(*post))
        purchase->post = Post::TurnedDown;
    else if (!post->Response())
        purchase->post = Post::Ended;
}

void Purchaser::DoOnEventSent(const EventData& event)
{
    // Only a Pending post moves on, so a late signal cannot undo a state that was already settled.
    if (const WaitingPtr purchase = FindWaiting(event.UID()); purchase && purchase->post == Post::Pending)
        purchase->post = Post::Ended;
}

void Purchaser::FailLater(GoodsPtr goods)
{
    KilnMainThreadDispatcher::Enqueue(
        {this, [this, goods = std::move(goods)] { OnPurchaseFailed.Raise(goods, PaySystemType::Hollent); }});
}

bool Purchaser::DeregisterHandledPurchaseEvent(const EventData& event)
{
    // Erasing doubles as the test: an unknown UID, or one acknowledged before, removes nothing and
    // raises no event.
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
