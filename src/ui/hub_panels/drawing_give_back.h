#pragma once

namespace orbisk {

/// A second after the last call, the window's renderer lets go of what it kept of everything drawn before, and draws
/// what is on show anew; then the allocator gives back what is free. For when the hub has let go of pages or hidden
/// them all: by then their hiding has played out and the render thread has let go of their nodes. Main thread only.
void GiveBackDrawingSoon();

} // namespace orbisk
