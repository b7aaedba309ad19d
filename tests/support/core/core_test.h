#pragma once

#include "core/service/push_source.h"
#include "support/core/envelopes.h"
#include "support/core/fake_auth.h"
#include "support/runtime_test.h"

namespace orbisk::test {

class FakePushSource : public qel3::IPushSource {
public:
    void PushContainerUpdated(const std::string& uuid) { OnContainerUpdated.Raise(uuid); }
};

/// A fixture for whatever loads data: the runtime's `IAuth` and push source are fakes that the test drives.
class CoreTest : public RuntimeTest {
public:
    CoreTest() { ProvideFakes(); }

    FakeAuth& Server() { return *m_auth.lock(); }
    FakePushSource& Push() { return *m_push.lock(); }

    /// Installs new fakes, which `RestartRuntime` calls for.
    void ProvideFakes()
    {
        m_auth = Install<qel3::IAuth, FakeAuth>();
        m_push = Install<qel3::IPushSource, FakePushSource>();
    }

private:
    template <class Interface, class Fake>
    static std::shared_ptr<Fake> Install()
    {
        auto fake = Make<Fake>();
        Runtime::Provide<Interface>(fake);
        return fake;
    }

    // Weak, so that what waits for an answer goes while the runtime is still open.
    std::weak_ptr<FakeAuth> m_auth;
    std::weak_ptr<FakePushSource> m_push;
};

} // namespace orbisk::test
