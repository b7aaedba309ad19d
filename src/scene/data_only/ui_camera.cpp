#include "scene/data_only/ui_camera.h"

#include "scene/stage/scene.h"

namespace orbisk {

UiCamera* UiCamera::FindForLayer(int layer)
{
    if (layer < 0 || layer >= std::numeric_limits<unsigned>::digits)
        return nullptr;
    std::vector<UiCamera*> cameras = Scene::Instance().FindAll<UiCamera>();
    std::erase_if(cameras, [layer](const UiCamera* camera) {
        return !camera->IsRunning() || (static_cast<unsigned>(camera->layerMask) >> layer & 1U) == 0;
    });
    // The search begins at the root, so its camera is the first.
    return cameras.empty() ? nullptr : cameras.back();
}

} // namespace orbisk
