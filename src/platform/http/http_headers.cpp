#include "platform/http/http_headers.h"

#include "platform/errors.h"

#include <strings.h>

namespace orbisk {
namespace {

using namespace std::string_view_literals;

bool IsSameName(std::string_view left, std::string_view right)
{
    return left.size() == right.size() && strncasecmp(left.data(), right.data(), left.size()) == 0;
}

} // namespace

void HttpHeaders::Add(std::string name, std::string value)
{
    if (name.empty() || name.find_first_of(":\r\n\0"sv) != std::string::npos)
        throw ArgumentError("Invalid HTTP header name");
    if (value.find_first_of("\r\n\0"sv) != std::string::npos)
        throw ArgumentError("Invalid value for the HTTP header " + name);
    m_lines.emplace_back(std::move(name), std::move(value));
}

void HttpHeaders::Set(std::string name, std::string value)
{
    Remove(name);
    Add(std::move(name), std::move(value));
}

void HttpHeaders::Remove(std::string_view name)
{
    std::erase_if(m_lines, [&](const Line& line) { return IsSameName(line.first, name); });
}

std::optional<std::string> HttpHeaders::First(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_lines, [&](const Line& line) { return IsSameName(line.first, name); });
    return found == m_lines.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> HttpHeaders::Values(std::string_view name) const
{
    std::vector<std::string> values;
    for (const Line& line : m_lines) {
        if (IsSameName(line.first, name))
            values.push_back(line.second);
    }
    return values;
}

std::vector<std::string> HttpHeaders::Names() const
{
    std::vector<std::string> names;
    for (const Line& line : m_lines) {
        if (std::ranges::none_of(names, std::bind_front(IsSameName, line.first)))
            names.push_back(line.first);
    }
    return names;
}

std::string HttpHeaders::Dump() const
{
    std::string text;
    for (const auto& [name, value] : m_lines)
        text += fmt::format("{}: {}\n", name, IsSameName(name, "Authorization") ? "********" : value);
    return text;
}

} // namespace orbisk
