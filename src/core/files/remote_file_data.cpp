/*
 * Downloads a file by its uuid and keeps the bytes within a budget shared by all references.
 * DoLoad sends the request, and DoOnDownloaded stores the bytes and enters their size in the
 * budget. Wherever the bytes are dropped or replaced, the object leaves the budget first.
 */
#include "core/files/remote_file_data.h"

#include "core/files/kept_bytes.h"
#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "core/service/constants.h"
#include "core/service/helper.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"

namespace orbisk::qel3 {

using KeptFiles = KeptBytes<RemoteFileData, RemoteFileData::KEPT_BYTES>;

RemoteFileData::~RemoteFileData()
{
    KeptFiles::Forget(*this);
}

void RemoteFileData::Release(bool keep)
{
    KeptFiles::Forget(*this);
    if (keep)
        return;
    m_value = Bytes();
    // During a reload the flag is left alone, since DoOnDownloaded sets it at the end.
    if (!IsDisposed() && IsReady() && !IsLoading())
        SetIsReady(false);
}

void RemoteFileData::MapFields(const JsonFields& fields)
{
    fields.Required(TYPE_KEY, m_type);
    fields.Required(UUID_KEY, m_uuid);
}

void RemoteFileData::DeserializeVersion(const Json& json, int version)
{
    CheckDisposed();
    if (version == 0)
        QEL3JsonObject::DeserializeVersion(json, version);
}

void RemoteFileData::SetType(RemoteFileType type)
{
    CheckDisposed();
    m_type = type;
}

void RemoteFileData::SetUUID(std::string uuid)
{
    CheckDisposed();
    m_uuid = std::move(uuid);
}

HttpRequestPtr RemoteFileData::Request() const
{
    const auto requests = Requests();
    return requests.empty() ? nullptr : requests.front();
}

void RemoteFileData::DoLoad()
{
    Uri uri;
    try {
        uri = Helper::Endpoint(Constants::ENDPOINT_FILES_GET_BY_UUID_TEMPLATE, m_uuid);
    } catch (const ArgumentError&) {
        // The uuid is somebody else's text: bad data, and no fault of the caller.
        LogWarning("Not a file uuid: " + m_uuid);
        // No request goes out, so DoOnDownloaded will not run and the outcome is set here.
        return SetIsReady(false);
    }
    Send(Make<HttpRequest>(uri), {this, &RemoteFileData::DoOnDownloaded});
}

void RemoteFileData::DoOnDownloaded(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    request->Dispose();
    if (IsSuccess(response)) {
        // The old bytes give up their share before the new size is entered; `keep` is true because
        // the assignment replaces them anyway.
        Release(true);
        m_value = response->Bytes();
        // An empty file costs nothing to keep, and cannot be a picture shown by the thousand.
        KeptFiles::Add(*this, m_value.size());
    }
    // After a failure the bytes of the last good download stay, but the file is not ready.
    SetIsReady(IsSuccess(response));
}

void RemoteFileData::OnDispose()
{
    DisposeLoading();
    Release(true);
    m_value = Bytes();
    QEL3JsonObject::OnDispose();
}

std::optional<Picture> RemoteFileExtensionsKiln::ConvertToTexture2D(const RemoteFileData& file)
{
    // The declared type decides, not the content: JPEG bytes declared as Png pass, a WebP file
    // declared as such does not.
    if (file.Type() != RemoteFileType::Png && file.Type() != RemoteFileType::Jpg) {
        Debugger::AutoLog(Format(Debugging::E_QEL_00015_UNSUPPORTED_REMOTE_FILE_TYPE__0_TYPE, file.Type()));
        return std::nullopt;
    }
    const auto size = ReadPictureSize(file.Value());
    return size ? std::optional(Picture{file.Value(), *size}) : std::nullopt;
}

} // namespace orbisk::qel3
