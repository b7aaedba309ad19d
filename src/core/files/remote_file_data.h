#pragma once

#include "core/files/kept_bytes.h"
#include "core/files/picture.h"
#include "core/json/qel3_json_object.h"
#include "core/loading/load_cycle.h"
#include "platform/text/enum_names.h"

namespace orbisk::qel3 {

enum class RemoteFileType : int { ByteArray = 0, Png = 1, Jpg = 2, WebP = 3 };
ORBISK_ENUM_NAMES(RemoteFileType, ByteArray, Png, Jpg, WebP);

/// A payload's reference to a file on the server, which downloads the file when it is loaded. Create it with `Make`.
/// Callbacks given during a download are dropped: subscribe to the events if one may be running.
///
/// The files of all references keep their bytes together up to `KEPT_BYTES`. Past that, the one downloaded first lets
/// go of its bytes and is no longer ready, so that whoever wants it next loads it again; a shop of thousands of goods
/// then holds the pictures of those shown lately, not of every one ever shown. Main thread only.
class RemoteFileData : public QEL3JsonObject, public Downloadable<RemoteFileData> {
public:
    static constexpr char TYPE_KEY[] = "type";
    static constexpr char UUID_KEY[] = "uuid";
    static constexpr std::size_t KEPT_BYTES = 4 * 1024 * 1024;

    RemoteFileData() = default;
    RemoteFileData(RemoteFileType type, std::string uuid) : m_type(type), m_uuid(std::move(uuid)) {}
    ~RemoteFileData() override;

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
    template <class, std::size_t>
    friend class KeptBytes;

    /// Lists load pictures by the dozen, which would drown the log.
    void LogStep(std::string_view) const override {}

    /// Takes the bytes out of the budget, and forgets them unless `keep`.
    void Release(bool keep);

    RemoteFileType m_type = RemoteFileType::ByteArray;
    std::string m_uuid;
    Bytes m_value;
    KeptShare m_kept;
};

namespace RemoteFileExtensionsKiln {

/// The downloaded picture, ready for a texture. Nothing if the bytes are no picture, and also, with a coded error,
/// if the file's type is neither `Png` nor `Jpg`.
std::optional<Picture> ConvertToTexture2D(const RemoteFileData& file);

} // namespace RemoteFileExtensionsKiln
} // namespace orbisk::qel3
