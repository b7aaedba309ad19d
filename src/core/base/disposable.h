#pragma once

#include <atomic>

namespace orbisk::qel3 {

/// An object that can be retired while others still point at it.
///
/// Disposal is a state, apart from destruction: a completion that arrives late finds the object disposed and stops.
/// The destructor does not dispose. Inherit it `virtual`, so that interfaces and their implementations share one flag.
class Disposable {
public:
    virtual ~Disposable() = default;

    /// Runs OnDispose and then marks the object. Further calls do nothing.
    virtual void Dispose();

    /// May be asked from any thread.
    bool IsDisposed() const { return m_state == State::Disposed; }

protected:
    Disposable() = default;
    Disposable(const Disposable& other) noexcept { *this = other; }
    Disposable& operator=(const Disposable& other) noexcept;

    /// Releases what the object holds; its accessors still work here. An override ends by calling its base's.
    virtual void OnDispose() {}

    /// Throws ObjectDisposedError once the object is disposed.
    void CheckDisposed() const
    {
        if (IsDisposed())
            ThrowDisposed();
    }

    /// Makes an accessor one line: `int Id() const { return Checked(m_id); }`, `Checked(m_id) = id;`
    template <class T>
    T& Checked(T& member) const
    {
        CheckDisposed();
        return member;
    }

    [[noreturn]] virtual void ThrowDisposed() const;

private:
    enum class State : char { Alive, Disposing, Disposed };

    std::atomic<State> m_state = State::Alive;
};

} // namespace orbisk::qel3
