/*
 * Brings a catalogue entry's icon from its data to the screen, and decides whether the entry
 * passes the subject filter. FetchIcon and TakeIconIfThere both lead to IconLoadComplete, which
 * has the bytes decoded and then raises OnIconLoadComplete. m_isIconAwaited stays set through
 * download and decoding, so a second request in between does nothing. The views are counted, and
 * the decoded icon goes with the last of them. The component at the end is separate: it shows a
 * name and a picture and passes clicks on.
 */
#include "hub/content/catalogue/game_preview.h"

#include "core/filters/complex_condition.h"
#include "core/filters/condition_item_info.h"
#include "data/catalogue/games/game_description_data.h"
#include "data/economy/study/study_subject_payload.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/flows/report_card/report_card_choice.h"
#include "scene/widgets/label.h"
#include "scene/widgets/texture.h"
#include "ui/cards/textures_runtime_cache.h"

namespace orbisk {
namespace {

// Without a report card choice every subject counts as actual, so the filter then rests on the
// subject match alone.
bool IsActual(const qel3::StudySubjectPayload& subject)
{
    const IReportCardChoice* choice = IReportCardChoice::Current();
    return !choice || choice->IsActualSubject(subject);
}

std::optional<QImage> Decoded(const qel3::FileBytes& bytes)
{
    return bytes ? std::optional(TexturesRuntimeCache::Get(ByteView(*bytes))) : std::nullopt;
}

} // namespace

std::shared_ptr<TemplateGamePreview> TemplateGamePreview::Make(GamePtr entry, bool fetchIcon)
{
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<TemplateGamePreview> preview(new TemplateGamePreview(std::move(entry)));
    if (fetchIcon)
        preview->FetchIcon();
    return preview;
}

TemplateGamePreview::~TemplateGamePreview()
{
    // The entry is shared and may outlive this preview, so its icon must not keep handlers that
    // point here.
    StopHearingJoinedLoad();
}

void TemplateGamePreview::TakeIconIfThere()
{
    if (!m_iconSD && !m_isIconAwaited && m_game->Icon()->IsReady())
        IconLoadComplete();
}

void TemplateGamePreview::FetchIcon()
{
    const auto& icon = m_game->Icon();
    if (m_iconSD || m_isIconAwaited)
        return;
    if (icon->IsReady()) {
        IconLoadComplete();
        return;
    }
    // If no load is under way and the server is out of reach, nothing is marked as awaited, so a
    // later call tries again.
    const HubFacts* facts = HubFacts::Current();
    if (icon->IsLoading()) {
        m_isIconAwaited = true;
        icon->OnLoaded.Add(this, &TemplateGamePreview::JoinedLoadEnded);
        icon->OnLoadingFailed.Add(this, &TemplateGamePreview::JoinedLoadFailed);
    } else if (facts && facts->IsCurrentServerReachable()) {
        // Marked before the call: were Load to report back before returning, setting the flag
        // afterwards would undo what the callback had cleared.
        m_isIconAwaited = true;
        icon->Load({this, &TemplateGamePreview::IconLoadComplete}, {this, &TemplateGamePreview::IconLoadingFailed});
    }
}

void TemplateGamePreview::RemoveView()
{
    // With two views the first removal leaves 1 and keeps the icon, and the second reaches 0 and
    // drops it. A removal at 0 changes nothing, so the count cannot go negative.
    if (m_views > 0 && --m_views == 0)
        m_iconSD.reset();
}

const qel3::LocalizedString& TemplateGamePreview::GameName() const
{
    return m_game->Name();
}

const qel3::LocalizedString& TemplateGamePreview::Description() const
{
    return m_game->Description();
}

std::string TemplateGamePreview::URL() const
{
    return m_game->URL();
}

void TemplateGamePreview::IconLoadComplete()
{
    const auto& icon = *m_game->Icon();
    const auto bytes = icon.TextureSD();
    if (!bytes) {
        m_isIconAwaited = false;
        OnIconLoadComplete.Raise(*this);
        return;
    }
    // Decoded off the main thread: a page fills many cells a frame, and each icon arrives by itself.
    m_isIconAwaited = true;
    TexturesRuntimeCache::GetLater(ByteView(*bytes), {this, [this](const QImage& decoded) {
                                                          // Flag and picture are settled before the event,
                                                          // because a listener reads IconSD, and may call
                                                          // FetchIcon, from inside it.
                                                          m_isIconAwaited = false;
                                                          m_iconSD = decoded;
                                                          OnIconLoadComplete.Raise(*this);
                                                      }});
}

std::optional<QImage> TemplateGamePreview::IconHD() const
{
    // Tied to the small icon: once the last view has dropped that, the larger sizes are null too,
    // even if the entry still has their bytes.
    return m_iconSD ? Decoded(m_game->Icon()->TextureHD()) : std::nullopt;
}

std::optional<QImage> TemplateGamePreview::IconXHD() const
{
    return m_iconSD ? Decoded(m_game->Icon()->TextureXHD()) : std::nullopt;
}

void TemplateGamePreview::JoinedLoadEnded(qel3::IconData& /*icon*/)
{
    StopHearingJoinedLoad();
    IconLoadComplete();
}

void TemplateGamePreview::JoinedLoadFailed(qel3::IconData& /*icon*/)
{
    StopHearingJoinedLoad();
    IconLoadingFailed();
}

void TemplateGamePreview::StopHearingJoinedLoad()
{
    const auto& icon = m_game->Icon();
    icon->OnLoaded.Remove(this, &TemplateGamePreview::JoinedLoadEnded);
    icon->OnLoadingFailed.Remove(this, &TemplateGamePreview::JoinedLoadFailed);
}

void TemplateGamePreview::IconLoadingFailed()
{
    // With the flag cleared, the next FetchIcon may start another load.
    m_isIconAwaited = false;
    m_iconSD.reset();
    OnIconLoadingFailed.Raise(*this);
}

// The conditions are joined by "and", and the first that fails ends the walk. An empty condition
// passes every entry; two subject conditions pass only an entry that meets both.
bool TemplateGamePreview::Check(const qel3::ComplexCondition& condition) const
{
    bool result = true;
    for (const qel3::ConditionItemInfo& item : condition) {
        if (!result)
            break;
        result = item.m_flag != qel3::FilterFlagType::Custom1 || CheckCustom(1, item);
    }
    return result;
}

bool TemplateGamePreview::CheckCustom(int number, const qel3::ConditionItemInfo& item) const
{
    if (number != 1)
        return true;
    if (item.m_comparison != qel3::ComparisonType::Contains)
        return false;
    const auto& selected = item.m_data.Get<qel3::StudySubjectPayload>();
    const auto children = selected.Children();
    for (const auto& subject : m_game->StudySubjects()) {
        // The selected subject is recognised by address, not by id, so the condition has to hold
        // the very object that the entry lists.
        if (subject.get() == &selected && IsActual(*subject))
            return true;
        const bool isChild = std::ranges::any_of(children, [&](const auto& child) { return child == subject; });
        // A match that is not actual does not end the search. If the entry teaches A and B, both
        // children of the selected subject, and only B is actual, A is passed over and B lets the
        // entry through.
        if (isChild && IsActual(*subject))
            return true;
    }
    return false;
}

bool GamePreviewComparer::Equals(const TemplateGamePreview& x, const TemplateGamePreview& y) const
{
    return x.GameInfo()->TechnicalName() == y.GameInfo()->TechnicalName();
}

// Hashes the same name that Equals compares, as equal previews must have equal hashes. Change the
// two together.
std::size_t GamePreviewComparer::GetHashCode(const TemplateGamePreview& preview) const
{
    return std::hash<std::string>{}(preview.GameInfo()->TechnicalName());
}

void GamePreviewComponent::OnCreate()
{
    // Adding or removing a handler and DoClick all use this wrapper without a test, so none of
    // them may come before OnCreate.
    m_iconClicked = std::make_unique<SafeClickedWrapper>(this);
}

void GamePreviewComponent::SetName(const std::string& name)
{
    if (labelName)
        labelName->SetText(name);
}

void GamePreviewComponent::SetIcon(const QImage& image)
{
    if (icon)
        icon->SetImage(image);
}

void GamePreviewComponent::DoClick()
{
    m_iconClicked->Run(ClickedArgs{});
}

} // namespace orbisk
