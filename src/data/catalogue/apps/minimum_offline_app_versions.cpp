#include "data/catalogue/apps/minimum_offline_app_versions.h"

#include "platform/text/number_text.h"
#include "platform/text/strings.h"

namespace orbisk::qel3 {

namespace {

using Table = MinimumOfflineAppVersions::Table;

struct Row {
    const char* technicalName;
    const char* android;
    const char* windows;
};

constexpr Row ROWS[] = {
    {"star_counter", "1.0.0", "1.0.0"}, {"zentor", "1.0.0", "1.0.0"},       {"mg_hemlor", "1.0.0", "1.0.0"},
    {"book_atlas", "1.0.0", "1.0.0"},   {"book_numbers", "1.0.0", "1.0.0"},
};

Table Column(const char* Row::*version)
{
    Table table;
    for (const Row& row : ROWS)
        table.emplace(row.technicalName, row.*version);
    return table;
}

std::optional<std::string> Find(const Table& table, const std::string& technicalName)
{
    const auto found = table.find(technicalName);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

const Table& MinimumOfflineAppVersions::MinimumOfflineAndroidVersionCodes()
{
    static const Table table = Column(&Row::android);
    return table;
}

const Table& MinimumOfflineAppVersions::MinimumOfflineWindowsVersions()
{
    static const Table table = Column(&Row::windows);
    return table;
}

std::optional<std::string> MinimumOfflineAppVersions::GetMinOfflineAndroidVersion(const std::string& technicalName)
{
    return Find(MinimumOfflineAndroidVersionCodes(), technicalName);
}

std::optional<std::string>
MinimumOfflineAppVersions::GetMinOfflineWindowsVersionString(const std::string& technicalName)
{
    return Find(MinimumOfflineWindowsVersions(), technicalName);
}

std::optional<MinimumOfflineAppVersions::Version>
MinimumOfflineAppVersions::GetMinOfflineWindowsVersion(const std::string& technicalName)
{
    const auto text = GetMinOfflineWindowsVersionString(technicalName);
    if (!text)
        return std::nullopt;
    Version version;
    for (const std::string& number : Split(*text, '.'))
        version.push_back(ParseNumber<int>(number));
    return version;
}

} // namespace orbisk::qel3
