#pragma once

#include "core/filters/default_filter.h"
#include "data/catalogue/games/game_description_data.h"
#include "hub/content/catalogue/game_preview.h"
#include "platform/runtime/event.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace orbisk {

namespace qel3 {
class StudySubjectPayload;
template <class T>
class JsonContainer;
} // namespace qel3

/// What the catalogue page lists, held apart from the page so that the page can be let go and built again showing the
/// same entries, and so that the flows find an entry's preview without it: the previews of one type of entry, read
/// from the catalogue, the filter over them and what it let through. The catalogue's flow owns one. Main thread only.
class CatalogueListing : public Owner {
public:
    using Preview = std::shared_ptr<TemplateGamePreview>;
    using GameTypes = qel3::GameDescriptionData::GameTypes;

    /// That of the running hub; null while there is none.
    static CatalogueListing* Current();

    /// Whenever what is listed has changed.
    Event<> OnListed;

    /// The previews for a type, and the filter over them without conditions, every entry listed. An entry seen before
    /// keeps its preview, and with it an icon already fetched; with the catalogue as it was at the last rebuild, for
    /// the same type, no preview is made.
    void Rebuild(GameTypes gameType);
    /// Rebuilds, and lists what the filter, without conditions, lets through.
    void ListAll(GameTypes gameType);
    /// Rebuilds, and lists the entries that teach `subject`, or all of them with none.
    void ListBySubject(GameTypes gameType, const std::shared_ptr<qel3::StudySubjectPayload>& subject);
    /// Lists exactly these.
    void List(const qel3::Indexator<Preview>& previews);
    /// Lists nothing, as after a sign-out; the previews stay for the next listing.
    void ClearListed();
    /// Removes every condition of the filter; what is listed stays until it is listed again.
    void ResetFilter();

    /// The entries that the last listing let through, in order.
    const std::vector<Preview>& Listed() const { return m_listed; }
    /// The place of a listed entry, or -1.
    int IndexOfListed(const std::string& techName) const;
    /// The preview of an entry of the type last rebuilt, by its technical name; null for another.
    Preview PreviewOf(const std::string& techName) const;
    /// The subject of the filter's subject condition, or null.
    std::shared_ptr<qel3::StudySubjectPayload> CurrentSubject() const;
    /// The filter of the last rebuild, or null before the first.
    const qel3::DefaultFilter<TemplateGamePreview>* Filter() const { return m_filter.get(); }

private:
    /// As `Rebuild`, for a listing that follows at once: the page is told once.
    void RebuildQuietly(GameTypes gameType);
    /// Keeps what was built for the type listed until now, and takes what was kept for `gameType`, if anything.
    void SwitchType(GameTypes gameType);
    /// Whether the previews were made from entries that are these containers' payloads, in order.
    bool
    IsBuiltFrom(const std::vector<std::shared_ptr<qel3::JsonContainer<qel3::GameDescriptionData>>>& containers) const;

    /// Every entry of the type, in catalogue order.
    std::vector<Preview> m_previews;
    std::unordered_map<std::string, Preview> m_byTechName;
    std::vector<Preview> m_listed;
    std::unique_ptr<qel3::DefaultFilter<TemplateGamePreview>> m_filter;
    /// What the previews were made from: the type, and the payload of every container of the catalogue then, of every
    /// type. Held, so that an entry replaced since cannot be mistaken for one at the same address.
    GameTypes m_builtType = GameTypes::Undefined;
    std::vector<std::shared_ptr<qel3::GameDescriptionData>> m_builtFrom;
    /// The previews made from the same catalogue for the other types listed before, so that the pages that list one
    /// type and then another come back to the first without making its previews again. Only the previews: their index
    /// and filter, a good part of what a large school's type holds, are made again from them in a few steps each.
    std::map<GameTypes, std::vector<Preview>> m_otherTypes;
};

} // namespace orbisk
