#pragma once

#include "serializers/typed/qel3v.h"
#include "support/runtime_test.h"

#include "platform/crypto/bytes.h"

#include <string>

namespace orbisk::qel3v::test {

/// A runtime scope with the typed formatters registered.
class SerializersTest : public orbisk::test::RuntimeTest {
public:
    SerializersTest() { QEL3V(); }

    /// What Debian's Python prints when it runs `script` with the path of a file holding `input` as its argument.
    /// An independent reader of the bytes that we write.
    std::string Python(const std::string& script, ByteView input);
};

/// Bytes from hex digits; spaces are ignored.
Bytes Hex(std::string_view digits);

} // namespace orbisk::qel3v::test
