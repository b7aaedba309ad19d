/*
 * Tells whether data of one version of a JSON form may be read by a reader of another. IsReadable
 * settles an equal or older version at once; for a newer one it takes the steps under "mt" and has
 * AllowsReading judge them.
 */
#include "core/json/migration_table.h"

#include "platform/json/json_convert.h"

namespace orbisk::qel3 {

using Step = SerializatorVersionMigrationType;

MigrationTable IncompatibleMigrationTable(int version)
{
    MigrationTable table(static_cast<std::size_t>(version) + 1, Step::Incompatible);
    table.front() = Step::Version;
    return table;
}

MigrationTable ReadMigrationTable(const Json& json, int version)
{
    // The version is outside input, so the table grows only by the steps that are really there.
    MigrationTable table;
    while (std::ssize(table) <= version)
        table.push_back(Read<Step>(json, std::to_string(table.size())));
    return table;
}

Json WriteMigrationTable(const MigrationTable& table)
{
    JsonObject json;
    for (const Step step : table)
        json.emplace(std::to_string(json.size()), static_cast<int>(step));
    return json;
}

bool AllowsReading(const MigrationTable& table, int ownVersion, int targetVersion)
{
    // A size of target + 1 also keeps the start of the range below inside the table.
    if (std::ssize(table) - 1 != targetVersion)
        return false;
    if (targetVersion <= ownVersion)
        return true;

    const bool isOneAhead = targetVersion - ownVersion == 1;
    // With own version 3 and target 5, steps 4 and 5 are examined, and a hard one refuses the
    // data. With target 4, a hard step 4 passes.
    return std::all_of(table.begin() + ownVersion + 1, table.end(), [&](Step step) {
        const bool isHard = step == Step::HardExtension || step == Step::HardReduction || step == Step::MixedReduction;
        return step != Step::Incompatible && (!isHard || isOneAhead);
    });
}

bool IsReadable(const Json& data, int version, int ownVersion)
{
    if (version <= ownVersion)
        return true;
    const Json* table = FindMember(data, "mt");
    return table && AllowsReading(ReadMigrationTable(*table, version), ownVersion, version);
}

} // namespace orbisk::qel3
