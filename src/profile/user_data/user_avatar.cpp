#include "profile/user_data/user_avatar.h"

#include "core/service/constants.h"
#include "platform/http/http_request.h"
#include "platform/log.h"
#include "platform/text/format.h"

namespace orbisk::qel3 {
namespace {

std::shared_ptr<LinkToPngFileContainer> DefaultPicture(std::string address)
{
    auto container = Make<LinkToPngFileContainer>();
    container->SetURL(std::move(address));
    container->SetPayload(Constants::USER_PUBLIC_DATA_AVATAR_NOTF_FILE_UUID);
    return container;
}

std::string Describe(const HttpResponse& response)
{
    return Format("server code: {0}, {1}", response.StatusCode(), response.Text());
}

} // namespace

UserAvatar::UserAvatar(std::string username)
    : TypedUserItem(std::move(username), Constants::USER_PUBLIC_DATA_AVATAR_KEY, IfMissing::Fail)
{}

std::optional<Bytes> UserAvatar::Image() const
{
    return Container() ? Container()->Image() : std::nullopt;
}

bool UserAvatar::HoldsOwnContainer() const
{
    return TypedUserItem::HoldsOwnContainer() &&
           Held()->UUID() != Constants::USER_PUBLIC_DATA_AVATAR_NOTF_CONTAINER_UUID;
}

void UserAvatar::DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    const auto endAs = [this, load = LoadGeneration()](bool success) {
        return Callback<>(this, [this, load, success] {
            // A disposed avatar keeps no picture and raises nothing.
            if (IsDisposed()) {
                if (success)
                    LogWarning("Avatar Render disposed during loading");
                return;
            }
            if (load == LoadGeneration())
                SetIsReady(success);
        });
    };
    const PictureLink container = ReadOrDefault(*request, response);
    SetContainer(container);
    container->OnRender.Add(this, endAs(true));
    container->OnRenderingFailed.Add(this, endAs(false));
    container->RenderAvatar();
}

void UserAvatar::DoOnReloaded(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    DoOnLoaded(request, response);
}

UserAvatar::PictureLink UserAvatar::ReadOrDefault(const HttpRequest& request, const HttpResponsePtr& response) const
{
    if (!IsSuccess(response)) {
        if constexpr (Constants::QEL_DEBUG_CONSOLE)
            LogWarning("Avatar CONTAINER load error - set to default. " +
                       (response ? Describe(*response) : "Request " + ToText(request.State())));
        return DefaultPicture({});
    }
    try {
        if (const auto own = std::static_pointer_cast<LinkToPngFileContainer>(ReadAnswer(*response))) {
            own->RenderURL(); // Throws for a payload that names no file.
            return own;
        }
    } catch (const std::exception&) {
        // Counts as a missing container.
    }
    LogWarning("Avatar CONTAINER deserialize error - set to default. " + Describe(*response));
    return DefaultPicture(Constants::USER_PUBLIC_DATA_AVATAR_NOTF_CONTAINER_UUID);
}

std::optional<std::string> UserAvatar::CacheKey() const
{
    const std::string uuid = Held() ? Held()->UUID() : std::string();
    if (uuid.empty() || uuid.find_first_of("/\\") != std::string::npos)
        return std::nullopt;
    return uuid + TEXTURE_EXTENSION;
}

bool UserAvatar::LoadCache(const CachingToolsSet& toolSet)
{
    const auto key = CacheKey();
    const bool isCached = key && toolSet.checker(*key);
    if (isCached)
        Container()->SetImage(toolSet.readerBin(*key));
    SetIsCacheLoaded(isCached);
    return isCached;
}

void UserAvatar::StoreCache(const CachingToolsSet& toolSet)
{
    if (const auto key = CacheKey(); key && Container()->Image())
        toolSet.writerBin(*key, *Container()->Image());
}

void UserAvatar::ClearCache(const CachingToolsSet& toolSet)
{
    if (const auto key = CacheKey(); key && toolSet.checker(*key))
        toolSet.cleaner(*key);
}

void UserAvatar::LoadCacheAsync(const CachingToolsSet& toolSet, CacheLoadingFinished callback)
{
    LoadCacheAsyncImplementation(toolSet, callback);
}

} // namespace orbisk::qel3
