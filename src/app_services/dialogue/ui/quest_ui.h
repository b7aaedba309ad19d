#pragma once

#include "scene/objects/component.h"
#include "scene/widgets/scroll_view.h"

#include <QColor>

#include <optional>

// The quest log of dialogue scenes: the window that lists the quests, a row per quest, the detail area beside it with
// up to three counters, and a keyboard test script.

namespace orbisk {

class Label;
class Sprite;
class QuestInfoPasser;

/// One row of the quest log: the quest's heading and description. A tap on the row shows it in the detail area.
class QuestTemplate : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Label, heading)
    AUTHORED_REF(Label, description)
    /// The quest's title in the log, when the heading shows a translated name.
    AUTHORED_TEXT(questTitle)

    std::string QuestTitle() const;

    Q_INVOKABLE void Select();
};

/// The quest log window: its quests come from the dialogue manager. Rows are made by the scene from `questTitles`.
class QuestLogWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList questTitles READ QuestTitles NOTIFY questsChanged)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY openChanged)

public:
    std::vector<std::string> Quests() const;
    QStringList QuestTitles() const;
    Q_INVOKABLE QString DescriptionOf(const QString& title) const;
    Q_INVOKABLE QString StateOf(const QString& title) const;
    bool IsOpen() const { return Object().IsActive(); }
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    /// The rows say what changed, such as a quest done.
    Q_INVOKABLE void Refresh() { Q_EMIT questsChanged(); }

Q_SIGNALS:
    void questsChanged();
    void openChanged();
};

/// One counter of the detail area: an icon and a text whose parts in braces name dialogue variables, shown afresh
/// every frame.
class QuestDescriptionIconManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Sprite, Icon)
    AUTHORED_REF(Label, TextLabel)

    /// Literal parts start with "'"; the rest are names of variables.
    std::vector<std::string> ConcatenateVariables;

    void SetIcon(const std::string& sprite, std::optional<QColor> colour = {});
    void SetText(const std::optional<std::string>& text, std::optional<QColor> colour = {});
    void Hide();
    void AutoConcatenateThese(const std::vector<std::optional<std::string>>& variablesAndStrings);
    /// Throws `std::invalid_argument` for a "}" before the first "{", after keeping the rest as a literal.
    void SplitStringToVariables(const std::optional<std::string>& theString);
    std::string TextAndVariablesToCurrentText();

private:
    void Update() override;
};

/// The detail area of the quest log: the title, the description and three counters of the quest last sent.
class QuestUiBoss : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr std::string_view Icon1Field = "QUI_CounterIcon1";
    static constexpr std::string_view Icon2Field = "QUI_CounterIcon2";
    static constexpr std::string_view Icon3Field = "QUI_CounterIcon3";
    static constexpr std::string_view Text1Field = "QUI_CounterText1";
    static constexpr std::string_view Text2Field = "QUI_CounterText2";
    static constexpr std::string_view Text3Field = "QUI_CounterText3";
    static constexpr std::string_view PortraitIconField = "QUI_Portrait";

    AUTHORED_REF(QuestLogWindow, MyQuestLogWindow)
    AUTHORED_REF(Label, SendTitleTo)
    AUTHORED_REF(Label, SendDescriptionTo)
    AUTHORED_REFS(QuestDescriptionIconManager, CounterManagers)
    /// Scrolled back to their start whenever the area is shown, and whenever a quest is sent to it.
    AUTHORED_REFS(ScrollView, ResetOnOpenScrolls)
    AUTHORED_REFS(ScrollView, ResetOnSendScrolls)

    static QuestUiBoss* Singleton();

    void SendQuestInfo(const QuestTemplate* itsAttachedQuestTemplate);
    void AutoSetQuestIcons(const std::string& questName);
    static bool GetCounterFields(const std::string& questTitle, std::string_view iconRequest,
                                 std::string_view textRequest, std::string& iconReturnValue,
                                 std::string& textReturnValue);

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// On a quest row: sends its quest to the detail area, and shows the quest's portrait once it is known.
class QuestInfoPasser : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Sprite, PortraitIcon)

    QuestTemplate* MyAttachedQuestTemplate() const { return FindComponent<QuestTemplate>(); }
    /// The quest log window of the detail area; null without one.
    QuestLogWindow* MyQuestLogWindow() const;
    Q_INVOKABLE void SendQuestInfo();

private:
    void Update() override;
};

/// Keys for trying the quest log: Escape opens it, Q and W start the two test conversations, C completes a quest.
class QuestLogBasics : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF_AS(questLogWindow, ::orbisk::QuestLogWindow, QuestLogWindow)
    AUTHORED_TEXT(QuestToCompleteName)

    Q_INVOKABLE void OpenQuestLog();
    Q_INVOKABLE void StartConversation1();
    Q_INVOKABLE void StartConversation2();
    Q_INVOKABLE void CompleteQuest();
    bool IsQuestLogOpen() const;

private:
    void Update() override;
};

} // namespace orbisk
