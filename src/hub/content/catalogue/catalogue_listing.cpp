#include "hub/content/catalogue/catalogue_listing.h"

#include "core/filters/condition_item_info.h"
#include "data/catalogue/games/games.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"

#include <algorithm>

namespace orbisk {

using qel3::ComparisonType;
using qel3::FilterFlagType;

void CatalogueListing::Rebuild(GameTypes gameType)
{
    RebuildQuietly(gameType);
    OnListed.Raise();
}

void CatalogueListing::RebuildQuietly(GameTypes gameType)
{
    const auto general = qel3::PlayerProfile::Instance().GeneralData();
    const auto games = general ? general->GamesData() : nullptr;
    const auto containers = games ? games->Containers() : std::vector<qel3::IGames::GamePtr>{};
    // A large school's catalogue has thousands of entries, and every page that lists them rebuilds; mostly nothing
    // has changed since, also when the pages list the other type in between.
    const bool isSameCatalogue = m_filter && IsBuiltFrom(containers);
    if (isSameCatalogue && gameType != m_builtType)
        SwitchType(gameType);
    if (isSameCatalogue && m_filter) {
        m_filter->Condition().Clear();
        // Without conditions every entry passes: a filter that let them all through already has nothing to walk.
        if (m_filter->FilteredCount() != m_filter->TotalCount())
            m_filter->Filter();
        m_listed = m_previews;
        return;
    }
    if (!isSameCatalogue) {
        m_otherTypes.clear();
        m_builtFrom.clear();
        m_builtFrom.reserve(containers.size());
        for (const auto& container : containers)
            m_builtFrom.push_back(container->Payload());
    }
    m_filter = std::make_unique<qel3::DefaultFilter<TemplateGamePreview>>();
    auto known = std::exchange(m_byTechName, {});
    m_previews.clear();
    m_builtType = gameType;
    // Each entry's name is hashed once into the index, and once more only where there are previews from before.
    m_byTechName.reserve(m_builtFrom.size());
    for (const auto& entry : m_builtFrom) {
        if (!entry || entry->GameType != gameType)
            continue;
        const auto [slot, isFirst] = m_byTechName.try_emplace(entry->TechnicalName());
        if (!isFirst)
            continue;
        const auto found = known.empty() ? known.end() : known.find(entry->TechnicalName());
        slot->second = found != known.end() && found->second->GameInfo() == entry
                           ? found->second
                           : TemplateGamePreview::Make(entry, false);
        m_previews.push_back(slot->second);
    }
    m_filter->Init(m_previews);
    // Until a filter says otherwise, every entry is listed.
    m_listed = m_previews;
}

void CatalogueListing::SwitchType(GameTypes gameType)
{
    m_otherTypes.insert_or_assign(m_builtType, std::move(m_previews));
    m_previews.clear();
    m_byTechName.clear();
    m_filter.reset();
    m_builtType = gameType;
    const auto kept = m_otherTypes.find(gameType);
    if (kept == m_otherTypes.end())
        return;
    // Made from the same catalogue, in its order, one for each name: what a rebuild would make again.
    m_previews = std::move(kept->second);
    m_otherTypes.erase(kept);
    m_byTechName.reserve(m_previews.size());
    for (const Preview& preview : m_previews)
        m_byTechName.emplace(preview->GameInfo()->TechnicalName(), preview);
    m_filter = std::make_unique<qel3::DefaultFilter<TemplateGamePreview>>();
    m_filter->Init(m_previews);
}

bool CatalogueListing::IsBuiltFrom(const std::vector<qel3::IGames::GamePtr>& containers) const
{
    return std::ranges::equal(
        containers, m_builtFrom, {}, [](const auto& container) -> const auto& { return container->Payload(); });
}

void CatalogueListing::ListAll(GameTypes gameType)
{
    // A rebuild lists every entry already, as the filter without conditions does.
    Rebuild(gameType);
}

void CatalogueListing::ListBySubject(GameTypes gameType, const std::shared_ptr<qel3::StudySubjectPayload>& subject)
{
    RebuildQuietly(gameType);
    if (subject)
        m_filter->Condition().Add({FilterFlagType::Custom1, ComparisonType::Contains, subject});
    m_filter->Filter();
    List(m_filter->FilteredItems());
}

void CatalogueListing::List(const qel3::Indexator<Preview>& previews)
{
    m_listed.clear();
    for (const Preview& preview : previews)
        m_listed.push_back(preview);
    OnListed.Raise();
}

void CatalogueListing::ClearListed()
{
    m_listed.clear();
    OnListed.Raise();
}

void CatalogueListing::ResetFilter()
{
    if (m_filter)
        m_filter->Condition().Clear();
}

int CatalogueListing::IndexOfListed(const std::string& techName) const
{
    const auto listed = std::ranges::find_if(
        m_listed, [&](const Preview& preview) { return preview->GameInfo()->TechnicalName() == techName; });
    return listed == m_listed.end() ? -1 : static_cast<int>(listed - m_listed.begin());
}

CatalogueListing::Preview CatalogueListing::PreviewOf(const std::string& techName) const
{
    const auto found = m_byTechName.find(techName);
    return found == m_byTechName.end() ? nullptr : found->second;
}

std::shared_ptr<qel3::StudySubjectPayload> CatalogueListing::CurrentSubject() const
{
    if (!m_filter)
        return nullptr;
    for (const qel3::ConditionItemInfo& item : m_filter->Condition()) {
        if (item.m_flag == FilterFlagType::Custom1 && item.m_comparison == ComparisonType::Contains) {
            if (const auto* subject = item.m_data.GetIf<qel3::StudySubjectPayload>())
                return qel3::StudySubjectPayload::GetInstance(subject->Id());
        }
    }
    return nullptr;
}

} // namespace orbisk
