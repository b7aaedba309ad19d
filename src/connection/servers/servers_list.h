#pragma once

#include "connection/servers/server_info.h"
#include "core/base/indexator.h"
#include "core/json/qel3_json_object.h"

namespace orbisk::qel3 {

class ServersListPayload : public QEL3JsonObject {
public:
    static constexpr char CONTENT_KEY[] = "content";

    int SerializatorVersion() const override { return 0; }

    int Count() const { return static_cast<int>(Checked(m_servers).size()); }
    Indexator<ServerInfo> Servers() const { return Checked(m_servers); }
    /// Throws OutOfRangeError.
    ServerInfo& operator[](int index);

protected:
    void MapFields(const JsonFields& fields) override { fields.Required(CONTENT_KEY, m_servers); }

private:
    std::vector<ServerInfo> m_servers;
};

struct ServersListChangedArgs {
    Indexator<ServerInfo> From;
    Indexator<ServerInfo> To;
    Indexator<ServerInfo> Added;
    Indexator<ServerInfo> Removed;

    /// The change that leads from this one's list to `servers`.
    ServersListChangedArgs Next(const std::vector<ServerInfo>& servers) const;
};

} // namespace orbisk::qel3
