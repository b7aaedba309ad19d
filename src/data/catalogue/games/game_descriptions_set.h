#pragma once

#include "core/json/qel3_json_object.h"

namespace orbisk::qel3 {

/// The owner of a group of catalogue entries, and the platforms that they are offered on.
class GameDescriptionsSet : public QEL3JsonObject {
public:
    int SerializatorVersion() const override { return 0; }

    const std::string& Username() const { return Checked(m_username); }
    void SetUsername(std::string username) { Checked(m_username) = std::move(username); }
    const std::vector<std::string>& Platforms() const { return Checked(m_platforms); }
    bool ContainsCurrentPlatform() const;

private:
    void MapFields(const JsonFields& fields) override;

    std::string m_username;
    std::vector<std::string> m_platforms;
};

} // namespace orbisk::qel3
