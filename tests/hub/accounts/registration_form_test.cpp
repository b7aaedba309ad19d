/*
 * Checks that the registration panel shows a hint when a complaint about a field comes through
 * ServiceNotices, and that the matching log codes alone show nothing. The stages run on one open
 * panel, so the last one starts from the hints left by the one before.
 */
#include "app_services/app_services.h"
#include "core/log/debugger.h"
#include "core/log/service_notices.h"
#include "hub/accounts/registration/registration_panel_ui.h"
#include "hub/shell/controller/hub_screens.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using qel3::RegistrationField;
using qel3::RegistrationProblem;

class RegistrationFormTest : public SceneTest {
protected:
    RegistrationFormTest() { OpenAppServices(); }
};

TEST_F(RegistrationFormTest, TheServicesComplaintsLandOnTheirLinesButItsLogLinesDoNot)
{
    Load("HubRoot { " + HubScreensQml({"RegistrationPanel"}) + " }");
    Find<RegistrationPanelUI>().Show();
    RunFor(0.5s);

    // The same words as a log line only, with no complaint beside them.
    qel3::Debugger::AutoLog(qel3::Debugging::E_QEL_00024_REGISTRATION_USER_WITH_SAME_USERNAME_ALREADY_EXISTS);
    qel3::Debugger::AutoLog(qel3::Debugging::E_QEL_00022_REGISTRATION_PASSWORD_TOO_SHORT);
    // The pause gives a wrongly raised hint time to appear; checked at once, the two refusals
    // below could pass too early.
    RunFor(0.2s);
    EXPECT_FALSE(Shows("Таке ім'я вже хтось узяв"));
    EXPECT_FALSE(Shows("Пароль має бути довшим"));

    qel3::ServiceNotices::Complain({RegistrationField::Username, RegistrationProblem::Taken});
    qel3::ServiceNotices::Complain({RegistrationField::Password, RegistrationProblem::TooShort});
    RunFor(0.2s);
    Screenshot("registration_complaints");
    EXPECT_TRUE(Shows("Таке ім'я вже хтось узяв"));
    EXPECT_TRUE(Shows("Пароль має бути довшим"));

    // A new complaint about the same field takes the place of the old one: the name's hint goes
    // from Taken to TooLong.
    qel3::ServiceNotices::Complain({RegistrationField::Username, RegistrationProblem::TooLong});
    RunFor(0.2s);
    EXPECT_TRUE(Shows("Ім'я задовге"));
    EXPECT_FALSE(Shows("Таке ім'я вже хтось узяв"));
}

} // namespace
} // namespace orbisk::test
