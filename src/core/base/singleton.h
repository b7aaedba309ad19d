#pragma once

#include "platform/runtime/runtime.h"

namespace orbisk::qel3 {

class SingletonBase : public virtual Owner {
protected:
    /// Runs once, before any other thread sees the instance. It may use `Instance()` and tie callbacks to `this`.
    virtual void OnConstruct() {}

    /// Runs once, when the runtime scope starts to close and every other service still works.
    virtual void OnDestruct() {}

    void AfterConstruction() override
    {
        Runtime::OnClosing().Add(this, &SingletonBase::OnDestruct);
        OnConstruct();
    }
};

/// Base of a service that exists once in the runtime scope, from its first use on any thread until the scope closes.
/// `T` is the derived class, and has a public default constructor.
template <class T>
class Singleton : public SingletonBase {
public:
    static T& Instance() { return Runtime::Get<T>(); }
};

} // namespace orbisk::qel3
