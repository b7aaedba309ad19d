#pragma once

#include <stdexcept>

namespace orbisk {

/// Root of everything that this program throws.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A call that the object's state does not allow.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

class ObjectDisposedError : public InvalidOperationError {
public:
    using InvalidOperationError::InvalidOperationError;
};

class NotImplementedError : public Error {
public:
    using Error::Error;
};

class ArgumentError : public Error {
public:
    using Error::Error;
};

class OutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

/// Text or bytes that do not have the expected form.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A value of another kind than the one asked for.
class InvalidCastError : public Error {
public:
    using Error::Error;
};

class IoError : public Error {
public:
    using Error::Error;
};

} // namespace orbisk
