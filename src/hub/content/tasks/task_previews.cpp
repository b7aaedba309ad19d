/*
 * Decides whether a task card passes a filter, and fills the card with its task's game, reward,
 * texts and status. A condition goes through Check, which sends its items to the checks that
 * TaskTemplatePreviewLogic answers from the template and the pupil's profile. ShowIn builds a
 * content updater that fills the card at once and again when the task lists load or the language
 * changes. The status check and the card's status line both use TryFindingInstence, so the two
 * agree. The status keys must be applied before a card is shown, because filling the status looks
 * its key up in them.
 */
#include "hub/content/tasks/task_previews.h"

#include "app_services/localization/localize.h"
#include "app_services/options/game_options.h"
#include "core/filters/complex_condition.h"
#include "core/filters/condition_item_info.h"
#include "data/catalogue/curriculum/curriculum_info.h"
#include "data/catalogue/curriculum/subject_info.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/economy/rewards/reward_payload.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/economy/tasks/task_container.h"
#include "data/economy/tasks/task_instance_container.h"
#include "data/player/educational_profile.h"
#include "data/player/player_general_data.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/private_items.h"
#include "hub/content/catalogue/game_preview.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shell/flows/report_card/report_card_choice.h"
#include "hub/shell/themes/color_manager.h"
#include "hub/shell/themes/qel_icons.h"
#include "platform/errors.h"
#include "platform/log.h"
#include "ui/cards/textures_runtime_cache.h"

#include <charconv>

namespace orbisk {
namespace {

using qel3::ComparisonType;
using qel3::FilterFlagType;
using qel3::PlayerProfile;

/// Unparsable numbers give nothing.
std::optional<int> IntegerOf(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "12" passes, while "12x", " 12" and "+12"
    // give nothing. An overflowing number is reported through the error, so it is dropped rather
    // than clamped.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Looks in the live catalogue by the task's owner login. Null while the profile has no general
// data or no games, so callers must test the result.
std::shared_ptr<qel3::GameDescriptionData> GameOf(const qel3::TaskContainer& task)
{
    const auto general = PlayerProfile::Instance().GeneralData();
    const auto games = general ? general->GamesData() : nullptr;
    return games ? games->Item(task.OwnerLogin()) : nullptr;
}

std::shared_ptr<qel3::StudySubjectPayload> GeneralSubject(int id)
{
    const auto general = PlayerProfile::Instance().GeneralData();
    const auto subjects = general ? general->Subjects() : nullptr;
    // Contains is asked before Item, so an id that the general subjects lack gives null here.
    return subjects && subjects->Contains(id) ? subjects->Item(id)->Payload() : nullptr;
}

// The checks themselves never look at the comparison, so one written the wrong way round must stop
// here; otherwise it would be answered as if it were the wanted one.
void RequireComparison(const qel3::ConditionItemInfo& item, ComparisonType wanted)
{
    if (item.m_comparison != wanted)
        throw NotImplementedError("A task card's check " + item.ToString());
}

} // namespace

// Joins the items with "and": a condition without items passes each card, and one failed item
// rejects it. An unsupported flag or comparison throws instead of counting as failed.
bool AbstractFilterableTaskPreview::Check(const qel3::ComplexCondition& condition) const
{
    bool result = true;
    for (const qel3::ConditionItemInfo& item : condition) {
        bool value = false;
        switch (item.m_flag) {
        case FilterFlagType::Custom1:
        case FilterFlagType::Custom2:
        case FilterFlagType::Custom4:
        case FilterFlagType::Custom5:
            RequireComparison(item, ComparisonType::Equal);
            // The check number is the flag's own value negated, so these cases depend on how the
            // enumerators are numbered. Renumbering them would send items to the wrong check or to
            // the throwing default.
            value = CheckCustom(-static_cast<int>(item.m_flag), item);
            break;
        case FilterFlagType::Custom3:
            RequireComparison(item, ComparisonType::NotEqual);
            // The item reads "not equal to hidden", so the answer is turned round: a hidden task
            // gives false and drops out. The item's data is not read.
            value = !CheckCustom(3, item);
            break;
        case FilterFlagType::Complex1:
            value = CheckComplex(1, item.m_data.Get<qel3::ComplexCondition>());
            break;
        default:
            throw NotImplementedError("A task card's check " + item.ToString());
        }
        // Every item is evaluated, so that a bad one is found whatever stands before it.
        result = result && value;
    }
    return result;
}

bool AbstractFilterableTaskPreview::CheckCustom(int number, const qel3::ConditionItemInfo& item) const
{
    switch (number) {
    case 1:
        return CheckStudySubject(item.m_data.Get<int>());
    case 2:
        return CheckGameTechName(item.m_data.Get<std::string>());
    case 3:
        return CheckTaskIsHidden();
    case 4:
        return IsAssociatedGameReleased();
    case 5:
        return CheckTaskStatus(item.m_data.Get<TaskStatus>());
    default:
        throw NotImplementedError("A task card's check " + item.ToString());
    }
}

// Joins the items with "or", and starts from false, so an empty group rejects the card where an
// empty condition would pass it. With subjects 4 and 7 in the group, a task that rewards only 7
// passes.
bool AbstractFilterableTaskPreview::CheckComplex(int number, const qel3::ComplexCondition& group) const
{
    if (number != 1)
        throw NotImplementedError("A task card's group of checks " + std::to_string(number));
    bool result = false;
    for (const qel3::ConditionItemInfo& item : group) {
        if (item.m_flag != FilterFlagType::Custom1)
            throw NotImplementedError("A task card's check " + item.ToString());
        RequireComparison(item, ComparisonType::Equal);
        // The check stands before the "or" so that it still runs once an earlier item has matched;
        // swapping the operands would skip it and hide an item that throws.
        result = CheckCustom(1, item) || result;
    }
    return result;
}

void CatalogueGames::Refresh()
{
    // Cleared before the catalogue is tested, so a catalogue that is absent or not ready leaves
    // nothing to find instead of the games of the last refresh.
    m_byName.clear();
    const auto general = PlayerProfile::Instance().GeneralData();
    const auto catalogue = general ? general->GamesData() : nullptr;
    if (!catalogue || !catalogue->IsReady())
        return;
    // The first entry of a name wins, as a search through the catalogue would find it.
    for (const auto& entry : catalogue->Containers())
        m_byName.emplace(entry->OwnerLogin(), entry->Payload());
}

std::shared_ptr<qel3::GameDescriptionData> CatalogueGames::Find(const std::string& technicalName) const
{
    const auto found = m_byName.find(technicalName);
    return found == m_byName.end() ? nullptr : found->second;
}

TaskTemplatePreviewLogic::TaskTemplatePreviewLogic(std::shared_ptr<qel3::TaskContainer> task,
                                                   std::shared_ptr<const CatalogueGames> catalogue)
    : taskTemplate(std::move(task)), games(std::move(catalogue))
{}

void TaskTemplatePreviewLogic::ShowIn(AbstractTaskPreview& card)
{
    // The former updater has to go first: its subscriptions and pending pictures end with it, and
    // the card it filled is no longer written to by this object.
    Release();
    previewComponent = &card;
    // The updater fills the card while it is being made and takes its own copy of the keys. Keys
    // applied later therefore reach a card only at the next ShowIn.
    previewContentUpdater = std::make_unique<TaskPreviewContentUpdater>(taskTemplate, card, *statusLocalizationKeys);
}

void TaskTemplatePreviewLogic::Release()
{
    previewContentUpdater.reset();
    previewComponent = nullptr;
}

// Defined here, where the updater's type is complete, as the unique_ptr needs to delete it; at the
// class in the header it is only declared.
TaskTemplatePreviewLogic::~TaskTemplatePreviewLogic() = default;

AbstractTaskPreview* TaskTemplatePreviewLogic::Preview() const
{
    return previewComponent.get();
}

void TaskTemplatePreviewLogic::ApplyLocalizationSettings(std::shared_ptr<const StatusKeys> keys)
{
    statusLocalizationKeys = std::move(keys);
}

void TaskTemplatePreviewLogic::ApplyInteractionSettings(AbstractTaskPreview& card, const Clicked& doOnClickedDetails,
                                                        const Clicked& doOnClickedIcon)
{
    card.AddOnDetailsClicked(doOnClickedDetails);
    // A card may have no game badge; then only its details press is wired.
    if (AbstractGamePreview* game = card.AssociatedGame())
        game->AddOnIconClicked(doOnClickedIcon);
}

std::shared_ptr<qel3::TaskInstanceContainer>
TaskTemplatePreviewLogic::TryFindingInstence(const qel3::TaskContainer& task)
{
    const auto privateData = PlayerProfile::Instance().PrivateData();
    if (!privateData)
        return nullptr;
    // Both lists may hold a copy of one instance, and only the one that reloaded has its change: the newer copy wins,
    // and the assigned one on a tie.
    std::shared_ptr<qel3::TaskInstanceContainer> found;
    // The order matters: the assigned list comes first and a later copy must be strictly newer to
    // replace it. Copies modified at 5 and 5 keep the assigned one; 5 and 7 take the done one.
    for (const auto& list : {privateData->Tasks(), privateData->DoneTasks()}) {
        // A list that is absent or still loading is passed over, so the other one alone can give
        // the instance.
        if (!list || !list->IsReady())
            continue;
        auto instance = list->GetInstanceByTemplate(task);
        if (instance && (!found || instance->LastModified() > found->LastModified()))
            found = std::move(instance);
    }
    return found;
}

// Naming the subject in a reward is not enough: the pupil's curriculum must also hold it, and the
// current report card, if there is one, must count it as actual. Without pupil data no subject
// matches.
bool TaskTemplatePreviewLogic::CheckStudySubject(int studySubjectID) const
{
    const auto pupil = PlayerProfile::Instance().PupilInfo();
    const IReportCardChoice* card = IReportCardChoice::Current();
    for (const auto& reward : taskTemplate->Payload()->Rewards()) {
        // A reward without a readable subject id gives an empty optional, which differs from every
        // number, so it is skipped here too.
        if (TaskPreviewContentUpdater::GetSubjectID(*reward) != studySubjectID)
            continue;
        std::shared_ptr<qel3::StudySubjectPayload> subject;
        try {
            const auto node = pupil ? pupil->Curriculum()->Item(studySubjectID) : nullptr;
            subject = node ? node->StudySubject() : nullptr;
        } catch (const InvalidOperationError&) {
            // A curriculum that cannot answer counts as not holding the subject, so the filter
            // goes on and the card is merely left out.
            subject = nullptr;
        }
        if (subject && (!card || card->IsActualSubject(*subject)))
            return true;
    }
    return false;
}

bool TaskTemplatePreviewLogic::CheckGameTechName(const std::string& gameTechnicalName) const
{
    return taskTemplate->OwnerLogin() == gameTechnicalName;
}

bool TaskTemplatePreviewLogic::CheckTaskIsHidden() const
{
    return taskTemplate->Payload()->IsHidden();
}

bool TaskTemplatePreviewLogic::IsAssociatedGameReleased() const
{
    // With a shared catalogue the answer is as old as its last Refresh; without one the live
    // catalogue is asked each time.
    return (games ? games->Find(taskTemplate->OwnerLogin()) : GameOf(*taskTemplate)) != nullptr;
}

bool TaskTemplatePreviewLogic::CheckTaskStatus(TaskStatus task_status) const
{
    // Undefined stands for no wish about the status, so it matches each task, with or without an
    // instance.
    if (task_status == TaskStatus::Undefined)
        return true;
    const auto instance = TryFindingInstence(*taskTemplate);
    // A task that the pupil has no instance of counts as Inactive, just as its card shows it.
    // Asking for Inactive therefore finds it, and asking for any other defined status does not.
    return instance ? instance->Payload()->Status() == task_status : task_status == TaskStatus::Inactive;
}

void TaskTemplatePreviewLogic::HideTaskPreview()
{
    Release();
}

void TaskTemplatePreviewLogic::ShowTaskPreview()
{
    // Acts only on a card already given by ShowIn; it does not fetch one, so it does nothing after
    // Release.
    if (previewComponent)
        previewComponent->Object().SetActive(true);
}

void TaskTemplatePreviewLogic::Destroy()
{
    // Only the card is given back. The template stays, so the object still answers checks and can
    // be shown again.
    Release();
}

TaskPreviewContentUpdater::TaskPreviewContentUpdater(std::shared_ptr<qel3::TaskContainer> task,
                                                     AbstractTaskPreview& preview, StatusKeys keys)
    : taskTemplate(std::move(task)), previewComponent(&preview), statusLocalizationKeys(std::move(keys))
{
    // Filled before subscribing, so the card is complete even if neither the lists nor the
    // language ever change.
    FillPreview();
    if (const auto privateData = PlayerProfile::Instance().PrivateData()) {
        privateData->Tasks()->OnLoaded.Add(this, &TaskPreviewContentUpdater::FillDynamicInformationAboutTask);
        privateData->DoneTasks()->OnLoaded.Add(this, &TaskPreviewContentUpdater::FillDynamicInformationAboutTask);
    }
    // The rewards are not filled again here: they consist of icons, numbers and a colour, none of
    // which is looked up by language.
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, [this] {
        FillInformationAboutAssociatedGame();
        FillStaticInformationAboutTask();
        FillDynamicInformationAboutTask();
    });
}

void TaskPreviewContentUpdater::FillPreview()
{
    FillInformationAboutAssociatedGame();
    FillInformationAboutAssociatedRewards();
    FillStaticInformationAboutTask();
    FillDynamicInformationAboutTask();
}

void TaskPreviewContentUpdater::FillInformationAboutAssociatedGame()
{
    if (!previewComponent)
        return;
    const auto game = GameOf(*taskTemplate);
    AbstractGamePreview* badge = previewComponent->AssociatedGame();
    if (!game) {
        LogError(taskTemplate->OwnerLogin() + " game not found");
        return;
    }
    if (!badge)
        return;
    badge->SetName(game->Name()[CurrentHubLanguage()]);
    const auto& icon = game->Icon();
    // The badge shows the high-definition icon, or else none: the card may have shown another task's game. A card
    // filled again as its list scrolls finds the picture cached, by the digest of its bytes, without those bytes.
    const std::string digest = icon->DigestHD();
    const QImage cached = digest.empty() ? QImage() : TexturesRuntimeCache::Find(digest);
    badge->SetIcon(cached);
    if (!cached.isNull())
        return;
    // The catalogue keeps only the icons used lately; one let go is loaded again, and the badge filled then.
    const auto bytes = icon->TextureHD();
    // The load's callback runs this method again, now with the bytes at hand. An icon that is
    // ready but has no bytes is not loaded again, which keeps the callback from repeating without
    // end.
    if (!bytes && !icon->IsReady())
        icon->Load({this, [this] { FillInformationAboutAssociatedGame(); }}, {});
    if (bytes)
        TexturesRuntimeCache::GetLater(icon->DigestHD(), ByteView(*bytes),
                                       {this, [this](const QImage& icon) {
                                            // The card is looked up again when the picture
                                            // arrives, since it may have gone in the meantime.
                                            AbstractGamePreview* shown =
                                                previewComponent ? previewComponent->AssociatedGame() : nullptr;
                                            if (shown)
                                                shown->SetIcon(icon);
                                        }});
}

std::optional<int> TaskPreviewContentUpdater::GetSubjectID(const qel3::RewardPayload& reward)
{
    if (!reward.UserdataHasKey(qel3::RewardPayload::USERDATA_KEY_STUDY_SUBJECT_ID))
        return std::nullopt;
    // A key whose text is not a whole number gives nothing, the same as a reward without the key.
    return IntegerOf(reward.Item(qel3::RewardPayload::USERDATA_KEY_STUDY_SUBJECT_ID));
}

void TaskPreviewContentUpdater::FillInformationAboutAssociatedRewards()
{
    AbstractRewardsPreview* preview = previewComponent ? previewComponent->AssociatedReward() : nullptr;
    if (!preview)
        return;
    // Opens the span in which the values may be set. Nothing below returns before Apply; a reward
    // with unreadable numbers is only skipped, so the others still show.
    preview->Reset();
    for (const auto& reward : taskTemplate->Payload()->Rewards()) {
        using qel3::RewardPayload;
        // A reward counts as one kind, by the first key found. One that holds both a subject id
        // and a money amount is treated as experience, and its money is passed over even if the
        // experience cannot be read.
        if (reward->UserdataHasKey(RewardPayload::USERDATA_KEY_STUDY_SUBJECT_ID)) {
            const auto id = GetSubjectID(*reward);
            const auto amount = IntegerOf(reward->Item(RewardPayload::USERDATA_KEY_EXPERIENCE_AMOUNT));
            if (!id || !amount)
                continue;
            // An unknown subject takes the default icon and theme.
            const auto subject = GeneralSubject(*id);
            // Until the hub has its atlas, the built-in default stands in.
            preview->SetExperienceCategoryIcon(subject && QELIcons::Atlas() ? QELIcons::GetIcon(*subject)
                                                                            : QELIcons::GetIcon());
            preview->SetExperienceValue(*amount);
            preview->SetGivesExperience(true);
            // The theme colour goes by the first associated id where the subject has one: subject
            // 12 with associated ids 3 and 7 takes the colour of 3, and with none it takes that of
            // 12.
            int themeId = *id;
            if (subject && !subject->AssociatedIds().empty())
                themeId = subject->AssociatedIds().front();
            if (const ColorManager* colors = ColorManager::Instance())
                preview->SetColor(colors->GetColorItemByID(themeId).sub_color);
        } else if (reward->UserdataHasKey(RewardPayload::USERDATA_KEY_MONEY_AMOUNT)) {
            const auto amount = IntegerOf(reward->Item(RewardPayload::USERDATA_KEY_MONEY_AMOUNT));
            if (!amount)
                continue;
            preview->SetMoneyIcon(QELIcons::GetIcon());
            preview->SetMoneyValue(*amount);
            preview->SetGivesMoney(true);
        } else if (reward->UserdataHasKey(RewardPayload::USERDATA_KEY_ITEM_UUID)) {
            preview->SetGivesItem(true);
        }
    }
    preview->Apply();
}

void TaskPreviewContentUpdater::FillStaticInformationAboutTask()
{
    if (!previewComponent)
        return;
    const auto& payload = *taskTemplate->Payload();
    previewComponent->SetName(payload.Name()[CurrentHubLanguage()]);
    previewComponent->SetShortDescription(payload.Description()[CurrentHubLanguage()]);
}

void TaskPreviewContentUpdater::FillDynamicInformationAboutTask()
{
    if (!previewComponent)
        return;
    const auto instance = TaskTemplatePreviewLogic::TryFindingInstence(*taskTemplate);
    const TaskStatus status = instance ? instance->Payload()->Status() : TaskStatus::Inactive;
    // The lookup throws std::out_of_range for a status without a key. The keys start out empty, so
    // they must cover each status a task can have before the first card is shown.
    previewComponent->SetStatus(Localize(statusLocalizationKeys.at(status)), status);
}

std::string TaskPreviewContentUpdater::ConvertNumericValueToString(int value)
{
    // Only a gain gets the sign: 5 gives "+5", 0 gives "0", and -3 keeps its own minus as "-3".
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

} // namespace orbisk
