#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace orbisk::qel3v {

/// What `MemoryDatabase::Validate` found: failed when it lists anything.
class ValidateResult {
public:
    struct Failure {
        const std::type_info* rowType;
        std::string message;
        std::shared_ptr<const void> row;
    };

    bool IsFailed() const { return !m_failures.empty(); }
    const std::vector<Failure>& FailedResults() const { return m_failures; }
    /// One line per failure: the row type's full name, " - ", the message.
    std::string FormatFailedResults() const;

    void AddFailure(const std::type_info& rowType, std::string message, std::shared_ptr<const void> row);

private:
    std::vector<Failure> m_failures;
};

} // namespace orbisk::qel3v
