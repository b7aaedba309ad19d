/*
 * Runs branching conversations. From the START entry on, each step gathers the links whose
 * conditions hold, then speaks the first that is not the player's, offers the player's as replies,
 * or ends if there are none. A shown line stays until Continue, a sequencer message or the timer
 * in Update ends it, and the next step starts from its entry. Assignments change the variables
 * that later conditions read. Entry pointers lead into m_merged, which must therefore stay
 * unchanged while a conversation runs.
 */
#include "app_services/dialogue/runner/dialogue_manager.h"

#include "app_services/dialogue/runner/dialogue_listener.h"
#include "app_services/dialogue/runner/dialogue_ui.h"
#include "app_services/options/game_options.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "platform/text/strings.h"

namespace orbisk {
namespace {

using namespace std::chrono_literals;

constexpr Seconds VOICELESS_LINE = 3s;
// Measured in unscaled time, whereas the length of a voiceless line is counted in game time.
constexpr Seconds LINE_GAP = 10ms;

struct CurrentManager {
    Ref<DialogueManager> manager;
};

std::string FieldText(const DialogueEntry& entry, std::string_view title)
{
    // A missing field and one without a value both give an empty string; callers cannot tell them
    // apart.
    const DialogueField* field = entry.FindField(title);
    return field && field->Value ? *field->Value : std::string();
}

bool IsPlayerEntry(const DialogueEntry& entry)
{
    return FieldText(entry, DialogueFields::Actor) == DialogueFields::Player;
}

/// The texts database holds a line under "<conversation>/<entry>" and its menu text under ".../Menu".
void FillTexts(DialogueDatabase& flow, const DialogueDatabase* texts)
{
    if (!texts || texts->Conversations.empty())
        return;
    const auto find = [&](const std::string& key) -> const DialogueEntry* {
        for (const Conversation& table : texts->Conversations) {
            if (const DialogueEntry* entry = table.FindEntry(key))
                return entry;
        }
        return nullptr;
    };
    for (Conversation& conversation : flow.Conversations) {
        for (DialogueEntry& entry : conversation.Entries) {
            // Entry "Hello" of conversation "Intro" takes the fields of "Intro/Hello". A field
            // "uk" of "Intro/Hello/Menu" arrives as "Menu uk".
            const std::string key = conversation.Title + "/" + entry.Title;
            // Added at the end, so a field of the same title that the entry already has stays
            // first and wins in FindField.
            if (const DialogueEntry* line = find(key))
                entry.Fields.insert(entry.Fields.end(), line->Fields.begin(), line->Fields.end());
            if (const DialogueEntry* menu = find(key + "/Menu")) {
                for (const DialogueField& field : menu->Fields)
                    entry.Fields.push_back({std::string(DialogueFields::Menu) + " " + field.Title, field.Value});
            }
        }
    }
}

} // namespace

DialogueManager::~DialogueManager() = default;

DialogueManager* DialogueManager::Instance()
{
    return Runtime::Get<CurrentManager>().manager;
}

void DialogueManager::OnCreate()
{
    Runtime::Get<CurrentManager>().manager = this;
}

void DialogueManager::OnDestroy()
{
    // A newer manager may have registered since; its registration must survive the end of an older
    // one.
    if (Instance() == this)
        Runtime::Get<CurrentManager>().manager = nullptr;
}

void DialogueManager::Start()
{
    SetLanguage(std::string(EnumName(GameOptions::CurrentOptionsData().Language())));
    LoadDatabase();
    if (dialogueUI)
        dialogueUI->Close();
}

void DialogueManager::LoadDatabase()
{
    m_database = DialogueDatabase::Load(masterDatabase);
    if (!m_database) {
        LogError("Dialogue database " + masterDatabase + " not found");
        return;
    }
    // The loaded database is shared and constant, so the texts are merged into a copy.
    m_merged = std::make_shared<DialogueDatabase>(*m_database);
    // Without a texts database FillTexts returns at once, and the entries keep just their own
    // fields.
    FillTexts(*m_merged, DialogueDatabase::Load(textsDatabase).get());
    m_quests.Load(*m_merged);
    // Each entry of this conversation is a variable: its title is the name, and its field "Initial
    // Value" the starting text. Entries without that value are skipped.
    if (const Conversation* variables = m_merged->FindConversation("Variables")) {
        for (const DialogueEntry& variable : variables->Entries) {
            if (const DialogueField* initial = variable.FindField("Initial Value"); initial && initial->Value)
                m_variables.SetText(variable.Title, *initial->Value);
        }
    }
}

std::string DialogueManager::TextOf(const DialogueEntry& entry) const
{
    // With "uk" set and only an "en" field present, the English text is returned. A field whose
    // value is an empty string still counts as found and stops the search.
    for (const std::string_view code : {std::string_view(m_language), std::string_view("en")}) {
        if (const DialogueField* field = entry.FindField(code); field && field->Value)
            return *field->Value;
    }
    return {};
}

template <class Method, class... Args>
void DialogueManager::Tell(Method method, const Args&... args)
{
    // Inactive listeners are told too. An exception from one is logged, and the others still get
    // their call.
    for (IDialogueListener* listener : Object().FindAllInChildren<IDialogueListener>(Inactive::Include)) {
        try {
            (listener->*method)(args...);
        } catch (const std::exception& error) {
            LogError(error.what());
        }
    }
}

void DialogueManager::StartConversation(const QString& title)
{
    StartConversation(title.toStdString());
}

void DialogueManager::StartConversation(std::string_view title)
{
    // Loads on demand if Start has not run yet, or if its attempt failed.
    if (!m_merged)
        LoadDatabase();
    const Conversation* conversation = m_merged ? m_merged->FindConversation(title) : nullptr;
    const DialogueEntry* start = conversation ? conversation->FindEntry("START") : nullptr;
    // Checked before the running conversation is ended, so a wrong title leaves that one going.
    if (!start) {
        LogError(fmt::format("Conversation '{}' has no START entry", title));
        return;
    }
    if (m_conversation)
        End(true);
    m_conversation = conversation;
    // May be empty; then the first speaker other than the player fills it in ShowLine.
    m_conversant = FieldText(*start, "Conversant");
    if (dialogueUI)
        dialogueUI->Open();
    Tell(&IDialogueListener::OnConversationStart);
    Q_EMIT conversationChanged();
    Advance(*start);
}

void DialogueManager::StopConversation()
{
    if (m_conversation)
        End(true);
}

std::vector<const DialogueEntry*> DialogueManager::LinksOf(const DialogueEntry& entry) const
{
    std::vector<const DialogueEntry*> links;
    // "Greet; Leave" gives two titles, and the space after the semicolon is trimmed before the
    // search.
    for (const std::string& title : Split(FieldText(entry, DialogueFields::Links), ';', SplitOptions::RemoveEmpty)) {
        const DialogueEntry* destination = m_conversation->FindEntry(Trim(title));
        if (!destination) {
            LogError(fmt::format("Entry '{}' links to '{}', which the conversation lacks", entry.Title, title));
            continue;
        }
        // A condition that cannot be evaluated is logged and its link left out, while the
        // remaining links are still tried.
        try {
            if (EvaluateCondition(FieldText(*destination, DialogueFields::Condition), m_variables))
                links.push_back(destination);
        } catch (const std::invalid_argument& error) {
            LogError(error.what());
        }
    }
    return links;
}

void DialogueManager::Advance(const DialogueEntry& from)
{
    const std::vector<const DialogueEntry*> links = LinksOf(from);
    if (links.empty())
        return End(false);
    // A line of another speaker takes precedence wherever it stands: with a player's reply first
    // and such a line second, the line is spoken and the reply is not offered.
    for (const DialogueEntry* link : links) {
        if (!IsPlayerEntry(*link))
            return Speak(*link);
    }
    OfferReplies(links);
}

void DialogueManager::Speak(const DialogueEntry& entry)
{
    m_state.reset();
    // Until the entry is shown there is no current line, so Continue and sequencer messages do
    // nothing.
    m_line = nullptr;
    // A line waits for the next frame, and for 10 ms since the last, so that each is heard.
    const bool isTooSoon = MainLoop::Instance().FrameCount() == m_lineFrame ||
                           MainLoop::Instance().UnscaledTime() - m_lineShownAt <= LINE_GAP;
    // With the last line shown at 5.000 s, one asked for at 5.005 s is held, and Update shows it
    // in a later frame. A negative time skips the wait.
    if (m_lineShownAt >= 0s && isTooSoon)
        m_pendingLine = &entry;
    else
        ShowLine(entry);
}

void DialogueManager::ShowLine(const DialogueEntry& entry)
{
    m_pendingLine = nullptr;
    m_line = &entry;
    m_lineShownAt = MainLoop::Instance().UnscaledTime();
    m_lineFrame = MainLoop::Instance().FrameCount();
    // Assignments run before the links are followed, so the conditions there see the new values. A
    // faulty one is logged and the line still appears.
    try {
        RunAssignments(FieldText(entry, DialogueFields::Assign), m_variables);
    } catch (const std::invalid_argument& error) {
        LogError(error.what());
    }
    const bool isPlayer = IsPlayerEntry(entry);
    Subtitle subtitle{&entry, FieldText(entry, DialogueFields::Actor), isPlayer, TextOf(entry)};
    if (!isPlayer && m_conversant.empty()) {
        m_conversant = subtitle.speaker;
        Q_EMIT conversationChanged();
    }
    // Set before the UI and the listeners are called, so that they find the state of this line.
    m_state = ConversationState{subtitle, {}};
    const DialogueField* vocalize = entry.FindField("Vocalize");
    // Only a "Vocalize" field of exactly "False" starts the timer: at a game time of 12 s the line
    // ends from 15 s on. The negative value means no timer, as Update requires zero or more.
    m_voicelessEnd = continueButtonMode != ContinueButtonMode::Always && vocalize && vocalize->Value == "False"
                         ? MainLoop::Instance().GameTime() + VOICELESS_LINE
                         : Seconds(-1);
    if (dialogueUI) {
        dialogueUI->ShowSubtitle(subtitle);
        dialogueUI->SetContinueButtonShown(continueButtonMode != ContinueButtonMode::Never);
    }
    Tell(&IDialogueListener::OnConversationLine, subtitle);
}

void DialogueManager::OfferReplies(const std::vector<const DialogueEntry*>& replies)
{
    m_line = nullptr;
    // The last line stays in the state as a reminder next to the replies; straight after START
    // there is none, and the subtitle is empty.
    const Subtitle reminder = m_state ? m_state->subtitle : Subtitle{};
    ConversationState state{reminder, {}};
    for (const DialogueEntry* reply : replies) {
        const std::string line = TextOf(*reply);
        // The menu text is sought as "Menu uk", then "Menu en", and falls back to the line's own
        // text. Unlike in TextOf, an empty value falls through here.
        std::string menu = FieldText(*reply, std::string(DialogueFields::Menu) + " " + m_language);
        if (menu.empty())
            menu = FieldText(*reply, std::string(DialogueFields::Menu) + " en");
        const std::string plain = FieldText(*reply, DialogueFields::Menu);
        state.pcResponses.push_back({reply, FieldText(*reply, DialogueFields::Condition), plain,
                                     menu.empty() ? line : menu, menu.empty() ? line : menu, true});
    }
    m_state = std::move(state);
    if (dialogueUI) {
        dialogueUI->SetContinueButtonShown(false);
        dialogueUI->ShowResponses(m_state->subtitle, m_state->pcResponses, 0);
    }
}

void DialogueManager::ChooseResponse(int index)
{
    // While a line is shown the list of replies is empty, so any index is refused then as well.
    if (!m_state || index < 0 || index >= static_cast<int>(m_state->pcResponses.size()))
        return;
    // Refers to the entry in the database and not to the state, so it stays valid when Speak
    // resets the state.
    const DialogueEntry& chosen = *m_state->pcResponses[static_cast<std::size_t>(index)].destinationEntry;
    if (dialogueUI)
        dialogueUI->HideResponses();
    // A reply without text shows no line. Its assignments run here instead, before Advance
    // evaluates the next conditions.
    if (TextOf(chosen).empty()) {
        RunAssignments(FieldText(chosen, DialogueFields::Assign), m_variables);
        Advance(chosen);
    } else {
        Speak(chosen);
    }
}

void DialogueManager::Continue()
{
    if (!m_line)
        return;
    Tell(&IDialogueListener::OnConversationContinue);
    EndLine();
}

void DialogueManager::EndLine()
{
    // The line is taken out first, so a second call for the same line finds null and stops.
    const DialogueEntry* line = std::exchange(m_line, nullptr);
    m_voicelessEnd = Seconds(-1);
    // A listener told by Continue may have stopped the conversation in the meantime.
    if (!line || !m_conversation)
        return;
    if (dialogueUI && line->FindField(DialogueFields::Actor))
        dialogueUI->HideSubtitle(m_state->subtitle);
    Advance(*line);
}

void DialogueManager::OnSequencerMessage(std::string_view message)
{
    // In the mode Always neither this message nor the timer ends a line; it waits for Continue.
    if (message == "VocalizationComplete" && m_line && continueButtonMode != ContinueButtonMode::Always)
        EndLine();
}

void DialogueManager::UpdateTracker()
{
    OnTrackerUpdate.Raise();
}

void DialogueManager::Update()
{
    // The exact opposite of the test in Speak: a later frame and more than 10 ms since the last
    // line.
    if (m_pendingLine && MainLoop::Instance().FrameCount() != m_lineFrame &&
        MainLoop::Instance().UnscaledTime() - m_lineShownAt > LINE_GAP)
        ShowLine(*m_pendingLine);
    if (m_line && m_voicelessEnd >= 0s && MainLoop::Instance().GameTime() >= m_voicelessEnd)
        EndLine();
}

void DialogueManager::End(bool isCancelled)
{
    // Everything is cleared before the listeners are told, so they see no running conversation,
    // and a StopConversation from one of them does nothing. A cancelled conversation reports the
    // cancellation first and then the end.
    m_conversation = nullptr;
    m_line = nullptr;
    m_pendingLine = nullptr;
    m_state.reset();
    if (dialogueUI)
        dialogueUI->Close();
    if (isCancelled)
        Tell(&IDialogueListener::OnConversationCancelled);
    Tell(&IDialogueListener::OnConversationEnd);
    Q_EMIT conversationChanged();
}

} // namespace orbisk
