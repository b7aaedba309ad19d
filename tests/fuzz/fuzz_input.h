#pragma once

#include "platform/log.h"
#include "platform/runtime/runtime.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace orbisk::fuzz {

/// The process-wide scope that the readers expect, opened once, with a log that keeps quiet: a fuzzer feeds millions
/// of bad inputs, and each may be logged as a warning.
inline void OpenScope()
{
    struct QuietLog final : LogSink {
        void Write(LogSeverity, std::string_view) override {}
    };
    static const auto scope = [] {
        auto runtime = std::make_unique<Runtime>();
        Runtime::Provide<LogSink>(std::make_shared<QuietLog>());
        return runtime;
    }();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Runs `read`; refusing the input by throwing is what a reader should do with it. Only a crash, a sanitizer report,
/// a leak or a hang counts as a finding.
template <class Read>
void Attempt(Read&& read)
{
    try {
        read();
    } catch (const std::exception&) {
    }
}

} // namespace orbisk::fuzz
