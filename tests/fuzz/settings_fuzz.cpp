// A settings file and the command line around it. Up to the first zero byte the input is the file; after it, one
// argument to a line.

#include "fuzz_input.h"
#include "platform/storage/settings.h"
#include "platform/storage/temporary_folder.h"
#include "platform/text/strings.h"

#include <fstream>

using namespace orbisk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::OpenScope();
    static const TemporaryFolder folder;
    const std::string_view input = fuzz::Text(data, size);
    const std::size_t end = std::min(input.find('\0'), input.size());
    const std::string_view content = input.substr(0, end);
    const auto file = folder.Path() / "settings.json";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        std::filesystem::remove(entry.path());
    std::ofstream(file, std::ios::binary).write(content.data(), std::streamsize(content.size()));

    std::vector<std::string> arguments{"--settings", file.string()};
    std::vector<std::string> keys{"server.host", "server.port", "paths.root", "a.b"};
    if (end < input.size())
        for (std::string& argument : Split(input.substr(end + 1), '\n'))
            // The harness names the one file; any other would be read from wherever the input points.
            if (argument != "--settings")
                arguments.push_back(std::move(argument));
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "--set")
            keys.push_back(arguments[i + 1].substr(0, arguments[i + 1].find('=')));

    Settings& settings = Settings::Instance();
    fuzz::Attempt([&] { settings.Load(arguments, file); });
    for (const std::string& key : keys) {
        settings.Find<int>(key);
        settings.Find<double>(key);
        settings.Find<bool>(key);
        settings.Find<std::string>(key);
        settings.Find<std::vector<std::string>>(key);
        fuzz::Attempt([&] { settings.FindPath(key); });
    }
    if (!std::filesystem::exists(file))
        __builtin_trap();
    return 0;
}
