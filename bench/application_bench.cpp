// The whole application beside a bare Qt Quick window on the same display: how long it takes to start, how much memory
// a signed-in pupil's visit takes, what a still screen costs, how long opening a page holds the main thread, and
// whether rounds of use make it grow.
//
// Beside them, measured from outside in the same way as the programs that pupils use on the same computers: the first
// frame on the screen, and the memory and processor time of the whole process tree once it has settled.
//
// Each figure is measured in a process of its own, started from here: run without arguments, this program starts the
// demo school and then itself, once for each part. ORBISK_BENCH_PEERS=0 leaves the other programs out.

#include "app/application.h"
#include "app/desktop.h"
#include "bench/peers/on_screen.h"
#include "bench/support/figures.h"
#include "bench/support/hub_driver.h"
#include "bench/support/parts.h"
#include "bench/support/still_screen.h"
#include "core/service/auth.h"
#include "geo_game/round/generic_game_controller.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/content_type.h"
#include "platform/device/linux_package_bridge.h"
#include "platform/json/json.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/app_paths.h"
#include "platform/storage/settings.h"
#include "scene/audio/audio_output.h"
#include "scene/objects/lifecycle.h"
#include "scene/stage/frame_driver.h"
#include "scene/stage/scene.h"
#include "school_server/client_setup.h"
#include "school_server/school_server.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <fmt/format.h>
#include <fstream>
#include <malloc.h>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace orbisk;
namespace fs = std::filesystem;

namespace {

using bench::CanBeSeen;
using bench::Click;
using bench::ClientFolder;
using bench::CollectItems;
using bench::FindShown;
using bench::FRAME_TIME;
using bench::IsShown;
using bench::OpenApplication;
using bench::RunFor;

using SteadyClock = std::chrono::steady_clock;

constexpr int STARTS = 5;
/// ORBISK_BENCH_ROUNDS sets another number, for a quick look; the figure is taken over this many.
constexpr int ROUNDS = 50;
constexpr int ROUNDS_BEFORE_GROWTH = 5;
constexpr auto STILL_MEASURED = 4s;
/// Long enough for a page of the demo school to load and to play its opening.
constexpr auto PAGE_OPENING = 2s;

void Say(std::string_view key, double value)
{
    fmt::print("{} {}\n", key, value);
    std::fflush(stdout);
}

double ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6));
    }
    throw std::runtime_error("/proc/self/status has no VmRSS");
}

/// Where the resident memory is, by mapping: the heap, the anonymous mappings (other threads' arenas, blocks mapped on
/// their own, the driver's buffers) and each file, largest first; and how much of the heap the allocator holds free.
void PrintResidentBreakdown(std::string_view who)
{
    std::map<std::string, double> kilobytes;
    std::ifstream smaps("/proc/self/smaps");
    std::string group;
    for (std::string line; std::getline(smaps, line);) {
        if (line.starts_with("Rss:")) {
            kilobytes[group] += std::stod(line.substr(4));
            continue;
        }
        // A mapping's first line: its addresses, permissions, offset, device, inode and name.
        std::istringstream fields(line);
        std::string addresses, permissions, offset, device, inode, name;
        if (!(fields >> addresses >> permissions >> offset >> device >> inode) ||
            addresses.find('-') == std::string::npos || device.find(':') == std::string::npos)
            continue;
        std::getline(fields >> std::ws, name);
        group = name.empty() ? "anonymous" : fs::path(name).filename().string();
    }
    std::vector<std::pair<double, std::string>> largest;
    for (const auto& [name, size] : kilobytes)
        largest.emplace_back(size, name);
    std::ranges::sort(largest, std::greater<>());
    largest.resize(std::min<size_t>(largest.size(), 12));
    std::string text;
    for (const auto& [size, name] : largest)
        text += fmt::format(" {} {:.1f},", name, size / 1024);
    const struct mallinfo2 heap = mallinfo2();
    fmt::print(
        stderr, "resident of the {} in MB:{} allocator: {:.1f} in use, {:.1f} free, {:.1f} mapped on their own\n", who,
        text, double(heap.uordblks) / (1 << 20), double(heap.fordblks) / (1 << 20), double(heap.hblkhd) / (1 << 20));
}

void WaitUntil(const std::function<bool()>& condition, std::string_view what, Seconds limit = 60s)
{
    const auto end = SteadyClock::now() + limit;
    while (!condition()) {
        if (SteadyClock::now() > end)
            throw std::runtime_error(fmt::format("Gave up waiting for {}", what));
        RunFor(10ms);
    }
}

// --- Acting on the scene, as a pupil would, in real time ---

void WaitForShown(std::string_view path)
{
    WaitUntil([&] { return IsShown(path); }, path);
}

void WaitForHidden(std::string_view path)
{
    WaitUntil([&] { return !IsShown(path); }, fmt::format("{} to go", path));
}

void Click(std::string_view path)
{
    WaitForShown(path);
    Click(*FindShown(path));
}

/// The longest time that the main thread went without running its event loop, while it lives; and, to tell where such
/// a stall comes from, the longest that the render thread took for a frame meanwhile. While the render thread takes in
/// a changed scene, the main thread waits for it.
class StallWatch {
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.callOnTimeout([this] {
            const auto now = SteadyClock::now();
            m_longest = std::max(m_longest, Seconds(now - m_last));
            m_last = now;
        });
        m_timer.start(1ms);

        QQuickWindow& window = Scene::Instance().Window();
        m_frameStarts = QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [this] { m_frameStart = SteadyClock::now().time_since_epoch().count(); }, Qt::DirectConnection);
        m_frameEnds = QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                const auto start = SteadyClock::time_point(SteadyClock::duration(m_frameStart.load()));
                const auto took = SteadyClock::now() - start;
                for (auto longest = m_longestFrame.load(); took.count() > longest;)
                    m_longestFrame.compare_exchange_weak(longest, took.count());
            },
            Qt::DirectConnection);
    }

    ~StallWatch()
    {
        QObject::disconnect(m_frameStarts);
        QObject::disconnect(m_frameEnds);
    }

    Seconds Longest() const { return m_longest; }
    Seconds LongestFrame() const { return SteadyClock::duration(m_longestFrame.load()); }

private:
    QTimer m_timer;
    SteadyClock::time_point m_last = SteadyClock::now();
    Seconds m_longest{};
    QMetaObject::Connection m_frameStarts;
    QMetaObject::Connection m_frameEnds;
    std::atomic<SteadyClock::rep> m_frameStart{SteadyClock::now().time_since_epoch().count()};
    std::atomic<SteadyClock::rep> m_longestFrame{0};
};

// --- The parts, each in a process of its own ---

/// Calls `drawn` once the first frame after the main loop's first tick is on screen.
void OnFirstWholeFrame(QQuickWindow& window, std::function<void()> drawn)
{
    static const Owner listener;
    auto ticked = std::make_shared<bool>(MainLoop::Instance().FrameCount() > 0);
    MainLoop::Instance().On(FramePhase::EndOfFrame).Add(&listener, [ticked] { *ticked = true; });
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [=] {
        if (!*ticked)
            return;
        QObject::disconnect(*connection);
        drawn();
    });
}

/// With `isKept`, stays open until it is stopped, as a program that a pupil has opened.
int RunBare(bool isKept)
{
    QQuickWindow window;
    window.resize(1280, 720);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&, connection, isKept] {
        QObject::disconnect(*connection);
        if (isKept)
            return;
        Say("drawn", 1);
        RunFor(1s);
        Say("resident_kb", ResidentKilobytes());
        PrintResidentBreakdown("bare window");
        QCoreApplication::quit();
    });
    window.show();
    return QGuiApplication::exec();
}

int RunStart(const fs::path& settings)
{
    const Runtime runtime;
    const OpenApplication application(settings);
    OnFirstWholeFrame(Scene::Instance().Window(), [] {
        Say("drawn", 1);
        QCoreApplication::quit();
    });
    return QGuiApplication::exec();
}

/// A guest at the start screen, until stopped.
int RunGuest(const fs::path& settings)
{
    const Runtime runtime;
    const OpenApplication application(settings);
    return QGuiApplication::exec();
}

void SignIn(const char* login)
{
    WaitUntil([] { return BannerManager::Instance()->IsCurrentServerReachable(); }, "the school");
    WaitForShown("BannerTopPanel");
    WaitForHidden("ProcessingPanel");
    qel3::Auth::Instance().Login(login, school::demo::PASSWORD);
    WaitUntil([] { return qel3::Auth::Instance().IsLoggedIn(); }, "the sign-in");
    WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }, "the hub's sign-in");
    WaitForHidden("ProcessingPanel");
    WaitForHidden("LoginCompletePanel");
    RunFor(1s);
}

void SignOut()
{
    qel3::Auth::Instance().Logout();
    WaitUntil([] { return !qel3::Auth::Instance().IsLoggedIn(); }, "the sign-out");
    WaitUntil([] { return !BannerManager::Instance()->IsVistalLoggedIn(); }, "the hub's sign-out");
    RunFor(1s);
}

/// Opens the profile menu and gives its entry.
QQuickItem& MenuEntry(const char* entry)
{
    const std::string path = fmt::format("ProfilePanel/{}", entry);
    // A greeting or a message of the school may still cover the top bar for a moment.
    for (int attempt = 0; !IsShown(path); ++attempt) {
        if (attempt == 5)
            throw std::runtime_error(fmt::format("The profile menu does not open: no {}", path));
        Click("BannerTopPanel/Profile");
        const auto end = SteadyClock::now() + 2s;
        while (!IsShown(path) && SteadyClock::now() < end)
            RunFor(20ms);
    }
    RunFor(0.3s);
    return *FindShown(path);
}

/// Opens the content-type selector of the page beside the report card and gives its row for that type.
QQuickItem& BesideReportCard(ContentType type)
{
    Click("ContentType");
    const std::string row = fmt::format("OmniSelector/List/Row{}", static_cast<int>(type));
    WaitForShown(row);
    RunFor(0.3s);
    return *FindShown(row);
}

/// The first row that can be seen in a list, once the list has loaded.
QQuickItem& FirstRow(const char* page)
{
    WaitForHidden(fmt::format("{}/Loading", page));
    const std::string table = fmt::format("{}/Table", page);
    QQuickItem* row = nullptr;
    WaitUntil(
        [&] {
            const QQuickItem* list = FindShown(table);
            const auto rows = list ? list->childItems() : QList<QQuickItem*>();
            // A recycled list keeps a line of rows beyond each end of its view, where a press does not reach them.
            const QQuickItem* view = FindShown(fmt::format("{}/Scroll", page));
            const auto inView = [&](const QQuickItem* item) {
                if (!CanBeSeen(item) || item->height() <= 0)
                    return false;
                if (!view)
                    return true;
                const QPointF middle = item->mapToItem(view, QPointF(item->width() / 2, item->height() / 2));
                return QRectF(0, 0, view->width(), view->height()).contains(middle);
            };
            const auto shown = std::ranges::find_if(rows, inView);
            row = shown == rows.end() ? nullptr : *shown;
            return row != nullptr;
        },
        fmt::format("a row in {}", table));
    RunFor(0.3s);
    return *row;
}

/// A page that the pupil can open, how to reach the button that opens it, and the top of the page.
struct Page {
    const char* name;
    QQuickItem& (*reach)();
    const char* top;
    /// A details page, which the top bar's back button leaves for the page under it.
    bool isDetails = false;
};

/// Every page that the pupil can open, in an order in which each is reached from the one before: the profile menu's
/// entries, the pages beside the report card, and the details that lists lead to.
const Page PAGES[] = {
    {"Books", []() -> QQuickItem& { return MenuEntry("Books"); }, "GamesViewPanel"},
    {"ReportCard", []() -> QQuickItem& { return MenuEntry("ReportCard"); }, "ReportCardPanel"},
    {"Lessons", []() -> QQuickItem& { return BesideReportCard(ContentType::Lessons); }, "ZentorContentViewPanel"},
    {"Templates", []() -> QQuickItem& { return BesideReportCard(ContentType::Templates); }, "ZentorContentViewPanel"},
    {"Tickets", []() -> QQuickItem& { return BesideReportCard(ContentType::Tickets); }, "ZentorTicketsViewPanel"},
    {"TicketDetails", []() -> QQuickItem& { return FirstRow("ZentorTicketsViewPanel"); }, "DetailZentorTicketPanel",
     true},
    {"Items", []() -> QQuickItem& { return BesideReportCard(ContentType::Items); }, "ItemsViewPanel"},
    {"Tasks", []() -> QQuickItem& { return MenuEntry("Tasks"); }, "TaskViewPanel"},
    {"TaskDetails", []() -> QQuickItem& { return FirstRow("TaskViewPanel"); }, "DetailTaskInfoPanel", true},
    {"Shop", []() -> QQuickItem& { return MenuEntry("Shop"); }, "ShopPanel"},
    {"Tutor", []() -> QQuickItem& { return MenuEntry("Tutor"); }, "DescriptionGameInfoPanel"},
    {"Island", []() -> QQuickItem& { return MenuEntry("Island"); }, "DescriptionGameInfoPanel"},
    {"Games", []() -> QQuickItem& { return MenuEntry("Games"); }, "GamesViewPanel"},
    {"GameDetails", []() -> QQuickItem& { return FirstRow("GamesViewPanel"); }, "DescriptionGameInfoPanel", true},
    {"Options", []() -> QQuickItem& { return MenuEntry("Options"); }, "OptionsPage"},
};

void OpenPage(const Page& page, const std::function<void(QQuickItem& button)>& press)
{
    press(page.reach());
    WaitForShown(page.top);
    WaitForHidden("ProcessingPanel");
    RunFor(0.3s);
    if (page.isDetails) {
        Click("BannerTopPanel/Back");
        WaitForHidden(page.top);
        RunFor(0.3s);
    }
}

void VisitPages()
{
    for (const Page& page : PAGES)
        OpenPage(page, [](QQuickItem& button) { Click(button); });
}

/// Opens each page; returns the longest stall of each, in the order of `PAGES`.
std::vector<std::pair<std::string, Seconds>> VisitPagesWatchingStalls()
{
    std::vector<std::pair<std::string, Seconds>> stalls;
    for (const Page& page : PAGES) {
        OpenPage(page, [&](QQuickItem& button) {
            // Nothing looks for the page while the watch runs: a walk through the scene's items would count too.
            const StallWatch watch;
            Click(button);
            RunFor(PAGE_OPENING);
            stalls.emplace_back(page.name, watch.Longest());
            fmt::print(stderr, "opening {}: the longest frame of the render thread took {:.1f} frame times\n",
                       page.name, watch.LongestFrame() / FRAME_TIME);
        });
    }
    return stalls;
}

/// A quiz on the countries of Europe, every answer right, from the hub to the game's menu and back to the hub.
void PlayQuiz()
{
    Click("BannerTopPanel/Close");
    WaitForHidden("BannerTopPanel");
    for (const char* button :
         {"MainMenuPanel/Play", "GameModeSelectPanel/Country", "GameContinentSelectPanel/Europe"}) {
        Click(button);
        RunFor(0.6s);
    }
    GenericGameController& quiz = *GenericGameController::Instance();
    const auto answers = [&] { return quiz.CorrectAnswersCount + quiz.IncorrectAnswersCount; };
    while (!IsShown("EndGamePanel")) {
        // A question is open to answers once its time runs, and no more once an answer is taken.
        WaitUntil([&] { return quiz.IsTiming() || IsShown("EndGamePanel"); }, "a question or the result");
        if (!quiz.IsTiming())
            continue;
        const int before = answers();
        bool clicked = false;
        // A window that loses its focus pauses the quiz, and a click while paused is not taken: a pupil clicks back
        // into the window and answers again, once.
        WaitUntil(
            [&] {
                if (answers() > before)
                    return true;
                if (quiz.IsPaused()) {
                    Scene::Instance().Window().requestActivate();
                    clicked = false;
                } else if (!clicked && quiz.IsTiming()) {
                    GameController::CountryClicked(*quiz.AskedCountry());
                    clicked = true;
                }
                return false;
            },
            "the answer to be taken");
    }
    RunFor(1s);
    for (const char* button :
         {"EndGamePanel/Done", "BackToGameModeSelectButtonPanel/Back", "BackToMenuButtonPanel/Back"}) {
        Click(button);
        RunFor(0.6s);
    }
    Click("MainMenuPanel/MoreGames");
    WaitForShown("BannerTopPanel");
    WaitForHidden("ProcessingPanel");
}

int RunSignedIn(const fs::path& settings)
{
    const Runtime runtime;
    const OpenApplication application(settings);
    SignIn(school::demo::PUPIL);
    const auto stalls = VisitPagesWatchingStalls();
    for (const auto& [entry, stall] : stalls)
        Say(fmt::format("stall_{}", entry), stall / FRAME_TIME);
    RunFor(2s);
    const double resident = ResidentKilobytes();
    Say("resident_kb", resident);
    PrintResidentBreakdown("application signed in");
    // Whether the blocks that the allocator holds free still take memory: this gives back every whole free page.
    GiveBackFreeMemoryNow();
    fmt::print(stderr, "the allocator's free pages given back: {:.1f} MB less resident\n",
               (resident - ResidentKilobytes()) / 1024);

    const bench::StillScreen still = bench::MeasureStillScreen(Scene::Instance().Window(), STILL_MEASURED);
    Say("still_frames", still.framesDrawn);
    Say("still_percent_of_a_core", still.percentOfACore);
    const Lifecycle& lifecycle = Runtime::Get<Lifecycle>();
    fmt::print(stderr, "still screen: the frame hooks make {} visits a frame, among {} running behaviours\n",
               lifecycle.FrameHookVisits(), lifecycle.RunningCount());

    // The pages that the hub let go on the way are built again.
    for (const auto& [entry, stall] : VisitPagesWatchingStalls())
        Say(fmt::format("stall_again_{}", entry), stall / FRAME_TIME);
    return 0;
}

int RunRounds(const fs::path& settings, int rounds)
{
    const Runtime runtime;
    const OpenApplication application(settings);
    // The scene should hold as many items after every round as after the one that growth is counted from.
    std::size_t itemsCountedFrom = 0;
    int roundsWithOtherItems = 0;
    for (int round = 1; round <= rounds; ++round) {
        SignIn(school::demo::PUPIL);
        VisitPages();
        PlayQuiz();
        SignOut();
        std::vector<QQuickItem*> items;
        CollectItems(Scene::Instance().Root(), items);
        // What the heap holds tells a growth of live objects from freed blocks that the allocator keeps.
        const struct mallinfo2 heap = mallinfo2();
        fmt::print(
            stderr,
            "after round {}: resident {:.0f} MB, heap {:.1f} MB in use and {:.1f} MB free, {} items in the scene\n",
            round, ResidentKilobytes() / 1024, double(heap.uordblks + heap.hblkhd) / (1 << 20),
            double(heap.fordblks) / (1 << 20), items.size());
        if (round == ROUNDS_BEFORE_GROWTH)
            itemsCountedFrom = items.size();
        else if (round > ROUNDS_BEFORE_GROWTH && items.size() != itemsCountedFrom)
            ++roundsWithOtherItems;
        if (round == ROUNDS_BEFORE_GROWTH || round == rounds) {
            RunFor(2s);
            Say(fmt::format("resident_kb_{}", round), ResidentKilobytes());
        }
        if (round == rounds) {
            Say("scene_items_after_rounds", static_cast<double>(items.size()));
            Say("rounds_with_other_scene_items", roundsWithOtherItems);
        }
    }
    return 0;
}

// --- The parent: starts the parts and reads what they say ---

/// A part of this benchmark in a process of its own, whose lines are read as they come.
class Part {
public:
    Part(const std::vector<std::string>& arguments, const fs::path& home)
    {
        m_started = SteadyClock::now();
        const bench::StartedPart started = bench::StartPart(arguments, home);
        m_pid = started.pid;
        m_output = started.output;
    }

    ~Part()
    {
        std::fclose(m_output);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }

    /// Reads lines until one says `key`; returns its value, and when it came after the start.
    std::pair<double, Seconds> Await(std::string_view key)
    {
        char line[512];
        while (std::fgets(line, sizeof line, m_output)) {
            const std::string_view text(line);
            if (text.starts_with(key) && text.size() > key.size() && text[key.size()] == ' ')
                return {std::stod(std::string(text.substr(key.size() + 1))), SteadyClock::now() - m_started};
        }
        throw std::runtime_error(fmt::format("A part ended before it said {}", key));
    }

private:
    pid_t m_pid = 0;
    FILE* m_output = nullptr;
    SteadyClock::time_point m_started;
};

/// The quickest of several starts over one folder: after the first, the caches of shaders and glyphs are warm, as they
/// are on every school day but the first.
Seconds BestStart(const school::SchoolServer& server, bool isBare)
{
    const ClientFolder folder(server);
    Seconds best = Seconds::max();
    for (int run = 0; run < STARTS; ++run) {
        Part part(isBare ? std::vector<std::string>{"bare"}
                         : std::vector<std::string>{"start", folder.Settings().string()},
                  folder.Root());
        const Seconds drawn = part.Await("drawn").second;
        if (run == 0)
            fmt::print(stderr, "first start of the {}: {:.0f} ms\n", isBare ? "bare window" : "application",
                       drawn / 1ms);
        best = std::min(best, drawn);
    }
    return best;
}

/// A program that pupils use on the same computers, as Debian installs it.
struct Peer {
    const char* name;
    std::vector<std::string> command;
    /// Settings that open it where a pupil works in it rather than on a chooser, written to its configuration folder.
    const char* settingsFile = nullptr;
    const char* settings = nullptr;
};

const Peer PEERS[] = {
    {"kgeography", {"kgeography"}, "kgeographyrc", "[general]\nlastMap=/usr/share/kgeography/europe.kgm\n"},
    // Its first start greets the pupil; the later ones open at its menu.
    {"gcompris_qt", {"gcompris-qt"}},
    {"marble", {"marble"}},
};

constexpr int STARTS_ON_SCREEN = 3;
constexpr auto SETTLED = 25s;
constexpr auto IDLE_MEASURED = 5s;

/// Prints the figures of `who` on the screen; empty, with a line that says why, if it could not be measured.
std::optional<bench::OnScreen> MeasureShown(const std::string& who, bench::Program program)
{
    if (!bench::IsInstalled(program.command.at(0))) {
        fmt::print("{} skipped: {} is not installed\n", who, program.command[0]);
        return std::nullopt;
    }
    // Its web engine does not start as root with its sandbox.
    if (::getuid() == 0)
        program.environment.emplace_back("QTWEBENGINE_DISABLE_SANDBOX=1");
    const auto shown = bench::MeasureOnScreen(program, STARTS_ON_SCREEN, SETTLED, IDLE_MEASURED);
    if (!shown) {
        fmt::print("{} skipped: it drew nothing, or it ended before it settled\n", who);
        return std::nullopt;
    }
    bench::Report(who + "_first_frame_ms", shown->firstFrame / 1ms);
    bench::Report(who + "_resident_mb", shown->residentKilobytes / 1024);
    bench::Report(who + "_idle_percent_of_a_core", shown->percentOfACore);
    return shown;
}

/// The bare window, a guest at the start screen and the other programs, measured alike; gives the resident memory of
/// the program that the goals are set against, if it is installed.
std::optional<double> MeasureSideBySide(const school::SchoolServer& server)
{
    const ClientFolder bareFolder(server);
    const auto bare = MeasureShown("bare_window", {{bench::SelfPath(), "bare_kept"}, bareFolder.Root()});
    const ClientFolder guestFolder(server);
    const auto guest = MeasureShown(
        "orbisk_guest", {{bench::SelfPath(), "guest", guestFolder.Settings().string()}, guestFolder.Root()});
    if (!bare || !guest)
        throw std::runtime_error("The bare window or the application could not be measured on the screen");
    bench::ReportAtMost("first_frame_per_bare_window", guest->firstFrame / bare->firstFrame, 2);
    bench::ReportAtMost("guest_memory_per_bare_window", guest->residentKilobytes / bare->residentKilobytes, 1.5);

    if (qEnvironmentVariable("ORBISK_BENCH_PEERS") == "0") {
        fmt::print("peers skipped: ORBISK_BENCH_PEERS=0\n");
        return std::nullopt;
    }
    std::optional<double> against;
    for (const Peer& peer : PEERS) {
        const ClientFolder folder(server);
        if (peer.settingsFile) {
            fs::create_directories(folder.Root() / ".config");
            std::ofstream(folder.Root() / ".config" / peer.settingsFile) << peer.settings;
        }
        const auto shown = MeasureShown(peer.name, {peer.command, folder.Root()});
        if (shown && peer.name == std::string_view("gcompris_qt"))
            against = shown->residentKilobytes;
    }
    if (against)
        bench::ReportBelow("guest_memory_per_gcompris_qt", guest->residentKilobytes / *against, 1);
    else
        fmt::print("guest_memory_per_gcompris_qt skipped: gcompris-qt was not measured\n");
    return against;
}

int Measure()
{
    const school::SchoolServer server;

    // Started in turn, so that a busy moment of the machine does not favour one of them.
    const Seconds bareStart = BestStart(server, true);
    const Seconds applicationStart = BestStart(server, false);
    fmt::print(stderr, "quickest start: bare window {:.0f} ms, application {:.0f} ms\n", bareStart / 1ms,
               applicationStart / 1ms);
    bench::ReportAtMost("application_start_per_bare_window", applicationStart / bareStart, 2);
    const std::optional<double> peerResident = MeasureSideBySide(server);
    // ORBISK_BENCH_ONLY_STARTS=1 stops here, for a quick look at the start.
    if (qEnvironmentVariable("ORBISK_BENCH_ONLY_STARTS") == "1")
        return 0;

    const ClientFolder bareFolder(server);
    const double bareResident = Part({"bare"}, bareFolder.Root()).Await("resident_kb").first;
    {
        const ClientFolder folder(server);
        Part part({"signed_in", folder.Settings().string()}, folder.Root());
        double longest = 0;
        for (const Page& page : PAGES) {
            const double stall = part.Await(fmt::format("stall_{}", page.name)).first;
            fmt::print(stderr, "opening {}: the main thread stalled for {:.1f} frames at most\n", page.name, stall);
            longest = std::max(longest, stall);
        }
        bench::ReportAtMost("page_opening_longest_stall_in_frames", longest, 3);
        const double resident = part.Await("resident_kb").first;
        fmt::print(stderr, "resident: bare window {:.0f} MB, application signed in {:.0f} MB\n", bareResident / 1024,
                   resident / 1024);
        bench::ReportAtMost("signed_in_memory_per_bare_window", resident / bareResident, 1.6);
        if (peerResident)
            bench::ReportBelow("signed_in_memory_per_gcompris_qt", resident / *peerResident, 1);
        else
            fmt::print("signed_in_memory_per_gcompris_qt skipped: gcompris-qt was not measured\n");
        bench::ReportAtMost("signed_in_still_screen_frames_drawn", part.Await("still_frames").first, 0);
        bench::ReportAtMost("signed_in_still_screen_percent_of_a_core", part.Await("still_percent_of_a_core").first, 2);
        double longestAgain = 0;
        for (const Page& page : PAGES) {
            const double stall = part.Await(fmt::format("stall_again_{}", page.name)).first;
            fmt::print(stderr, "opening {} again: the main thread stalled for {:.1f} frames at most\n", page.name,
                       stall);
            longestAgain = std::max(longestAgain, stall);
        }
        bench::ReportAtMost("page_opening_again_longest_stall_in_frames", longestAgain, 3);
    }
    bool isSet = false;
    const int rounds = qEnvironmentVariableIntValue("ORBISK_BENCH_ROUNDS", &isSet);
    const int roundCount = isSet ? std::max(rounds, ROUNDS_BEFORE_GROWTH + 1) : ROUNDS;
    const ClientFolder folder(server);
    Part part({"rounds", folder.Settings().string(), std::to_string(roundCount)}, folder.Root());
    const double afterFirst = part.Await(fmt::format("resident_kb_{}", ROUNDS_BEFORE_GROWTH)).first;
    const double afterAll = part.Await(fmt::format("resident_kb_{}", roundCount)).first;
    fmt::print(stderr, "resident after round {}: {:.0f} MB, after round {}: {:.0f} MB\n", ROUNDS_BEFORE_GROWTH,
               afterFirst / 1024, roundCount, afterAll / 1024);
    bench::ReportAtMost("growth_over_rounds_percent", 100 * (afterAll / afterFirst - 1), 2);
    fmt::print("scene_items_after_rounds {:.0f}\n", part.Await("scene_items_after_rounds").first);
    bench::ReportAtMost(fmt::format("rounds_after_round_{}_with_other_scene_items", ROUNDS_BEFORE_GROWTH),
                        part.Await("rounds_with_other_scene_items").first, 0);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    int qtArgumentCount = 1;
    // The parent watches the screen that the parts draw on.
    const QGuiApplication qt(qtArgumentCount, argv);
    if (arguments.empty())
        return Measure();

    const std::string& part = arguments[0];
    if (part == "bare" || part == "bare_kept")
        return RunBare(part == "bare_kept");
    const fs::path settings = arguments.at(1);
    if (part == "start")
        return RunStart(settings);
    if (part == "signed_in")
        return RunSignedIn(settings);
    if (part == "guest")
        return RunGuest(settings);
    if (part == "rounds")
        return RunRounds(settings, std::stoi(arguments.at(2)));
    throw std::runtime_error("Unknown part " + part);
}
