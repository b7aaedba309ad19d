#pragma once

#include "data/economy/tasks/task_payload.h"

namespace orbisk::qel3 {

/// A task template of the service. Templates belong to no user, so their cache is never emptied; each starts to load
/// its subtasks and rewards when it enters. Main thread only.
class TaskContainer : public JsonContainer<TaskPayload> {
public:
    using Ptr = std::shared_ptr<TaskContainer>;

    /// The cached template; or else null, and one of the callbacks follows. A failure may come inside this call.
    static Ptr GetFromCacheOnDownload(const std::string& uuid, const Callback<const Ptr&>& onSuccess,
                                      const Callback<>& onFailed);
    /// Null unless it is cached.
    static Ptr GetFromCache(const std::string& uuid);

    /// The cached template of the envelope's uuid: the first one to arrive stays.
    static Ptr DeserializeAndAddToCache(const Json& envelope);
    template <std::convertible_to<std::string_view> Text>
    static Ptr DeserializeAndAddToCache(const Text& text)
    {
        return DeserializeAndAddToCache(ParseJson(text));
    }
};

} // namespace orbisk::qel3
