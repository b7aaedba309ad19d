/*
 * Takes a snapshot of what the school has on record for the signed-in user and compares two of
 * them to tell whether a purchase went through. A reading sends its requests side by side, and
 * each answer fills a slot in a shared state; the last one to come builds the holdings and calls
 * back. Accounts, and the item table where it is asked for, must be readable or the result is
 * empty, while missing receipts only leave that sign out. The comparison accepts any one of three
 * signs: a new item, a new payment or a lower balance.
 */
#include "data/economy/shop/school_holdings.h"

#include "core/containers/container_type.h"
#include "core/containers/json_container.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "data/economy/items/owned_items_table_payload.h"
#include "data/economy/money/accounts_table_payload.h"
#include "data/economy/money/receipt_payload.h"
#include "data/economy/shop/goods_payload.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/http/http_response.h"
#include "platform/log.h"

#include <algorithm>

namespace orbisk::qel3 {
namespace {

constexpr char ITEM_KEY[] = "item_uuid";
constexpr char DATE_PATTERN[] = "yyyy-MM-ddTHH:mm:ss.ffffffZ";
/// Far more receipts than a pupil gets in the window of one purchase.
constexpr int RECEIPTS_PAGE = 200;

std::optional<std::string> GrantedItem(const GoodsPayload& goods)
{
    const IUserData& userdata = goods.Userdata();
    return userdata.ContainsKey(ITEM_KEY) ? std::optional(userdata[ITEM_KEY]) : std::nullopt;
}

/// The payload of the user's one container of that name; throws if the answer holds none or cannot be read.
template <class PAYLOAD>
std::shared_ptr<PAYLOAD> ReadTable(const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        throw InvalidOperationError("no answer");
    const Json answer = ParseJson(response->Text());
    const JsonArray* found = answer.if_array();
    if (!found || found->empty())
        throw InvalidOperationError("no such container");
    const auto container = Make<JsonContainer<PAYLOAD>>();
    container->Deserialize(found->front());
    return container->Payload();
}

/// The transactions of the receipts in the answer that paid out `price`.
std::set<std::string> Payments(const HttpResponsePtr& response, const AmountInfo& price)
{
    if (!IsSuccess(response))
        throw InvalidOperationError("no answer");
    std::set<std::string> payments;
    const Json page = ParseJson(response->Text());
    // Only outgoing receipts of exactly this amount count. They are kept by transaction, so
    // several receipts of one transaction make one payment.
    for (const Json& envelope : AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS))) {
        const auto receipt = Make<JsonContainer<ReceiptPayload>>(envelope)->Payload();
        if (receipt->IsOut() && receipt->SenderAmount() == price)
            payments.insert(receipt->TransactionUUID());
    }
    return payments;
}

/// The answers, as they come.
struct Reading {
    // An empty optional means the request is still running. One that holds a null pointer is
    // finished without a response.
    std::optional<HttpResponsePtr> accounts;
    std::optional<HttpResponsePtr> items;
    std::optional<HttpResponsePtr> receipts;
};

} // namespace

void ReadSchoolHoldings(const GoodsPayload& goods, DateTime since, Callback<std::optional<SchoolHoldings>> done)
{
    // Copied out because the answers come after this call has returned, when `goods` may be gone.
    const AmountInfo price = goods.Price();
    const CurrencyInfo currency = price.Currency();
    // Goods that can be bought repeatedly skip the item check, since owning the item already would
    // say nothing about this purchase.
    const std::optional<std::string> item = goods.IsCountable() ? std::nullopt : GrantedItem(goods);
    const auto reading = std::make_shared<Reading>();
    // Marks the slot as answered. No request for the items will go out, and `finish` would
    // otherwise wait for it for good.
    if (!item)
        reading->items = nullptr;

    // Runs after each answer and gets past the first check only with the last one, so `done` is
    // called once. That makes two answers without an item and three with one.
    const auto finish = [reading, price, currency, item, done] {
        if (!reading->accounts || !reading->items || !reading->receipts)
            return;
        std::optional<SchoolHoldings> holdings;
        try {
            const auto accounts = ReadTable<AccountsTablePayload>(*reading->accounts);
            SchoolHoldings read;
            // The first account in the currency of the price is taken. If there is none, the
            // balance is not set and cannot serve as a sign later.
            for (const AccountInfo& account : accounts->Accounts().ToList()) {
                if (account.Amount().Currency().ToString() == currency.ToString()) {
                    read.balance = account.Amount().Value();
                    break;
                }
            }
            // Without an item the table is not touched, as its answer is null then. With one, an
            // unreadable table throws and empties the whole result.
            read.ownsItem = item && ReadTable<OwnedItemsTablePayload>(*reading->items)->Item(*item) != nullptr;
            // Has its own handler, so a failure here costs only the payments and keeps the balance
            // and the item already read.
            try {
                read.payments = Payments(*reading->receipts, price);
            } catch (const std::exception& error) {
                LogWarning(std::string("The school's receipts could not be read: ") + error.what());
            }
            holdings = read;
        } catch (const std::exception& error) {
            LogWarning(std::string("The school's record of the purchase could not be read: ") + error.what());
        }
        done(holdings);
    };
    const auto send = [&](const HttpRequestPtr& request, std::optional<HttpResponsePtr> Reading::*slot) {
        // The handler captures by value, `slot` being a pointer to the member to fill, because it
        // outlives this function and the lambda around it.
        request->OnFinished.Add(Callback<const HttpRequestPtr&, const HttpResponsePtr&>::Unowned(
            [reading, slot, finish](const HttpRequestPtr&, const HttpResponsePtr& response) {
                (*reading).*slot = response;
                finish();
            }));
        Auth::Instance().SendAutorizedRequest(request, false);
    };
    const auto ask = [&](const char* name, std::optional<HttpResponsePtr> Reading::*slot) {
        send(ContainerRequests::Find({{Constants::FIND_PARAM_OWNER_USERNAME, Auth::Instance().Username()},
                                      {Constants::FIND_PARAM_CONTAINER_NAME, name},
                                      {Constants::FIND_PARAM_PERM, Constants::PERMISSION_PRIVATE_SERVER_SIDE_ONLY}}),
             slot);
    };
    send(ContainerRequests::PaginatedFind({
             {"limit", std::to_string(RECEIPTS_PAGE)},
             {"last_modified__gt", since.ToString(DATE_PATTERN)},
             {Constants::FIND_PARAM_OWNER_USERNAME, Auth::Instance().Username()},
             {"type", std::to_string(static_cast<int>(ContainerType::Receipt))},
         }),
         &Reading::receipts);
    ask(Constants::USER_PRIVATE_DATA_MONEY_ACCOUNTS, &Reading::accounts);
    if (item)
        ask(Constants::USER_PRIVATE_DATA_ITEMS_KEY, &Reading::items);
}

// Each sign is enough by itself, and one that is missing from either snapshot is passed over.
bool ShowsBought(const GoodsPayload& goods, const SchoolHoldings& before, const SchoolHoldings& after)
{
    if (after.ownsItem && !before.ownsItem)
        return true;
    // Receipts from the margin before the buy are in both sets and cancel out; only a transaction
    // that is new afterwards counts.
    if (before.payments && after.payments &&
        std::ranges::any_of(*after.payments, [&](const std::string& uuid) { return !before.payments->contains(uuid); }))
        return true;
    // With a price of 30, a balance going from 100 to 70 shows the purchase. If 10 came in
    // meanwhile it reads 80, and only the other two signs can tell. A price of 0 is left out,
    // since an unchanged balance would pass the comparison.
    const int price = goods.Price().Value();
    return price > 0 && before.balance && after.balance && *after.balance <= *before.balance - price;
}

} // namespace orbisk::qel3
