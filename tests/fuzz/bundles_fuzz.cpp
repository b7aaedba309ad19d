// A downloaded bundle file: only well-formed archives of data entries with contained paths may be read.

#include "assets/bundles/bundle_archive.h"
#include "fuzz_input.h"
#include "platform/errors.h"

#include <cstdlib>

using namespace orbisk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::OpenScope();
    fuzz::Attempt([&] {
        const BundleArchive archive = BundleArchive::Read(fuzz::Text(data, size));
        for (const auto& [path, content] : archive.entries) {
            // A path that could leave the bundle's folder must never be accepted.
            if (!IsContainedPath(path) || !IsDataEntry(path))
                std::abort();
        }
        if (BundleArchive::Read(archive.Write()).entries != archive.entries)
            std::abort();
    });
    return 0;
}
