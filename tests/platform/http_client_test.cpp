/*
 * Drives the HTTP client against a real TLS server on the loopback address, run by httplib on its
 * own threads with a self-signed certificate. The fixture records what reaches /echo, keeps
 * requests to /hang waiting until teardown, and counts completions. A test usually builds a
 * request, sends it through Exchange, which runs the main loop until the request has ended, and
 * then compares the recorded request or the response. Routes have to be added before the first
 * call of Address, which starts the server. Time-outs are mostly tested by stepping the runtime's
 * clock instead of waiting.
 */
#include "platform/crypto/crypto.h"
#include "platform/errors.h"
#include "platform/http/http_client.h"
#include "platform/runtime/workers.h"
#include "platform/tls/self_signed_certificate.h"
#include "support/runtime_test.h"

#include <httplib.h>

#include <future>
#include <map>

namespace orbisk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Owns the server, its certificate and the record of received requests. Handlers run on the
// server's threads, so what they share with the test is guarded by a mutex, atomic, or a shared
// future.
class HttpClientTest : public RuntimeTest {
protected:
    HttpClientTest()
    {
        // Writing to a connection that the other side has closed raises SIGPIPE, which would end
        // the whole test process by default.
        std::signal(SIGPIPE, SIG_IGN);
        m_server.set_tcp_nodelay(true);
        // Lets one connection serve many requests, so that the tests comparing remote ports do not
        // see the server close it early.
        m_server.set_keep_alive_max_count(100);
        const auto echo = [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(m_mutex);
            m_received.push_back(request);
            response.set_content("hello", "text/plain");
        };
        m_server.Get("/echo", echo).Post("/echo", echo).Patch("/echo", echo);
        m_server.Get("/hang", [this](const httplib::Request&, httplib::Response&) {
            // Set before the wait, so a test that sees it knows the request has reached the server
            // and is now without an answer.
            m_isHanging = true;
            m_released.wait();
        });
        // The certificate is signed by itself, so the client accepts the server only after being
        // given it as an extra authority.
        HttpClient::Instance().SetExtraCaFile(m_certificate.certificate);
    }

    ~HttpClientTest() override
    {
        // Closing the client's connections first lets the server stop without waiting for them.
        RestartRuntime();
        // A handler still waiting in /hang would keep its server thread busy, and the server could
        // not finish stopping.
        m_release.set_value();
        m_server.stop();
    }

    /// Starts the server on first use, so that a test can add its routes before.
    Uri Address(const std::string& path)
    {
        // The port is already bound when the fixture is built; only the serving starts here, and
        // later calls just build the address. It runs the main loop the first time, so it belongs
        // on the main thread.
        if (!m_thread.joinable()) {
            m_thread = std::jthread([this] { m_server.listen_after_bind(); });
            EXPECT_TRUE(RunUntil([this] { return m_server.is_running(); }));
        }
        return Uri(fmt::format("https://127.0.0.1:{}{}", m_port, path));
    }

    HttpRequestPtr Request(const std::string& path, HttpMethod method = HttpMethod::Get)
    {
        // The request is made but not sent, which leaves a test free to add fields, limits or
        // listeners first.
        return Make<HttpRequest>(Address(path), method, HttpCallback{this, [this] { ++m_completions; }});
    }

    // Works for a request that is sent again too. The result is null when the request ended
    // without an answer, while an HTTP error such as 404 still gives a response.
    HttpResponsePtr Exchange(const HttpRequestPtr& request)
    {
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return !request->IsInFlight(); }));
        return request->Response();
    }

    // Returns a copy, so the caller can read it without the lock. Only requests to /echo are
    // recorded, and at() throws if there are too few.
    httplib::Request Received(std::size_t index = 0)
    {
        const std::scoped_lock lock(m_mutex);
        return m_received.at(index);
    }

    std::size_t ReceivedCount()
    {
        const std::scoped_lock lock(m_mutex);
        return m_received.size();
    }

    // The order of these members matters: the certificate files must exist before the server is
    // built from them, and the promise before its future is taken.
    CertificateFiles m_certificate = EnsureSelfSignedCertificate(TempPath() / "tls");
    std::mutex m_mutex;
    std::vector<httplib::Request> m_received;
    std::atomic<bool> m_isHanging = false;
    std::promise<void> m_release;
    std::shared_future<void> m_released = m_release.get_future();
    int m_completions = 0;

    httplib::SSLServer m_server{m_certificate.certificate.c_str(), m_certificate.privateKey.c_str()};
    int m_port = m_server.bind_to_any_port("127.0.0.1");
    // Declared last so that it is destroyed, and thereby joined, first, while the server it runs
    // is still alive. The fixture's destructor has stopped the server by then.
    std::jthread m_thread;
};

TEST_F(HttpClientTest, SendsRepeatedFieldsAndHeadersInOrder)
{
    const auto request = Request("/echo?name={a}", HttpMethod::Post);
    request->AddField("owner", "b&c=d");
    request->AddField("owner", "я x");
    request->AddHeader("Authorization", "JWT one");
    request->AddHeader("Authorization", "Bearer two");

    ASSERT_TRUE(IsSuccess(Exchange(request)));

    // In the form, & and = inside a value become %26 and %3D, the two UTF-8 bytes of я become
    // %D1%8F, and the space becomes +.
    EXPECT_EQ(Received().body, "owner=b%26c%3Dd&owner=%D1%8F+x");
    EXPECT_EQ(Received().get_param_value("name"), "{a}");
    EXPECT_EQ(Received().get_header_value("Authorization", 0), "JWT one");
    EXPECT_EQ(Received().get_header_value("Authorization", 1), "Bearer two");
    // Dump hides the values of both headers, although the server has received them in full.
    EXPECT_EQ(request->Headers().Dump(), "Authorization: ********\nAuthorization: ********\n");
    // A line break in a value would start a header of its own.
    EXPECT_THROW(request->AddHeader("Name", "a\r\nInjected: 1"), ArgumentError);
}

TEST_F(HttpClientTest, SendsMultipartRawAndGetBodies)
{
    const auto patch = Request("/echo", HttpMethod::Patch);
    // The multipart form has to replace this type, or the server could not find the field as a
    // part of the form.
    patch->SetHeader("Content-type", "application/x-www-form-urlencoded");
    patch->UseMultipartForm();
    patch->AddField("expire_after", "60");
    const auto upload = Request("/echo", HttpMethod::Post);
    upload->SetRawBody(std::string("a\0b", 3));
    // A raw body takes precedence: the server must receive just the three bytes, and nothing of
    // this field.
    upload->AddField("name", "left out");
    const auto get = Request("/echo");
    get->AddField("key", "value");

    for (const auto& request : {patch, upload, get})
        ASSERT_TRUE(IsSuccess(Exchange(request)));

    EXPECT_EQ(Received(0).method, "PATCH");
    EXPECT_EQ(Received(0).get_file_value("expire_after").content, "60");
    EXPECT_EQ(Received(1).body, std::string("a\0b", 3));
    EXPECT_EQ(Received(2).method, "GET");
    // The field of a GET travels in its body: "key=value" is 9 bytes long.
    EXPECT_EQ(Received(2).get_header_value("Content-Length"), "9");
}

TEST_F(HttpClientTest, ARequestOnAHandleThatServedAnotherCarriesNothingOfIt)
{
    // Without cookies, each request may go out on the libcurl handle of the one before.
    const auto patch = Request("/echo", HttpMethod::Patch);
    // The custom method, the multipart body and the extra header are settings that could linger on
    // a reused handle. The two requests after it check for each of them.
    patch->UseMultipartForm();
    patch->AddField("expire_after", "60");
    patch->AddHeader("X-Only", "patch");
    const auto upload = Request("/echo", HttpMethod::Post);
    upload->SetRawBody("raw");
    const auto get = Request("/echo");

    for (const auto& request : {patch, upload, get}) {
        request->SetCookiesEnabled(false);
        ASSERT_TRUE(IsSuccess(Exchange(request)));
    }

    EXPECT_EQ(Received(0).get_file_value("expire_after").content, "60");
    EXPECT_EQ(Received(1).method, "POST");
    EXPECT_EQ(Received(1).body, "raw");
    // The type given to a raw body that names none, so the multipart type of the PATCH is gone.
    EXPECT_EQ(Received(1).get_header_value("Content-Type"), "application/octet-stream");
    EXPECT_FALSE(Received(1).has_header("X-Only"));
    EXPECT_EQ(Received(2).method, "GET");
    EXPECT_EQ(Received(2).body, "");
    EXPECT_FALSE(Received(2).has_header("Content-Type"));
}

TEST_F(HttpClientTest, ReportsTheLastAnswerOfARedirectWithItsRepeatedHeaders)
{
    m_server.Get("/old", [](const auto&, httplib::Response& response) { response.set_redirect("/missing"); });
    m_server.Get("/missing", [](const auto&, httplib::Response& response) {
        response.status = 404;
        response.set_header("X-Hint", "one");
        response.set_header("X-Hint", "two");
        response.set_content("gone", "text/plain");
    });

    const HttpResponsePtr response = Exchange(Request("/old"));

    ASSERT_TRUE(response);
    EXPECT_FALSE(response->IsSuccess());
    EXPECT_EQ(response->StatusCode(), 404);
    EXPECT_EQ(response->Message(), "Not Found");
    EXPECT_EQ(response->Text(), "gone");
    // The lookup ignores case and keeps both values in the order they arrived.
    EXPECT_THAT(response->Headers().Values("x-hint"), ElementsAre("one", "two"));
    // Location belonged to the redirect; only the headers of the final answer are kept.
    EXPECT_FALSE(response->Headers().Contains("Location"));
}

TEST_F(HttpClientTest, FollowsARedirectOnlyWithinTheSameServer)
{
    // "localhost" is the same machine, but another host to the client, as a second server would be; the next port
    // is another server too, even with nobody there.
    const std::map<std::string, std::string> targets = {
        {"here", "/echo"},
        {"host", fmt::format("https://localhost:{}/echo", m_port)},
        {"scheme", fmt::format("http://127.0.0.1:{}/echo", m_port)},
        {"port", fmt::format("https://127.0.0.1:{}/echo", m_port + 1)},
    };
    // The server's thread may still answer after the test's body has ended, so it keeps its own copy.
    m_server.Post(R"(/go/(\d+)/(\w+))", [targets](const httplib::Request& request, httplib::Response& response) {
        response.set_redirect(targets.at(request.matches[2]), std::stoi(request.matches[1]));
    });
    const auto signIn = [&](int code, const std::string& target) {
        const auto request = Request(fmt::format("/go/{}/{}", code, target), HttpMethod::Post);
        request->AddField("username", "ann");
        request->AddField("password", "secret");
        return Exchange(request);
    };

    for (const int code : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(code);
        const HttpResponsePtr within = signIn(code, "here");
        ASSERT_TRUE(IsSuccess(within));
        // Only a 307 or a 308 asks for the same request again; the others lead to a plain GET without the form.
        const bool isRepeated = code == 307 || code == 308;
        // The /go route records nothing, so the last entry is the request that followed the
        // redirect.
        const httplib::Request followed = Received(ReceivedCount() - 1);
        EXPECT_EQ(followed.method, isRepeated ? "POST" : "GET");
        EXPECT_EQ(followed.body, isRepeated ? "username=ann&password=secret" : "");

        for (const std::string target : {"host", "scheme", "port"}) {
            SCOPED_TRACE(target);
            const std::size_t received = ReceivedCount();
            const HttpResponsePtr away = signIn(code, target);
            // Following to "scheme" or "port" would not show up in the record, but it would fail
            // to get an answer and leave this null.
            ASSERT_TRUE(away);
            // A redirect that is not followed is handed to the caller as it came, with its code
            // and Location.
            EXPECT_EQ(away->StatusCode(), code);
            EXPECT_EQ(away->Headers().First("Location"), targets.at(target));
            EXPECT_EQ(ReceivedCount(), received) << "the form went to another server";
        }
    }
}

TEST_F(HttpClientTest, AnAnswerThatCostsTooMuchFailsItsRequestAndSaysWhy)
{
    constexpr std::int64_t MIB = 1 << 20;
    // Eight MiB of zeros shrink to a few KiB, so the packed body stays far below the 1 MiB limit
    // and only the limit on the decoded size can stop it.
    const std::string inflating = [] {
        std::string packed;
        httplib::detail::gzip_compressor().compress(std::string(8 * MIB, '\0').data(), 8 * MIB, true,
                                                    [&](const char* data, std::size_t size) {
                                                        packed.append(data, size);
                                                        return true;
                                                    });
        return packed;
    }();
    m_server.Get("/large", [](const auto&, httplib::Response& response) {
        response.set_content(std::string(2 * MIB, 'x'), "a/b");
    });
    m_server.Get("/inflating", [=](const auto&, httplib::Response& response) {
        response.set_header("Content-Encoding", "gzip");
        response.set_content(inflating, "a/b");
    });
    // Chunked, so that no length announces it.
    m_server.Get("/endless", [](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider("a/b", [](std::size_t, httplib::DataSink& sink) {
            const std::string piece(64 << 10, 'x');
            return sink.write(piece.data(), piece.size());
        });
    });
    // Three different sizes, so that the number in the error text tells which limit was hit.
    const HttpLimits limits{.body = MIB, .decodedBody = 4 * MIB, .streamed = 3 * MIB};
    struct Case {
        const char* path;
        bool isStreamed;
        const char* says;
    };
    // /endless appears twice because streaming changes the limit that applies: 1 MiB for a body
    // kept in memory, 3 MiB for one delivered in pieces.
    for (const auto& [path, isStreamed, says] :
         {Case{"/large", false, "larger than 1 MiB"}, Case{"/inflating", false, "larger than 4 MiB once decoded"},
          Case{"/endless", false, "larger than 1 MiB"}, Case{"/endless", true, "larger than 3 MiB"}}) {
        SCOPED_TRACE(path);
        const auto request = Request(path);
        request->SetLimits(limits);
        if (isStreamed)
            request->UseStreaming(MIB);
        EXPECT_FALSE(Exchange(request));
        EXPECT_EQ(request->State(), HttpRequestState::Error);
        EXPECT_THAT(request->ErrorText(), HasSubstr(says));
    }

    // Within the limits, the same answers come whole.
    const auto inflated = Request("/inflating");
    // The decoded size equals the limit exactly, which is still allowed.
    inflated->SetLimits({.decodedBody = 8 * MIB});
    ASSERT_TRUE(IsSuccess(Exchange(inflated)));
    EXPECT_EQ(inflated->Response()->Text().size(), 8u * MIB);
}

TEST_F(HttpClientTest, AnswersBasicAndDigestChallenges)
{
    m_server.Post("/digest", [](const httplib::Request& request, httplib::Response& response) {
        const auto hash = [](const std::string& text) { return ToHex(Md5(text)); };
        // The digest without a "qop": MD5 of the hashed user, realm and password, the nonce, and
        // the hashed method and path. The challenge offers no "qop", so the client's answer holds
        // no counter or nonce of its own.
        const std::string expected = hash(hash("ann:school:secret") + ":n0nce:" + hash("POST:/digest"));
        const bool isProven = request.get_header_value("Authorization").find(expected) != std::string::npos;
        response.status = isProven ? 200 : 401;
        response.set_header("WWW-Authenticate", R"(Digest realm="school", nonce="n0nce")");
        // Returns the body to show that the client sent it with the request that carried the
        // proof, not just with the one that was refused.
        response.set_content(request.body, "text/plain");
    });
    const auto basic = Request("/echo");
    basic->SetCredentials({HttpCredentials::Scheme::Basic, "ann", "secret"});
    const auto digest = Request("/digest", HttpMethod::Post);
    digest->SetCredentials({HttpCredentials::Scheme::Digest, "ann", "secret"});
    digest->SetRawBody("{}");

    ASSERT_TRUE(IsSuccess(Exchange(basic)));
    ASSERT_TRUE(IsSuccess(Exchange(digest)));

    // Base64 of "ann:secret".
    EXPECT_EQ(Received().get_header_value("Authorization"), "Basic YW5uOnNlY3JldA==");
    EXPECT_EQ(digest->Response()->Text(), "{}");
}

TEST_F(HttpClientTest, SendsCookiesOnlyWhileTheyAreEnabled)
{
    m_server.Get("/cookie", [](const auto&, httplib::Response& response) { response.set_header("Set-Cookie", "a=1"); });
    Exchange(Request("/cookie"));
    Exchange(Request("/echo"));
    const auto without = Request("/echo");
    without->SetCookiesEnabled(false);
    Exchange(without);

    // /cookie is not recorded, so index 0 is the first /echo, sent with the cookie stored just
    // before.
    EXPECT_EQ(Received(0).get_header_value("Cookie"), "a=1");
    EXPECT_FALSE(Received(1).has_header("Cookie"));
}

TEST_F(HttpClientTest, StreamsADownloadWithProgress)
{
    const std::string content = BytesToString(SecureRandomBytes(300'000));
    // By value: the server's thread may still be in the handler when the test ends.
    m_server.Get("/big", [content](const auto&, httplib::Response& response) { response.set_content(content, "a/b"); });
    const auto request = Request("/big");
    // 300,000 bytes in fragments of 100,000 make the three progress reports expected below.
    request->UseStreaming(100'000);
    std::string streamed;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    request->OnFragment.Add(this, [&](const std::string& bytes) { streamed += bytes; });
    request->OnProgress.Add(this, [&](std::int64_t got, std::int64_t total) { progress.emplace_back(got, total); });

    ASSERT_TRUE(IsSuccess(Exchange(request)));

    // Compared as a plain truth value, which spares the log 300,000 random bytes on failure.
    EXPECT_TRUE(streamed == content);
    // Streamed bytes go to the listeners and are not collected in the response as well.
    EXPECT_EQ(request->Response()->Text(), "");
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_THAT(progress.back(), testing::Pair(300'000, 300'000));
}

TEST_F(HttpClientTest, ResendsOverTheSameConnectionAndRunsTheInspectorFirst)
{
    const auto request = Request("/echo");
    std::vector<int> completionsSeenByInspector;
    request->SetInspector({this, [&] { completionsSeenByInspector.push_back(m_completions); }});

    Exchange(request);
    Exchange(request);

    // The inspector saw 0 completions in the first exchange and 1 in the second, so each time it
    // ran before the callback.
    EXPECT_THAT(completionsSeenByInspector, ElementsAre(0, 1));
    EXPECT_EQ(m_completions, 2);
    EXPECT_EQ(Received(0).remote_port, Received(1).remote_port);
}

TEST_F(HttpClientTest, CompletesOnTheMainThreadWhoeverSent)
{
    // Taken here and not in the workers, because Address may start the server and run the main
    // loop.
    const Uri address = Address("/echo");
    const HttpCallback count{this, [this](const HttpRequestPtr&, const HttpResponsePtr& response) {
                                 // Adds 1 only for a success delivered on the main thread, so the
                                 // count reaches 12 only if all twelve completions were right. It
                                 // also needs no lock for that reason.
                                 m_completions += IsSuccess(response) && MainLoop::Instance().IsMainThread();
                             }};
    for (int i = 0; i < 12; ++i)
        Workers::Instance().Start("sender", [=](auto) { Make<HttpRequest>(address, HttpMethod::Get, count)->Send(); });

    EXPECT_TRUE(RunUntil([&] { return m_completions == 12; }));
}

TEST_F(HttpClientTest, AnAbortedRequestCompletesOnceAndADisposedOneNever)
{
    const auto aborted = Request("/hang");
    const auto disposed = Request("/echo");
    aborted->Send();
    ASSERT_TRUE(RunUntil([&] { return m_isHanging.load(); }));
    EXPECT_EQ(aborted->State(), HttpRequestState::Processing);
    // A request can be sent again only after it has ended.
    EXPECT_THROW(aborted->Send(), InvalidOperationError);

    disposed->Send();
    // Disposed while in flight: its callback must not run, although the client still has to clear
    // it from its pending requests.
    disposed->Dispose();
    aborted->Abort();
    aborted->Abort();
    // Abort does not call back from within; the completion comes later, through the main loop.
    EXPECT_EQ(m_completions, 0);
    // Waiting for the client to have nothing pending covers the disposed request as well, so a
    // late callback of it would show in the count.
    ASSERT_TRUE(RunUntil([] { return HttpClient::Instance().PendingCount() == 0; }));

    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(aborted->State(), HttpRequestState::Aborted);
    EXPECT_FALSE(aborted->IsNetworkFailure());
}

TEST_F(HttpClientTest, RequestsInARowShareOneKeptAliveConnection)
{
    // Each transfer may have a handle of its own; the connections belong to the client, not to the handles.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(IsSuccess(Exchange(Request("/echo"))));

    // The remote port is the client's end of the connection, so equal ports mean the same
    // connection.
    EXPECT_EQ(Received(1).remote_port, Received(0).remote_port);
    EXPECT_EQ(Received(2).remote_port, Received(0).remote_port);
}

TEST_F(HttpClientTest, TellsTheTwoTimeOutsApart)
{
    // The server's port is bound but not served yet, so the handshake never ends.
    const auto unconnected = Make<HttpRequest>(Uri(fmt::format("https://127.0.0.1:{}/echo", m_port)));
    unconnected->SetConnectTimeout(50ms);
    EXPECT_FALSE(Exchange(unconnected));
    EXPECT_EQ(unconnected->State(), HttpRequestState::ConnectionTimedOut);

    // With a connection at hand, only the answer can be late.
    ASSERT_TRUE(Exchange(Request("/echo")));
    const auto unanswered = Request("/hang");
    unanswered->SetTimeout(500ms);
    EXPECT_FALSE(Exchange(unanswered));
    EXPECT_EQ(unanswered->State(), HttpRequestState::TimedOut);
}

TEST_F(HttpClientTest, ARequestWithoutAnAnswerTimesOutOnTheRuntimesClock)
{
    const auto unanswered = Request("/hang");
    unanswered->Send();
    ASSERT_TRUE(RunUntil([&] { return m_isHanging.load(); }));
    // The default time-out, read from the request so that the test holds whatever its length is.
    const Seconds timeout = unanswered->Message().timeout;
    Step(timeout - 1s);
    // Frames run meanwhile, and would deliver an early ending.
    ASSERT_TRUE(Exchange(Request("/echo")));
    // The one completion is that of /echo; the hanging request is still waiting one second before
    // its time-out.
    EXPECT_EQ(m_completions, 1);

    Step(1s);
    ASSERT_TRUE(RunUntil([&] { return !unanswered->IsInFlight(); }));
    EXPECT_EQ(unanswered->State(), HttpRequestState::TimedOut);
    EXPECT_THAT(unanswered->ErrorText(), HasSubstr("No answer"));
    EXPECT_EQ(m_completions, 2);
}

TEST_F(HttpClientTest, AStreamedDownloadTimesOutOnlyWhenItStallsForAsLong)
{
    // Each piece but the first waits for the test to let it go; the last never comes.
    std::array<std::promise<void>, 2> letGo;
    // Shared futures can be copied into the handler, which then depends neither on the fixture nor
    // on this test's locals.
    const std::array<std::shared_future<void>, 2> isDue{letGo[0].get_future(), letGo[1].get_future()};
    const std::shared_future<void> released = m_released;
    m_server.Get("/slow", [=](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider("a/b", [=](std::size_t offset, httplib::DataSink& sink) {
            // Each piece has 5 bytes, so offsets 0, 5, 10 and 15 are pieces 0 to 3. Piece 0 goes
            // out at once, 1 and 2 wait for their promise, and 3 waits until teardown.
            const std::size_t piece = offset / 5;
            if (piece > 0)
                (piece <= isDue.size() ? isDue[piece - 1] : released).wait();
            return sink.write("piece", 5);
        });
    });
    const auto request = Request("/slow");
    // The smallest fragment size, so that each piece is reported on arrival instead of being
    // gathered into larger ones.
    request->UseStreaming(1);
    int pieces = 0;
    request->OnFragment.Add(this, [&](const std::string&) { ++pieces; });
    request->Send();
    ASSERT_TRUE(RunUntil([&] { return pieces == 1; }));
    const Seconds timeout = request->Message().timeout;

    // Longer than the time-out in all, but never as long without a piece.
    for (std::promise<void>& next : letGo) {
        // Twice one second less than the time-out passes, each time ended by a piece, which must
        // start the waiting time anew.
        Step(timeout - 1s);
        next.set_value();
        const int expected = pieces + 1;
        ASSERT_TRUE(RunUntil([&] { return pieces == expected; }));
    }

    Step(timeout);
    ASSERT_TRUE(RunUntil([&] { return !request->IsInFlight(); }));
    EXPECT_EQ(request->State(), HttpRequestState::TimedOut);
}

TEST_F(HttpClientTest, AStreamedDownloadEndsAfterItsTimeEvenIfItNeverStalls)
{
    m_server.Get("/endless", [](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider("a/b", [](std::size_t, httplib::DataSink& sink) {
            // Keeps the pieces flowing at a modest rate while the test runs.
            std::this_thread::sleep_for(10ms);
            return sink.write("piece", 5);
        });
    });
    const auto request = Request("/endless");
    request->UseStreaming(1);
    request->SetLimits({.streamingTime = 1h});
    int pieces = 0;
    request->OnFragment.Add(this, [&](const std::string&) { ++pieces; });
    request->Send();
    ASSERT_TRUE(RunUntil([&] { return pieces > 0; }));

    Step(1h);
    ASSERT_TRUE(RunUntil([&] { return !request->IsInFlight(); }));
    EXPECT_EQ(request->State(), HttpRequestState::TimedOut);
    // The text tells this limit on the whole duration, 1 h or 3600 s, from a stall, which ends in
    // the same state.
    EXPECT_THAT(request->ErrorText(), HasSubstr("took longer than 3600 s"));
}

TEST_F(HttpClientTest, RefusesAnUntrustedCertificateAndOtherProtocols)
{
    // The client now trusts a different certificate, so the one the server shows is unknown to it.
    HttpClient::Instance().SetExtraCaFile(EnsureSelfSignedCertificate(TempPath() / "other").certificate);
    const auto untrusted = Request("/echo");
    // The file exists and can be read, so a failure comes from the protocol and not from a missing
    // file.
    const auto localFile = Make<HttpRequest>(Uri("file://" + m_certificate.privateKey.string()));

    EXPECT_FALSE(Exchange(untrusted));
    EXPECT_FALSE(Exchange(localFile));

    EXPECT_EQ(untrusted->State(), HttpRequestState::Error);
    EXPECT_THAT(untrusted->ErrorText(), HasSubstr("certificate"));
}

TEST_F(HttpClientTest, ABlockingFetchAnswersAndStopsWhenAsked)
{
    const Uri hang = Address("/hang");
    EXPECT_EQ(HttpClient::Instance().Fetch({Address("/echo")})->Text(), "hello");

    const Worker worker = Workers::Instance().Start("fetch", [&](std::stop_token stop) {
        // With a time-out of an hour, only the stop request can end this fetch in time. The
        // captured address outlives the worker because the test waits for it to finish.
        EXPECT_FALSE(HttpClient::Instance().Fetch({.uri = hang, .timeout = 1h}, stop));
    });
    ASSERT_TRUE(RunUntil([&] { return m_isHanging.load(); }));
    worker.RequestStop();

    EXPECT_TRUE(RunUntil([&] { return !worker.IsRunning(); }));
}

TEST_F(HttpClientTest, KeepsACertificateOnceMadeAndItsKeyPrivate)
{
    // Asking again for the same folder must return the existing files, which an unchanged time of
    // writing shows.
    const auto written = std::filesystem::last_write_time(m_certificate.certificate);

    EXPECT_EQ(std::filesystem::last_write_time(EnsureSelfSignedCertificate(TempPath() / "tls").certificate), written);
    EXPECT_EQ(std::filesystem::status(m_certificate.privateKey).permissions(), std::filesystem::perms(0600));
}

} // namespace
} // namespace orbisk::test
