#include "app/application.h"

#include "connection/connection.h"
#include "scene/stage/scene.h"

#include <QQuickWindow>

namespace orbisk {
namespace {

/// Lowest tier first.
void OpenServices()
{
    qel3::OpenConnection();
}

} // namespace

void Application::Start()
{
    OpenServices();
    Scene::Instance().Window().setTitle("Orbisk");
    Scene::Instance().LoadNow(MAIN_SCENE);
}

} // namespace orbisk
