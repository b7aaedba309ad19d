/*
 * Collects failures in the order they are added and prints them as newline-terminated lines,
 * giving an empty text for none.
 */
#include "serializers/tables/validation.h"

#include "platform/text/type_name.h"

namespace orbisk::qel3v {

std::string ValidateResult::FormatFailedResults() const
{
    std::string text;
    for (const Failure& failure : m_failures)
        text += FullTypeName(*failure.rowType) + " - " + failure.message + "\n";
    return text;
}

void ValidateResult::AddFailure(const std::type_info& rowType, std::string message, std::shared_ptr<const void> row)
{
    // Keeping the address is sound because type_info objects live until the program ends.
    m_failures.push_back({&rowType, std::move(message), std::move(row)});
}

} // namespace orbisk::qel3v
