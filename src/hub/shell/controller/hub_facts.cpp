/*
 * Answers pages' questions about the hub by asking it anew at each call, so no answer is cached
 * here and none can go stale.
 */
#include "hub/shell/flows/hub_facts.h"

#include "hub/shell/banner_manager.h"

// What pages read of the hub itself, answered by the hub.

namespace orbisk {

// Only a reference is kept, so the hub has to outlive this object.
HubFacts::HubFacts(const BannerManager& hub) : m_hub(hub) {}

// Null while there is no hub, so callers test it before asking anything.
const HubFacts* HubFacts::Current()
{
    const BannerManager* hub = BannerManager::Instance();
    return hub ? &hub->Facts() : nullptr;
}

bool HubFacts::IsTervan() const
{
    return m_hub.IsTervan();
}

const std::string& HubFacts::GetCommonHudVersion() const
{
    return m_hub.GetCommonHudVersion();
}

std::string HubFacts::GetLanguage() const
{
    return m_hub.GetLanguage();
}

bool HubFacts::IsCurrentServerReachable() const
{
    return m_hub.IsCurrentServerReachable();
}

bool HubFacts::IsSCHexist() const
{
    return m_hub.IsSCHexist();
}

bool HubFacts::IsDMDexist() const
{
    return m_hub.IsDMDexist();
}

std::shared_ptr<const SpriteAtlas> HubFacts::GetIconAtlas() const
{
    return m_hub.GetIconAtlas();
}

bool HubFacts::IsDialogOpen() const
{
    return m_hub.IsDialogOpen();
}

void HubFacts::DebugLogNow(std::string_view text) const
{
    m_hub.DebugLogNow(text);
}

} // namespace orbisk
