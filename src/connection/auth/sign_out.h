#pragma once

#include "core/service/auth.h"
#include "platform/runtime/task.h"

namespace orbisk::qel3 {

/// An orderly sign-out: waits for the conditions, tells the server, drops the session and raises `OnLogout`.
/// Main thread only, except `IsRunning` and changes to the conditions.
class SignOut : public Owner {
public:
    /// `clearData` drops the session, and has to call `Reset`.
    SignOut(IAuth& auth, Callback<> clearData) : m_auth(auth), m_clearData(std::move(clearData)) {}

    void Start();
    bool IsRunning() const { return m_isRunning; }

    /// Once a frame all the conditions run, in the order they were added, until the last one agrees.
    void AddCondition(const LogoutCondition& condition);
    void RemoveCondition(const LogoutCondition& condition);

    /// Drops the conditions, and gives up a running sign-out without an event.
    void Reset();

private:
    std::vector<LogoutCondition> Conditions() const;
    bool AskConditions() const;
    Task WaitForConditions();
    void TellServer();
    void InvalidateSessionAndClearData();

    IAuth& m_auth;
    Callback<> m_clearData;
    std::atomic<bool> m_isRunning = false;
    unsigned m_generation = 0;
    TaskHost m_tasks;

    mutable std::mutex m_mutex;
    std::vector<LogoutCondition> m_conditions;
};

} // namespace orbisk::qel3
