/*
 * Reads and changes dialogue variables, which are stored as text and taken as numbers when the
 * whole text is one. A condition is parsed and judged in a single pass, from `or` down to the
 * operands, with no tree built: the methods move the shared position m_at forward and return the
 * truth of what they read. Assignments are split into statements and run in order, so a later one
 * sees what an earlier one wrote.
 */
#include "app_services/dialogue/runner/dialogue_variables.h"

#include "platform/text/strings.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <variant>

namespace orbisk {
namespace {

// The whole text has to be a number that fits an int: "-2" gives -2, while "", " 5", "+5", "12a"
// and an overflowing number give none.
std::optional<int> ToInt(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// A recursive descent over: or := and ("or" and)*; and := unary ("and" unary)*; unary := "not" unary | "(" or ")" |
/// comparison.
class ConditionReader {
public:
    // Keeps a view of the text and a reference to the variables, so both must outlive the reader.
    // The position is not reset, so a reader serves one Read.
    ConditionReader(std::string_view text, const DialogueVariables& variables) : m_text(text), m_variables(variables) {}

    bool Read()
    {
        const bool result = Or();
        SkipBlanks();
        // In `Clicks == 1 2` the comparison ends before the 2, so the condition is refused rather
        // than half read.
        if (m_at != m_text.size())
            Fail("unexpected text");
        return result;
    }

private:
    using Value = std::variant<std::monostate, int, std::string>;

    bool Or()
    {
        bool result = And();
        // And() stands first so that it runs even when the result is already true; the other way
        // round, || would skip it and leave its text unread. The `and` loop below does the same
        // for a false result.
        while (TakeWord("or"))
            result = And() || result;
        return result;
    }

    bool And()
    {
        bool result = Unary();
        while (TakeWord("and"))
            result = Unary() && result;
        return result;
    }

    bool Unary()
    {
        if (TakeWord("not"))
            return !Unary();
        if (Take("(")) {
            const bool result = Or();
            if (!Take(")"))
                Fail("a bracket is not closed");
            return result;
        }
        return Comparison();
    }

    bool Comparison()
    {
        const Value left = Operand();
        // The two-character signs come first because Take accepts a prefix: with "<" first,
        // `Clicks <= 3` would leave `= 3`, where Operand finds no value.
        for (const std::string_view op : {"==", "!=", "<=", ">=", "<", ">"}) {
            if (Take(op))
                return Compare(left, op, Operand());
        }
        Fail("a comparison is missing");
    }

    static bool Compare(const Value& left, std::string_view op, const Value& right)
    {
        // Values of different kinds, and unset variables, have no ordering: then != holds and the
        // other comparisons fail, even == between two unset variables.
        const auto ordering = [&]() -> std::optional<std::partial_ordering> {
            if (std::holds_alternative<int>(left) && std::holds_alternative<int>(right))
                return std::get<int>(left) <=> std::get<int>(right);
            if (std::holds_alternative<std::string>(left) && std::holds_alternative<std::string>(right))
                return std::get<std::string>(left) <=> std::get<std::string>(right);
            return std::nullopt;
        }();
        if (op == "==")
            return ordering && *ordering == 0;
        if (op == "!=")
            return !ordering || *ordering != 0;
        if (!ordering)
            return false;
        return op == "<" ? *ordering < 0 : op == "<=" ? *ordering <= 0 : op == ">" ? *ordering > 0 : *ordering >= 0;
    }

    Value Operand()
    {
        SkipBlanks();
        // A quoted text stays a text, whereas a stored "5" becomes a number below: with Clicks at
        // 5, `Clicks == 5` holds and `Clicks == "5"` does not.
        if (Take("\"")) {
            const std::size_t end = m_text.find('"', m_at);
            if (end == std::string_view::npos)
                Fail("a text is not closed");
            std::string text(m_text.substr(m_at, end - m_at));
            m_at = end + 1;
            return text;
        }
        const std::size_t start = m_at;
        while (m_at < m_text.size() && (std::isalnum(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '_' ||
                                        m_text[m_at] == '.' || (m_at == start && m_text[m_at] == '-')))
            ++m_at;
        const std::string_view word = m_text.substr(start, m_at - start);
        if (word.empty())
            Fail("a value is missing");
        if (const std::optional<int> number = ToInt(word))
            return *number;
        const std::optional<std::string> value = m_variables.GetText(std::string(word));
        if (!value)
            return std::monostate();
        if (const std::optional<int> number = ToInt(*value))
            return *number;
        return *value;
    }

    void SkipBlanks()
    {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }

    bool Take(std::string_view token)
    {
        SkipBlanks();
        if (m_text.substr(m_at).starts_with(token)) {
            m_at += token.size();
            return true;
        }
        return false;
    }

    bool TakeWord(std::string_view word)
    {
        SkipBlanks();
        const std::size_t end = m_at + word.size();
        // The word must not run on into a letter or digit, else a name such as `order` would be
        // read as `or`.
        if (m_text.substr(m_at).starts_with(word) &&
            (end == m_text.size() || !std::isalnum(static_cast<unsigned char>(m_text[end])))) {
            m_at = end;
            return true;
        }
        return false;
    }

    [[noreturn]] void Fail(std::string_view problem) const
    {
        throw std::invalid_argument(fmt::format("Condition '{}': {} at {}", m_text, problem, m_at));
    }

    std::string_view m_text;
    const DialogueVariables& m_variables;
    std::size_t m_at = 0;
};

} // namespace

std::optional<std::string> DialogueVariables::GetText(const std::string& name) const
{
    const auto found = m_values.find(name);
    return found != m_values.end() ? std::optional(found->second) : std::nullopt;
}

int DialogueVariables::GetInt(const std::string& name) const
{
    const std::optional<std::string> text = GetText(name);
    return text ? ToInt(*text).value_or(0) : 0;
}

bool EvaluateCondition(std::string_view condition, const DialogueVariables& variables)
{
    if (IsBlank(condition))
        return true;
    return ConditionReader(condition, variables).Read();
}

void RunAssignments(std::string_view assignments, DialogueVariables& variables)
{
    for (const std::string& statement : Split(assignments, ';', SplitOptions::RemoveEmpty)) {
        if (IsBlank(statement))
            continue;
        // The signs += and -= are tried first because both contain "=". `Clicks += 1` splits at 7
        // into "Clicks" and "1"; a statement with none of the three is passed over.
        for (const std::string_view op : {"+=", "-=", "="}) {
            const std::size_t at = statement.find(op);
            if (at == std::string::npos)
                continue;
            const std::string name = Trim(std::string_view(statement).substr(0, at));
            const std::string text = Trim(std::string_view(statement).substr(at + op.size()));
            const std::optional<int> number = ToInt(text);
            if (op == "=") {
                if (number)
                    variables.SetInt(name, *number);
                else
                    variables.SetText(name, Trim(text, "\""));
            } else {
                if (!number)
                    throw std::invalid_argument(fmt::format("Assignment '{}' needs a number", statement));
                // An unset variable counts as 0, so `Found -= 2` on a fresh one stores -2.
                variables.SetInt(name, variables.GetInt(name) + (op == "+=" ? *number : -*number));
            }
            break;
        }
    }
}

} // namespace orbisk
