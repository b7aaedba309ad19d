#pragma once

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace orbisk::qel3v {

struct MetaIndex {
    std::vector<std::string> keyProperties;
    bool isPrimaryIndex = false;
    bool isUnique = false;
    /// "numeric" or "ordinal".
    std::string comparer;
};

struct MetaTable {
    const std::type_info* rowType = nullptr;
    const std::type_info* tableType = nullptr;
    std::string tableName;
    std::vector<std::string> properties;
    std::vector<MetaIndex> indexes;
};

/// The schema: table name to its description.
using MetaDatabase = std::map<std::string, MetaTable, std::less<>>;

} // namespace orbisk::qel3v
