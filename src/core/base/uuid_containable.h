#pragma once

#include <string>

namespace orbisk::qel3 {

/// Anything that the service knows by an identifier.
class IUUIDContainable {
public:
    virtual ~IUUIDContainable() = default;

    virtual std::string UUID() const = 0;
};

} // namespace orbisk::qel3
