/*
 * Shows the quests of the dialogue manager as a log window with a detail area. A tap runs
 * `QuestTemplate::Select()`, which goes through the row's `QuestInfoPasser` to the shared
 * `QuestUiBoss`; the boss fills the title and description and hands icon and text fields to its
 * counters. Quests are looked up by title throughout, so a row's title must match the one in the
 * manager. The counters and the row portraits then work by polling in `Update()` and switch
 * themselves off when they have nothing left to do. Without a dialogue manager the lookups come
 * back empty and nothing is thrown for it.
 */
#include "app_services/dialogue/ui/quest_ui.h"

#include "app_services/dialogue/runner/dialogue_manager.h"
#include "platform/log.h"
#include "scene/input/keyboard.h"
#include "scene/widgets/label.h"
#include "scene/widgets/sprite.h"

#include <algorithm>
#include <stdexcept>

namespace orbisk {
namespace {

struct QuestAreas {
    Ref<QuestUiBoss> singleton;
};

DialogueManager* Manager()
{
    return DialogueManager::Instance();
}

void ResetAll(const std::vector<Ref<ScrollView>>& views)
{
    for (ScrollView* view : views) {
        if (view)
            view->ResetPosition();
    }
}

} // namespace

// The authored title wins over the heading because the result is used as a lookup key, and a
// translated heading would not be found among the quests. With neither, the result is empty, which
// callers treat as no quest.
std::string QuestTemplate::QuestTitle() const
{
    return !questTitle.empty() ? questTitle : heading ? heading->Text() : std::string();
}

void QuestTemplate::Select()
{
    if (auto* passer = FindComponent<QuestInfoPasser>())
        passer->SendQuestInfo();
}

std::vector<std::string> QuestLogWindow::Quests() const
{
    std::vector<std::string> titles;
    if (DialogueManager* manager = Manager()) {
        for (const DialogueQuests::Quest& quest : manager->Quests().All())
            titles.push_back(quest.title);
    }
    return titles;
}

QStringList QuestLogWindow::QuestTitles() const
{
    QStringList titles;
    for (const std::string& title : Quests())
        titles.push_back(QString::fromStdString(title));
    return titles;
}

QString QuestLogWindow::DescriptionOf(const QString& title) const
{
    DialogueManager* manager = Manager();
    if (!manager)
        return {};
    // The text in the current language is tried first and English is the fallback. A text that is
    // found ends the search even if it is empty.
    for (const std::string& code : {manager->Language(), std::string("en")}) {
        if (auto text = manager->Quests().GetQuestField(title.toStdString(), code))
            return QString::fromStdString(*text);
    }
    return {};
}

QString QuestLogWindow::StateOf(const QString& title) const
{
    DialogueManager* manager = Manager();
    return manager ? QString::fromStdString(manager->Quests().StateOf(title.toStdString())) : QString();
}

void QuestLogWindow::Open()
{
    // The list is announced before the window is shown, so rows can be rebuilt from the current
    // quests. `openChanged` has to follow `SetActive()`, because `IsOpen()` reads the object's
    // active state.
    Q_EMIT questsChanged();
    Object().SetActive(true);
    Q_EMIT openChanged();
}

void QuestLogWindow::Close()
{
    Object().SetActive(false);
    Q_EMIT openChanged();
}

void QuestDescriptionIconManager::SetIcon(const std::string& sprite, std::optional<QColor> colour)
{
    Object().SetActive(true);
    // `Update()` disables an idle counter, so new content has to enable it again or its variables
    // would no longer be refreshed.
    SetEnabled(true);
    if (!Icon)
        return;
    if (sprite.empty()) {
        Icon->Object().SetActive(false);
        return;
    }
    Icon->Object().SetActive(true);
    Icon->SetSpriteName(sprite);
    if (colour)
        Icon->SetColor(*colour);
}

void QuestDescriptionIconManager::SetText(const std::optional<std::string>& text, std::optional<QColor> colour)
{
    Object().SetActive(true);
    SetEnabled(true);
    if (!TextLabel)
        return;
    if (!text || text->empty()) {
        TextLabel->SetText("");
        TextLabel->Object().SetActive(false);
        // Parts left here would make the next `Update()` write the old text into the label again.
        ConcatenateVariables.clear();
        return;
    }
    TextLabel->Object().SetActive(true);
    SplitStringToVariables(text);
    TextLabel->SetText(TextAndVariablesToCurrentText());
    if (colour)
        TextLabel->SetColor(*colour);
}

void QuestDescriptionIconManager::Hide()
{
    // Both calls activate the object while they clear the content, so the deactivation has to come
    // last.
    SetIcon("");
    SetText(std::string());
    Object().SetActive(false);
}

// Takes parts that are already split, so the caller marks literals with a leading "'" itself. Null
// parts are dropped, and the label changes at the next `Update()`, not here.
void QuestDescriptionIconManager::AutoConcatenateThese(const std::vector<std::optional<std::string>>& parts)
{
    SetEnabled(true);
    ConcatenateVariables.clear();
    for (const auto& part : parts) {
        if (part)
            ConcatenateVariables.push_back(*part);
    }
}

// Cuts the text from the front until nothing is left. For example, "Taps: {Count}/5" becomes
// "'Taps: ", "Count" and "'/5"; `TextAndVariablesToCurrentText()` puts these together again with
// the current value of `Count`.
void QuestDescriptionIconManager::SplitStringToVariables(const std::optional<std::string>& theString)
{
    ConcatenateVariables.clear();
    if (!theString)
        return;
    std::string rest = *theString;
    while (!rest.empty()) {
        const std::size_t open = rest.find('{');
        const std::size_t close = rest.find('}');
        // Without both kinds of brace the remainder is plain text, so "50}" is kept as it is and
        // does not throw.
        if (open == std::string::npos || close == std::string::npos) {
            ConcatenateVariables.push_back("'" + rest);
            return;
        }
        if (open > 0 && open < close) {
            ConcatenateVariables.push_back("'" + rest.substr(0, open));
            rest.erase(0, open);
        } else if (open != 0) {
            ConcatenateVariables.push_back("'" + rest);
            LogError("Brace-matching problem of some kind");
            throw std::invalid_argument("Brace-matching problem of some kind");
        } else {
            // The name is taken without its braces. An empty pair "{}" gives an empty part, which
            // is skipped when the text is built.
            ConcatenateVariables.push_back(rest.substr(1, close - 1));
            rest.erase(0, close + 1);
        }
    }
}

std::string QuestDescriptionIconManager::TextAndVariablesToCurrentText()
{
    Object().SetActive(true);
    std::string text;
    for (const std::string& part : ConcatenateVariables) {
        if (part.empty())
            continue;
        if (part.front() == '\'') {
            text += part.substr(1);
            continue;
        }
        // The value is read anew on each call, which is how a changed variable reaches the label.
        // A variable without a value adds nothing to the text and logs a warning, again on every
        // frame while the counter is shown.
        const std::optional<std::string> value = Manager() ? Manager()->Variables().GetText(part) : std::nullopt;
        if (value)
            text += *value;
        else
            LogWarning("Variable " + part + " has no return value. Just making sure you know.");
    }
    return text;
}

void QuestDescriptionIconManager::Update()
{
    // A counter stays awake while it has text parts or a visible icon with a sprite name.
    // Otherwise it clears its label and switches off both itself and its object, until `SetIcon()`
    // or `SetText()` wakes it.
    if (!ConcatenateVariables.empty() || (Icon && !Icon->SpriteName().empty() && Icon->Object().IsActive())) {
        if (TextLabel)
            TextLabel->SetText(TextAndVariablesToCurrentText());
        return;
    }
    if (TextLabel)
        TextLabel->SetText("");
    SetEnabled(false);
    Object().SetActive(false);
}

QuestUiBoss* QuestUiBoss::Singleton()
{
    return Runtime::Get<QuestAreas>().singleton;
}

void QuestUiBoss::OnCreate()
{
    // The boss created last replaces an earlier one.
    Runtime::Get<QuestAreas>().singleton = this;
}

void QuestUiBoss::OnEnable()
{
    ResetAll(ResetOnOpenScrolls);
    // Null empties the area, so a reopened log does not show the quest picked the time before.
    SendQuestInfo(nullptr);
}

// The heading is what the player reads, while `QuestTitle()` is the key for the counter fields;
// the two can differ when the heading is translated.
void QuestUiBoss::SendQuestInfo(const QuestTemplate* itsAttachedQuestTemplate)
{
    ResetAll(ResetOnSendScrolls);
    if (!itsAttachedQuestTemplate) {
        for (QuestDescriptionIconManager* counter : CounterManagers) {
            if (counter)
                counter->Hide();
        }
        if (SendTitleTo)
            SendTitleTo->SetText("");
        if (SendDescriptionTo)
            SendDescriptionTo->SetText("");
        return;
    }
    const std::string heading = itsAttachedQuestTemplate->heading ? itsAttachedQuestTemplate->heading->Text() : "";
    if (SendTitleTo)
        SendTitleTo->SetText(heading);
    const std::string title = itsAttachedQuestTemplate->QuestTitle();
    if (SendDescriptionTo && itsAttachedQuestTemplate->description)
        SendDescriptionTo->SetText(itsAttachedQuestTemplate->description->Text());
    AutoSetQuestIcons(title);
}

// Succeeds only when the quest has both fields. Otherwise both outputs are left empty, even if one
// of the fields was found.
bool QuestUiBoss::GetCounterFields(const std::string& questTitle, std::string_view iconRequest,
                                   std::string_view textRequest, std::string& iconReturnValue,
                                   std::string& textReturnValue)
{
    iconReturnValue.clear();
    textReturnValue.clear();
    DialogueManager* manager = Manager();
    if (!manager)
        return false;
    const auto icon = manager->Quests().GetQuestField(questTitle, iconRequest);
    const auto text = manager->Quests().GetQuestField(questTitle, textRequest);
    if (!icon || !text)
        return false;
    iconReturnValue = *icon;
    textReturnValue = *text;
    return true;
}

// The title has to occur exactly once in the log window's list. An empty or unknown title, or a
// missing window, hides the counters; a duplicate is logged and thrown, since the title could not
// tell the quests apart.
void QuestUiBoss::AutoSetQuestIcons(const std::string& questName)
{
    const std::vector<std::string> quests = MyQuestLogWindow ? MyQuestLogWindow->Quests() : std::vector<std::string>();
    const auto count = std::ranges::count(quests, questName);
    if (questName.empty() || count == 0) {
        for (QuestDescriptionIconManager* counter : CounterManagers) {
            if (counter)
                counter->Hide();
        }
        return;
    }
    if (count > 1) {
        LogError("Duplicates found of QuestInfo for quest name: " + questName);
        throw std::invalid_argument("Duplicates found of QuestInfo for quest name: " + questName);
    }
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> FIELDS = {
        {{Icon1Field, Text1Field}, {Icon2Field, Text2Field}, {Icon3Field, Text3Field}}};
    for (std::size_t k = 0; k < FIELDS.size(); ++k) {
        // Counters are paired with fields by position: entry 0 gets `Icon1Field` and `Text1Field`.
        // The list needs at least three entries, as `at()` throws on a shorter one.
        QuestDescriptionIconManager* counter = CounterManagers.at(k);
        std::string icon, text;
        if (GetCounterFields(questName, FIELDS[k].first, FIELDS[k].second, icon, text)) {
            counter->SetIcon(icon);
            counter->SetText(text);
        } else {
            counter->Hide();
        }
    }
}

void QuestInfoPasser::SendQuestInfo()
{
    if (QuestUiBoss* boss = QuestUiBoss::Singleton())
        boss->SendQuestInfo(MyAttachedQuestTemplate());
}

QuestLogWindow* QuestInfoPasser::MyQuestLogWindow() const
{
    const QuestUiBoss* boss = QuestUiBoss::Singleton();
    return boss ? boss->MyQuestLogWindow.get() : nullptr;
}

// Tries again every frame, because the quest may enter the log or gain its portrait after the row
// was made. It stops once a portrait name that is not empty has been found.
void QuestInfoPasser::Update()
{
    const QuestTemplate* quest = MyAttachedQuestTemplate();
    if (!quest || quest->QuestTitle().empty())
        return;
    LogInfo("Alpha");
    const QuestLogWindow* window = MyQuestLogWindow();
    const std::vector<std::string> quests = window ? window->Quests() : std::vector<std::string>{};
    if (quests.empty())
        return;
    LogInfo("Alpha2");
    if (std::ranges::find(quests, quest->QuestTitle()) == quests.end() || !Manager())
        return;
    LogInfo("Alph3");
    const auto portrait = Manager()->Quests().GetQuestField(quest->QuestTitle(), QuestUiBoss::PortraitIconField);
    LogInfo("Alpha4");
    if (portrait && !portrait->empty()) {
        LogInfo("Alpha5");
        if (PortraitIcon)
            PortraitIcon->SetSpriteName(*portrait);
        // The portrait is set once.
        SetEnabled(false);
    }
}

void QuestLogBasics::OpenQuestLog()
{
    // An open log is left alone, so its rows are not announced a second time.
    if (QuestLogWindow && !QuestLogWindow->IsOpen())
        QuestLogWindow->Open();
}

void QuestLogBasics::StartConversation1()
{
    if (DialogueManager* manager = Manager())
        manager->StartConversation(std::string_view("Test The One Step Quest"));
}

void QuestLogBasics::StartConversation2()
{
    if (DialogueManager* manager = Manager())
        manager->StartConversation(std::string_view("Lets Click!"));
}

void QuestLogBasics::CompleteQuest()
{
    if (DialogueManager* manager = Manager(); manager && !QuestToCompleteName.empty()) {
        manager->Quests().CompleteQuest(QuestToCompleteName);
        // The window does not watch the manager here, so the rows are told to read the quest
        // states again.
        if (QuestLogWindow)
            QuestLogWindow->Refresh();
    }
}

bool QuestLogBasics::IsQuestLogOpen() const
{
    return QuestLogWindow && QuestLogWindow->IsOpen();
}

void QuestLogBasics::Update()
{
    // Letters typed into a text field must not start conversations or complete quests.
    if (Keyboard::IsTextInputFocused())
        return;
    if (Keyboard::WentUp(Qt::Key_Escape))
        OpenQuestLog();
    if (Keyboard::WentUp(Qt::Key_Q))
        StartConversation1();
    if (Keyboard::WentUp(Qt::Key_W))
        StartConversation2();
    if (Keyboard::WentUp(Qt::Key_C))
        CompleteQuest();
}

} // namespace orbisk
