#pragma once

#include "connection/time/time_source.h"
#include "core/loading/data_item.h"

#include <mutex>

namespace orbisk::qel3 {

/// One server's clock. It asks once, and from then on adds the time that has passed on the device since it asked.
/// Selecting any server makes it invalid until it is loaded again.
class ServerTime : public DataItem<ITime>, public virtual ITime {
public:
    /// Local time for the local kind, UTC for the other two, and the epoch itself for a kind that does not exist.
    static DateTime UnixTimeStampToDateTime(int seconds, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Ignores the date's kind, and saturates.
    static int DateTimeToUnixTimeStamp(const DateTime& date) { return date.ToUnixSeconds32(); }

    bool IsServerTimeValid() const override;
    DateTime Value() const override;
    DateTime LastRequestTime() const override;

protected:
    void AfterConstruction() override;
    void DoLoad() override;
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
    void SetIsReady(bool ready) override;
    void OnDispose() override;

private:
    void DoOnServerSelected();
    void DropRequest();

    std::atomic<bool> m_isServerTimeValid = false;
    HttpRequestPtr m_request;

    mutable std::mutex m_mutex;
    DateTime m_serverTime;
    DateTime m_requestTime;
};

class OnceLoadingServerTime final : public ServerTime {};

} // namespace orbisk::qel3
