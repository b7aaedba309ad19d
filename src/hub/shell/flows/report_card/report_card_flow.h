#pragma once

#include <memory>

namespace orbisk {

namespace qel3 {
class StudySubjectPayload;
} // namespace qel3

class BannerManager;

/// What the report card asks of the hub: the subject selected on it, the press lock that all its rows and fold
/// buttons share, and what the hub shows again after a change of period or of subject. The hub owns one; the card
/// reads it rather than the hub. Main thread only.
class ReportCardFlow {
public:
    using SubjectPtr = std::shared_ptr<qel3::StudySubjectPayload>;

    explicit ReportCardFlow(BannerManager& hub) : m_hub(hub) {}

    /// The running hub's, or null when no hub runs.
    static ReportCardFlow* Current();

    SubjectPtr SelectedSubject() const;
    /// No subject is selected any more; the card hears of it through `DoSubjectSelectionReset`.
    void ResetSelectedSubject();
    /// After a change of period: the page beside the card shows its content again, unfiltered by game.
    void ChangePeriodType();
    /// After the selection went back to all subjects: the page beside the card shows its content again.
    void ReChangeSameContentType();

    /// A press at `now` (game time, in seconds) goes through unless an earlier one locked the rows, and then locks
    /// them until `now + lock`.
    bool TakePressLock(float now, float lock);

    /// The game time until which the report card's rows ignore presses; 0 at start.
    float report_card_button_pressed_time = 0;

private:
    BannerManager& m_hub;
};

} // namespace orbisk
