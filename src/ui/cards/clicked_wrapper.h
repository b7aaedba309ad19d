#pragma once

#include "platform/runtime/callback.h"
#include "scene/objects/ref.h"

#include <any>
#include <vector>

namespace orbisk {

struct ClickedArgs {
    std::any Tag;
};

using Clicked = Callback<QObject* /*sender*/, const ClickedArgs&>;

/// The click callbacks of one card, in order. One that is added twice runs twice, and `Run` walks a snapshot.
class ClickedWrapper {
public:
    explicit ClickedWrapper(QObject* sender) : m_sender(sender) {}
    virtual ~ClickedWrapper() = default;

    virtual void Add(const Clicked& callback) { m_callingQueue.push_back(callback); }
    /// The first occurrence.
    virtual void Remove(const Clicked& callback);
    virtual void Clear() { m_callingQueue.clear(); }
    virtual void Run(const ClickedArgs& args);

protected:
    virtual void CallSingleFunction(const Clicked& callback, const ClickedArgs& args) { callback(m_sender, args); }

private:
    std::vector<Clicked> m_callingQueue;
    Ref<QObject> m_sender;
};

/// Also logs a missing sender or callback.
class SafeClickedWrapper : public ClickedWrapper {
public:
    explicit SafeClickedWrapper(QObject* sender);

    void Add(const Clicked& callback) override;

protected:
    void CallSingleFunction(const Clicked& callback, const ClickedArgs& args) override;
};

} // namespace orbisk
