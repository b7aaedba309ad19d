#pragma once

#include "core/log/log_args.h"

namespace orbisk::qel3 {

/// What the logger needs of the text tables. They provide it in the runtime scope.
class ILogTexts {
public:
    virtual ~ILogTexts() = default;

    /// The code of the user's language, as "uk".
    virtual std::string LanguageCode() const = 0;

    /// The text of one record of a packaged database. Throws when there is none in that language.
    virtual std::string GetLocalizedString(const std::string& databaseName, const std::string& key,
                                           const std::string& languageCode) = 0;
};

/// Puts a coded message into the user's language, by its technical part. Main thread only.
class AbstractLogsLocalization {
public:
    /// The one provided in the runtime scope, or else the default.
    static AbstractLogsLocalization& Instance();

    virtual ~AbstractLogsLocalization() = default;

    virtual std::string GetDatabaseName() const = 0;

    /// The translation, with the message's parameters filled in.
    std::string operator[](const LogArgs& log) const;
};

class DefaultLogsLocalization : public AbstractLogsLocalization {
public:
    std::string GetDatabaseName() const override { return "debugging"; }
};

} // namespace orbisk::qel3
