#pragma once

#include "platform/json/json_convert.h"

namespace orbisk::qel3 {

/// The free texts by key that many records carry under "userdata".
class IUserData {
public:
    virtual ~IUserData() = default;

    /// Throws KeyNotFoundError.
    virtual const std::string& operator[](const std::string& key) const = 0;
    virtual void Set(const std::string& key, std::string value) = 0;
    virtual bool ContainsKey(const std::string& key) const = 0;

    /// A JSON object of the entries, in the order in which they were added.
    virtual Json RawCopy() const = 0;
    /// Replaces the entries. Null and an empty array count as an empty object, and a null member as an empty text.
    virtual void SetRawCopy(const Json& json) = 0;
};

/// Can be held by value, and be a row of a field table.
///
/// The entries are a list in their order, searched from the front: a record has a handful, records are kept by the
/// thousand, and a map would cost each of them an index beside the list.
class UserData final : public IUserData {
public:
    static constexpr char EMPTY_JSON[] = "{}";

    const std::string& operator[](const std::string& key) const override;
    void Set(const std::string& key, std::string value) override;
    bool ContainsKey(const std::string& key) const override { return Find(key) != m_content.end(); }

    Json RawCopy() const override;
    void SetRawCopy(const Json& json) override;

private:
    using Entry = std::pair<std::string, std::string>;

    std::vector<Entry>::const_iterator Find(std::string_view key) const;

    std::vector<Entry> m_content;
};

} // namespace orbisk::qel3

template <>
struct orbisk::JsonConverter<orbisk::qel3::UserData> {
    static qel3::UserData FromJson(const Json& json);
    static Json ToJson(const qel3::UserData& data) { return data.RawCopy(); }
};
