#pragma once

#include "core/files/picture.h"
#include "core/json/qel3_json_object.h"
#include "core/loading/load_cycle.h"
#include "platform/text/enum_names.h"

namespace orbisk::qel3 {

enum class RemoteFileType : int { ByteArray = 0, Png = 1, Jpg = 2, WebP = 3 };
ORBISK_ENUM_NAMES(RemoteFileType, ByteArray, Png, Jpg, WebP);

/// A payload's reference to a file on the server, which downloads the file when it is loaded. Create it with `Make`.
/// Callbacks given during a download are dropped: subscribe to the events if one may be running.
class RemoteFileData : public QEL3JsonObject, public Downloadable<RemoteFileData> {
public:
    static constexpr char TYPE_KEY[] = "type";
    static constexpr char UUID_KEY[] = "uuid";

    RemoteFileData() = default;
    RemoteFileData(RemoteFileType type, std::string uuid) : m_type(type), m_uuid(std::move(uuid)) {}

    int SerializatorVersion() const override { return 0; }
    void DeserializeVersion(const Json& json, int version) override;

    RemoteFileType Type() const { return Checked(m_type); }
    const std::string& UUID() const { return Checked(m_uuid); }
    /// The bytes of the last download that succeeded.
    const Bytes& Value() const { return Checked(m_value); }
    /// The download in flight, or null.
    HttpRequestPtr Request() const;

protected:
    void SetType(RemoteFileType type);
    void SetUUID(std::string uuid);

    void MapFields(const JsonFields& fields) override;
    void DoLoad() override;
    virtual void DoOnDownloaded(const HttpRequestPtr& request, const HttpResponsePtr& response);
    void OnDispose() override;

private:
    /// Lists load pictures by the dozen, which would drown the log.
    void LogStep(std::string_view) const override {}

    RemoteFileType m_type = RemoteFileType::ByteArray;
    std::string m_uuid;
    Bytes m_value;
};

namespace RemoteFileExtensionsKiln {

/// The downloaded picture, ready for a texture. Nothing if the bytes are no picture, and also, with a coded error,
/// if the file's type is neither `Png` nor `Jpg`.
std::optional<Picture> ConvertToTexture2D(const RemoteFileData& file);

} // namespace RemoteFileExtensionsKiln
} // namespace orbisk::qel3
