/*
 * Shows short messages one at a time. Callers queue a message, the controller hands it to the view
 * and plays a sequence that moves the view in, holds it and moves it out, and the end of that
 * sequence fetches the next message. The shown flag ties this together: while it is set, new
 * messages wait.
 */
#include "hub/accounts/sign_in/message_controller.h"

#include "scene/widgets/label.h"

namespace orbisk {

void MessageView::SetValues(const MessageModel& message)
{
    m_accent = message.AccentColor;
    m_type = static_cast<int>(message.Type);
    // An icon named by the message wins over the one that belongs to its type.
    if (!message.OverrideIcon.empty())
        m_icon = QString::fromStdString(message.OverrideIcon);
    else
        m_icon = message.Type == MessageModel::MessageTypes::Notification ? "info"
                 : message.Type == MessageModel::MessageTypes::Warning    ? "warning"
                                                                          : "error";
    m_messageText->SetText(message.Text);
    // Raised once, after all values are in place, so QML does not read a mix of old and new.
    Q_EMIT valuesChanged();
}

void MessageView::SetPosition(float position)
{
    // The tween calls this on each step, and an unchanged position raises no signal.
    if (position == m_position)
        return;
    m_position = position;
    Q_EMIT positionChanged();
}

std::string MessageView::Text() const
{
    return m_messageText->Text();
}

void MessageController::OnCreate()
{
    if (!Instance())
        SetInstance(this);
}

void MessageController::MakeNotificationMessage(const std::string& text)
{
    EnqueueMessage(MessageModel(MessageModel::MessageTypes::Notification, text));
}

void MessageController::MakeWarningMessage(const std::string& text)
{
    MessageModel message(MessageModel::MessageTypes::Warning, text);
    message.AccentColor = QColor(255, 131, 58, 255);
    EnqueueMessage(std::move(message));
}

void MessageController::MakeErrorMessage(const std::string& text)
{
    MessageModel message(MessageModel::MessageTypes::Error, text);
    message.AccentColor = QColor(255, 111, 96, 255);
    EnqueueMessage(std::move(message));
}

void MessageController::EnqueueMessage(MessageModel message)
{
    m_requested.push_back(std::move(message));
    // With messages A, B and C queued in a row, A is shown at once and B and C wait, so
    // WaitingCount is 2.
    if (m_requested.size() == 1 && !m_messageIsShown) {
        MessageModel first = std::move(m_requested.front());
        m_requested.pop_front();
        Show(first);
    }
}

void MessageController::Show(const MessageModel& message)
{
    m_messageView->SetValues(message);
    MessageView& view = *m_messageView;
    // Starts from where the view is now, so it does not jump if it is not fully parked.
    const float from = view.Position();
    m_sequence = Sequence(this)
                     .Animate(from, MessageView::SHOWN_POSITION, 1s, [&view](float y) { view.SetPosition(y); })
                     .Wait(2s)
                     .Animate(MessageView::SHOWN_POSITION, MessageView::PARKED_POSITION, 1s,
                              [&view](float y) { view.SetPosition(y); })
                     .Call([this] { MessageSequenceComplete(); })
                     .OnUnscaledTime();
    m_messageIsShown = true;
}

// The shown flag stays set during the 0.2 s retreat. A message queued in that time waits, and
// MessageSequenceComplete shows it afterwards.
void MessageController::Withdraw()
{
    m_requested.clear();
    if (!m_messageIsShown)
        return;
    // A dropped handle would play on, and bring the message back for its last second.
    m_sequence.Kill();
    MessageView& view = *m_messageView;
    m_sequence =
        Sequence(this)
            .Animate(view.Position(), MessageView::PARKED_POSITION, 0.2s, [&view](float y) { view.SetPosition(y); })
            .Call([this] { MessageSequenceComplete(); })
            .OnUnscaledTime();
}

void MessageController::MessageSequenceComplete()
{
    // Cleared before the queue is looked at; Show sets it again if a message was waiting.
    m_messageIsShown = false;
    if (m_requested.empty())
        return;
    MessageModel next = std::move(m_requested.front());
    m_requested.pop_front();
    Show(next);
}

} // namespace orbisk
