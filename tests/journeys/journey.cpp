#include "journeys/journey.h"

#include "app/application.h"
#include "scene/objects/lifecycle.h"
#include "support/service/client_settings.h"

namespace orbisk::test {

Journey::Journey(school::Seed seed) : m_server({.seed = seed})
{
    PrepareClient();
}

void Journey::Launch()
{
    Application::Start();
    Step();
}

void Journey::Relaunch(const std::function<void(FakePackageBridge&)>& prepare)
{
    Runtime::Get<Lifecycle>().NotifyQuit();
    RestartRuntime();
    PrepareClient();
    if (prepare)
        prepare(*m_bridge);
    Launch();
}

void Journey::PrepareClient()
{
    PointClientAt(m_server);
    m_bridge = FakePackageBridge::Install();
}

} // namespace orbisk::test
