/*
 * Holds the themes as a list searched by subject id, with a separate copy of the default theme as
 * the fallback. Start fills both from the built-in table; Deserialize can later replace the list,
 * but leaves the fallback as it was. Reading works on a local list that is moved in last, so an
 * exception on the way leaves the current themes in place.
 */
#include "hub/shell/themes/color_manager.h"

#include "hub/shell/sole_instance.h"

namespace orbisk {
namespace {

constexpr char VERSION[] = "sv";
constexpr char CONTENT[] = "Content";
constexpr int DEFAULT_THEME_ID = 0;

// Ids need not be contiguous: -16 has no row, so a lookup of it gives the default theme. The row
// for DEFAULT_THEME_ID has to stay, as CreateAllColors takes the fallback from it.
constexpr struct {
    int id;
    QRgb main;
    QRgb sub;
} BUILT_IN[] = {
    {DEFAULT_THEME_ID, qRgb(130, 130, 130), qRgb(200, 200, 200)},
    {1, qRgb(130, 130, 130), qRgb(200, 200, 200)},
    {-10, qRgb(255, 50, 50), qRgb(255, 128, 128)},
    {-11, qRgb(255, 128, 50), qRgb(255, 180, 70)},
    {-12, qRgb(230, 200, 0), qRgb(230, 220, 100)},
    {-13, qRgb(0, 150, 0), qRgb(80, 230, 80)},
    {-14, qRgb(0, 180, 200), qRgb(80, 230, 255)},
    {-15, qRgb(20, 120, 255), qRgb(120, 180, 255)},
    {-17, qRgb(150, 60, 255), qRgb(200, 150, 255)},
};

} // namespace

void ColorManager::OnCreate()
{
    BecomeSoleInstance(this);
}

const ColorItem& ColorManager::GetColorItemByID(int id) const
{
    const auto found = std::ranges::find(m_themes, id, &RootSubjectColorItem::m_root_subject_id);
    return found == m_themes.end() ? m_defaultTheme : found->m_item;
}

void ColorManager::CreateAllColors()
{
    m_themes.clear();
    for (const auto& [id, main, sub] : BUILT_IN) {
        // The reference holds for this pass only, since the next emplace_back may move the
        // entries.
        RootSubjectColorItem& entry = m_themes.emplace_back();
        entry.m_root_subject_id = id;
        entry.m_item = ColorItem::BuiltIn(main, sub);
        // Set by id, not by colour: the theme of id 1 looks the same but is not marked.
        entry.m_item.is_default = id == DEFAULT_THEME_ID;
    }
    // A copy, not a reference into the list, so the fallback outlives a later replacement of the
    // themes.
    m_defaultTheme = GetColorItemByID(DEFAULT_THEME_ID);
}

Json ColorManager::Serialize() const
{
    JsonObject document{{VERSION, 0}};
    if (!m_themes.empty())
        document[CONTENT] = ToJsonValue(m_themes);
    return document;
}

void ColorManager::Deserialize(const Json& document)
{
    Deserialize(document, ReadOr<int>(document, VERSION, 0));
}

void ColorManager::Deserialize(const Json& document, int version)
{
    if (version != 0)
        return;
    auto themes = Read<std::vector<RootSubjectColorItem>>(document, CONTENT);
    // Entries that were not read go before the check for duplicates. They may still have the
    // initial id 0, and two of them would otherwise be taken for a repeated id.
    std::erase_if(themes, [](const RootSubjectColorItem& entry) { return !entry.WasDeserialized(); });
    std::set<int> ids;
    for (const RootSubjectColorItem& entry : themes) {
        // insert() reports false for an id already in the set: with 5, -10, 5 the third entry
        // throws.
        if (!ids.insert(entry.m_root_subject_id).second)
            throw ArgumentError(fmt::format("The colour document lists the id {} twice.", entry.m_root_subject_id));
    }
    m_themes = std::move(themes);
}

} // namespace orbisk
