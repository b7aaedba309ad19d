#pragma once

#include "platform/runtime/event.h"
#include "platform/runtime/runtime.h"

#include <string>

namespace orbisk::qel3 {

/// Remembers which done tasks the pupil has seen, and announces the others.
class IDoneQuestObserver : public virtual Owner {
public:
    /// Whether the first table of this sign-in has been reported. Its tasks come as old, all later ones as new.
    virtual bool IsInited() const = 0;
    virtual void Init() = 0;
    /// Forgets all that was seen.
    virtual void DeInit() = 0;

    virtual void AddAsOld(const std::string& uuid) = 0;
    /// Comes for every done task at every reload of the table, seen or not.
    virtual void AddAsNew(const std::string& uuid) = 0;
};

/// How the profile's partial loaders tell the hub of changes. Without a hub, nobody listens. Main thread only.
class HubObserver {
public:
    static HubObserver& Instance() { return Runtime::Get<HubObserver>(); }

    /// The experience table was reloaded. Carries its total.
    Event<int> OnExperienceUpdated;

    /// It is dropped when it is destroyed.
    void SetDoneQuests(IDoneQuestObserver& observer)
    {
        m_doneQuests = {&observer, [&observer] { return &observer; }};
    }
    IDoneQuestObserver* DoneQuests() const { return m_doneQuests().value_or(nullptr); }

private:
    Delegate<IDoneQuestObserver*()> m_doneQuests;
};

} // namespace orbisk::qel3
