/*
 * Walks the sign-in module's screens by clicks and typing against the school server that the
 * journey holds, and takes pictures of them for a person to read. The parameterised tests run once
 * per language: each launches with sign-in open, sets the language, opens the module from the
 * banner and then moves on only after waiting for the next screen's widget. The server is also the
 * lever of the tests, since its catalogue version or a fault decides which screen or message
 * comes. The last test needs no language and runs on the plain journey with touch input on.
 */
#include "app_services/options/game_options.h"
#include "hub/accounts/sign_in/authentication_controller.h"
#include "journeys/journey.h"
#include "platform/http/http_client.h"
#include "platform/http/http_request.h"
#include "scene/widgets/input.h"
#include "school_server/demo/demo.h"

#include <algorithm>

namespace orbisk::test {
namespace {

namespace demo = school::demo;

// The parameter is the language under test; it goes both into the game options and into the
// picture names.
class SignInModuleJourney : public Journey, public testing::WithParamInterface<SupportedLanguages> {
protected:
    /// Both orientations of what is on screen now.
    void Shoot(const std::string& name)
    {
        // The language ends the name, so that the runs of one test do not overwrite each other's
        // pictures.
        ScreenshotBothWays("module_" + name + "_" + std::string(EnumName(GetParam())), 600ms);
    }

    // A failed assertion here returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void OpenModule()
    {
        Click("BannerTopPanel/SignIn");
        ASSERT_TRUE(WaitForShown("SignInModule"));
    }
};

// One long walk in which each screen is reached from the one before, so the order of the steps
// matters: version, login, identity, password, registration, credentials, school.
TEST_P(SignInModuleJourney, EveryScreenOfTheModuleReadsWholeInBothOrientations)
{
    LaunchUntilSignInIsOpen();
    GameOptions::CurrentOptionsData().SetLanguage(GetParam());
    ASSERT_TRUE(WaitForShown("BannerTopPanel/SignIn"));

    // An outdated build: the version screen, which only Back leaves.
    const auto entry = Server().Get(demo::APPLICATION, "gamedata").value.at("platforms").as_object();
    // Copied from the first platform's entry before the version is raised, so that it can be put
    // back for the rest of the walk.
    const std::string current(entry.begin()->value().at("version").as_string());
    Server().SetCatalogueVersion(demo::APPLICATION, "99.0.0");
    ASSERT_NO_FATAL_FAILURE(OpenModule());
    ASSERT_TRUE(WaitForShown("SignInVersion/Update"));
    Shoot("version");
    Click("SignInHeader/Back");
    // The old module must be gone before it is opened again, or the next wait could be met by the
    // one still closing.
    ASSERT_TRUE(WaitUntil([] { return AuthenticationController::Instance() == nullptr; }));

    Server().SetCatalogueVersion(demo::APPLICATION, current);
    ASSERT_NO_FATAL_FAILURE(OpenModule());
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    Shoot("login");
    // Nothing has been typed yet, so this click brings the warning rather than a login.
    Click("SignInLogin/Login");
    ASSERT_TRUE(WaitForShown("SignInMessage/Toast"));
    Shoot("login_warning");

    ASSERT_TRUE(WaitUntil([] { return AuthenticationController::ZupoEnabled(); }));
    Click("SignInLogin/Zupo");
    ASSERT_TRUE(WaitForShown("SignInIdentity"));
    // Only that some address was handed to the bridge is checked, not which one.
    ASSERT_TRUE(WaitUntil([this] { return !Bridge().openedUrls.empty(); }));
    Shoot("identity");
    // From here Back leads to the login screen again, whereas on the version screen it closes the
    // module.
    Click("SignInHeader/Back");

    ASSERT_TRUE(WaitForShown("SignInLogin/RestorePassword"));
    Click("SignInLogin/RestorePassword");
    ASSERT_TRUE(WaitForShown("SignInPassword/ByEmail"));
    Shoot("password_choice");
    Click("SignInPassword/ByEmail");
    ASSERT_TRUE(WaitForShown("SignInPassword/Email"));
    TypeInto("SignInPassword/Email", "pupil@school.example");
    Shoot("password_email");
    Click("SignInPassword/Send");
    ASSERT_TRUE(WaitForShown("SignInPassword/ReturnToLogin"));
    Shoot("password_sent");
    Click("SignInPassword/ReturnToLogin");

    ASSERT_TRUE(WaitForShown("SignInLogin/NewUser"));
    Click("SignInLogin/NewUser");
    ASSERT_TRUE(WaitForShown("SignInRegistration/Username"));
    Click("SignInRegistration/Username");
    Shoot("registration_hint");
    TypeInto("SignInRegistration/Username", "new_pupil");
    TypeInto("SignInRegistration/Password", "Sunny-Meadow-42");
    TypeInto("SignInRegistration/Confirmation", "Sunny-Meadow-42");
    Click("SignInRegistration/UserAgreement");
    Click("SignInRegistration/Privacy");
    Shoot("registration_ready");
    Click("SignInRegistration/Register");
    ASSERT_TRUE(WaitForShown("SignInCredentials/FirstName"));
    // Only the first name is filled in, which is why Confirm below ends in an error and Skip is
    // needed to move on.
    TypeInto("SignInCredentials/FirstName", "Olenka");
    Shoot("credentials");
    Click("SignInCredentials/Confirm");
    ASSERT_TRUE(WaitForShown("SignInMessage/Toast"));
    Shoot("credentials_error");
    Click("SignInCredentials/Skip");
    // The message was about the screen that has gone, and goes with it for good.
    for (int moment = 0; moment < 8; ++moment) {
        // Eight looks half a second apart cover four seconds, so a message that comes back late is
        // caught too, and the printed moment tells when.
        RunFor(0.5s);
        EXPECT_FALSE(IsShown("SignInMessage/Toast")) << moment;
    }

    ASSERT_TRUE(WaitForShown("SignInSchool/Schools/00002"));
    Shoot("school");
    Click("SignInSchool/Schools/00002");
    Shoot("school_chosen");
    Click("SignInSchool/Confirm");
    ASSERT_TRUE(WaitForShown("SignInModal/Confirm"));
    Shoot("notice");
    Click("SignInModal/Confirm");
    ASSERT_TRUE(WaitUntil([] { return AuthenticationController::Instance() == nullptr; }));
    EXPECT_TRUE(WaitUntil(IsSignedIn));
}

/// The school's refusal of the name and the password is told as such; only a fault of the server asks the pupil to try
/// later.
TEST_P(SignInModuleJourney, AWrongPasswordIsToldAsOne)
{
    struct Words {
        SupportedLanguages language;
        const char* wrong;
        const char* later;
    };
    const Words table[] = {
        {SupportedLanguages::uk, "Ім'я або пароль не підходять", "Спробуй ще раз трохи згодом"},
        {SupportedLanguages::en, "The name or the password is not right", "Try again in a little while"},
        {SupportedLanguages::ru, "Имя или пароль не подходят", "Попробуй ещё раз чуть позже"},
    };
    // The result is used without a check for the end, so a language added to the instantiation
    // below needs a row in this table.
    const Words& words = *std::ranges::find(table, GetParam(), &Words::language);
    LaunchUntilSignInIsOpen();
    GameOptions::CurrentOptionsData().SetLanguage(GetParam());
    ASSERT_NO_FATAL_FAILURE(OpenModule());
    ASSERT_TRUE(WaitForShown("SignInLogin/Login"));
    // The name is a real pupil's, so the password alone is wrong.
    TypeInto("SignInLogin/Username", demo::PUPIL);
    TypeInto("SignInLogin/Password", "not-the-password");
    Click("SignInLogin/Login");
    ASSERT_TRUE(WaitForText(words.wrong));
    EXPECT_FALSE(Shows(words.later));
    Shoot("wrong_password");

    // The fields still hold the same wrong password; the fault on the token request is all that
    // differs from the first attempt.
    Server().AddFault({.match = "auth/token/obtain"});
    Click("SignInLogin/Login");
    ASSERT_TRUE(WaitForText(words.later));
    EXPECT_FALSE(IsSignedIn());
}

/// A pupil fills the new account's form with the pointer alone: what was typed stays where it was typed, and the two
/// consent boxes stay on the form once ticked, so that a tick can be taken back.
TEST_P(SignInModuleJourney, TheRegistrationFormKeepsWhatThePupilPutsInIt)
{
    LaunchUntilSignInIsOpen();
    GameOptions::CurrentOptionsData().SetLanguage(GetParam());
    ASSERT_NO_FATAL_FAILURE(OpenModule());
    ASSERT_TRUE(WaitForShown("SignInLogin/NewUser"));
    Click("SignInLogin/NewUser");
    ASSERT_TRUE(WaitForShown("SignInRegistration/Username"));
    TypeInto("SignInRegistration/Username", "new_pupil");
    TypeInto("SignInRegistration/Password", "Sunny-Meadow-42");
    Click("SignInRegistration/Confirmation");
    RunFor(0.5s);
    EXPECT_EQ(Find<Input>("SignInRegistration/Password").Text(), "Sunny-Meadow-42");
    // Type names no field and goes to the one in focus: had the click not moved the focus, this
    // text would land in Password and the check below would fail.
    Type("Sunny-Meadow-42");
    Click("SignInRegistration/Username");
    RunFor(0.5s);
    EXPECT_EQ(Find<Input>("SignInRegistration/Password").Text(), "Sunny-Meadow-42");
    EXPECT_EQ(Find<Input>("SignInRegistration/Confirmation").Text(), "Sunny-Meadow-42");

    // All three fields are filled by now, so it is the missing consents that keep the button away.
    EXPECT_FALSE(IsShown("SignInRegistration/Register"));
    Click("SignInRegistration/UserAgreement");
    Click("SignInRegistration/Privacy");
    ASSERT_TRUE(WaitForShown("SignInRegistration/Register"));
    EXPECT_TRUE(IsShown("SignInRegistration/UserAgreement"));
    EXPECT_TRUE(IsShown("SignInRegistration/Privacy"));
    Shoot("registration_ticked");
    // Taking a tick back is still possible, and then the form says what is missing.
    Click("SignInRegistration/Privacy");
    // The button is expected to stay once shown, even with a tick taken back.
    Click("SignInRegistration/Register");
    ASSERT_TRUE(WaitForShown("SignInMessage/Toast"));
    Click("SignInRegistration/Privacy");
    Click("SignInRegistration/Register");
    // Registration alone signs the pupil in; the credentials and school screens need not be passed
    // first.
    EXPECT_TRUE(WaitUntil(IsSignedIn));
}

/// With touch input the module's fields are typed on its own keyboard: the keys typed for one field are that field's,
/// also when the pupil moves on to the next field without closing the keyboard.
TEST_F(Journey, WhatIsTypedOnTheModulesKeyboardStaysInItsField)
{
    LaunchUntilSignInIsOpen();
    // Set before the module opens, so that its fields are met with touch input from the start.
    GameOptions::CurrentOptionsData().SetTouch(true);
    Click("BannerTopPanel/SignIn");
    ASSERT_TRUE(WaitForShown("SignInLogin/NewUser"));
    Click("SignInLogin/NewUser");
    ASSERT_TRUE(WaitForShown("SignInRegistration/Password"));
    Click("SignInRegistration/Password");
    ASSERT_TRUE(WaitForShown("OnScreenKeyboard/Key 65"));
    RunFor(0.5s);
    for (const char* key : {"OnScreenKeyboard/Key 65", "OnScreenKeyboard/Key 66", "OnScreenKeyboard/Key 67"})
        Click(key);
    // The letters depend on the keyboard's layout.
    const std::string first = Find<Input>("OnScreenKeyboard/KeyboardInput").Text();
    // Without this, a keyboard that took no keys would let the comparisons below pass on empty
    // texts.
    ASSERT_FALSE(first.empty());
    Click("SignInRegistration/Confirmation");
    RunFor(0.5s);
    EXPECT_EQ(Find<Input>("SignInRegistration/Password").Text(), first);
    Click("OnScreenKeyboard/Key 68");
    // Read before the focus moves on, as the text that Confirmation must hold afterwards.
    const std::string second = Find<Input>("OnScreenKeyboard/KeyboardInput").Text();
    ASSERT_FALSE(second.empty());
    // Leaving the second field must neither lose its text nor write it over the first field's.
    Click("SignInRegistration/Username");
    RunFor(0.5s);
    EXPECT_EQ(Find<Input>("SignInRegistration/Password").Text(), first);
    EXPECT_EQ(Find<Input>("SignInRegistration/Confirmation").Text(), second);
}

// Three tests in three languages make nine runs; the last argument names each run after its
// language instead of its index.
INSTANTIATE_TEST_SUITE_P(Languages, SignInModuleJourney,
                         testing::Values(SupportedLanguages::uk, SupportedLanguages::en, SupportedLanguages::ru),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
} // namespace orbisk::test
