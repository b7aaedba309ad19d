#include "school_server/model/lookups.h"

#include "platform/text/number_text.h"
#include "platform/text/pattern.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "school_server/model/payloads.h"

namespace orbisk::school {
namespace {

using Test = std::function<bool(const Json&)>;

/// A query's text, read as each kind that it can be.
class Operand {
public:
    explicit Operand(const std::string& text) : m_text(TextValue(text))
    {
        if (const auto number = TryParseNumber<double>(text)) {
            m_scalar = *number;
        } else if (const auto flag = TryParseBool(text)) {
            m_scalar = *flag;
        }
    }

    std::partial_ordering Against(const Json& stored) const
    {
        return CompareValues(stored, stored.is_string() ? m_text : m_scalar);
    }

private:
    Json m_text;
    Json m_scalar;
};

template <bool (*holds)(std::partial_ordering)>
Test Ordered(const std::string& text)
{
    return [operand = Operand(text)](const Json& stored) { return holds(operand.Against(stored)); };
}

Test OneOf(const std::string& text)
{
    std::vector<Operand> operands;
    for (const std::string& piece : Split(text, ',')) {
        operands.emplace_back(piece);
    }
    return [operands](const Json& stored) {
        return std::ranges::any_of(operands, [&](const Operand& each) { return each.Against(stored) == 0; });
    };
}

bool StartsWith(std::string_view text, std::string_view part)
{
    return text.starts_with(part);
}

bool EndsWith(std::string_view text, std::string_view part)
{
    return text.ends_with(part);
}

template <bool (*holds)(std::string_view, std::string_view)>
Test Textual(const std::string& text)
{
    return [text](const Json& stored) { return holds(JsonToText(stored), text); };
}

template <bool (*holds)(std::string_view, std::string_view)>
Test IgnoringCase(const std::string& text)
{
    return [lower = ToLower(text)](const Json& stored) { return holds(ToLower(JsonToText(stored)), lower); };
}

/// Membership for a list, a part of the text otherwise.
Test Holding(const std::string& text)
{
    return [equal = Ordered<std::is_eq>(text), within = Textual<Contains>(text)](const Json& stored) {
        return stored.is_array() ? std::ranges::any_of(stored.get_array(), equal) : within(stored);
    };
}

template <CaseSensitivity sensitivity>
Test Matching(const std::string& text)
{
    return [pattern = Pattern(text, sensitivity)](const Json& stored) { return pattern.IsFoundIn(JsonToText(stored)); };
}

const std::map<std::string_view, Test (*)(const std::string&)> LOOKUPS = {
    {"exact", Ordered<std::is_eq>},
    {"in", OneOf},
    {"contains", Holding},
    {"icontains", IgnoringCase<Contains>},
    {"gt", Ordered<std::is_gt>},
    {"gte", Ordered<std::is_gteq>},
    {"lt", Ordered<std::is_lt>},
    {"lte", Ordered<std::is_lteq>},
    {"startswith", Textual<StartsWith>},
    {"istartswith", IgnoringCase<StartsWith>},
    {"endswith", Textual<EndsWith>},
    {"iendswith", IgnoringCase<EndsWith>},
    {"regex", Matching<CaseSensitivity::Sensitive>},
    {"iregex", Matching<CaseSensitivity::Insensitive>},
};

} // namespace

bool IsLookup(std::string_view name)
{
    return LOOKUPS.contains(name);
}

Test MakeLookup(std::string_view name, const std::string& text)
{
    return LOOKUPS.at(name)(text);
}

std::partial_ordering CompareValues(const Json& left, const Json& right)
{
    if (left.is_number() && right.is_number()) {
        return left.to_number<double>() <=> right.to_number<double>();
    }
    if (left.is_string() && right.is_string()) {
        return left.get_string().compare(right.get_string()) <=> 0;
    }
    if (left.is_bool() && right.is_bool()) {
        return left.get_bool() <=> right.get_bool();
    }
    return std::partial_ordering::unordered;
}

} // namespace orbisk::school
