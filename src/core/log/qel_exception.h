#pragma once

#include "platform/errors.h"

#include <exception>
#include <string>

namespace orbisk::qel3 {

/// What an exception-level log message becomes on the main thread.
class QELException : public Error {
public:
    explicit QELException(const std::string& message, std::exception_ptr inner = nullptr)
        : Error(message), m_inner(std::move(inner))
    {}

    /// The exception that was logged, if there was one.
    const std::exception_ptr& InnerException() const { return m_inner; }

private:
    std::exception_ptr m_inner;
};

} // namespace orbisk::qel3
