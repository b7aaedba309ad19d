#pragma once

#include "scene/objects/component.h"
#include "scene/tweens/sequence.h"

#include <QColor>

#include <deque>

namespace orbisk {

class Label;

struct MessageModel {
    enum class MessageTypes : int { Notification = 0, Warning = 1, Error = 3 };

    MessageModel(MessageTypes type, std::string text) : Text(std::move(text)), Type(type) {}

    std::string Text;
    QColor AccentColor{43, 156, 219, 255};
    /// A sprite name in place of the type's icon; empty for none.
    std::string OverrideIcon;
    MessageTypes Type;
};

/// The toast that shows one message: its accent, its icon and its text. QML places it by `position`: 440 is in
/// view, 700 parked above the screen.
class MessageView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float position READ Position NOTIFY positionChanged)
    Q_PROPERTY(QColor accent READ Accent NOTIFY valuesChanged)
    Q_PROPERTY(QString icon READ Icon NOTIFY valuesChanged)
    Q_PROPERTY(int type READ Type NOTIFY valuesChanged)

public:
    static constexpr float SHOWN_POSITION = 440;
    static constexpr float PARKED_POSITION = 700;

    void SetValues(const MessageModel& message);
    float Position() const { return m_position; }
    void SetPosition(float position);
    QColor Accent() const { return m_accent; }
    QString Icon() const { return m_icon; }
    int Type() const { return m_type; }
    std::string Text() const;

Q_SIGNALS:
    void positionChanged();
    void valuesChanged();

private:
    AUTHORED_REF_AS(messageText, Label, m_messageText)

    float m_position = PARKED_POSITION;
    QColor m_accent;
    QString m_icon;
    int m_type = 0;
};

/// The sign-in module's queue of short messages, shown one after another for about four seconds each, on unscaled
/// time. Main thread only.
class MessageController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The live one that woke first.
    SCENE_INSTANCE(MessageController)

    void MakeNotificationMessage(const std::string& text);
    void MakeWarningMessage(const std::string& text);
    void MakeErrorMessage(const std::string& text);
    void EnqueueMessage(MessageModel message);
    /// Takes back the message in view, quickly, and drops those waiting. A message is about the screen that raised
    /// it, so it goes when that screen does.
    void Withdraw();

    bool MessageIsShown() const { return m_messageIsShown; }
    std::size_t WaitingCount() const { return m_requested.size(); }

private:
    void OnCreate() override;
    void Show(const MessageModel& message);
    void MessageSequenceComplete();

    AUTHORED_REF_AS(messageView, MessageView, m_messageView)

    std::deque<MessageModel> m_requested;
    bool m_messageIsShown = false;
    Sequence m_sequence;
};

} // namespace orbisk
