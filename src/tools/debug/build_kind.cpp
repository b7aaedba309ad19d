#include "tools/debug/build_kind.h"

#include "data/catalogue/apps/application_manifest.h"
#include "platform/runtime/runtime.h"

#include <optional>

namespace orbisk::BuildKind {
namespace {

struct Pretence {
    std::optional<bool> isDevelopment;
};

} // namespace

bool IsDevelopmentBuild()
{
    return Runtime::Get<Pretence>().isDevelopment.value_or(qel3::ApplicationManifest::IsDebugBuild());
}

void PretendDevelopmentBuild(bool isDevelopment)
{
    Runtime::Get<Pretence>().isDevelopment = isDevelopment;
}

} // namespace orbisk::BuildKind
