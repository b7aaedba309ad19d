#pragma once

#include "core/json/qel3_json_object.h"
#include "core/loading/load_cycle.h"

namespace orbisk::qel3 {

/// A payload that is not complete until it has loaded what it refers to, such as the subtasks of a task.
///
/// Provide `DoLoad` and end it with `SetIsReady`, as a data item does. Unlike a data item it has no cache, drops
/// callbacks given while it loads, and keeps its listeners when disposed. Create it with `Make`.
template <class T>
class QEL3DownloadableJsonObject : public QEL3JsonObject, public Downloadable<T> {};

} // namespace orbisk::qel3
