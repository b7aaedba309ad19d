#include "data/catalogue/apps/application_manifest.h"

#include "platform/collections/lists.h"

namespace orbisk::qel3 {

bool ApplicationManifest::IsDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

ApplicationManifest::Groups ApplicationManifest::DefaultBundleGroups()
{
    return {BundleGroup::A};
}

ApplicationManifest::Groups ApplicationManifest::AppUsedBundleGroups()
{
    return {BundleGroup::CBP, BundleGroup::CES, BundleGroup::A, BundleGroup::CBM};
}

ApplicationManifest::Groups ApplicationManifest::UsedBundleGroups(const std::optional<Groups>& declared)
{
    if (declared && declared->empty())
        return {};
    Groups used = DefaultBundleGroups();
    for (const BundleGroup group : declared.value_or(Groups()))
        AppendUnique(used, group);
    return used;
}

} // namespace orbisk::qel3
