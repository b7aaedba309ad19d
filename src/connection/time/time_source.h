#pragma once

#include "core/loading/downloadable.h"
#include "platform/time/date_time.h"

namespace orbisk::qel3 {

/// The server's clock: the device's cannot be trusted with anything the server decides.
/// Unlike the rest of a downloadable, these three readings are safe on any thread.
class ITime : public virtual IDownloadable<ITime> {
public:
    virtual bool IsServerTimeValid() const = 0;
    /// The server's time now, in UTC.
    virtual DateTime Value() const = 0;
    /// The device's local time when the server was last asked.
    virtual DateTime LastRequestTime() const = 0;
};

} // namespace orbisk::qel3
