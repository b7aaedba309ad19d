#pragma once

#include "app_services/dialogue/runner/conversation_state.h"
#include "app_services/dialogue/runner/dialogue_quests.h"
#include "app_services/dialogue/runner/dialogue_variables.h"
#include "scene/objects/component.h"

#include <optional>

namespace orbisk {

class DialogueUI;

/// The dialogue runner of a scene: `DialogueManager { masterDatabase: "dialogue_demo_flow"; dialogueUI: ui }`.
///
/// A conversation begins at its entry "START" and follows each entry's "Links" (titles, separated by ";") whose
/// "Condition" holds. The first linked line of another speaker than the player is spoken; otherwise the player's linked
/// entries are the replies on the menu; an entry without links ends the conversation. A spoken line runs its "Assign"
/// and waits for `Continue()`; outside `Always` mode it also ends on the sequencer message "VocalizationComplete", or
/// after 3 s when its "Vocalize" is "False". Lines are shown at most one a frame, and more than 10 ms apart.
///
/// The components on the manager's object and within it that are `IDialogueListener`s hear of every line and end.
/// The entries of the conversation "Variables" give the variables their "Initial Value", and those of "Quests" are the
/// quests. Main thread only; one manager at a time is `Instance()`.
class DialogueManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool conversationActive READ IsConversationActive NOTIFY conversationChanged)
    Q_PROPERTY(QString conversant READ ConversantToQml NOTIFY conversationChanged)

public:
    enum class ContinueButtonMode { Never, Optional, Always };
    Q_ENUM(ContinueButtonMode)

    ~DialogueManager() override;

    /// The database of the conversations, and the one of the texts of their lines, by the keys "<conversation>/<entry>"
    /// and "<conversation>/<entry>/Menu".
    AUTHORED_TEXT(masterDatabase)
    AUTHORED_TEXT(textsDatabase)
    AUTHORED_REF(DialogueUI, dialogueUI)
    AUTHORED(ContinueButtonMode, continueButtonMode, ContinueButtonMode::Optional)

    static DialogueManager* Instance();

    const DialogueDatabase* MasterDatabase() const { return m_database.get(); }
    Q_INVOKABLE void StartConversation(const QString& title);
    void StartConversation(std::string_view title);
    /// Ends the running conversation, as cancelled.
    Q_INVOKABLE void StopConversation();
    bool IsConversationActive() const { return m_conversation != nullptr; }

    const std::string& Language() const { return m_language; }
    void SetLanguage(std::string code) { m_language = std::move(code); }
    /// The NPC that the conversation is with: its START entry's "Conversant", else the first to speak.
    const std::string& CurrentConversant() const { return m_conversant; }

    /// None while no conversation runs.
    const std::optional<ConversationState>& CurrentState() const { return m_state; }
    DialogueVariables& Variables() { return m_variables; }
    DialogueQuests& Quests() { return m_quests; }

    /// The player went on past the line.
    Q_INVOKABLE void Continue();
    Q_INVOKABLE void ChooseResponse(int index);
    /// The message that a sequence waits for, such as "VocalizationComplete".
    void OnSequencerMessage(std::string_view message);
    /// Tells the quest trackers to show the variables again.
    Q_INVOKABLE void UpdateTracker();
    Event<> OnTrackerUpdate;

    /// An entry's text in the runner's language.
    std::string TextOf(const DialogueEntry& entry) const;

Q_SIGNALS:
    void conversationChanged();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    QString ConversantToQml() const { return QString::fromStdString(m_conversant); }
    void LoadDatabase();
    std::vector<const DialogueEntry*> LinksOf(const DialogueEntry& entry) const;
    void Advance(const DialogueEntry& from);
    void Speak(const DialogueEntry& entry);
    void ShowLine(const DialogueEntry& entry);
    void OfferReplies(const std::vector<const DialogueEntry*>& replies);
    void EndLine();
    void End(bool isCancelled);
    template <class Method, class... Args>
    void Tell(Method method, const Args&... args);

    std::shared_ptr<const DialogueDatabase> m_database;
    std::shared_ptr<const DialogueDatabase> m_texts;
    /// The master database with the texts filled in.
    std::shared_ptr<DialogueDatabase> m_merged;
    const Conversation* m_conversation = nullptr;
    const DialogueEntry* m_line = nullptr;
    const DialogueEntry* m_pendingLine = nullptr;
    std::optional<ConversationState> m_state;
    Seconds m_lineShownAt{-1};
    std::uint64_t m_lineFrame = 0;
    Seconds m_voicelessEnd{-1};
    std::string m_language = "uk";
    std::string m_conversant;
    DialogueVariables m_variables;
    DialogueQuests m_quests;
};

} // namespace orbisk
