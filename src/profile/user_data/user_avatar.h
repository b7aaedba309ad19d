#pragma once

#include "core/containers/simple_containers.h"
#include "data/player/public_items.h"
#include "profile/user_data/user_container_item.h"

namespace orbisk::qel3 {

/// The user's picture. A load gets the container and then downloads the file that it names. If either cannot be had the
/// default picture stands in, and the load fails only if that cannot be had either.
class UserAvatar : public UserPublicDataAbstractItem<ITextureData, LinkToPngFileContainer>,
                   public virtual ITextureData {
public:
    static constexpr char TEXTURE_EXTENSION[] = ".png";

    explicit UserAvatar(std::string username);

    std::optional<Bytes> Image() const override;

    /// The entry is named after the held container, so these do nothing without one.
    bool LoadCache(const CachingToolsSet& toolSet) override;
    void StoreCache(const CachingToolsSet& toolSet) override;
    void ClearCache(const CachingToolsSet& toolSet) override;
    /// The picture belongs to the main thread and is small, so these two do their work inside the call.
    void LoadCacheAsync(const CachingToolsSet& toolSet, CacheLoadingFinished callback) override;
    void StoreCacheAsync(const CachingToolsSet& toolSet) override { StoreCache(toolSet); }

private:
    using PictureLink = std::shared_ptr<LinkToPngFileContainer>;

    bool HoldsOwnContainer() const override;
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
    void DoOnReloaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
    PictureLink ReadOrDefault(const HttpRequest& request, const HttpResponsePtr& response) const;
    std::optional<std::string> CacheKey() const;
};

} // namespace orbisk::qel3
