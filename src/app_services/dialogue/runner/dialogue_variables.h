#pragma once

#include <map>
#include <optional>
#include <string>

namespace orbisk {

/// The variables of the running dialogues, by name. A variable that was never written has no value.
class DialogueVariables {
public:
    std::optional<std::string> GetText(const std::string& name) const;
    /// 0 for no value or a text that is not a whole number.
    int GetInt(const std::string& name) const;
    void SetInt(const std::string& name, int value) { m_values[name] = std::to_string(value); }
    void SetText(const std::string& name, std::string value) { m_values[name] = std::move(value); }
    void Clear() { m_values.clear(); }

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

/// Whether `condition` holds: comparisons of variables with numbers or quoted texts (== != < <= > >=), joined by
/// `and`, `or`, `not` and brackets. An empty condition holds. It has no effect on the variables, so it may be asked
/// every frame. Throws `std::invalid_argument` for a condition that it cannot read.
bool EvaluateCondition(std::string_view condition, const DialogueVariables& variables);

/// Runs assignments such as `Clicks = 0; Clicks += 1; Found -= 2`, separated by semicolons.
void RunAssignments(std::string_view assignments, DialogueVariables& variables);

} // namespace orbisk
