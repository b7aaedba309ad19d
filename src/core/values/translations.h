#pragma once

#include "core/base/indexator.h"
#include "core/base/singleton.h"
#include "core/containers/container_type.h"
#include "core/values/localized_string.h"
#include "core/values/statuses.h"

namespace orbisk::qel3 {

/// The fixed Ukrainian, English and Russian texts of the enumerations that screens show. English is the default.
class Translations : public Singleton<Translations> {
public:
    static constexpr char UK[] = "uk";
    static constexpr char EN[] = "en";
    static constexpr char RU[] = "ru";

    Indexator<std::string> SupportedLanguages() const;

    /// Throws KeyNotFoundError for a value without a text.
    LocalizedString operator[](ViewStatusType status) const;

    /// These answer "no translation" for a value without a text.
    LocalizedString operator[](DutyLevel level) const;
    LocalizedString operator[](TicketStatusType status) const;
    LocalizedString operator[](ContainerType type) const;
    LocalizedString operator[](DutyRequestStatusType status) const;
};

} // namespace orbisk::qel3
