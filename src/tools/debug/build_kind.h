#pragma once

namespace orbisk {

/// Whether this is a development build, for the tools that exist only there. It follows how the application was
/// compiled; a test may pretend otherwise within its own runtime. Main thread only.
namespace BuildKind {

bool IsDevelopmentBuild();
/// For tests: lasts until the runtime closes.
void PretendDevelopmentBuild(bool isDevelopment);

} // namespace BuildKind
} // namespace orbisk
