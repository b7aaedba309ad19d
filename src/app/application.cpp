#include "app/application.h"

#include "app_services/app_services.h"
#include "app_services/options/game_options.h"
#include "connection/session/session_data.h"
#include "profile/services.h"
#include "scene/objects/deferred.h"
#include "scene/stage/scene.h"
#include "tools/debug/build_kind.h"

#include <QQuickWindow>

namespace orbisk {
namespace {

/// Lowest tier first.
void OpenServices()
{
    qel3::OpenServices();
    OpenAppServices();
    qel3::SessionSources::Instance().gameOptions =
        Delegate<std::string()>::Unowned([] { return GameOptions::CurrentOptionsData().ToJson(); });
}

} // namespace

void Application::Start()
{
    OpenServices();
    Scene::Instance().Window().setTitle("Orbisk");
    Scene::Instance().LoadNow(MAIN_SCENE);
    if (BuildKind::IsDevelopmentBuild())
        Deferred::BuildNaming("DebugTools");
}

} // namespace orbisk
