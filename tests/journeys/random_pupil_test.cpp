/*
 * Drives the hub through a weighted random walk and checks for failures after each action. One
 * engine, seeded once, makes all the draws of a walk, so a seed and a count together describe it.
 * Each turn of the loop draws an action, lets a few frames pass, brings the application back if
 * the action left it, and ends the walk at the first failure. Actions note what they do in a short
 * history that is printed only on failure. Signing in records the pupil's login, and the school's
 * pushes mostly aim at that login.
 */
#include "journeys/journey.h"
#include "scene/objects/lifecycle.h"
#include "scene/objects/scene_object.h"
#include "school_server/demo/demo.h"

#include <QQuickWindow>

#include <deque>
#include <iostream>
#include <random>
#include <set>

namespace orbisk::test {
namespace {

namespace demo = school::demo;

constexpr const char* PUPILS[] = {demo::PUPIL, demo::NEW_PUPIL, demo::CLASSMATE};
// Each name is used as it stands for a task's uuid, and with "_money" or "_exp" appended for a
// reward's, so a name added here has to suit all three.
constexpr const char* TASKS[] = {"europe",     "africa", "asia",      "oceania",
                                 "first_spin", "stars",  "fractions", "sunflower"};
/// Buttons that leave the application, each followed by the class of its item.
constexpr std::string_view WAYS_OUT[] = {"EscMenuPanel/Exit ", "MainMenuPanel/Quit ", "CommandBar/Quit "};
constexpr Qt::Key KEYS[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab,   Qt::Key_Backtab,  Qt::Key_Space,
                            Qt::Key_Left,   Qt::Key_Down,   Qt::Key_A,     Qt::Key_K,        Qt::Key_Z,
                            Qt::Key_1,      Qt::Key_Up,     Qt::Key_Right, Qt::Key_Backspace};

// Text that is not a number gives seed 0, since `toUInt` returns 0 when it cannot parse.
std::uint32_t SeedFromTheEnvironment()
{
    // A fixed one by default, so that CI walks the same way each time; "random" draws one.
    const QString given = qEnvironmentVariable("ORBISK_MONKEY_SEED", "1");
    return given == "random" ? std::random_device()() : given.toUInt();
}

int ActionsFromTheEnvironment()
{
    // The flag tells a count of 0 from a variable that is unset or not a number: 0 runs no action
    // at all, the other two give 250.
    bool given = false;
    const int count = qEnvironmentVariableIntValue("ORBISK_MONKEY_ACTIONS", &given);
    return given ? count : 250;
}

// Gathers, depth first, the items whose middle lies in the window and that have a hit area. A
// hidden, transparent or disabled item takes its whole subtree out, while one that is merely off
// the screen is still searched, since its children may lie inside. An item covered by another is
// gathered all the same.
void CollectClickable(QQuickItem& parent, const QRectF& screen, std::vector<QPointer<QQuickItem>>& found)
{
    for (QQuickItem* child : parent.childItems()) {
        if (!child->isVisible() || child->opacity() == 0 || !child->isEnabled())
            continue;
        const auto* object = qobject_cast<SceneObject*>(child);
        const QPointF middle = child->mapToScene(child->boundingRect().center());
        if (object && object->HasHitArea() && screen.contains(middle))
            found.emplace_back(child);
        CollectClickable(*child, screen, found);
    }
}

/// A pupil who presses whatever the screen offers: seeded random clicks on widgets and on any point, keys, turns of
/// the screen, wheels and drags, signing in and out now and then, while the school pushes rewards, task changes,
/// experience and balances. Any crash, leak, logged exception, Qt warning or missing text fails it.
///
/// ORBISK_MONKEY_SEED replays a run, ORBISK_MONKEY_ACTIONS sets its length.
class RandomPupil : public Journey {
protected:
    using Action = void (RandomPupil::*)();

    RandomPupil() : m_seed(SeedFromTheEnvironment()), m_random(m_seed) {}

    void Run(int count)
    {
        // The launch below can end the run before `Healthy` is reached, and then this line alone
        // tells a seed that was drawn at random.
        std::cout << "Seed " << m_seed << ", " << count << " actions: ORBISK_MONKEY_SEED=" << m_seed
                  << " ORBISK_MONKEY_ACTIONS=" << count << " replays this run\n";
        // The first draw of the walk. Adding, dropping or moving a draw anywhere changes what a
        // given seed does from that point on.
        m_login = PUPILS[Pick(std::size(PUPILS))];
        Note("signs in as " + m_login);
        ASSERT_NO_FATAL_FAILURE(LaunchSignedIn(m_login));

        struct Weighted {
            int weight;
            Action action;
        };
        // The weights add up to 97, so a widget is clicked in about 41% of the turns, and a
        // default run of 250 signs out two or three times. Changing a weight or the order gives
        // old seeds another walk.
        static constexpr Weighted ACTIONS[] = {
            {40, &RandomPupil::ClickAWidget}, {8, &RandomPupil::ClickAnywhere}, {14, &RandomPupil::PressAKey},
            {4, &RandomPupil::TypeALetter},   {2, &RandomPupil::TurnTheScreen}, {5, &RandomPupil::TurnTheWheel},
            {6, &RandomPupil::DragSomewhere}, {3, &RandomPupil::TapSomewhere},  {7, &RandomPupil::PushFromTheSchool},
            {4, &RandomPupil::LetTimePass},   {1, &RandomPupil::SignOut},       {2, &RandomPupil::SignIn},
            {1, &RandomPupil::LoseTheFocus},
        };
        // Kept in the order of `ACTIONS`, because the number drawn from these weights is used as
        // an index into it.
        std::vector<int> weights;
        for (const Weighted& each : ACTIONS)
            weights.push_back(each.weight);
        std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());

        for (m_done = 0; m_done < count; ++m_done) {
            (this->*ACTIONS[choose(m_random)].action)();
            // One to eight frames, so the next action may well come while the last one is still
            // playing out.
            RunFor(SceneDriver::FRAME * static_cast<int>(1 + Pick(8)));
            // Comes before the health check, so that what a restart logs is charged to the action
            // that caused it.
            ComeBack();
            if (!Healthy())
                return;
        }
        std::cout << "Done: " << m_done << " actions, " << m_ends << " quits, " << m_clicked.size()
                  << " widgets clicked:\n";
        for (const std::string& each : m_clicked)
            std::cout << "  " << each << '\n';
    }

private:
    // The distribution includes both of its ends, hence the minus one. `count` must not be 0,
    // which would wrap round to the largest value, so a list that may be empty is checked first.
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random); }
    double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    bool OneIn(int chances) { return Pick(static_cast<std::size_t>(chances)) == 0; }

    QRectF Screen() { return {QPointF(), Scene::Instance().Window().size()}; }
    /// A place in the world, at a point of the window.
    QPointF AnyPoint()
    {
        // Stays off the window's border: a width of 800 gives 1 to 798 once the fraction is cut
        // off.
        const QRectF screen = Screen();
        const QPoint inWindow(static_cast<int>(Between(1, screen.width() - 1)),
                              static_cast<int>(Between(1, screen.height() - 1)));
        return Scene::Instance().Root().WindowToWorld(inWindow);
    }

    void Note(std::string what)
    {
        // The prefix is the number of the action under way, counted from 0; the first sign-in,
        // noted before the loop, also carries 0.
        m_recent.push_back(fmt::format("{}: {}", m_done, std::move(what)));
        if (m_recent.size() > 25)
            m_recent.pop_front();
    }

    /// The driver throws for a place that cannot be seen; to the pupil that is a press on nothing.
    template <class Act>
    void Try(Act act)
    {
        // Only runtime errors are taken as a miss; any other exception goes on to the test. What
        // follows the throwing call inside `act` is skipped.
        try {
            act();
        } catch (const std::runtime_error& error) {
            Note(std::string("nothing there: ") + error.what());
        }
    }

    void ClickAWidget()
    {
        std::vector<QPointer<QQuickItem>> clickable;
        CollectClickable(Scene::Instance().Root(), Screen(), clickable);
        if (clickable.empty())
            return ClickAnywhere();
        QQuickItem* item = clickable[Pick(clickable.size())];
        // Described before the click, which may destroy the item.
        const std::string described = Describe(*item);
        // Leaving the application is rare, or the run would mostly start again.
        const bool leaves = std::ranges::any_of(
            WAYS_OUT, [&](std::string_view way) { return described.find(way) != std::string::npos; });
        // A way out that is not taken still uses up the turn, with no click and no note. The space
        // that ends each entry of `WAYS_OUT` is the one `Describe` puts before the class, so only
        // a path ending in that name matches.
        if (leaves && !OneIn(20))
            return;
        m_clicked.insert(described.substr(0, described.find(' ')));
        Note("clicks " + described);
        Try([&] { Click(*item); });
    }

    static std::string Describe(const QQuickItem& item)
    {
        // Built from the item up to the root, leaving out unnamed parents: a `Yes` inside an
        // unnamed item of `YesNoPanel` gives a path ending in "YesNoPanel/Yes".
        std::string path;
        for (const QQuickItem* each = &item; each; each = each->parentItem()) {
            if (!each->objectName().isEmpty())
                path = each->objectName().toStdString() + (path.empty() ? "" : "/" + path);
        }
        return fmt::format("{} ({})", path, item.metaObject()->className());
    }

    void ClickAnywhere()
    {
        const QPointF point = AnyPoint();
        Note(fmt::format("clicks at {:.0f}, {:.0f}", point.x(), point.y()));
        Click(point, OneIn(10) ? Qt::RightButton : Qt::LeftButton);
    }

    void TapSomewhere()
    {
        const QPointF point = AnyPoint();
        Note(fmt::format("taps at {:.0f}, {:.0f}", point.x(), point.y()));
        Tap(point);
    }

    void PressAKey()
    {
        const Qt::Key key = KEYS[Pick(std::size(KEYS))];
        Note(fmt::format("presses key {:#x}", static_cast<int>(key)));
        PressKey(key);
    }

    void TypeALetter()
    {
        // One letter repeated, not a word: a length draw of 2 and a letter draw of 3 type "ddd".
        const std::string letters(1 + Pick(6), static_cast<char>('a' + Pick(26)));
        Note("types " + letters);
        Type(letters);
    }

    void TurnTheScreen()
    {
        Note("turns the screen");
        Rotate();
    }

    void TurnTheWheel()
    {
        const QPointF point = AnyPoint();
        const auto steps = static_cast<float>(Between(-4, 4));
        Note(fmt::format("turns the wheel by {:.1f} at {:.0f}, {:.0f}", steps, point.x(), point.y()));
        Wheel(point, steps);
    }

    void DragSomewhere()
    {
        const QPointF from = AnyPoint();
        const QPointF to = AnyPoint();
        Note(fmt::format("drags from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x(), from.y(), to.x(), to.y()));
        // The second argument is the way to go, not the end: from 100, 50 to 40, 90 it is -60, 40.
        Drag(from, to - from);
    }

    void LetTimePass()
    {
        // From 0.1 to just under 3.1 seconds.
        const Seconds time = std::chrono::duration_cast<Seconds>(std::chrono::milliseconds(100 + Pick(3000)));
        Note(fmt::format("waits {:.1f} s", time.count()));
        RunFor(time);
    }

    void LoseTheFocus()
    {
        Note("leaves the window for a while");
        Runtime::Get<Lifecycle>().NotifyFocus(false);
        RunFor(0.5s);
        Runtime::Get<Lifecycle>().NotifyFocus(true);
    }

    /// What the school's staff or its other devices do meanwhile, to the pupil who is signed in as a rule.
    void PushFromTheSchool()
    {
        // The draw among all pupils can land on `m_login` too, so with three pupils it gets five
        // pushes in six.
        const std::string login = OneIn(4) ? PUPILS[Pick(std::size(PUPILS))] : m_login;
        const std::string task = demo::TaskUuid(TASKS[Pick(std::size(TASKS))]);
        school::SchoolServer& server = Server();
        // The draws inside an entry are made only when that entry is run. The entries refer to
        // locals of this method, so they must not outlive it.
        const std::function<void()> pushes[] = {
            [&] { server.GrantReward(login, demo::RewardUuid(TASKS[Pick(std::size(TASKS))] + std::string("_money"))); },
            [&] { server.GrantReward(login, demo::RewardUuid(TASKS[Pick(std::size(TASKS))] + std::string("_exp"))); },
            [&] { server.AdvanceTask(login, task); },
            [&] { server.CompleteTask(login, task); },
            [&] { server.SetTaskStatus(login, task, OneIn(2) ? "FAILED" : "ACTIVE"); },
            [&] { server.AssignTask(login, task); },
            [&] { server.AddExperience(login, -10 - static_cast<int>(Pick(8)), 1 + static_cast<int>(Pick(200))); },
            [&] { server.SetBalance(login, OneIn(2) ? "DMD" : "SCH", static_cast<int>(Pick(5000))); },
        };
        const std::size_t which = Pick(std::size(pushes));
        // The change is noted by its place in `pushes`, counted from 0: 3 is a completed task.
        Note(fmt::format("the school changes {} for {}", which, login));
        try {
            pushes[which]();
        } catch (const std::exception& refused) {
            // Such as a step in a task that the pupil does not have: the school's own business.
            Note(std::string("the school refuses: ") + refused.what());
        }
    }

    void ClickIfShown(const char* path)
    {
        if (IsShown(path)) {
            Try([&] { Click(path); });
            RunFor(0.5s);
        }
    }

    // Each click is meant to bring up the next button, and a button that is not shown is passed
    // over. `m_login` stays as it was, so the school goes on pushing to the pupil who left.
    void SignOut()
    {
        Note("signs out");
        ClickIfShown("BannerTopPanel/Profile");
        ClickIfShown("ProfilePanel/Logout");
        ClickIfShown("YesNoPanel/Yes");
    }

    void SignIn()
    {
        const std::string login = PUPILS[Pick(std::size(PUPILS))];
        Note("signs in as " + login);
        ClickIfShown("BannerTopPanel/Login");
        if (!IsShown("LoginPanel/Name") || !IsShown("LoginPanel/SignIn"))
            return;
        // The login is recorded only after the form has gone through without throwing; otherwise
        // pushes keep going to the earlier pupil.
        Try([&] {
            SignInOnTheForm(login);
            m_login = login;
        });
    }

    /// From a program that was opened, and after leaving: both end the run, and the pupil starts again.
    void ComeBack()
    {
        // Only the sum is compared, so several things opened by one action count as a single
        // return.
        const std::size_t opened = Bridge().openedUrls.size() + Bridge().privateUrls.size() + Bridge().launches.size() +
                                   Bridge().openedInstallers.size();
        if (opened != m_opened) {
            m_opened = opened;
            Note("comes back from what was opened");
            Runtime::Get<Lifecycle>().NotifyFocus(true);
        }
        // Relies on `Relaunch` leaving the bridge's counts at zero, as `m_opened` is set to 0 with
        // it; a count left over would restart the application after each further action.
        if (Bridge().quitCount > 0) {
            ++m_ends;
            Note("quit, and starts again");
            Relaunch();
            m_opened = 0;
        }
    }

    bool Healthy()
    {
        const auto exceptions = Log().TakeExceptions();
        const auto warnings = TakeQtWarnings();
        EXPECT_THAT(exceptions, testing::IsEmpty()) << "exceptions were logged";
        EXPECT_THAT(warnings, testing::IsEmpty()) << "Qt or QML warned";
        // Also catches failures recorded outside this method, such as an expectation that failed
        // within an action, so the walk stops there too.
        if (!HasFailure())
            return true;
        std::string recent;
        for (const std::string& each : m_recent)
            recent += each + '\n';
        ADD_FAILURE() << "After action " << m_done << " of the run with ORBISK_MONKEY_SEED=" << m_seed
                      << ", the last actions were:\n"
                      << recent;
        return false;
    }

    // Has to stay declared before `m_random`: members are initialised in the order of their
    // declaration, and the engine is seeded from this one.
    std::uint32_t m_seed;
    std::mt19937 m_random;
    std::string m_login;
    std::deque<std::string> m_recent;
    std::set<std::string> m_clicked;
    int m_done = 0;
    int m_ends = 0;
    std::size_t m_opened = 0;
};

TEST_F(RandomPupil, PressesWhateverIsThereWhileTheSchoolPushes)
{
    Run(ActionsFromTheEnvironment());
}

} // namespace
} // namespace orbisk::test
