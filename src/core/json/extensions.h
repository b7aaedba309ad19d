#pragma once

// Each of these needs exactly its kind of JSON value, and throws InvalidCastError for any other.

#include "platform/errors.h"
#include "platform/json/json_convert.h"

namespace orbisk::qel3 {

inline std::string AsString(const Json& json)
{
    return As<std::string>(json);
}

inline bool AsBool(const Json& json)
{
    return As<bool>(json);
}

inline int AsInt(const Json& json)
{
    return As<int>(json);
}

/// Refuses an integer that fits 32 bits; `As<std::int64_t>` takes any.
inline std::int64_t AsLong(const Json& json)
{
    if (!IsLong(json))
        throw InvalidCastError("The JSON value is not a long integer");
    return As<std::int64_t>(json);
}

/// Takes integers too.
inline double AsDouble(const Json& json)
{
    return As<double>(json);
}

} // namespace orbisk::qel3
