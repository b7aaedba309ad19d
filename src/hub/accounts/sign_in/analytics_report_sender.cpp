/*
 * Passes the sign-in signals on to the analytics service under the category they share.
 */
#include "hub/accounts/sign_in/analytics_report_sender.h"

#include "core/analytics/analytics.h"

namespace orbisk::AnalyticsReportSender {

void Send(const std::string& signal)
{
    qel3::Analytics::Send(signal, AnalyticsCategory);
}

void SendRegistrationSuccess()
{
    qel3::Analytics::Send(qel3::CompletedRegistrationEvent());
    Send(AUTH_UI_REGISTRATION_SUCCESS);
}

} // namespace orbisk::AnalyticsReportSender
