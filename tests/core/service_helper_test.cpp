/*
 * Checks how requests to the service are put together and how they are reported: addresses, query
 * parameters, headers, wire texts and the container operations, then the error text built from a
 * finished or refused exchange. The last test follows a container watcher, whose state changes
 * with the server's answers and not with the calls. Most tests compare whole strings, so the order
 * of parameters and fields counts as well.
 */
#include "core/containers/container_watcher.h"
#include "core/log/qel_exception.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "core/service/helper.h"
#include "core/service/rest_error.h"
#include "platform/device/device_info.h"
#include "platform/errors.h"
#include "platform/storage/settings.h"
#include "support/core/core_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using testing::ElementsAre;
using ServiceHelperTest = CoreTest;

TEST_F(ServiceHelperTest, PointsAddressesAtTheSelectedServer)
{
    Settings::Instance().Set("service.production_host", "main.test");
    Server().SetHost("lan.test:8443");
    // The placeholder host and the production host both give way to the selected server, with path
    // and query kept. The bare root of the production host stays as it is, and so does
    // main.test.example, because a host that merely begins with the same text is not a match.
    const std::pair<std::string, std::string> rows[] = {
        {Constants::ENDPOINT_CONTAINERS_FIND, "https://lan.test:8443/containers/find/"},
        {"https://main.test/users/ann/?a=%22", "https://lan.test:8443/users/ann/?a=%22"},
        {"https://main.test/", "https://main.test/"},
        {"https://main.test.example/x", "https://main.test.example/x"},
    };
    for (const auto& [given, expected] : rows)
        EXPECT_EQ(Helper::PrepareURI(Uri(given)).ToString(), expected);
}

TEST_F(ServiceHelperTest, OutsideTextCannotChangeThePathOrAddParameters)
{
    // The name must stay one path segment: its slash becomes %2F, and a percent sign is escaped
    // again, so %2e turns into %252e and cannot be decoded into a dot by one pass.
    EXPECT_EQ(Helper::GetOwnerUri("../a?b#{uuid}%2e").ToString(),
              "https://school.test/users/..%2Fa%3Fb%23%7Buuid%7D%252e/");
    // Two dots contain nothing that escaping would change, so such an id is refused instead.
    EXPECT_THROW(ContainerRequests::Get(".."), ArgumentError);

    Uri uri = Helper::AddGetParameter(Uri("https://h/"), "a", "x&y=#+ %22{й}", true);
    uri = Helper::AddGetParameter(uri, "b", 0.1 + 0.2, false);
    uri = Helper::AddGetParameter(uri, "c", ContainerType::RemovedQuestion, false);
    // The ampersand, the hash and the plus are encoded because they would split, cut or alter the
    // value; the equals sign may stay, as the first one already ended the name. The sum 0.1 + 0.2
    // is slightly more than 0.3 as a double but is written as 0.3, and an enum goes out as its
    // number.
    EXPECT_EQ(uri.Query(), "a=x%26y=%23%2B%20%22%7B%D0%B9%7D&b=0.3&c=-24");

    // Takes the last segment that is not empty, so closing slashes do not matter; a text without
    // slashes comes back whole.
    EXPECT_EQ(Helper::GetStringValueFromUrl("https://h/users/pupil7//"), "pupil7");
    EXPECT_EQ(Helper::GetStringValueFromUrl("pupil7"), "pupil7");
    EXPECT_EQ(Helper::GetStringValueFromUrl("/"), "");
}

TEST_F(ServiceHelperTest, TheUserAgentIsAsciiJsonAndIsBuiltOnce)
{
    auto& device = DeviceInfo::Instance();
    device.model = "Tab";
    // Letters outside ASCII must be escaped, and a raw line break would end the header line early.
    device.name = "Ян\r\n";
    device.uid = "ab12";
    HttpRequest request(Uri("https://h/"));
    Helper::AddUserAgentHeader(request);
    // The new name must not show up: the text built by the first call is used again, and the
    // second call leaves a single header value.
    device.name = "renamed";
    Helper::AddUserAgentHeader(request);

    // Compared without regard to case because the hex digits of the escapes may be written either
    // way.
    EXPECT_THAT(request.Headers().Values("User-Agent"),
                ElementsAre(testing::StrCaseEq(
                    R"({"platform":"Linux","device":"Tab","name":"\u042f\u043d\r\n",)"
                    R"("client_api_version":"0.075.2020.04.30","techname":"orbisk","device_uid":"ab12"})")));
}

TEST_F(ServiceHelperTest, ConvertsWireTextsExactly)
{
    EXPECT_THAT(Helper::ConstraintsToStrings(TaskConstraint{5 + 16}), ElementsAre("ONCE_PER_USER", "TIMED"));
    // The result of 10 shares no bit with 5 + 16, which produced TIMED above, so the lower-case
    // "timed" has added nothing.
    EXPECT_EQ(Helper::StringsToConstraint({"SUBTASK", "timed", "IS_LOCAL"}), TaskConstraint{10});
    EXPECT_EQ(Helper::StringToTaskStatus("INACTIVE"), TaskStatus{4});
    EXPECT_EQ(Helper::TaskStatusToString(TaskStatus{9}), "UNDEFINED");
    EXPECT_EQ(Helper::StringToPermission("public"), Permission::Undefined);
    EXPECT_EQ(Helper::PermissionToString(Permission{3}), "PUBLIC_SERVER_SIDE_ONLY");
    // An unknown status is written as UNDEFINED, but a permission has no such text, so writing it
    // throws.
    EXPECT_THROW(Helper::PermissionToString(Permission::Undefined), QELException);
}

TEST_F(ServiceHelperTest, BuildsTheContainerOperations)
{
    namespace Requests = ContainerRequests;
    // GET operations carry their parameters in the query, the others as fields. A repeated key is
    // kept twice, the cache age is left out when it is not given, and the watchdogs are joined
    // with a comma into one field.
    const std::pair<HttpRequestPtr, std::string> rows[] = {
        {Requests::Find({{"name", "a"}, {"limit", "2"}}), "GET /containers/find/?name=a&limit=2"},
        {Requests::PaginatedFind({}), "GET /containers/paginated_find/"},
        {Requests::PaginatedFindByPost({{"k", "1"}, {"k", "2"}}), "POST /containers/paginated_find/ k=1 k=2"},
        {Requests::Render("ab12"), "GET /containers/ab12/render/"},
        {Requests::Create({"PRIVATE", "n", "{}", 5}),
         "POST /containers/ perm=PRIVATE name=n payload={} cache_max_age=5"},
        {Requests::Create({"PUBLIC", "n", "{}", {}, {"ann", "bob"}}),
         "POST /containers/ perm=PUBLIC name=n payload={} watchdogs=ann,bob"},
        {Requests::Push("ab12", "ann"), "POST /containers/ab12/push/ uuid=ab12 username=ann"},
        {Requests::ChangePayload("ab12", "{}"), "PATCH /containers/ab12/ payload={}"},
    };
    for (const auto& [request, expected] : rows) {
        std::string line = std::string(ToString(request->Method())) + " " + request->GetUri().PathAndQuery();
        for (const auto& [name, value] : request->Fields())
            line += " " + name + "=" + value;
        EXPECT_EQ(line, expected);
    }
}

TEST_F(ServiceHelperTest, ARestErrorTellsTheExchangeButNotTheToken)
{
    const auto request = Make<HttpRequest>(Uri("https://h/x"));
    request->AddHeader("Authorization", "JWT secret");
    HttpHeaders headers;
    headers.Add("Allow", "GET");
    const std::string text = RestGetError(request, Make<HttpResponse>(405, "no", headers, "Not Allowed"), "why");

    // The response's headers and body come first, then a line of 40 dashes and the request's own
    // headers. Authorization is still named there, but without its token.
    EXPECT_THAT(text, testing::StartsWith("REST error (why) on request https://h/x Code: 405, Error: Not Allowed\n"
                                          "Allow: GET\n\nno\n" +
                                          std::string(40, '-') + "\nAuthorization: "));
    EXPECT_EQ(text.find("secret"), std::string::npos);
    EXPECT_THAT(RestGetError(request, nullptr), testing::HasSubstr("https://h/x Request held back, not sent\n"));
    // With no response the text depends on the request's state: a request that has not been sent
    // is called held back, a completed one is named by how it ended.
    request->Complete(HttpRequestState::TimedOut, nullptr);
    EXPECT_THAT(RestGetError(request, nullptr), testing::HasSubstr("https://h/x Request TimedOut\n"));
}

// A request the maintenance gate refused never had its host put in: the log must not show the placeholder as one.
TEST_F(ServiceHelperTest, ARefusedRequestIsLoggedAsHeldBackWithoutThePlaceholderHost)
{
    const auto request = Make<HttpRequest>(Uri(std::string(Constants::SERVER_URL_TEMPLATE) + "containers/x/?a=1"));
    request->Refuse();
    const std::string text = RestGetError(request, nullptr, "DataItem request");

    // The placeholder address is replaced by words, while the path and query stay so that the
    // entry can be traced to its request.
    EXPECT_THAT(text, testing::StartsWith("REST error (DataItem request) on request to the school server, "
                                          "/containers/x/?a=1 Request held back, not sent\n"));
    EXPECT_EQ(text.find(Constants::SERVER_ADDRESS_TEMPLATE), std::string::npos);
}

using ContainerWatcherTest = CoreTest;

TEST_F(ContainerWatcherTest, FollowsTheServersAnswersAndHearsOnlyItsContainer)
{
    auto watcher = Make<ContainerWatcher>("ab12", false);
    std::vector<std::string> changes;
    watcher->OnChanged.Add(this, [&](const std::string& uuid) { changes.push_back(uuid); });

    // Nothing is being watched yet, so this sends no request, as the list of targets below
    // confirms.
    watcher->StopWatching();
    watcher->StartWatching();
    Server().Answer("", 403);
    EXPECT_FALSE(watcher->IsWatching());
    // The refusal left the watcher idle, so this call sends a second request; the one after the
    // successful answer sends none.
    watcher->StartWatching();
    Server().Answer("");
    watcher->StartWatching();
    watcher->StopWatching();
    // The state changes with the answer to the unwatch request, not with the call to StopWatching.
    EXPECT_TRUE(watcher->IsWatching());
    Server().Answer("");
    EXPECT_FALSE(watcher->IsWatching());
    EXPECT_THAT(Server().Targets(),
                ElementsAre("containers/ab12/watch/", "containers/ab12/watch/", "containers/ab12/unwatch/"));

    // The uuid is compared with its case, so this push belongs to another container.
    Push().PushContainerUpdated("AB12");
    Push().PushContainerUpdated("ab12");
    // The listener belongs to the test and is still alive; the push that follows must be ignored
    // because the watcher itself is gone.
    watcher.reset();
    Push().PushContainerUpdated("ab12");
    EXPECT_THAT(changes, ElementsAre("ab12"));
}

} // namespace
} // namespace orbisk::test
