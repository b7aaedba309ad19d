#pragma once

#include "platform/json/json.h"

#include <vector>

namespace orbisk::qel3 {

/// What one version of a JSON form changed against the version before it.
enum class SerializatorVersionMigrationType : int {
    Version = 0,
    SoftExtension = 1,
    HardExtension = 2,
    MixedExtension = 3,
    SoftReduction = 4,
    HardReduction = 5,
    MixedReduction = 6,
    Incompatible = 7,
};

/// One step for each version, from 0. In JSON: {"0": 0, "1": 7, ...}.
using MigrationTable = std::vector<SerializatorVersionMigrationType>;

/// The table in which no version up to `version` can be read by an older client.
MigrationTable IncompatibleMigrationTable(int version);

/// Throws unless every step up to `version` is there.
MigrationTable ReadMigrationTable(const Json& json, int version);
Json WriteMigrationTable(const MigrationTable& table);

/// Whether the reader of `ownVersion` may read data of `targetVersion`, whose table this must be.
bool AllowsReading(const MigrationTable& table, int ownVersion, int targetVersion);

/// Whether the reader of `ownVersion` may read `data`, of `version`: its own or an older one, or a newer one whose
/// table, under "mt", allows it. Throws, as `ReadMigrationTable` does, for a table that lacks a step.
bool IsReadable(const Json& data, int version, int ownVersion);

} // namespace orbisk::qel3
