/*
 * Keeps the pupil's total experience as a number and as label text, and passes on the press that
 * asks for the report card.
 */
#pragma once

#include "scene/widgets/label.h"
#include "ui/hub_panels/hud_animation_panel.h"

namespace orbisk {

/// The pupil's total experience, with a way to the report card.
class StatusPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> OnButtonShowReportCardPressed;

    int TotalExperience() const { return m_totalExperience; }
    // Sets number and label together so they agree; before the first call the number is 0 and the
    // label is untouched.
    void SetTotalExperience(int experience)
    {
        m_totalExperience = experience;
        m_total_experience_label->SetText(std::to_string(experience));
    }

    Q_INVOKABLE void DoButtonShowReportCardPressed() { OnButtonShowReportCardPressed.Raise(); }

private:
    AUTHORED_REF(Label, m_total_experience_label)
    int m_totalExperience = 0;
};

} // namespace orbisk
