/*
 * Turns a file into a JSON object, and a failure to read, parse or fit that shape into a log entry
 * and an empty object.
 */
#include "platform/storage/json_file.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "platform/text/format.h"

namespace orbisk {

JsonObject LoadJsonObjectOrKeepAside(const std::filesystem::path& file)
{
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored))
        return {};
    try {
        return AsObject(ParseJson(ReadFile(file)));
    } catch (const Error& error) {
        // What is no regular file, such as a folder, stays in place.
        const auto aside = std::filesystem::is_regular_file(file, ignored) ? KeepAside(file) : std::nullopt;
        LogError(Format("{0} is damaged, so the defaults are used ({1}).{2}", file, error,
                        aside ? Format(" It was kept as {0}", aside) : ""));
        return {};
    }
}

} // namespace orbisk
