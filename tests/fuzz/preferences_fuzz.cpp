// The preferences file, which a crash, a disk fault or another copy of the application may have left in any state:
// read at the start, and read again at each save, which writes its own changes over it.

#include "fuzz_input.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temporary_folder.h"

#include <fstream>

using namespace orbisk;

namespace {

void Put(const std::filesystem::path& file, std::string_view content)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(content.data(), std::streamsize(content.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::OpenScope();
    static const TemporaryFolder folder;
    const std::string_view content = fuzz::Text(data, size);
    const auto file = folder.Path() / "preferences.json";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        std::filesystem::remove(entry.path());

    Put(file, content);
    Preferences preferences(file);
    std::string someKey = "level";
    if (const auto parsed = TryParseJson(content); parsed && parsed->is_object() && !parsed->get_object().empty())
        someKey = parsed->get_object().begin()->key();
    preferences.GetString(someKey);
    preferences.GetInt(someKey);
    preferences.GetFloat(someKey);

    // Another copy writes the same content meanwhile; this copy's changes go over it.
    Put(file, content);
    preferences.SetString("progress", "mine", [](const Json&, const Json& mine) { return mine; });
    preferences.DeleteKey(someKey);
    if (!preferences.Save())
        return 0;
    const Preferences reread(file);
    if (reread.GetString("progress") != "mine" || (someKey != "progress" && reread.HasKey(someKey)))
        __builtin_trap();
    return 0;
}
