#include "hub/shell/flows/report_card/report_card_flow.h"

#include "hub/shell/banner_manager.h"

namespace orbisk {

ReportCardFlow* ReportCardFlow::Current()
{
    BannerManager* hub = BannerManager::Instance();
    return hub ? &hub->ReportCard() : nullptr;
}

ReportCardFlow::SubjectPtr ReportCardFlow::SelectedSubject() const
{
    return m_hub.GetCurrentSelectedSubject();
}

void ReportCardFlow::ResetSelectedSubject()
{
    m_hub.ResetCurrentSelectedSubject();
}

void ReportCardFlow::ChangePeriodType()
{
    m_hub.ChangePeriodType();
}

void ReportCardFlow::ReChangeSameContentType()
{
    m_hub.ReChangeSameContentType();
}

bool ReportCardFlow::TakePressLock(float now, float lock)
{
    if (now < report_card_button_pressed_time)
        return false;
    report_card_button_pressed_time = now + lock;
    return true;
}

} // namespace orbisk
