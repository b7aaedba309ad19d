/*
 * Names the signals that the sign-in steps report and declares the two calls that send them, so
 * that callers pass a constant and not a spelled-out string.
 */
#pragma once

#include <string>

/// The sign-in module's usage signals, all under one category.
namespace orbisk::AnalyticsReportSender {

inline constexpr char AnalyticsCategory[] = "authentication_ui";
inline constexpr char AUTH_UI_SHOWN[] = "login_ui_shown";
inline constexpr char AUTH_UI_REGISTRATION_INITIATED[] = "registration_initiated";
inline constexpr char AUTH_UI_REGISTRATION_SUCCESS[] = "registration_success";
inline constexpr char AUTH_UI_CREDENTIALS_SKIP_CLICKED[] = "credentials_skip_clicked";
inline constexpr char AUTH_UI_CREDENTIALS_CONFIRM_CLICKED[] = "credentials_confirm_clicked";
inline constexpr char AUTH_UI_SCHOOL_SELECT_SKIPPED[] = "school_select_skipped";
inline constexpr char AUTH_UI_SCHOOL_SELECT_CONFIRMED[] = "school_selection_confirmed";
inline constexpr char AUTH_UI_LOGIN_SUCCESS[] = "login_success";
inline constexpr char AUTH_UI_LOGOUT_SUCCESS[] = "logout_success";

void Send(const std::string& signal);
// Sends the general completed-registration event and then AUTH_UI_REGISTRATION_SUCCESS, so callers
// must not send that signal themselves.
void SendRegistrationSuccess();

} // namespace orbisk::AnalyticsReportSender
