#include "core/files/remote_file_data.h"

#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "core/service/constants.h"
#include "core/service/helper.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"

#include <atomic>
#include <deque>

namespace orbisk::qel3 {

/// The downloaded files that hold bytes, oldest first, and how many bytes they hold together. Files are added on the
/// main thread; the last holder of one may let it go on another, so the counts are atomic.
class KeptFiles {
public:
    void Add(RemoteFileData& file)
    {
        file.m_keptTicket = ++m_lastTicket;
        file.m_keptBytes = file.m_value.size();
        m_size += file.m_keptBytes;
        m_files.push_back({SharedFrom(&file), file.m_keptTicket});
        ++m_counted;
        while (m_size > RemoteFileData::KEPT_BYTES && m_files.front().ticket != file.m_keptTicket) {
            const Entry oldest = m_files.front();
            m_files.pop_front();
            if (const auto held = IsCounted(oldest))
                held->Release(false);
        }
        // Entries of files that died or downloaded again are dropped once they outnumber the counted ones.
        if (m_files.size() > 2 * m_counted + 64)
            std::erase_if(m_files, [](const Entry& entry) { return !IsCounted(entry); });
    }

    void Remove(std::size_t bytes)
    {
        m_size -= bytes;
        --m_counted;
    }

private:
    struct Entry {
        std::weak_ptr<RemoteFileData> file;
        std::uint64_t ticket = 0;
    };

    static std::shared_ptr<RemoteFileData> IsCounted(const Entry& entry)
    {
        auto file = entry.file.lock();
        return file && file->m_keptBytes > 0 && file->m_keptTicket == entry.ticket ? file : nullptr;
    }

    std::deque<Entry> m_files;
    std::atomic<std::size_t> m_size = 0;
    std::atomic<std::size_t> m_counted = 0;
    std::uint64_t m_lastTicket = 0;
};

RemoteFileData::~RemoteFileData()
{
    if (m_keptBytes > 0) {
        if (const auto kept = Runtime::Find<KeptFiles>())
            kept->Remove(m_keptBytes);
    }
}

void RemoteFileData::Release(bool keep)
{
    if (m_keptBytes > 0) {
        // Disposal may come while the scope closes, after the budget has gone.
        if (const auto kept = Runtime::Find<KeptFiles>())
            kept->Remove(m_keptBytes);
        m_keptBytes = 0;
    }
    if (keep)
        return;
    m_value = Bytes();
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
        return SetIsReady(false);
    }
    Send(Make<HttpRequest>(uri), {this, &RemoteFileData::DoOnDownloaded});
}

void RemoteFileData::DoOnDownloaded(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    request->Dispose();
    if (IsSuccess(response)) {
        Release(true);
        m_value = response->Bytes();
        // An empty file costs nothing to keep, and cannot be a picture shown by the thousand.
        if (!m_value.empty() && SharedFrom(this))
            Runtime::Get<KeptFiles>().Add(*this);
    }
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
    if (file.Type() != RemoteFileType::Png && file.Type() != RemoteFileType::Jpg) {
        Debugger::AutoLog(Format(Debugging::E_QEL_00015_UNSUPPORTED_REMOTE_FILE_TYPE__0_TYPE, file.Type()));
        return std::nullopt;
    }
    const auto size = ReadPictureSize(file.Value());
    return size ? std::optional(Picture{file.Value(), *size}) : std::nullopt;
}

} // namespace orbisk::qel3
