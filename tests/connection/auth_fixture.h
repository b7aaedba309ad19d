#pragma once

#include "core/log/debugger.h"
#include "core/service/constants.h"
#include "platform/http/http_request.h"
#include "support/service/service_test.h"

namespace orbisk::test {

/// Writes down the events of the authentication service, and the statuses that its requests end with.
class AuthFixture : public ServiceTest {
protected:
    using Fault = school::Fault;

    void ProvideServices() override
    {
        qel3::IAuth& auth = GetAuth();
        Note(auth.OnLoggedIn, "in");
        Note(auth.OnLoginingFailed, "failed");
        Note(auth.OnLogout, "out");
        Note(auth.OnSessionBroke, "broke");
        Note(auth.OnSessionRestored, "restored");
        Note(auth.OnSessionRestoringFailed, "not restored");
        Note(auth.OnServerBeacmeUnreachable, "unreachable");
        Note(auth.OnServerBecameReachable, "reachable");
    }

    /// Waits until `count` events have come since the last call, and gives all that have.
    std::vector<std::string> Events(std::size_t count, Seconds frameTime = {})
    {
        EXPECT_TRUE(RunUntil([&] { return m_events.size() >= count; }, frameTime));
        Settle();
        return std::exchange(m_events, {});
    }

    void SignInQuietly(const std::string& login = school::demo::PUPIL)
    {
        SignIn(login);
        m_events.clear();
    }

    /// Asks who is signed in. Each ending adds its status to `m_statuses`, or 0 if there was no answer.
    HttpRequestPtr SendAccountRequest(qel3::SendMode mode = {})
    {
        auto request = Make<HttpRequest>(Uri(qel3::Constants::ENDPOINT_AUTH_ACCOUNT));
        request->OnFinished.Add(this, [this](const HttpRequestPtr&, const HttpResponsePtr& response) {
            m_statuses.push_back(response ? response->StatusCode() : 0);
        });
        GetAuth().Send(request, mode);
        return request;
    }

    /// The credentials that the server gets with a request now.
    std::vector<std::string> Authorizations()
    {
        SendAccountRequest();
        Settle();
        return Server().Requests("auth/account/").back().Headers("Authorization");
    }

    /// Answers every request for `path` in the server's place.
    void Answer(std::string path, school::Response response)
    {
        Server().SetHook([=](const school::Request& request) {
            return request.path == path ? std::optional(response) : std::nullopt;
        });
    }

    std::vector<std::string> m_events;
    std::vector<int> m_statuses;

private:
    template <class... Args>
    void Note(Event<Args...>& event, const char* name)
    {
        event.Add(this, [this, name] { m_events.emplace_back(name); });
    }
};

} // namespace orbisk::test
