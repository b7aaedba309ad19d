#pragma once

#include "platform/http/http_fwd.h"
#include "platform/runtime/event.h"

#include <string>

namespace orbisk::qel3 {

/// Tells when one container changes on the server. Main thread only.
class IWatcher : public virtual Owner {
public:
    /// Carries the container's uuid. Raised for every change that is pushed, whatever `IsWatching()` says.
    Event<const std::string&> OnChanged;

    /// Whether the server watches the container for this user, as far as the client knows.
    virtual bool IsWatching() const = 0;

    /// These ask the server; `IsWatching()` follows a successful answer, and a failure changes nothing.
    virtual void StartWatching() = 0;
    virtual void StopWatching() = 0;
};

class IWatchable {
public:
    virtual ~IWatchable() = default;

    /// A watcher goes silent when destroyed: a listener that may outlast the container has to keep the pointer.
    virtual std::shared_ptr<IWatcher> GetWatcher() = 0;
};

class ContainerWatcher : public IWatcher {
public:
    /// Listens to the runtime's `IPushSource` from here on.
    ContainerWatcher(std::string uuid, bool isWatching);

    bool IsWatching() const override { return m_isWatching; }
    void StartWatching() override;
    void StopWatching() override;

protected:
    virtual void OnChangedHandler();

private:
    void Ask(const HttpRequestPtr& request, bool watching);
    void OnContainerUpdated(const std::string& uuid);

    const std::string m_uuid;
    bool m_isWatching;
};

} // namespace orbisk::qel3
