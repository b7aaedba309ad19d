/*
 * Swaps a placeholder in the scene for an instance of a template found by virtual path. `Start`
 * resets the attempt counter and calls `LoadObject`, which asks the main manager for the asset,
 * builds it under the placeholder's parent and then destroys the placeholder. `LoadingsCount`
 * links the attempts: it decides whether a failure subscribes to `OnAllBundlesLoaded` or
 * unsubscribes from it.
 */
#include "assets/external/external_object_loader.h"

#include "assets/bundles/asset_bundle.h"
#include "assets/external/external_content_manager.h"
#include "assets/external/object_template.h"
#include "platform/log.h"

namespace orbisk {

ExternalObjectLoader& ExternalObjectLoader::Create(const std::string& asset, QQuickItem& parent)
{
    SceneObject& object = SceneObject::Create(FileNameWithoutExtension(asset), parent);
    auto& loader = object.AddComponent<ExternalObjectLoader>();
    loader.SetAssetPath(asset);
    return loader;
}

void ExternalObjectLoader::Start()
{
    LoadingsCount = 0;
    LoadObject();
}

void ExternalObjectLoader::LoadObject()
{
    if (m_associatedObject) {
        m_associatedObject->Destroy();
        m_associatedObject = nullptr;
    }
    ExternalContentManager* manager = ExternalContentManager::Main();
    if (!manager) {
        LogError("ExternalObjectLoader " + Name() + ": there is no main content manager for " + m_assetPath);
        ++LoadingsCount;
        return;
    }
    const AssetPtr asset = manager->Load(m_assetPath);
    const auto described = std::dynamic_pointer_cast<TemplateAsset>(asset);
    if (asset && !described)
        LogError("ExternalObjectLoader " + Name() + ": " + m_assetPath + " is not a template");
    // Stays null without a template or a parent item, and also when `InstantiateTemplate` throws
    // before the assignment; each of these counts as a failed attempt below.
    SceneObject* made = nullptr;
    if (described && Object().parentItem()) {
        Guarded("ExternalObjectLoader " + Name() + ": making " + m_assetPath,
                [&] { made = &InstantiateTemplate(described->Value(), *Object().parentItem()); });
    }
    if (made) {
        const QQuickItem& place = SelfTransform();
        made->setPosition(place.position());
        made->setRotation(place.rotation());
        made->setScale(place.scale());
        made->SetName(Name());
        m_associatedObject = made;
        // A count of 0 means that no failed attempt has subscribed yet.
        if (LoadingsCount > 0)
            manager->OnAllBundlesLoaded.Remove(this, &ExternalObjectLoader::LoadObject);
        Object().Destroy();
    } else if (LoadingsCount == 0) {
        // The first failure (count 0) subscribes and the next one unsubscribes, so the event does
        // not bring a third attempt.
        manager->OnAllBundlesLoaded.Add(this, &ExternalObjectLoader::LoadObject);
    } else {
        manager->OnAllBundlesLoaded.Remove(this, &ExternalObjectLoader::LoadObject);
    }
    ++LoadingsCount;
}

} // namespace orbisk
