#pragma once

#include "platform/runtime/callback.h"
#include "platform/runtime/owner.h"

#include <initializer_list>
#include <memory>

namespace orbisk {

namespace qel3 {
template <class Payload>
class JsonContainer;
class GameDescriptionData;
class TaskContainer;
class TicketPayload;
} // namespace qel3

class BannerManager;
class GameItemBase;
class PanelSlot;
class TemplateGamePreview;

/// What opens over a page: a catalogue entry's details, a task's and a tutoring ticket's, and the title that the page
/// gets back once they close. The hub owns one. Main thread only.
class DetailsFlow : public Owner {
public:
    using GamePtr = std::shared_ptr<qel3::GameDescriptionData>;

    explicit DetailsFlow(BannerManager& hub);
    ~DetailsFlow() override;

    /// Subscribes to the details and to the lists whose presses open them; called once, when the hub starts.
    void Wire();

    void ShowDescriptionGamePanel(const std::shared_ptr<TemplateGamePreview>& preview);
    /// These open nothing while the top bar is hidden, nor for a game that the catalogue does not list.
    void OnBannerTableViewGameClickPressed(GameItemBase& cell);
    void OnGameDetailPressed(const GamePtr& game);
    /// As `OnGameDetailPressed`, and back then leads to the task's details again.
    void OnGameDetailPressedFromTaskDetails(const GamePtr& game);
    void OnTaskDetailPressed(const std::shared_ptr<qel3::TaskContainer>& task);
    void OnTicketDetailPressed(const std::shared_ptr<qel3::JsonContainer<qel3::TicketPayload>>& ticket);
    /// The dialog's answers replace those of an earlier call.
    void ShowBookQuestComplete(int starsCount, Callback<> onOk, Callback<> onRestart);
    /// Both tell whether there was one.
    bool CloseDetail();
    bool IsDetailVisible() const;
    /// Closing the hub forgets where back would have led from a game's details.
    void ForgetBackToTaskDetails() { m_isBackToTaskDetails = false; }

    /// These name the page that is left once a detail has gone.
    void OnDescriptionGameInfoHideComplete();
    void OnDetailTaskInfoHideComplete();
    void OnDetailZentorTicketHideComplete();

private:
    bool OpenGameDetail(const GamePtr& game);
    /// Takes the title of the first of `pages` that is visible, if any is.
    void RestoreTitle(std::initializer_list<const PanelSlot*> pages);

    BannerManager& m_hub;

    /// The game's details were opened from a task's, and back leads there again.
    bool m_isBackToTaskDetails = false;
};

} // namespace orbisk
