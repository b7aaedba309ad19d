/*
 * Tests registration, name checks and password changes of the authentication service against the
 * test server. Report() turns each outcome into a line in the fixture's event list, and Events(n)
 * waits for n entries, lets things settle and takes all that have come. The service's own events,
 * such as a sign-in, land in the same list, so an unexpected one fails a comparison too. Faults
 * set on the server beforehand bring about the failing and delayed answers.
 */
#include "connection/auth/registration_helper.h"
#include "connection/auth_fixture.h"
#include "core/log/service_notices.h"
#include "platform/text/format.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using namespace school::demo;
using namespace testing;

class AccountsTest : public AuthFixture {
protected:
    // Gives lines such as "marko True", as Format writes a bool with a capital letter.
    RegistrationCallback Report()
    {
        return {this,
                [this](const std::string& name, bool isOk) { m_events.push_back(Format("{0} {1}", name, isOk)); }};
    }
};

TEST(RegistrationHelperTest, APasswordLooksLikeTheNameInAnyCaseAndEitherDirection)
{
    // The name olenka may lie inside the password, as in myOLENKA1, or the password inside the
    // name, as lenk does. AKNELO is the name backwards.
    for (const char* password : {"olenka", "myOLENKA1", "lenk", "AKNELO", "1aknelo!"})
        EXPECT_TRUE(RegistrationHelper::DoesPasswordLookLikeTheUsername("olenka", password)) << password;
    // Cyrillic letters need case folding beyond ASCII.
    EXPECT_TRUE(RegistrationHelper::DoesPasswordLookLikeTheUsername("Олена", "АНЕЛО"));
    // Five of six letters agree, but neither text holds the other in either direction.
    EXPECT_FALSE(RegistrationHelper::DoesPasswordLookLikeTheUsername("olenka", "olenKo"));
}

TEST_F(AccountsTest, NamesAndPasswordsAreJudgedBeforeAnythingIsSent)
{
    // The codes are log codes and complaints in the order they come. None at all, or a first one
    // that starts with w, means that the input passes.
    struct Case {
        std::string username;
        std::string password;
        std::vector<std::string> codes;
    };
    // Names of 2 and 30 letters pass, those of 1 and 31 fail. Password length goes by UTF-16
    // units: three emoji make 6 and pass, while п'ять has 5 and fails, though it takes 9 bytes in
    // UTF-8. The name anna passes twice, so a call with true as its last argument doesn't leave
    // the name taken.
    const Case cases[] = {
        {"ab", "sunny-day", {}},
        {std::string(30, 'a'), "🙂🙂🙂", {}},
        {"", "", {"e_QEL_00018", "name empty", "e_QEL_00021", "password empty"}},
        {"b", "sunny-day", {"e_QEL_00019", "name too short"}},
        {std::string(31, 'a'), "sunny-day", {"e_QEL_00020", "name too long"}},
        {"Anna", "sunny-day", {"e_QEL_00023", "name invalid"}},
        {"1anna", "sunny-day", {"e_QEL_00023", "name invalid"}},
        {"anna\n", "sunny-day", {"e_QEL_00023", "name invalid"}},
        {"anna", "п'ять", {"e_QEL_00022", "password too short"}},
        {"anna", "qwerty", {"w_QEL_00007"}},
        {"anna", "anna2024", {"w_QEL_00008"}},
    };
    std::vector<std::string> codes;
    Debugger::OnLog().Add(this, [&](const LogArgs& args) { codes.push_back(args.TechPart); });
    // Each complaint right after its line, and none for a weak password, which passes.
    ServiceNotices::OnRegistrationComplaint().Add(this, [&](const RegistrationComplaint& complaint) {
        // Indexed by the enum's number, so the texts must keep the order of RegistrationProblem's
        // values.
        static const char* const PROBLEMS[] = {"empty", "too short", "too long", "invalid", "taken"};
        const char* field = complaint.field == RegistrationField::Username ? "name" : "password";
        codes.push_back(Format("{0} {1}", field, PROBLEMS[static_cast<int>(complaint.problem)]));
    });

    for (const auto& [username, password, expected] : cases) {
        SCOPED_TRACE(username + " " + password);
        codes.clear();
        Server().ClearLogs();

        // True even for refused input: the return value says that the call was taken up, and the
        // verdict comes through the callback.
        EXPECT_TRUE(GetAuth().Register(username, password, Report(), true));

        EXPECT_EQ(codes, expected);
        const bool isValid = expected.empty() || expected.front().starts_with('w');
        EXPECT_THAT(Events(1), ElementsAre(Format("{0} {1}", username, isValid)));
        EXPECT_THAT(Server().Requests("users/"), SizeIs(isValid ? 1 : 0));
    }
}

TEST_F(AccountsTest, OnlyANameThatTheServerDoesNotKnowIsFree)
{
    // A name whose check fails must count as not free, as nothing shows that it is unknown to the
    // server.
    Server().AddFault({.match = "users/broken/"});
    std::vector<RegistrationComplaint> complaints;
    ServiceNotices::OnRegistrationComplaint().Add(
        this, [&](const RegistrationComplaint& complaint) { complaints.push_back(complaint); });
    // Taken as a path, ../time would lead out of users/. It is reported free, so it was asked
    // about as a plain name.
    for (const char* name : {"nobody", "olena", "broken", "../time", ".."})
        GetAuth().CheckIfUsernameFree(name, Report());
    GetAuth().Register(TEACHER, "sunny-day", Report(), true);

    // Six questions are under way at once, so their answers may come in any order.
    EXPECT_THAT(Events(6), UnorderedElementsAre("nobody True", "olena False", "broken False", "../time True",
                                                ".. False", "iryna False"));
    EXPECT_TRUE(Log().Contains("e_QEL_00024"));
    // Only the registration's own question complains of a known name.
    EXPECT_THAT(complaints,
                ElementsAre(RegistrationComplaint{RegistrationField::Username, RegistrationProblem::Taken}));
}

TEST_F(AccountsTest, ARegistrationSucceedsOnceTheAccountIsSetUp)
{
    GetAuth().SetIsCachingEnabled(true);
    // The first two completion requests get a useless body, so a third is needed: three requests,
    // but one report.
    Server().AddFault({.kind = Fault::Kind::Garble, .match = "000b_registration_complete", .times = 2, .body = "[]"});

    EXPECT_TRUE(GetAuth().Register("marko", "sunny-day", Report(), false));
    // No frame has run yet, so marko's registration is still going on. The second one is refused
    // without a report, and the host can't be changed.
    EXPECT_FALSE(GetAuth().Register("other", "sunny-day", Report(), false));
    GetAuth().SetHost("elsewhere.invalid");

    EXPECT_THAT(Events(1, 1s), ElementsAre("marko True"));
    EXPECT_THAT(Server().Requests("000b_registration_complete"), SizeIs(3));
    EXPECT_TRUE(Log().Contains("registration already starged"));
    EXPECT_TRUE(Log().Contains("host can not be changed. Details: registration is in process"));
    EXPECT_TRUE(GetAuth().IsCachingEnabled());
    SignIn("marko", "sunny-day");
}

TEST_F(AccountsTest, EveryEndOfARegistrationLeavesTheWayFree)
{
    GetAuth().SetIsCachingEnabled(true);
    // The name is taken, so this fails with no callback to tell. If it left the registration
    // marked as running, the next Register would return false.
    EXPECT_TRUE(GetAuth().Register(PUPIL, "sunny-day", nullptr, false));
    Settle();
    EXPECT_TRUE(GetAuth().Register(PUPIL, "sunny-day", Report(), false));
    EXPECT_THAT(Events(1), ElementsAre("olena False"));
    EXPECT_TRUE(GetAuth().IsCachingEnabled());

    Server().AddFault(
        {.kind = Fault::Kind::Garble, .match = "000b_registration_complete", .times = Fault::ALWAYS, .body = "[]"});
    EXPECT_TRUE(GetAuth().Register("marko", "sunny-day", Report(), false));
    // The completion never succeeds, yet after 30 requests the service stops asking and reports
    // True.
    EXPECT_THAT(Events(1, 2s), ElementsAre("marko True"));
    EXPECT_THAT(Server().Requests("000b_registration_complete"), SizeIs(30));
}

TEST_F(AccountsTest, AThrottledRegistrationReportsItsRealOutcomeToo)
{
    Server().AddFault({.kind = Fault::Kind::Throttle, .match = "auth/registration/"});

    GetAuth().Register("marko", "sunny-day", Report(), false);

    // One registration may call back twice: False when the server throttles it, then True when the
    // repeat gets through.
    EXPECT_THAT(Events(2, 1s), ElementsAre("marko False", "marko True"));
}

TEST_F(AccountsTest, ChangesAndResetsAPassword)
{
    std::vector<bool> outcomes;
    const ChangePasswordCallback report{this, [&](bool isOk) { outcomes.push_back(isOk); }};
    GetAuth().ChangePassword("signed-out", report);
    GetAuth().ResetPassword("olena+home@example.org");
    Settle();
    SignIn();
    // The blanks and the & here, like the + in the address above, arrive intact only if the form
    // fields are encoded.
    GetAuth().ChangePassword("new & secret", report);
    Settle();

    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_TRUE(Server().HasPassword(PUPIL, "new & secret"));
    EXPECT_EQ(Server().Requests("auth/password/reset/").at(0).Field("email"), "olena+home@example.org");
}

} // namespace
} // namespace orbisk::test
