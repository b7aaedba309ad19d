// The smallest possible sibling application: it shows which session it was handed.
//
//     star_counter [--report FILE] --session <Base64 of a session record, or of the path of a .json file with one>
//
// With --report it also copies the record to FILE, for a test to look at.

#include "platform/json/json_convert.h"
#include "platform/storage/files.h"

using namespace orbisk;

namespace {

std::string Option(std::span<char*> arguments, std::string_view name)
{
    const auto found = std::ranges::find(arguments, name);
    return arguments.end() - found > 1 ? found[1] : "";
}

std::string ReadSession(const std::string& parameter)
{
    const std::string text = BytesToString(FromBase64(parameter));
    return text.ends_with(".json") ? ReadFile(text) : text;
}

void Greet(const Json& session)
{
    const Json* server = FindMember(session, "selected_server");
    const auto user = ReadOr<std::string>(session, "username", "");
    fmt::print("\n   *    .   *      Star Counter\n .    *       .    Hello, {}! There are 4 stars tonight.\n"
               "    .     *        Handed over by {} on {}\n\n",
               user.empty() ? "guest" : user, ReadOr<std::string>(session, "app", "nobody"),
               server ? Read<std::string>(*server, "host") : "no server");
}

} // namespace

int main(int count, char** values)
try {
    const std::span arguments(values, count);
    const std::string parameter = Option(arguments, "--session");
    const std::string session = parameter.empty() ? "{}" : ReadSession(parameter);
    Greet(ParseJson(session));
    if (const std::string report = Option(arguments, "--report"); !report.empty()) {
        WriteFileAtomically(report, session, FileAccess::OwnerOnly);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "star_counter: {}\n", error.what());
    return 1;
}
