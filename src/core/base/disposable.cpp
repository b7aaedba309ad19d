#include "core/base/disposable.h"

#include "core/log/debugging.h"
#include "platform/errors.h"

#include <string>

namespace orbisk::qel3 {

void Disposable::Dispose()
{
    // The middle state ends a disposal that comes back here through a handler or a parent link.
    if (State alive = State::Alive; !m_state.compare_exchange_strong(alive, State::Disposing))
        return;
    OnDispose();
    m_state = State::Disposed;
}

Disposable& Disposable::operator=(const Disposable& other) noexcept
{
    m_state.store(other.IsDisposed() ? State::Disposed : State::Alive, std::memory_order_relaxed);
    return *this;
}

void Disposable::ThrowDisposed() const
{
    throw ObjectDisposedError(std::string(Debugging::X_00001_OBJECT_ALREADY_DISPOSED));
}

} // namespace orbisk::qel3
