/*
 * Turns task containers and payloads into previews, tests those previews against list filters, and
 * shows one of them on a task item. TemplateTaskPreview::Make() copies nothing of the texts but
 * points into the payload, sorts the rewards into experience, money and others, and starts loading
 * the game's icon if it is not ready. The item fills its widgets from the preview at once and,
 * when the icon is still missing, waits for OnGameIconLoadComplete to set it later. Subject
 * filters rely on the same text pointers, comparing names by address.
 */
#include "hub/content/tasks/task_item_base.h"

#include "app_services/localization/localize.h"
#include "core/filters/complex_condition.h"
#include "core/filters/condition_item_info.h"
#include "core/values/localized_string.h"
#include "data/catalogue/games/game_description_data.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/games/icon_data.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/economy/rewards/reward_payload.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/economy/tasks/task_container.h"
#include "data/economy/tasks/task_payload.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "hub/content/details/detail_task_info_panel_ui.h"
#include "hub/content/tasks/tasks_view_panel_ui.h"
#include "hub/shell/flows/catalogue/catalogue_flow.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shell/flows/report_card/report_card_choice.h"
#include "hub/shell/themes/color_manager.h"
#include "hub/shell/themes/qel_icons.h"
#include "platform/log.h"
#include "platform/text/number_text.h"
#include "scene/objects/scene_object.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/texture.h"
#include "scene/widgets/widget.h"
#include "ui/cards/textures_runtime_cache.h"

#include <cmath>

namespace orbisk {
namespace {

using qel3::ComparisonType;
using qel3::FilterFlagType;
using qel3::RewardPayload;

// A null text, such as the subject name of a task without experience, gives an empty string.
std::string InLanguage(const ITaskPreview::Text& text)
{
    return text ? (*text)[CurrentHubLanguage()] : std::string();
}

/// A text of `owner` that keeps it alive.
template <class T>
ITaskPreview::Text Shared(const std::shared_ptr<T>& owner, const qel3::LocalizedString& text)
{
    // This shared_ptr constructor shares the owner's reference count but points at the text inside
    // it. The address therefore stays that of the payload's own text, which CheckCustom() needs.
    return ITaskPreview::Text(owner, &text);
}

} // namespace

// A status without an entry gets the key of Undefined. That entry must exist, because at() throws
// without it.
const std::string& TaskPreview::StatusKey(TaskStatus status)
{
    const StatusKeys& keys = TasksViewPanelUI::StatusesLocalizationKeys();
    const auto found = keys.find(status);
    return found == keys.end() ? keys.at(TaskStatus::Undefined) : found->second;
}

// Localized anew on each call, so it follows the language. The member exists so that a reference
// can be returned, and the next call overwrites what that reference shows.
const std::string& TaskPreview::StatusString() const
{
    m_status_string = Localize(StatusKey(m_status));
    return m_status_string;
}

// The light form, used for sub-tasks: name, description and icon only. Without a container, a
// condition that is not a custom one fails in Check().
std::shared_ptr<TemplateTaskPreview> TemplateTaskPreview::Make(const std::shared_ptr<qel3::TaskPayload>& payload)
{
    std::shared_ptr<TemplateTaskPreview> preview(new TemplateTaskPreview);
    preview->SetName(Shared(payload, payload->Name()));
    preview->SetDescription(Shared(payload, payload->Description()));
    preview->SetIconName(payload->IconName());
    return preview;
}

std::shared_ptr<TemplateTaskPreview> TemplateTaskPreview::Make(std::shared_ptr<qel3::TaskContainer> container)
{
    std::shared_ptr<TemplateTaskPreview> preview(new TemplateTaskPreview);
    const auto payload = container->Payload();
    preview->m_new_task_container = container;
    preview->SetName(Shared(payload, payload->Name()));
    preview->SetDescription(Shared(payload, payload->Description()));
    const auto general = qel3::PlayerProfile::Instance().GeneralData();
    const auto games = general ? general->GamesData() : nullptr;
    // The container's owner login is the key of the game. While the player's general data or its
    // games are absent, the preview has no game, hence no game name or icon.
    preview->SetOwnerGameInfo(games ? games->Item(container->OwnerLogin()) : nullptr);
    preview->SetTemplateUUID(container->UUID());

    if (const auto& game = preview->OwnerGameInfo()) {
        preview->SetGameName(Shared(game, game->Name()));
        const auto& icon = game->Icon();
        if (icon->IsReady()) {
            preview->TakeGameIcon(*icon);
        } else {
            // Keeps the game whose icon is loading, so that OnGameIconLoaded() can unsubscribe
            // from it. The handler is added before Load(), so a load that ends at once is still
            // heard.
            preview->temp_game_info = game;
            icon->OnLoaded.Add(preview.get(), &TemplateTaskPreview::OnGameIconLoaded);
            icon->Load();
        }
    }

    preview->SetIconName(payload->IconName());
    preview->SetStatus(TaskStatus::Inactive);
    // A single sub-task is the task itself, and is not listed.
    if (const auto subtasks = payload->Subtasks(); subtasks.size() >= 2) {
        // These go through the payload overload, so the list is one level deep and its entries
        // carry no container or rewards.
        for (const auto& subtask : subtasks)
            preview->m_subtasks.push_back(Make(subtask));
    }
    // Needs m_new_task_container, set above; without it the call returns at once.
    preview->UpdateWithRewards();
    return preview;
}

// Raises OnGameIconLoadComplete even when there are no bytes, so a waiting item stops listening
// instead of staying subscribed.
void TemplateTaskPreview::TakeGameIcon(const qel3::IconData& icon)
{
    const auto bytes = icon.TextureSD();
    if (!bytes)
        return OnGameIconLoadComplete.Raise();
    TexturesRuntimeCache::GetLater(ByteView(*bytes), {this, [this](const QImage& image) {
                                                          // The image is stored before the event because
                                                          // listeners read GameIconSD() in their handlers.
                                                          SetGameIconSD(image);
                                                          OnGameIconLoadComplete.Raise();
                                                      }});
}

void TemplateTaskPreview::OnGameIconLoaded(qel3::IconData& icon)
{
    if (temp_game_info)
        temp_game_info->Icon()->OnLoaded.RemoveAll(this);
    temp_game_info.reset();
    TakeGameIcon(icon);
}

// Sorts rewards by their userdata keys: a study subject id means experience, otherwise a money
// amount means money, and anything else adds its icon name to the others. The subject key is
// tested first, so a reward with both keys counts as experience. Icon names are appended, so a
// second run would list them twice.
void TemplateTaskPreview::UpdateWithRewards()
{
    const CatalogueFlow* catalogue = CatalogueFlow::Current();
    const auto subjects = catalogue ? catalogue->GetAllSubjects() : nullptr;
    if (!m_new_task_container || !subjects)
        return;
    for (const auto& reward : m_new_task_container->Payload()->Rewards()) {
        if (reward->UserdataHasKey(RewardPayload::USERDATA_KEY_STUDY_SUBJECT_ID)) {
            const auto id = TryParseNumber<int>(reward->Item(RewardPayload::USERDATA_KEY_STUDY_SUBJECT_ID));
            const auto amount = TryParseNumber<int>(reward->Item(RewardPayload::USERDATA_KEY_EXPERIENCE_AMOUNT));
            if (!id || !amount) {
                LogWarning("parsing error");
                // Drops only this reward; the ones after it are still read.
                continue;
            }
            // A subject that the hub does not know still shows its experience, nameless, with the default icon and
            // theme; its name matches no subject.
            const auto container = subjects->Contains(*id) ? subjects->Item(*id) : nullptr;
            const auto subject = container ? container->Payload() : nullptr;
            // The name is never null here, even for an unknown subject, because the item takes a
            // non-null subject name as the sign that there is experience to show.
            SetSubjectName(subject ? Shared(subject, subject->Name()) : std::make_shared<qel3::LocalizedString>());
            SetRewardSubjectExpTarget(*amount);
            SetSubjectIconName(subject ? subject->IconName() : QELIcons::DEFAULT_ICON_NAME);
            const ColorManager* colors = ColorManager::Instance();
            if (!colors)
                continue;
            const ColorItem* theme = &colors->GetColorItemByID(*id);
            // For example, subject 12 has no theme and its first parent is 3: the colours are the
            // sub colours of theme 3. Without a parent they are the sub colours of the default
            // theme. A subject with its own theme uses the main colours instead.
            if (theme->is_default) {
                // A subject of its own without a theme keeps the default one.
                const auto parents = subject ? subject->Parents() : std::vector<qel3::StudySubjectPayload::Ptr>{};
                if (!parents.empty())
                    theme = &colors->GetColorItemByID(parents.front()->Id());
                SetSubjectIconColor(theme->sub_icon_2_color);
                SetSubjectLineColor(theme->sub_color);
            } else {
                SetSubjectIconColor(theme->main_icon_2_color);
                SetSubjectLineColor(theme->main_color);
            }
        } else if (!reward->UserdataHasKey(RewardPayload::USERDATA_KEY_MONEY_AMOUNT)) {
            m_reward_other_icon_names.push_back(reward->IconName());
        } else if (const auto money = TryParseNumber<int>(reward->Item(RewardPayload::USERDATA_KEY_MONEY_AMOUNT))) {
            SetRewardMoneyTarget(*money);
        } else {
            LogWarning("parsing error");
        }
    }
}

// All items must pass, the loop stops after the first failure, and an empty condition accepts the
// preview.
bool TemplateTaskPreview::Check(const qel3::ComplexCondition& condition) const
{
    bool result = true;
    for (const qel3::ConditionItemInfo& item : condition) {
        if (!result)
            break;
        // The two custom flags are answered from the preview's own subject and game, the rest by
        // the task container.
        if (item.m_flag == FilterFlagType::Custom1 || item.m_flag == FilterFlagType::Custom2)
            result = CheckCustom(-static_cast<int>(item.m_flag), item);
        else
            result = m_new_task_container && m_new_task_container->Check(condition);
    }
    return result;
}

// Number 1 tests the subject and 2 the game; other numbers pass. Both understand only Contains,
// and any other comparison fails.
bool TemplateTaskPreview::CheckCustom(int number, const qel3::ConditionItemInfo& item) const
{
    if (number != 1 && number != 2)
        return true;
    if (item.m_comparison != ComparisonType::Contains)
        return false;
    if (number == 2) {
        const auto& game = item.m_data.Get<qel3::GameDescriptionData>();
        return OwnerGameInfo() && game.TechnicalName() == OwnerGameInfo()->TechnicalName();
    }
    const auto& subject = item.m_data.Get<qel3::StudySubjectPayload>();
    const qel3::LocalizedString* name = SubjectName().get();
    if (!name)
        return false;
    // Compares addresses, not texts, so two subjects that happen to share a name stay apart.
    if (&subject.Name() == name)
        return true;
    const IReportCardChoice* card = IReportCardChoice::Current();
    for (const auto& child : subject.Children()) {
        // A filter on a parent subject also finds tasks of its direct children. When there is a
        // report card choice, the child must also be an actual subject there; with none, every
        // child counts.
        if (&child->Name() == name && (!card || card->IsActualSubject(*child)))
            return true;
    }
    return false;
}

bool TaskPreviewComparer::Equals(const ITaskPreview& x, const ITaskPreview& y) const
{
    return x.UUID() == y.UUID() && x.TemplateUUID() == y.TemplateUUID();
}

std::size_t TaskPreviewComparer::GetHashCode(const ITaskPreview&) const
{
    return std::hash<const void*>{}(this);
}

QColor TaskItemBase::StatusColor(TaskStatus status)
{
    // The details page's colours; what has none there is grey.
    const QColor color = DetailTaskInfoPanelUI::StatusColor(status);
    return color.isValid() ? color : QColor::fromRgbF(0.5F, 0.5F, 0.5F, 1);
}

// Unsubscribes from the old preview first, so that its late icon no longer calls this item.
void TaskItemBase::SetTaskPreviewInfo(std::shared_ptr<ITaskPreview> preview)
{
    if (m_task_preview_info)
        m_task_preview_info->OnGameIconLoadComplete.RemoveAll(this);
    m_task_preview_info = std::move(preview);
    TaskPreviewInfoUpdate();
}

void TaskItemBase::TaskPreviewInfoUpdate()
{
    const auto& preview = m_task_preview_info;
    if (!preview)
        return;
    // Fetched once and kept; while no hub exists, each update tries again.
    if (!task_atlas)
        if (const HubFacts* hub = HubFacts::Current())
            task_atlas = hub->GetIconAtlas();

    m_task_NameLabel->SetText(InLanguage(preview->Name()));
    m_task_ShortDescriptionLabel->SetText(InLanguage(preview->Description()));
    m_task_GameNameLabel->SetText(InLanguage(preview->GameName()));
    if (preview->GameIconSD())
        m_game_IconTexture->SetImage(*preview->GameIconSD());
    else if (preview->OwnerGameInfo())
        preview->OnGameIconLoadComplete.AddUnique(this, &TaskItemBase::OnGameIconTextureLoadComplete);

    ChangeStatus(preview->Status());

    const bool hasSubject = preview->SubjectName() != nullptr;
    m_task_SubjectLabel->SetText(InLanguage(preview->SubjectName()));
    m_task_exp_Label->SetText("+" + std::to_string(preview->RewardSubjectExpTarget()));
    if (task_atlas) {
        m_task_subject_icon_Sprite->SetAtlas(task_atlas);
        m_task_subject_icon_Sprite->SetSpriteName(preview->SubjectIconName());
    }
    if (hasSubject) {
        m_task_subject_icon_Sprite->SetColor(preview->SubjectIconColor());
        m_task_subject_line->SetColor(preview->SubjectLineColor());
    }

    // Money and other icons share one award object, so either is enough to show it.
    const bool hasOthers = !preview->RewardOtherIconNames().empty() || preview->RewardMoneyTarget() > 0;
    m_task_subject_icon_Sprite->SetActive(hasSubject);
    m_task_award_obj->SetActive(hasOthers);
    // Two kinds of reward stand left and right; a single kind takes the middle.
    if (hasSubject && hasOthers) {
        Place(*m_task_subject_icon_Sprite, *m_task_exp_left_parent_obj);
        Place(*m_task_award_obj, *m_task_award_right_parent_obj);
    } else if (hasSubject) {
        Place(*m_task_subject_icon_Sprite, *m_task_exp_middle_parent_obj);
    } else if (hasOthers) {
        // With no subject to colour the line, a neutral grey replaces the colour an earlier
        // preview may have left.
        m_task_subject_line->SetColor(QColor::fromRgbF(0.75F, 0.75F, 0.75F, 1));
        Place(*m_task_award_obj, *m_task_award_middle_parent_obj);
    }
}

void TaskItemBase::Place(SceneObject& object, QQuickItem& parent)
{
    object.SetParent(parent);
    // The position is relative to the parent, so it is zeroed after the move to put the object at
    // the new parent's origin.
    object.SetLocalPosition({0, 0, 0});
}

void TaskItemBase::ChangeStatus(TaskStatus new_status)
{
    m_task_StatusLabel->SetTextKey(TaskPreview::StatusKey(new_status));
    m_task_StatusLabel->SetColor(StatusColor(new_status));
}

void TaskItemBase::ChangeWidth(float new_width)
{
    // Rounded to a whole width: 212.6 becomes 213.
    m_widget_sprite->SetWidth(std::round(new_width));
}

void TaskItemBase::DoGameDetailPressed()
{
    // The game passed on may be null, as a preview need not have one.
    if (m_task_preview_info)
        OnGameDetailPressed.Raise(m_task_preview_info->OwnerGameInfo());
}

void TaskItemBase::OnGameIconTextureLoadComplete()
{
    if (!m_task_preview_info)
        return;
    // Listens for one completion only. The icon can still be missing afterwards, when the game had
    // no bytes, and then the texture stays as it is.
    m_task_preview_info->OnGameIconLoadComplete.RemoveAll(this);
    if (m_task_preview_info->GameIconSD())
        m_game_IconTexture->SetImage(*m_task_preview_info->GameIconSD());
}

} // namespace orbisk
