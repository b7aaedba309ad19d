/*
 * Hands a scene name from QML to the current scene for loading.
 */
#include "app_services/dialogue/demo/scene_switch.h"

#include "scene/stage/scene.h"

namespace orbisk {

void SceneSwitch::Load(const QString& sceneName)
{
    Scene::Instance().Load(sceneName.toStdString());
}

} // namespace orbisk
