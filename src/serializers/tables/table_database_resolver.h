#pragma once

#include "serializers/msgpack/msgpack_formatting.h"

namespace orbisk::qel3v {

/// The row arrays of the table database: lists of cities, container index rows and schools.
class TableDatabaseResolver final : public CachingResolver<MsgPackFamily, ResolverSlot::Table> {
public:
    static const TableDatabaseResolver& Instance();

private:
    const FormatterBase* Make(const TypeRequest& request) const override;
};

} // namespace orbisk::qel3v
