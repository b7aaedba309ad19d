// A bundles manifest from the content server or the device's kept copy.

#include "assets/external/bundles_manifest.h"
#include "fuzz_input.h"

using namespace orbisk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::OpenScope();
    const std::string_view text = fuzz::Text(data, size);
    fuzz::Attempt([&] { BundlesManifest::Deserialize(text); });
    fuzz::Attempt([&] { BundlesManifest::Deserialize(text, std::vector<std::string>{"a_icons_sd"}); });
    return 0;
}
