/*
 * Serves the /containers/ endpoints: search, creation, change, pushing to a user, rendering and
 * watching. Handlers that work on one container fetch it through Readable or Writable, which throw
 * a Refusal if the user lacks the right, so what follows can rely on it. Both searches go through
 * Search, which filters by MayFind instead of MayRead. Create hands its container to School::Put,
 * and Patch and Push report their edits to School::Change, while the watcher set is edited in
 * place.
 */
#include "school_server/api/route.h"

#include "platform/identity/uri.h"
#include "platform/text/number_text.h"
#include "platform/text/strings.h"
#include "school_server/model/envelope.h"
#include "school_server/model/query.h"

namespace orbisk::school {
namespace {

constexpr std::size_t DEFAULT_PAGE_SIZE = 50;

// The prefix test admits longer permissions that begin with PUBLIC too, whereas Writable wants an
// exact match.
bool MayRead(const std::string& user, const Container& container)
{
    return container.perm.starts_with(PUBLIC) || container.owner == user || container.recipients.contains(user) ||
           container.notifyUsers.contains(user);
}

/// What was pushed to somebody is found by them alone, so that a sender's own messages stay out of their inbox.
bool MayFind(const std::string& user, const Container& container)
{
    // A container that A owns and pushes to B is found by B and no longer by A, though A can still
    // fetch it by its identifier.
    return container.recipients.empty() ? MayRead(user, container) : container.recipients.contains(user);
}

// The reference is mutable because Watch and Unwatch edit the watchers through it.
Container& Readable(const Call& call)
{
    Container& container = call.school.Get(call.argument);
    if (!MayRead(call.user, container)) {
        // 401 tells a caller without credentials that signing in may help; 403 tells a signed-in
        // one that it will not.
        throw Refusal(call.user.empty() ? 401 : 403, "You may not read this container.");
    }
    return container;
}

// Reading rights are not enough here. Even the owner is refused if the permission is anything but
// exactly PUBLIC or PRIVATE, so a container with a longer permission is read-only through these
// routes.
Container& Writable(const Call& call)
{
    Container& container = call.school.Get(call.argument);
    if (container.owner != call.user || (container.perm != PUBLIC && container.perm != PRIVATE)) {
        throw Refusal(403, "You may not change this container.");
    }
    return container;
}

Response Show(const Call& call, const Container& container, int status = 200)
{
    return Response::Json(Envelope(container, call.service.BaseUrl()), status);
}

// The paginated search is reached by GET and by POST, so its criteria may stand in the address, in
// the form or in both.
Fields SearchFields(const Request& request)
{
    Fields fields = request.query;
    fields.insert(fields.end(), request.form.begin(), request.form.end());
    return fields;
}

/// The number of matches, and the envelopes of the page.
std::pair<std::size_t, JsonArray> Search(const Call& call, const Query& query)
{
    const auto& matches =
        call.school.Select(query, "user " + call.user, [&](const Container& each) { return MayFind(call.user, each); });
    JsonArray page;
    for (const Container* each : query.Page(matches)) {
        page.push_back(Envelope(*each, call.service.BaseUrl()));
    }
    // The count is that of the whole selection and not of the page; FindPage needs it to tell
    // whether more follows.
    return {matches.size(), std::move(page)};
}

// Gives the bare array without the count, and sets no page size of its own when the query has
// none.
Response Find(const Call& call)
{
    return Response::Json(Search(call, Query(call.request.query)).second);
}

// Works on its own copy of the fields. With "limit=50&offset=50" in the address, "limit=50" again
// in the form and 100 as the new offset, the result is "limit=50&offset=100".
Json NextPageUrl(const Call& call, Fields fields, std::size_t offset)
{
    std::erase_if(fields, [](const auto& field) { return field.first == "offset"; });
    fields.emplace_back("offset", std::to_string(offset));
    // A client that posts its form again with each page must not make the address grow.
    std::set<Fields::value_type> seen;
    // Inserting a pair that was seen before fails, so the first of equal pairs stays and the order
    // is kept. Fields with the same name but different values all remain.
    std::erase_if(fields, [&](const auto& field) { return !seen.insert(field).second; });
    return TextValue(call.service.BaseUrl() + "containers/paginated_find/?" + EncodeForm(fields));
}

Response FindPage(const Call& call)
{
    const Fields fields = SearchFields(call.request);
    Query query(fields);
    // Written back into the query because Search cuts the page by it: no limit or limit=0 becomes
    // 50, limit=20 stays 20.
    query.limit = query.limit.value_or(0) > 0 ? *query.limit : DEFAULT_PAGE_SIZE;
    auto [count, results] = Search(call, query);
    // With 120 matches, offset 50 and a full page of 50, the end is 100 and the next page starts
    // there. The last page ends at 120, which is not below the count, so "next" is null, as it is
    // for an offset past the end.
    const std::size_t end = query.offset + results.size();
    const Json next = end < count ? NextPageUrl(call, fields, end) : nullptr;
    Response response = Response::Json({{"count", count}, {"next", next}, {"results", std::move(results)}});

    // The address of the next page is left out: a query that carries the time would never be unchanged.
    const std::string etag =
        fmt::format("\"{}-{}\"", count, UuidOf(response.body.substr(response.body.find("\"results\""))));
    response.headers.emplace_back("etag", etag);
    // The page has been built by now, so a matching tag saves the transfer and not the search. The
    // etag header was added before and stays on the 304.
    if (call.request.Header("If-None-Match") == etag) {
        response.status = 304;
        response.body.clear();
    }
    return response;
}

void ReadPayload(const Call& call, Container& container)
{
    // The value goes out again inside an envelope, and in searches inside an array as well; half
    // the depth leaves room for those outer levels.
    const Json sent = ParseJson(call.Required("payload"), MAX_JSON_DEPTH / 2);
    // Patch passes a stored container, so the type is kept in a local until the value has been
    // read too. If either read throws, the container keeps its old content.
    const int type = Read<int>(sent, "type");
    container.value = Member(sent, "value");
    container.type = type;
    // Optional: a patch without "school" leaves the earlier entry as it is.
    if (const Json* school = FindMember(sent, "school")) {
        container.extra["school"] = JsonToText(*school);
    }
}

Response Create(const Call& call)
{
    Container container{.name = call.Required("name"), .owner = call.user, .perm = call.Required("perm")};
    if (container.perm != PUBLIC && container.perm != PRIVATE) {
        throw Refusal(400, "\"perm\" must be PUBLIC or PRIVATE.");
    }
    ReadPayload(call, container);
    if (const auto age = FindField(call.request.form, "cache_max_age")) {
        container.extra["cache_max_age"] = ParseNumber<int>(*age);
    }
    if (const auto watchdogs = FindField(call.request.form, "watchdogs")) {
        container.extra["watchdogs"] = *watchdogs;
        // "anna,,ben" gives anna and ben. MayRead admits these logins, so naming somebody here
        // lets them read even a PRIVATE container.
        for (const std::string& login : Split(*watchdogs, ',', SplitOptions::RemoveEmpty)) {
            container.notifyUsers.insert(login);
        }
    }
    return Show(call, call.school.Put(std::move(container)), 201);
}

// Replaces type and value in place; name, permission and recipients stay as they were.
Response Patch(const Call& call)
{
    Container& container = Writable(call);
    ReadPayload(call, container);
    call.school.Change(container);
    return Show(call, container);
}

Response Push(const Call& call)
{
    Container& container = Writable(call);
    const std::string recipient = call.Required("username");
    if (!call.school.accounts.Exists(recipient)) {
        throw Refusal(404, "No such user.");
    }
    // Comes before Tell, so that the recipient may already read the container when the message
    // arrives. Pushing to the same user again adds nothing to the set but sends the message once
    // more.
    container.recipients.insert(recipient);
    call.school.Change(container);
    call.school.Tell(recipient, "CONTAINER_RECEIVED:" + container.uuid);
    return Show(call, container);
}

Response Rendered(const Call& call)
{
    const Container& container = Readable(call);
    return {.body = Render(container), .contentType = ContentType(container)};
}

// The right to read is enough to watch. The calling device is bound as well, so that messages for
// the user reach it.
Response Watch(const Call& call)
{
    Readable(call).watchers.insert(call.user);
    call.BindDevice(call.user);
    return Response::Detail(200, "Watching.");
}

Response Unwatch(const Call& call)
{
    Readable(call).watchers.erase(call.user);
    return Response::Detail(200, "Not watching.");
}

constexpr Route ROUTES[] = {
    {"GET", "/containers/find/", Access::Anybody, Find},
    {"GET", "/containers/paginated_find/", Access::Anybody, FindPage},
    {"POST", "/containers/paginated_find/", Access::Anybody, FindPage},
    {"POST", "/containers/", Access::SignedIn, Create},
    {"GET", "/containers/*/", Access::Anybody, [](const Call& call) { return Show(call, Readable(call)); }},
    {"PATCH", "/containers/*/", Access::SignedIn, Patch},
    {"POST", "/containers/*/push/", Access::SignedIn, Push},
    {"GET", "/containers/*/render/", Access::Anybody, Rendered},
    {"GET", "/containers/*/watch/", Access::SignedIn, Watch},
    {"GET", "/containers/*/unwatch/", Access::SignedIn, Unwatch},
};

} // namespace

std::span<const Route> ContainerRoutes()
{
    return ROUTES;
}

} // namespace orbisk::school
