/*
 * Runs a Python script over given bytes and returns what it printed, and turns spaced hex digits
 * into bytes for the tests.
 */
#include "serializers_test.h"

#include <array>
#include <cstdio>
#include <fstream>

namespace orbisk::qel3v::test {

std::string SerializersTest::Python(const std::string& script, ByteView input)
{
    const auto scriptPath = TempPath() / "check.py";
    const auto inputPath = TempPath() / "input.bin";
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete before Python starts.
    std::ofstream(scriptPath) << script;
    std::ofstream(inputPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    // Error output joins the result, so a Python traceback shows up in the failed comparison.
    const std::string command = "/usr/bin/python3 '" + scriptPath.string() + "' '" + inputPath.string() + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "cannot start python3";
    std::array<char, 4096> buffer{};
    while (const std::size_t read = fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), read);
    pclose(pipe);
    return output;
}

Bytes Hex(std::string_view digits)
{
    std::string compact;
    for (char c : digits) {
        if (c != ' ')
            compact += c;
    }
    return FromHex(compact);
}

} // namespace orbisk::qel3v::test
