/*
 * Turns a key into text and writes it to a label, a button's caption or an input's placeholder.
 * Every refill goes through FillText, whether a new key, the start, enabling or a change of
 * language set it off. FillText finds the targets, reads the text from a boss, then either sets
 * the widgets or sends a message. The boss is searched for only when first needed and then
 * remembered, while free agents read from the global one.
 */
#include "app_services/localization/label_localizer.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "scene/objects/messages.h"
#include "scene/stage/scene.h"
#include "scene/widgets/button.h"
#include "scene/widgets/input.h"

namespace orbisk {
namespace {

using Category = LabelLocalizerBoss::AffectsCategory;

// Localizers are added on creation and not taken out on destruction; instead, empty references are
// dropped at each access.
std::vector<Ref<LabelLocalizer>>& Registry()
{
    struct Localizers : std::vector<Ref<LabelLocalizer>> {};
    auto& localizers = Runtime::Get<Localizers>();
    std::erase_if(localizers, [](const Ref<LabelLocalizer>& localizer) { return !localizer; });
    return localizers;
}

// On an object with a button only the button's own label counts, and the result is null if it has
// none. A label component is looked for only where there is no button.
Label* LabelOf(const SceneObject& object)
{
    const auto* button = object.FindComponent<Button>();
    return button ? button->label.get() : object.FindComponent<Label>();
}

} // namespace

// The list is a copy, so callers can loop over it while a refill creates or destroys localizers.
std::vector<Ref<LabelLocalizer>> LabelLocalizer::AllLocalizers()
{
    return Registry();
}

// Before OnCreate the key is only stored, and Start fills it in later.
void LabelLocalizer::SetLocalizationKey(const std::string& key)
{
    if (key == m_key)
        return;
    m_key = key;
    if (m_isCreated)
        FillText();
}

// An empty key leaves the target showing the text it had; it does not clear it.
void LabelLocalizer::FillText()
{
    if (m_key.empty())
        return;
    DiscoverTargets();
    const std::string text = KeyIsFormatted ? GetTextWithFormattedKey(m_key) : GetTextFromLocalizer(m_key);
    if (UseMagicSendMessage)
        SendText(text);
    else
        SetTargets(text);
}

// One target gets the message, the first that is set of object, label and input, whereas
// SetTargets fills both label and input if both are set.
void LabelLocalizer::SendText(const std::string& text)
{
    const auto sendTo = [&text](SceneObject& target) {
        SendMessage(target, "set_text", QString::fromStdString(text), Receiver::Required);
    };
    if (TargetObject) {
        sendTo(*TargetObject);
    } else if (TargetUiLabel) {
        sendTo(*TargetUiLabel);
    } else if (TargetUiInput) {
        sendTo(*TargetUiInput);
        LogError("This method is likely inappropriate! Try using non-magical ways of doing this!");
    } else {
        LogError("Null TargetObject and TargetUiLabel while using MagicSendMessage");
    }
}

void LabelLocalizer::SetTargets(const std::string& text)
{
    if (TargetUiLabel)
        TargetUiLabel->SetText(text);
    if (TargetUiInput)
        TargetUiInput->SetPlaceholder(text);
    if (!TargetUiLabel && !TargetUiInput)
        LogWarning("You have no targets!");
}

void LabelLocalizer::DiscoverTargets()
{
    // The exchange marks the search as done and yields the old value, so this block runs on the
    // first call, and on later ones only with StubbornSearches.
    if (!std::exchange(m_hasSearchedTargets, true) || StubbornSearches) {
        // The order gives assigned widgets precedence over this component's own object, which is
        // the last resort and ensures that TargetObject is set before it is dereferenced below.
        for (SceneObject* candidate : std::array<SceneObject*, 3>{TargetUiInput, TargetUiLabel, &Object()}) {
            if (!TargetObject)
                TargetObject = candidate;
        }
        if (!TargetUiInput)
            TargetUiInput = TargetObject->FindComponent<Input>();
        // An input takes precedence: a label is looked for only if no input was assigned or found.
        if (!TargetUiInput && !TargetUiLabel)
            TargetUiLabel = LabelOf(*TargetObject);
    }
    if (!UseMagicSendMessage && !TargetObject && !TargetUiLabel && !TargetUiInput)
        LogError("Apparently you lack a target");
}

std::string LabelLocalizer::GetTextFromLocalizer(std::string_view key)
{
    // The boss is asked for even on behalf of a free agent, because MyBossProperty throws if a
    // free agent was given a boss. The result is dereferenced only for an underling.
    const Ref<LabelLocalizerBoss> own = MyBossProperty();
    return (FreeAgent ? LabelLocalizerBoss::Global() : *own).GetLineFromDb(key).value_or("");
}

// Takes one key or one bracketed literal off the front at a time. For "Score[: ]Best", open is 5
// and close is 8: the text of "Score" is added, then the two characters ": ", and "Best" remains
// for the next round.
std::string LabelLocalizer::GetTextWithFormattedKey(std::string_view formattedKey)
{
    std::string text;
    for (std::string_view rest = formattedKey; !rest.empty();) {
        const std::size_t open = rest.find('[');
        const std::size_t close = rest.find(']', open);
        // Without a complete pair of brackets the whole remainder is one key, so an unclosed "["
        // becomes part of the key that is looked up.
        if (close == std::string_view::npos)
            return text + GetTextFromLocalizer(rest);
        if (open > 0)
            text += GetTextFromLocalizer(rest.substr(0, open));
        text += rest.substr(open + 1, close - open - 1);
        rest.remove_prefix(close + 1);
    }
    return text;
}

LabelLocalizerBoss* LabelLocalizer::MyBossProperty()
{
    if (MyBossField && FreeAgent) {
        constexpr char message[] = "Free Agents can't have bosses!";
        LogError(message);
        throw InvalidOperationError(message);
    }
    if (MyBossField || FreeAgent || m_hasSearchedBoss)
        return MyBossField;

    LabelLocalizerBoss& found = SearchForBoss();
    if (found.Affects == Category::FreeAgentsOnly)
        LogError("Root boss is for Free Agents, but this not a free agent! Fix this or assign a boss manually.");
    else
        MyBossField = &found;
    // MyBossField has to be set before this call, which comes back here through
    // OnBossLocalizerChanged and FillText; the early return above then ends the recursion. The
    // first search thus fills the text as a side effect.
    OnBossLocalizerChanged(MyBossField);
    m_hasSearchedBoss = true;
    return MyBossField;
}

LabelLocalizerBoss& LabelLocalizer::SearchForBoss() const
{
    if (auto* above = FindInParents<LabelLocalizerBoss>())
        return *above;
    if (ShowMinorDebugLog)
        LogWarning("Couldn't find boss on the way up; desperately searching through the whole related hierarchy");
    if (auto* anywhere = Scene::Instance().Find<LabelLocalizerBoss>(Inactive::Include))
        return *anywhere;
    throw InvalidOperationError("I can't find a Boss on the root");
}

void LabelLocalizer::OnBossLocalizerChanged(LabelLocalizerBoss* sentBy)
{
    if (!sentBy)
        throw ArgumentError("sentBy can't be null!");
    const bool isForFreeAgents = sentBy->Affects == Category::FreeAgentsOnly;
    // A boss for free agents refills any free agent it reaches, though the text still comes from
    // the global boss. A boss for underlings refills only those whose own boss it is.
    if (isForFreeAgents != FreeAgent || (!FreeAgent && sentBy != MyBossProperty()))
        return;
    if (ShowMinorDebugLog)
        LogInfo(fmt::format("'{}' changing text, {}", Name(), FreeAgent ? "free agent" : "underling"));
    FillText();
}

void LabelLocalizer::OnCreate()
{
    m_isCreated = true;
    DiscoverTargets();
    Registry().emplace_back(this);
}

// An underling with no boss yet is not filled here but in Start. Once a boss is known, enabling
// again picks up a language change missed in the meantime.
void LabelLocalizer::OnEnable()
{
    if (MyBossField)
        OnBossLocalizerChanged(MyBossProperty());
    // A free agent hears of no change of language while it is hidden, and its key may come again unchanged.
    else if (FreeAgent && m_isCreated)
        FillText();
}

void LabelLocalizer::Start()
{
    FillText();
}

} // namespace orbisk
