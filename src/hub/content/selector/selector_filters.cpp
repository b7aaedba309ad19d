/*
 * Supplies the hub's filters with their choices and works out where their drop-down list opens.
 * Each filter sets a default in Init and adds pairs of value and label in UpdateLocalization,
 * building on the base class's own step. The three shop category filters form a chain: a lower
 * level takes its rows from the value selected one level up, which it reaches through the manager.
 * The manager also turns a button's bounds into the screen fractions by which OmniSelector places
 * its panel.
 */
#include "hub/content/selector/selector_filters.h"

#include "app_services/localization/localize.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/profile_helper.h"
#include "data/player/public_items.h"
#include "data/schools/school_data_payload.h"
#include "data/schools/school_tables.h"
#include "hub/shell/content_type.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shell/flows/report_card/report_card_choice.h"
#include "platform/errors.h"
#include "scene/layout/coordinates.h"
#include "scene/stage/scene.h"

#include <algorithm>

namespace orbisk {
namespace {

using qel3::PlayerProfile;

// Compared as a plain string with what UUID() returns, so its letter case and lack of hyphens must
// match that form.
constexpr char DEFAULT_SCHOOL_UUID[] = "c7fbc6450a3e463a8506b132edfffcbe";
// No group in the tables below has this parent, so a level under ALL finds no further rows.
constexpr char ALL[] = "all";
constexpr char ALL_KEY[] = "selected_filter_all_key";
constexpr float LIST_WIDTH = 400;
constexpr float ROW_HEIGHT = 50;
const QColor ACCENT{0x25, 0x63, 0xEB};

// The value is what a filter holds, and the key is what its label is localized from. A group's
// parent must be spelled exactly like a value one level up, since string comparison is the only
// link between levels.
struct Category {
    const char* value;
    const char* key;
};

struct CategoryGroup {
    const char* parent;
    std::vector<Category> rows;
};

const std::vector<Category> LEVEL_1{{"character", "_top_panel_state_character"}, {"colors", "_category_colors"}};

const std::vector<CategoryGroup> LEVEL_2{
    {"character",
     {{"head", "_category_head"},
      {"hairs", "_category_hair"},
      {"body", "_category_body"},
      {"accessories", "_category_accessories"}}},
    {"colors", {{"paints", "_category_paints"}, {"skins", "_category_skins"}}},
};

const std::vector<CategoryGroup> LEVEL_3{
    {"head", {{"face", "_subcategory_face"}, {"nose", "_subcategory_nose"}, {"ears", "_subcategory_ears"}}},
    {"hairs",
     {{"hairstyle", "_subcategory_hairstyle"},
      {"eyebrows", "_subcategory_eyebrows"},
      {"tails", "_subcategory_tails"},
      {"beard", "_subcategory_beard"},
      {"mustache", "_subcategory_mustache"}}},
    {"body",
     {{"dress", "_subcategory_dress"},
      {"hands", "_subcategory_hands"},
      {"shoes", "_subcategory_shoes"},
      {"pants", "_subcategory_pants"}}},
    {"accessories",
     {{"glasses", "_subcategory_glasses"},
      {"earstaff", "_subcategory_ear_stuff"},
      {"mouthstuff", "_subcategory_mouth_stuff"},
      {"headwear", "_subcategory_headwear"},
      {"belts", "_subcategory_belts"},
      {"neckwear", "_subcategory_neckwear"},
      {"backpacks", "_subcategory_backpacks"}}},
};

// The pointer leads into a constant table, so it stays valid after the call; null means that the
// parent has no rows under it.
const std::vector<Category>* RowsUnder(const std::vector<CategoryGroup>& groups, const std::string& parent)
{
    const auto found = std::ranges::find_if(groups, [&](const CategoryGroup& group) { return group.parent == parent; });
    return found == groups.end() ? nullptr : &found->rows;
}

// Null without a manager or for a level outside 1 to 3; otherwise it points into the manager and
// must not outlive it.
ItemShopCategoryOmniSelectorFilter* Level(int level)
{
    FilterForOmniSelectorManager* manager = FilterForOmniSelectorManager::Instance();
    if (!manager)
        return nullptr;
    switch (level) {
    case 1:
        return &manager->item_shop_category_1_filter;
    case 2:
        return &manager->item_shop_category_2_filter;
    case 3:
        return &manager->item_shop_category_3_filter;
    default:
        return nullptr;
    }
}

// The entry with id 0 stands for all subjects. The result is null while the player's general data,
// its subjects or that entry is absent, so callers must allow for null.
std::shared_ptr<qel3::StudySubjectPayload> AllSubjectsEntry()
{
    const auto general = PlayerProfile::Instance().GeneralData();
    const auto subjects = general ? general->Subjects() : nullptr;
    if (!subjects || !subjects->Contains(0))
        return nullptr;
    return subjects->Item(0)->Payload();
}

} // namespace

void ContentTypeOmniSelectorFilter::Init()
{
    AbstractOmniSelectorFilter::Init();
    current_selected = 0;
}

void ContentTypeOmniSelectorFilter::UpdateLocalization()
{
    AbstractOmniSelectorFilter::UpdateLocalization();
    // The row value is cast to ContentType, so the enum must run from 0 without gaps up to the
    // count.
    for (int value = 0; value < CONTENT_TYPES_COUNT; ++value)
        Add(value, Localize(ContentTypeKey(static_cast<ContentType>(value))));
}

void ContentTypeOmniSelectorFilter::OnItemSelected(SelectorItem& item)
{
    AbstractOmniSelectorFilter::OnItemSelected(item);
    if (IReportCardChoice* choice = IReportCardChoice::Current())
        choice->ChangeContentType();
}

void ContentSourceOmniSelectorFilter::Init()
{
    // Checked ahead of the base Init: the default is looked up only while is_inited is false,
    // whereas the other filters go back to their default at every Init.
    if (!is_inited)
        current_selected = GetDefaultSelectedSchoolIndex();
    AbstractOmniSelectorFilter::Init();
}

void ContentSourceOmniSelectorFilter::UpdateLocalization()
{
    AbstractOmniSelectorFilter::UpdateLocalization();
    const auto publicData = PlayerProfile::Instance().PublicData();
    const auto schools = publicData ? publicData->VellacadsData() : nullptr;
    if (!schools)
        return;
    // The value is the school's position in the list, the same number that
    // GetDefaultSelectedSchoolIndex returns, so both must walk the schools in the same order.
    for (int index = 0; index < schools->SchoolsCount(); ++index)
        Add(index, schools->GetSchool(index)->Payload()->Name());
}

int ContentSourceOmniSelectorFilter::GetDefaultSelectedSchoolIndex()
{
    const auto publicData = PlayerProfile::Instance().PublicData();
    const auto schools = publicData ? publicData->VellacadsData() : nullptr;
    if (!schools)
        return 0;
    for (int index = 0; index < schools->SchoolsCount(); ++index) {
        if (schools->GetSchool(index)->UUID() == DEFAULT_SCHOOL_UUID)
            return index;
    }
    // An unmatched search ends on the first position, as does missing school data.
    return 0;
}

void PeriodTypeOmniSelectorFilter::Init()
{
    AbstractOmniSelectorFilter::Init();
    current_selected = 0;
}

void PeriodTypeOmniSelectorFilter::UpdateLocalization()
{
    AbstractOmniSelectorFilter::UpdateLocalization();
    // The first row is named after the pupil's own level: level 7 gives the key group_level_7_key.
    Add(0, Localize("group_level_" + std::to_string(qel3::ProfileHelper::PupilLevel()) + "_key"));
    Add(1, Localize("report_card_filter_period_all"));
}

void TaskStatusOmniSelectorFilter::Init()
{
    AbstractOmniSelectorFilter::Init();
    current_selected = TaskStatus::Undefined;
}

void TaskStatusOmniSelectorFilter::UpdateLocalization()
{
    AbstractOmniSelectorFilter::UpdateLocalization();
    Add(TaskStatus::Undefined, Localize("task_status_all_key"));
    Add(TaskStatus::Failed, Localize("task_status_failed_key"));
    Add(TaskStatus::Success, Localize("task_status_success_key"));
    Add(TaskStatus::Active, Localize("task_status_active_key"));
    Add(TaskStatus::Inactive, Localize("task_status_inactive_key"));
}

void TicketStatusOmniSelectorFilter::Init()
{
    AbstractOmniSelectorFilter::Init();
    // Unlike the task filter, this one starts on active tickets and not on all.
    current_selected = TicketStatusType::Active;
}

void TicketStatusOmniSelectorFilter::UpdateLocalization()
{
    AbstractOmniSelectorFilter::UpdateLocalization();
    Add(TicketStatusType::Undefined, Localize("ticket_status_all_key"));
    Add(TicketStatusType::Active, Localize("ticket_filter_active_key"));
    Add(TicketStatusType::Success, Localize("ticket_filter_success_key"));
    Add(TicketStatusType::Canceled, Localize("ticket_filter_canceled_key"));
    Add(TicketStatusType::Abandoned, Localize("ticket_filter_abandoned_key"));
    Add(TicketStatusType::Failed, Localize("ticket_filter_failed_key"));
}

void TicketAssignOmniSelectorFilter::Init()
{
    AbstractOmniSelectorFilter::Init();
    current_selected = true;
}

void TicketAssignOmniSelectorFilter::UpdateLocalization()
{
    AbstractOmniSelectorFilter::UpdateLocalization();
    Add(true, Localize("tickets_isonly_to_me_true_key"));
    Add(false, Localize("tickets_isonly_to_me_false_key"));
}

void SelectedSubjectOmniSelectorFilter::Init()
{
    AbstractOmniSelectorFilter::Init();
    current_selected = AllSubjectsEntry();
}

void SelectedSubjectOmniSelectorFilter::UpdateLocalization()
{
    AbstractOmniSelectorFilter::UpdateLocalization();
    const auto all = AllSubjectsEntry();
    Add(all, Localize("selected_study_subject_all_key"));
    const IReportCardChoice* choice = IReportCardChoice::Current();
    const auto selected = choice ? choice->SelectedSubject() : nullptr;
    // This compares pointers, not ids: another payload object for the same subject would count as
    // a different one and get its own row. With nothing else selected, the filter falls back to
    // the entry for all, which may be null.
    if (selected && selected != all) {
        Add(selected, selected->Name()[CurrentHubLanguage()]);
        current_selected = selected;
    } else {
        current_selected = all;
    }
}

void ItemShopCategoryOmniSelectorFilter::Init()
{
    AbstractOmniSelectorFilter::Init();
    current_selected = ALL;
}

void ItemShopCategoryOmniSelectorFilter::UpdateLocalization()
{
    AbstractOmniSelectorFilter::UpdateLocalization();
    Add(ALL, Localize(ALL_KEY));
    const std::vector<Category>* rows = &LEVEL_1;
    if (m_level > 1) {
        ItemShopCategoryOmniSelectorFilter* above = Level(m_level - 1);
        // With head selected at level 2, level 3 gets face, nose and ears. With paints or skins
        // there, no group is found and just the ALL row added above remains.
        rows = above ? RowsUnder(m_level == 2 ? LEVEL_2 : LEVEL_3, above->current_selected) : nullptr;
    }
    if (!rows)
        return;
    for (const Category& row : *rows)
        Add(row.value, Localize(row.key));
}

void ItemShopCategoryOmniSelectorFilter::OnItemSelected(SelectorItem& item)
{
    // Goes from the top down, because a level's rows are read from the selected value of the level
    // above it. A value from under the old parent may not exist under the new one, so the lower
    // levels go back to ALL.
    for (int below = m_level + 1; below <= 3; ++below) {
        if (ItemShopCategoryOmniSelectorFilter* filter = Level(below)) {
            filter->UpdateLocalization();
            filter->SetValue(ALL);
        }
    }
    AbstractOmniSelectorFilter::OnItemSelected(item);
}

void FilterForOmniSelectorManager::OnCreate()
{
    // Level reaches the filters through this one instance, so a second manager throws and leaves
    // the first in place.
    if (Instance())
        throw InvalidOperationError("");
    SetInstance(this);
}

// Expects y to count upward, so the rectangle's bottom() is the button's upper edge, and needs
// widget and screen in the same units. AnchoringType stays CameraRelative, which makes
// OmniSelector::Show read the fractions.
OmniSelector::AnchorPreset FilterForOmniSelectorManager::Place(QRectF widget, QSizeF screen, int list_count)
{
    // The UI's units are the same in both orientations, so the list is as wide and its rows as high in portrait as
    // in landscape, also under a button wider than the list.
    const qreal width = std::min<qreal>(LIST_WIDTH, screen.width());
    // Capping the width and length by the screen also keeps the clamps below valid, as std::clamp
    // is undefined when its lower bound exceeds the upper one.
    const qreal length = std::min<qreal>(ROW_HEIGHT * list_count, screen.height());
    // From the button's top left corner, pushed back inside the screen: sideways, and up from the bottom edge.
    const qreal left = std::clamp<qreal>(widget.left(), 0, screen.width() - width);
    const qreal top = std::clamp<qreal>(widget.bottom(), length, screen.height());

    OmniSelector::AnchorPreset preset;
    // For a button with its left edge at 700 and upper edge at 150, four rows and a 1000 by 800
    // screen, the list is 400 by 200. Left moves to 600 and top to 200, so left, right, top and
    // bottom become 0.6, 1, 0.25 and 0.
    preset.LeftAnchorPointOffset = static_cast<float>(left / screen.width());
    preset.RightAnchorPointOffset = static_cast<float>((left + width) / screen.width());
    preset.TopAnchorPointOffset = static_cast<float>(top / screen.height());
    preset.BottomAnchorPointOffset = static_cast<float>((top - length) / screen.height());
    return preset;
}

OmniSelector::SelectorParams
FilterForOmniSelectorManager::CalculateParametersByPerentWidget(const QQuickItem& parent_widget, int list_count) const
{
    return ParamsAt(Place(WorldBounds(parent_widget), Scene::Instance().Root().size(), list_count));
}

OmniSelector::SelectorParams FilterForOmniSelectorManager::ParamsAt(const OmniSelector::AnchorPreset& preset) const
{
    return {.IsArrowsEnabled = IsArrowsEnabled,
            .Preset = std::make_shared<OmniSelector::AnchorPreset>(preset),
            .AccentColor = ACCENT};
}

} // namespace orbisk
