#include "connection/files/files_downloader.h"

#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/helper.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/json/json_convert.h"
#include "platform/log.h"

namespace orbisk::qel3 {
namespace {

/// The first uuid that a lookup's answer lists under `name`.
std::optional<std::string> FirstUuid(const HttpResponsePtr& response, const std::string& name)
{
    if (!IsSuccess(response))
        return std::nullopt;
    try {
        return As<std::string>(AsArray(Member(ParseJson(response->Text()), name)).at(0));
    } catch (const std::exception&) {
        LogWarning("The server has no file named " + name);
        return std::nullopt;
    }
}

} // namespace

void FilesDownloader::DownloadOrGetFromCache(const std::string& uuid, const UuidCallback& callback)
{
    m_waitingForFile[uuid].push_back(callback);
    if (const FileBytes cached = m_cache.Find(uuid))
        RunCallbacks(m_waitingForFile, uuid, cached);
    else
        DownLoad(uuid);
}

void FilesDownloader::DownloadOrGetFromCacheByName(const std::string& name, const UuidCallback& callback)
{
    if (const auto known = m_uuidsByName.find(name); known != m_uuidsByName.end())
        return DownloadOrGetFromCache(known->second, callback);

    m_waitingForName[name].push_back(callback);
    const auto request = Make<HttpRequest>(Uri(Constants::ENDPOINT_FILES_FIND_BYNAMES), HttpMethod::Post);
    request->AddField("names", name);
    request->OnFinished.Add(this, [this, name](const HttpRequestPtr&, const HttpResponsePtr& response) {
        DoOnFilenameDownloaded(name, response);
    });
    Auth::Instance().Send(request);
}

bool FilesDownloader::AddToRamCache(const std::string& uuid, Bytes bytes, bool forceRewrite)
{
    return AddToRamCache(uuid, std::make_shared<const Bytes>(std::move(bytes)), forceRewrite);
}

bool FilesDownloader::AddToRamCache(const std::string& uuid, FileBytes bytes, bool forceRewrite)
{
    return m_cache.Add(uuid, std::move(bytes), forceRewrite);
}

void FilesDownloader::DownLoad(const std::string& uuid)
{
    Uri address;
    try {
        address = Helper::Endpoint(Constants::ENDPOINT_FILES_GET_BY_UUID_TEMPLATE, uuid);
    } catch (const ArgumentError&) {
        return RunCallbacks(m_waitingForFile, uuid, nullptr);
    }
    const auto request = Make<HttpRequest>(address);
    request->OnFinished.Add(
        this, [this, uuid](const HttpRequestPtr&, const HttpResponsePtr& response) { DoOnDownloaded(uuid, response); });
    Auth::Instance().Send(request);
}

void FilesDownloader::DoOnDownloaded(const std::string& uuid, const HttpResponsePtr& response)
{
    const FileBytes bytes = IsSuccess(response) ? std::make_shared<const Bytes>(response->Bytes()) : nullptr;
    if (bytes)
        m_cache.Add(uuid, bytes, true);
    RunCallbacks(m_waitingForFile, uuid, bytes);
}

void FilesDownloader::DoOnFilenameDownloaded(const std::string& name, const HttpResponsePtr& response)
{
    const auto found = FirstUuid(response, name);
    if (!found)
        return RunCallbacks(m_waitingForName, name, nullptr);

    const std::string& uuid = m_uuidsByName.try_emplace(name, *found).first->second;
    auto waiting = m_waitingForName.extract(name);
    if (!waiting)
        return;
    // All join before the last one asks, so that one download serves them.
    const UuidCallback last = waiting.mapped().back();
    waiting.mapped().pop_back();
    std::ranges::move(waiting.mapped(), std::back_inserter(m_waitingForFile[uuid]));
    DownloadOrGetFromCache(uuid, last);
}

void FilesDownloader::RunCallbacks(Waiting& waiting, const std::string& key, const FileBytes& bytes)
{
    // Taken out first: a callback may ask for the same file again.
    if (const auto entry = waiting.extract(key)) {
        for (const UuidCallback& callback : entry.mapped())
            Guarded("Delivering a file", [&] { callback(entry.key(), bytes); });
    }
}

} // namespace orbisk::qel3
