// The application against stand-in schools of 1, 10, 100 and 1,000 times the demo's size, signed in as the demo pupil:
// for each page, how long it takes to be drawn, how long it holds the main thread while it fills, how smoothly its
// longest list scrolls against a bare window and the processor time that each of its frames takes, how much memory and
// how many items the scene holds after it; and how many requests a start sends, and its longest turn, the first time
// and again with what the first kept; and what the screen costs at rest once every page has been opened.
//
// Each list scrolls twice: at a pupil's quick flick, the same speed at every size, and end to end in two seconds, as
// the bar dragged, where each frame moves further the longer the list. The machine's load moves over a run, so the
// bare window scrolls in a process of its own just before each page's list does, while the application draws nothing.
// For both, each kind of thread's time a frame is told: the main thread's, the render thread's, the software
// rasteriser's threads' and the others', each run and waiting, ready, for a processor that other programs held.
//
// Run without arguments, this program seeds each school in turn and starts itself, in a process of its own, for each
// part. ORBISK_SCALE_SIZES picks the sizes, such as "1,10". ORBISK_SCALE_PAGES_UNDER runs the part that opens the pages
// under a program of its own, such as "heaptrack -o /tmp/pages" for a profile of the heap. ORBISK_SCALE_ONLY_STARTS
// leaves the pages out and ORBISK_SCALE_ONLY_PAGES the starts; ORBISK_SCALE_LIST_REQUESTS lists each start's requests
// by kind, and every one of them if it is "all". ORBISK_SCALE_PAGES opens only the pages named, such as "games,books"
// for a quicker round; a page beside the report card needs "report_card" named before it. ORBISK_SCALE_END_AFTER_PAGES
// ends the part that opens the pages once they are all open, without freeing anything, so that a heap profiler lists
// what they hold then as not freed.

#include "app/application.h"
#include "app/desktop.h"
#include "bench/support/figures.h"
#include "bench/support/hub_driver.h"
#include "bench/support/parts.h"
#include "bench/support/still_screen.h"
#include "core/service/auth.h"
#include "data/catalogue/games/games.h"
#include "data/catalogue/general/tasks.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/tasks/tasks_view_panel_ui.h"
#include "hub/shell/banner_manager.h"
#include "hub/shell/content_type.h"
#include "hub/shell/controller/hub_panels.h"
#include "platform/device/linux_package_bridge.h"
#include "platform/json/json.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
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
#include <array>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fmt/format.h>
#include <fstream>
#include <malloc.h>
#include <map>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace orbisk;
namespace fs = std::filesystem;

namespace {

using bench::AllItems;
using bench::CanBeSeen;
using bench::Click;
using bench::ClientFolder;
using bench::FindShown;
using bench::FRAME_TIME;
using bench::IsShown;
using bench::OpenApplication;
using bench::RunFor;
using bench::SceneWalks;

using SteadyClock = std::chrono::steady_clock;

constexpr int DEFAULT_SIZES[] = {1, 10, 100, 1000};
/// A page that is not drawn by then is reported as such, and the run goes on with the next.
constexpr auto PAGE_LIMIT = 60s;
constexpr auto SIGN_IN_LIMIT = 300s;
constexpr auto SCROLLED = 2s;
/// A pupil's quick flick through a list: its view's length this many times a second.
constexpr double STEADY_VIEWS_A_SECOND = 8;
/// How long the screen is left alone, once every page has been opened, to see what it costs at rest.
constexpr auto STILL_MEASURED = 4s;
/// A start has sent all it sends once no request has come for this long.
constexpr auto REQUESTS_SETTLED = 5s;
constexpr auto START_LIMIT = 240s;
/// The machine is shared: a part whose processes hold more is ended. ORBISK_SCALE_MEMORY_LIMIT_MB sets another.
constexpr double MEMORY_LIMIT_MB = 6000;

// Budgets.
constexpr double PAGE_DRAWN_SECONDS = 1;
constexpr double STALL_FRAMES = 3;
constexpr double STILL_PERCENT_OF_A_CORE = 2;
constexpr double SCROLL_PER_BARE_WINDOW = 0.95;
constexpr double RESIDENT_PER_DEMO = 1.2;

void Say(std::string_view key, double value)
{
    fmt::print("{} {}\n", key, value);
    std::fflush(stdout);
}

/// Of the process and all that it started.
double TreeResidentKilobytes(int root = ::getpid())
{
    std::map<int, std::vector<int>> children;
    std::map<int, double> resident;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0])))
            continue;
        std::ifstream status(entry.path() / "status");
        int parent = 0;
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("PPid:"))
                parent = std::stoi(line.substr(5));
            else if (line.starts_with("VmRSS:"))
                resident[std::stoi(name)] = std::stod(line.substr(6));
        }
        children[parent].push_back(std::stoi(name));
    }
    double sum = 0;
    std::vector<int> open{root};
    while (!open.empty()) {
        const int pid = open.back();
        open.pop_back();
        sum += resident[pid];
        open.insert(open.end(), children[pid].begin(), children[pid].end());
    }
    return sum;
}

/// Of this process's allocations, which follow what the application holds more closely than its resident memory.
double HeapInUseKilobytes()
{
    const struct mallinfo2 heap = ::mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

// --- Looking at the scene. A walk through a large scene takes a while itself, so the stall watch leaves it out ---

/// False if `limit` passed first.
bool WaitUntil(const std::function<bool()>& condition, Seconds limit = PAGE_LIMIT, Seconds poll = 10ms)
{
    const auto end = SteadyClock::now() + limit;
    while (!condition()) {
        if (SteadyClock::now() > end)
            return false;
        RunFor(poll);
    }
    return true;
}

void Require(bool condition, std::string_view what)
{
    if (!condition)
        throw std::runtime_error(fmt::format("Gave up waiting for {}", what));
}

QQuickItem& Shown(std::string_view path)
{
    Require(WaitUntil([&] { return IsShown(path); }), path);
    return *FindShown(path);
}

/// The longest time that the main thread went without running its event loop, while it lives, apart from the times
/// that the benchmark walked the scene.
class StallWatch {
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.callOnTimeout([this] {
            const auto now = SteadyClock::now();
            if (m_walks == SceneWalks())
                m_longest = std::max(m_longest, Seconds(now - m_last));
            m_walks = SceneWalks();
            m_last = now;
        });
        m_timer.start(1ms);
    }

    Seconds Longest() const { return m_longest; }

private:
    QTimer m_timer;
    SteadyClock::time_point m_last = SteadyClock::now();
    int m_walks = SceneWalks();
    Seconds m_longest{};
};

/// The processor time of the whole process so far: the software rasteriser's threads are the process's own.
Seconds ProcessorTime()
{
    rusage used{};
    ::getrusage(RUSAGE_SELF, &used);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return Seconds(seconds(used.ru_utime) + seconds(used.ru_stime));
}

double MonotonicSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The threads of a frame: the main thread, Qt's render thread, the software rasteriser's threads, and the rest.
enum class ThreadKind : std::uint8_t { Main, Render, Rasteriser, Other };
constexpr std::array THREAD_KIND_NAMES{"main", "render", "rasteriser", "other"};

/// For each thread of the process, the time it has run and the time it has waited, ready, for a processor that the
/// machine's other programs held (the scheduler's own counts, in nanoseconds).
struct ThreadTime {
    ThreadKind kind = ThreadKind::Other;
    double runNs = 0;
    double waitNs = 0;
};

std::map<int, ThreadTime> ThreadTimes()
{
    std::map<int, ThreadTime> times;
    for (const auto& entry : fs::directory_iterator("/proc/self/task")) {
        const int id = std::atoi(entry.path().filename().c_str());
        std::ifstream scheduled(entry.path() / "schedstat");
        std::ifstream named(entry.path() / "comm");
        ThreadTime time;
        std::string name;
        if (!(scheduled >> time.runNs >> time.waitNs) || !std::getline(named, name))
            continue;
        time.kind = id == ::getpid()                ? ThreadKind::Main
                    : name.starts_with("QSGRender") ? ThreadKind::Render
                    : name.starts_with("llvmpipe")  ? ThreadKind::Rasteriser
                                                    : ThreadKind::Other;
        times[id] = time;
    }
    return times;
}

struct Frames {
    double perSecond = 0;
    /// The processor time that each frame took in the process: unlike the rate, it hardly moves with the machine's
    /// load.
    double processorMsEach = 0;
    /// For each kind of thread, the milliseconds a frame that its threads ran, and that they waited for a processor.
    std::array<double, THREAD_KIND_NAMES.size()> runMsEach{};
    std::array<double, THREAD_KIND_NAMES.size()> waitMsEach{};
};

/// Frames drawn per second while `step` runs before each frame, for `duration`.
Frames FrameRate(QQuickWindow& window, const std::function<void(double progress)>& step, Seconds duration)
{
    // The render thread's signal comes queued, and may still come once this has returned.
    const auto frames = std::make_shared<int>(0);
    const auto start = SteadyClock::now();
    const Seconds startedUsing = ProcessorTime();
    const std::map<int, ThreadTime> before = ThreadTimes();
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [frames] { ++*frames; });
    while (SteadyClock::now() - start < duration) {
        step(Seconds(SteadyClock::now() - start) / duration);
        window.requestUpdate();
        RunFor(FRAME_TIME / 4);
    }
    QObject::disconnect(connection);
    const int drawn = std::max(*frames, 1);
    Frames measured{.perSecond = *frames / Seconds(SteadyClock::now() - start).count(),
                    .processorMsEach = (ProcessorTime() - startedUsing).count() * 1000 / drawn};
    for (const auto& [id, time] : ThreadTimes()) {
        const auto earlier = before.find(id);
        const ThreadTime since = earlier == before.end() ? ThreadTime{} : earlier->second;
        measured.runMsEach[static_cast<std::size_t>(time.kind)] += (time.runNs - since.runNs) / 1e6 / drawn;
        measured.waitMsEach[static_cast<std::size_t>(time.kind)] += (time.waitNs - since.waitNs) / 1e6 / drawn;
    }
    return measured;
}

/// Says, for each kind of thread, its milliseconds a frame run and waited, as `<prefix>_<kind>_run_ms` and
/// `<prefix>_<kind>_wait_ms`.
void SayThreads(std::string_view prefix, const Frames& frames)
{
    for (std::size_t kind = 0; kind < THREAD_KIND_NAMES.size(); ++kind) {
        Say(fmt::format("{}_{}_run_ms", prefix, THREAD_KIND_NAMES[kind]), frames.runMsEach[kind]);
        Say(fmt::format("{}_{}_wait_ms", prefix, THREAD_KIND_NAMES[kind]), frames.waitMsEach[kind]);
    }
}

// --- The parts, each in a process of its own ---

int RunBare()
{
    QQuickWindow window;
    window.resize(1280, 720);
    QQuickItem* square = nullptr;
    window.show();
    RunFor(1s);
    square = new QQuickItem(window.contentItem());
    square->setSize({100, 100});
    const Frames frames = FrameRate(
        window, [&](double progress) { square->setY(600 * progress); }, SCROLLED);
    Say("bare_scroll_fps", frames.perSecond);
    SayThreads("bare_scroll", frames);
    Say("bare_scroll_processor_ms", frames.processorMsEach);
    return 0;
}

/// Runs the bare window in a part of its own, and returns what it said.
std::map<std::string, double> BareWindow()
{
    const bench::StartedPart part = bench::StartPart({"bare"}, fs::temp_directory_path());
    std::map<std::string, double> said;
    char line[512];
    while (std::fgets(line, sizeof line, part.output)) {
        std::istringstream words(line);
        std::string name;
        double value = 0;
        if (words >> name >> value)
            said[name] = value;
    }
    std::fclose(part.output);
    int status = 0;
    ::waitpid(part.pid, &status, 0);
    return said;
}

void SignIn()
{
    Require(WaitUntil([] { return BannerManager::Instance()->IsCurrentServerReachable(); }, SIGN_IN_LIMIT),
            "the school");
    Shown("BannerTopPanel");
    Require(WaitUntil([] { return !IsShown("ProcessingPanel"); }, SIGN_IN_LIMIT, 100ms), "the start");
    qel3::Auth::Instance().Login(school::demo::PUPIL, school::demo::PASSWORD);
    Require(WaitUntil([] { return BannerManager::Instance()->IsVistalLoggedIn(); }, SIGN_IN_LIMIT, 100ms),
            "the sign-in");
    Require(
        WaitUntil([] { return !IsShown("ProcessingPanel") && !IsShown("LoginCompletePanel"); }, SIGN_IN_LIMIT, 100ms),
        "the hub after the sign-in");
    RunFor(1s);
}

QQuickItem& MenuEntry(const char* entry)
{
    const std::string path = fmt::format("ProfilePanel/{}", entry);
    for (int attempt = 0; !IsShown(path); ++attempt) {
        if (attempt == 5)
            throw std::runtime_error(fmt::format("The profile menu does not open: no {}", path));
        Click(Shown("BannerTopPanel/Profile"));
        WaitUntil([&] { return IsShown(path); }, 2s, 20ms);
    }
    RunFor(0.3s);
    return *FindShown(path);
}

QQuickItem& BesideReportCard(ContentType type)
{
    Click(Shown("ContentType"));
    QQuickItem& row = Shown(fmt::format("OmniSelector/List/Row{}", static_cast<int>(type)));
    RunFor(0.3s);
    return row;
}

struct Page {
    const char* name;
    QQuickItem& (*reach)();
    const char* top;
};

/// Each page that a pupil opens, in an order in which each is reached from the one before.
const Page PAGES[] = {
    {"games", []() -> QQuickItem& { return MenuEntry("Games"); }, "GamesViewPanel"},
    {"books", []() -> QQuickItem& { return MenuEntry("Books"); }, "GamesViewPanel"},
    {"tasks", []() -> QQuickItem& { return MenuEntry("Tasks"); }, "TaskViewPanel"},
    {"shop", []() -> QQuickItem& { return MenuEntry("Shop"); }, "ShopPanel"},
    // The card is drawn once its first subject shows, not when its frame does.
    {"report_card", []() -> QQuickItem& { return MenuEntry("ReportCard"); }, "ReportCardPanel/Rows/Name"},
    {"rewards", []() -> QQuickItem& { return BesideReportCard(ContentType::Items); }, "ItemsViewPanel"},
    {"lessons", []() -> QQuickItem& { return BesideReportCard(ContentType::Lessons); }, "ZentorContentViewPanel"},
    {"tickets", []() -> QQuickItem& { return BesideReportCard(ContentType::Tickets); }, "ZentorTicketsViewPanel"},
    {"tutoring", []() -> QQuickItem& { return MenuEntry("Tutor"); }, "DescriptionGameInfoPanel"},
    {"profile", []() -> QQuickItem& { return MenuEntry("Options"); }, "OptionsPage"},
};

/// Drawn: its top is shown, and neither the page nor the hub says that it is still loading.
bool IsDrawn(const Page& page)
{
    return IsShown(page.top) && !IsShown(fmt::format("{}/Loading", page.top)) && !IsShown("ProcessingPanel");
}

/// The visible list of the page that is longest, or null: a list beside the page (the report card's, under the
/// pages shown beside it) is not the page's own.
QQuickItem* LongestList(const Page& page)
{
    const std::string_view top(page.top);
    QQuickItem* root = FindShown(std::string(top.substr(0, top.find('/'))));
    if (!root)
        return nullptr;
    std::vector<QQuickItem*> items;
    bench::CollectItems(*root, items);
    QQuickItem* longest = nullptr;
    double length = 0;
    for (QQuickItem* item : items) {
        const QVariant content = item->property("contentHeight");
        if (content.isValid() && item->property("contentY").isValid() && CanBeSeen(item) &&
            content.toDouble() - item->height() > length) {
            length = content.toDouble() - item->height();
            longest = item;
        }
    }
    return longest;
}

/// Whether every task template has come, with what each refers to.
bool AreAllTasksListed()
{
    const auto general = qel3::PlayerProfile::Instance().GeneralData();
    return general && general->Tasks()->IsReady();
}

/// Whether the task templates are on their way.
bool AreTasksLoading()
{
    const auto general = qel3::PlayerProfile::Instance().GeneralData();
    return general && general->Tasks()->IsLoading();
}

/// How many entries the page lists once the whole catalogue has come, for the pages that list the school's games,
/// books or task templates; none for the others.
std::optional<double> ListedEntries(const Page& page)
{
    const std::string_view name(page.name);
    HubPanels& panels = BannerManager::Instance()->Panels();
    if (name == "tasks") {
        const TasksViewPanelUI* tasks = panels.tasks_view_panel_ui.get();
        const TasksPreviewFilter* filter = tasks ? tasks->GetTaskFilter() : nullptr;
        // Those that pass, as the page lists them: the filter holds every template, hidden ones and those of games
        // that the catalogue lacks too.
        return filter ? std::optional(static_cast<double>(filter->Passed().size())) : std::nullopt;
    }
    if (name != "games" && name != "books")
        return std::nullopt;
    const auto general = qel3::PlayerProfile::Instance().GeneralData();
    WaitUntil([&] { return general && general->GamesData()->IsReady(); }, PAGE_LIMIT, 20ms);
    RunFor(0.3s);
    const GamesViewPanelUI* games = panels.games_view_panel_ui.get();
    return games ? std::optional(static_cast<double>(games->ListedPreviews().size())) : std::nullopt;
}

void MeasurePage(const Page& page)
{
    QQuickItem& button = page.reach();
    const auto opened = SteadyClock::now();
    bool drawn = false;
    double drawnSeconds = 0;
    Seconds stall{};
    // The tasks page shows its first cards while the later pages of the templates are still on their way.
    std::optional<Seconds> listed;
    // A load seen under way that has ended without them: they will not come whole.
    bool sawLoading = false;
    bool listFailed = false;
    QTimer listWatch;
    if (std::string_view(page.name) == "tasks") {
        QObject::connect(&listWatch, &QTimer::timeout, [&] {
            if (listed || listFailed)
                return;
            if (AreAllTasksListed())
                listed = SteadyClock::now() - opened;
            else if (AreTasksLoading())
                sawLoading = true;
            else
                listFailed = sawLoading;
        });
        listWatch.start(10ms);
    }
    {
        const StallWatch watch;
        Click(button);
        drawn = WaitUntil([&] { return IsDrawn(page); }, PAGE_LIMIT, 20ms);
        drawnSeconds = Seconds(SteadyClock::now() - opened).count();
        // What fills in after the page is drawn holds the main thread too.
        RunFor(1s);
        stall = watch.Longest();
    }
    // A page whose list never comes whole, within the limit or at all, counts as not drawn.
    if (listWatch.isActive()) {
        WaitUntil([&] { return listed.has_value() || listFailed; });
        listWatch.stop();
        if (!listed) {
            fmt::print(stderr, "the {} page's list did not come whole\n", page.name);
            drawn = false;
        }
        Say(fmt::format("{}_all_listed_s", page.name), listed ? listed->count() : -1);
    }
    Say(fmt::format("{}_drawn_s", page.name), drawn ? drawnSeconds : -1);
    if (const std::optional<double> listedEntries = drawn ? ListedEntries(page) : std::nullopt)
        Say(fmt::format("{}_listed", page.name), *listedEntries);
    Say(fmt::format("{}_stall_frames", page.name), stall / FRAME_TIME);
    if (QQuickItem* list = drawn ? LongestList(page) : nullptr) {
        // The bare window's rate, measured just before, in the same minute's load, while this window draws nothing.
        for (const auto& [key, value] : BareWindow())
            Say(fmt::format("{}_{}", page.name, key), value);
        const double top = list->property("contentY").toDouble();
        const double end = list->property("contentHeight").toDouble() - list->height();
        const auto scroll = [&](std::string_view motion, const std::function<double(Seconds)>& at) {
            // The system's monotonic clock, which a profiler can be told to keep ("perf record -k CLOCK_MONOTONIC"),
            // to look at the scrolling alone.
            Say(fmt::format("{}_{}_from_s", page.name, motion), MonotonicSeconds());
            const Frames frames = FrameRate(
                Scene::Instance().Window(),
                [&](double progress) { list->setProperty("contentY", top + at(progress * SCROLLED)); }, SCROLLED);
            Say(fmt::format("{}_{}_to_s", page.name, motion), MonotonicSeconds());
            Say(fmt::format("{}_{}_fps", page.name, motion), frames.perSecond);
            Say(fmt::format("{}_{}_processor_ms", page.name, motion), frames.processorMsEach);
            SayThreads(fmt::format("{}_{}", page.name, motion), frames);
        };
        // As the bar dragged from end to end: each frame moves further the longer the list. First, so that it finds
        // the list as a pupil's first scroll does, with nothing beyond the first view drawn yet.
        const double span = end - top;
        scroll("scroll", [&](Seconds since) { return span * (since / SCROLLED); });
        list->setProperty("contentY", top);
        RunFor(0.5s);
        // As a pupil flicks through it: the same speed at every size of the school, there and back on a short list.
        scroll("steady_scroll", [&](Seconds since) {
            const double travelled = std::fmod(since.count() * STEADY_VIEWS_A_SECOND * list->height(), 2 * span);
            return span > 0 ? std::min(travelled, 2 * span - travelled) : 0;
        });
        Say(fmt::format("{}_list_rows_px", page.name), end);
        // What each frame's hooks visit, which should not follow the school's size.
        Say(fmt::format("{}_frame_hook_visits", page.name),
            static_cast<double>(Runtime::Get<Lifecycle>().FrameHookVisits()));
    }
    RunFor(0.5s);
    Say(fmt::format("{}_resident_kb", page.name), TreeResidentKilobytes());
    Say(fmt::format("{}_items", page.name), static_cast<double>(AllItems().size()));
    Say(fmt::format("{}_heap_kb", page.name), HeapInUseKilobytes());
}

/// The pages that ORBISK_SCALE_PAGES names, or all.
bool IsAsked(const Page& page)
{
    const char* given = std::getenv("ORBISK_SCALE_PAGES");
    if (!given || !*given)
        return true;
    std::istringstream words(given);
    for (std::string word; std::getline(words, word, ',');) {
        if (word == page.name)
            return true;
    }
    return false;
}

int RunPages(const fs::path& settings)
{
    const Runtime runtime;
    const OpenApplication application(settings);
    const auto started = SteadyClock::now();
    {
        const StallWatch watch;
        SignIn();
        Say("sign_in_stall_frames", watch.Longest() / FRAME_TIME);
    }
    Say("signed_in_s", Seconds(SteadyClock::now() - started).count());
    for (const Page& page : PAGES) {
        try {
            if (IsAsked(page))
                MeasurePage(page);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", page.name, error.what());
        }
        Say(fmt::format("{}_done", page.name), 1);
    }
    Say("resident_kb", TreeResidentKilobytes());
    // Ending here leaves what the pages hold live for a heap profiler to list as not freed.
    if (const char* end = std::getenv("ORBISK_SCALE_END_AFTER_PAGES"); end && *end) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    // The last page stays open: however much the school holds, a screen at rest should neither draw nor tick.
    RunFor(2s);
    const bench::StillScreen still = bench::MeasureStillScreen(Scene::Instance().Window(), STILL_MEASURED);
    Say("still_frames", still.framesDrawn);
    Say("still_percent_of_a_core", still.percentOfACore);
    return 0;
}

/// Signs in, says so, and stays until it is ended.
int RunStart(const fs::path& settings)
{
    const Runtime runtime;
    const OpenApplication application(settings);
    {
        const StallWatch watch;
        try {
            SignIn();
        } catch (const std::exception& error) {
            fmt::print(stderr, "start: {}\n", error.what());
        }
        Say("sign_in_stall_frames", watch.Longest() / FRAME_TIME);
    }
    Say("signed_in", 1);
    for (;;)
        RunFor(1s);
}

// --- The parent ---

class Part {
public:
    Part(const std::vector<std::string>& arguments, const fs::path& home)
    {
        const bench::StartedPart started = bench::StartPart(arguments, home);
        m_pid = started.pid;
        m_output = started.output;
        m_watch = std::jthread([this](std::stop_token stop) { Watch(stop); });
    }

    ~Part()
    {
        std::fclose(m_output);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }

    /// The resident memory at which the part was ended for holding too much, if it was.
    std::optional<double> EndedAtKilobytes() const
    {
        const double ended = m_endedAt;
        return ended > 0 ? std::optional(ended) : std::nullopt;
    }

    void End() { ::kill(m_pid, SIGTERM); }

    /// Reads lines until one says `key`; returns each key's value said until then, that one's too. Stops early if the
    /// part ends.
    std::map<std::string, double> ReadUntil(std::string_view key)
    {
        std::map<std::string, double> said;
        char line[512];
        while (std::fgets(line, sizeof line, m_output)) {
            std::istringstream words(line);
            std::string name;
            double value = 0;
            if (!(words >> name >> value)) {
                fmt::print(stderr, "  {}", line);
                continue;
            }
            said[name] = value;
            if (name == key)
                break;
        }
        return said;
    }

    std::optional<double> Await(const std::string& key)
    {
        const auto said = ReadUntil(key);
        const auto found = said.find(key);
        return found == said.end() ? std::nullopt : std::optional(found->second);
    }

private:
    void Watch(const std::stop_token& stop)
    {
        const char* given = std::getenv("ORBISK_SCALE_MEMORY_LIMIT_MB");
        const double limit = 1024 * (given && *given ? std::stod(given) : MEMORY_LIMIT_MB);
        while (!stop.stop_requested() && ::kill(m_pid, 0) == 0) {
            if (const double resident = TreeResidentKilobytes(m_pid); resident > limit) {
                m_endedAt = resident;
                ::kill(m_pid, SIGKILL);
                return;
            }
            std::this_thread::sleep_for(0.5s);
        }
    }

    pid_t m_pid = 0;
    FILE* m_output = nullptr;
    std::atomic<double> m_endedAt = 0;
    std::jthread m_watch; ///< Last, so that it ends before the rest goes.
};

std::vector<int> Sizes()
{
    const char* given = std::getenv("ORBISK_SCALE_SIZES");
    if (!given || !*given)
        return {std::begin(DEFAULT_SIZES), std::end(DEFAULT_SIZES)};
    std::vector<int> sizes;
    std::istringstream words(given);
    for (std::string word; std::getline(words, word, ',');)
        sizes.push_back(std::stoi(word));
    return sizes;
}

/// A request's endpoint, with the uuids in its path left out; for a search, also the types it asks for and whether
/// it asks for a later page.
std::string KindOf(const school::Request& request)
{
    std::string kind = request.method + " ";
    for (std::size_t at = 0; at < request.path.size();) {
        const std::size_t end = std::min(request.path.find('/', at), request.path.size());
        const std::string_view piece = std::string_view(request.path).substr(at, end - at);
        kind += piece.size() == 32 ? std::string_view("*") : piece;
        kind += end < request.path.size() ? "/" : "";
        at = end + 1;
    }
    if (request.path.find("find") != std::string::npos) {
        for (const auto* fields : {&request.query, &request.form}) {
            for (const auto& [key, value] : *fields) {
                if (key == "payload__type" || key == "type" || key == "name")
                    kind += fmt::format(" {}={}", key, value);
                if (key == "offset" && value != "0")
                    kind += " later page";
            }
        }
    }
    return kind;
}

/// Requests that a start sends until it has signed in and the requests have stopped coming. With
/// ORBISK_SCALE_LIST_REQUESTS set, also prints how many of each kind it sent.
double RequestsOfAStart(school::SchoolServer& server, const ClientFolder& folder, std::string_view name)
{
    server.ClearLogs();
    const auto started = SteadyClock::now();
    Part part({"start", folder.Settings().string()}, folder.Root());
    const auto signedIn = part.ReadUntil("signed_in");
    fmt::print("{}_signed_in_s {:.1f}\n", name, Seconds(SteadyClock::now() - started).count());
    // The longest turn of the main thread until the hub is shown: a second start takes what the first one kept.
    if (const auto found = signedIn.find("sign_in_stall_frames"); found != signedIn.end())
        fmt::print("{}_longest_turn_frames {:.1f}\n", name, found->second);
    const auto end = SteadyClock::now() + START_LIMIT;
    std::size_t count = server.Requests().size();
    for (auto still = SteadyClock::now(); SteadyClock::now() - still < REQUESTS_SETTLED && SteadyClock::now() < end;) {
        std::this_thread::sleep_for(0.5s);
        if (const std::size_t now = server.Requests().size(); now != count) {
            count = now;
            still = SteadyClock::now();
        }
    }
    part.End();
    if (const auto ended = part.EndedAtKilobytes())
        fmt::print("start_ended_at_resident_mb {:.0f} OVER\n", *ended / 1024);
    if (const char* list = std::getenv("ORBISK_SCALE_LIST_REQUESTS"); list && *list) {
        std::map<std::string, int> kinds;
        for (const school::Request& request : server.Requests())
            ++kinds[KindOf(request)];
        for (const auto& [kind, times] : kinds)
            fmt::print("{} {} x {}\n", name, times, kind);
        // "all" also lists every request as it was sent, with the fields of a posted search.
        if (std::string_view(list) == "all") {
            for (const school::Request& request : server.Requests()) {
                std::string form;
                for (const auto& [key, value] : request.form)
                    form += fmt::format(" {}={}", key, value.size() > 40 ? value.substr(0, 8) + "..." : value);
                fmt::print("{} request {} {}{}\n", name, request.method, request.target.substr(0, 300),
                           form.substr(0, 300));
            }
        }
    }
    return static_cast<double>(count);
}

/// Resident memory after every page, and requests of a first start, to compare the larger schools with.
struct Figures {
    double resident = 0;
    double requests = 0;
};

Figures MeasureSize(int size, double bareFps, const std::optional<Figures>& first)
{
    const std::string prefix = fmt::format("scale_{}x", size);
    const auto seeding = SteadyClock::now();
    school::SchoolServer server({.scale = size});
    fmt::print("{}_seeded_s {:.1f}\n", prefix, Seconds(SteadyClock::now() - seeding).count());
    // What the school holds, against which the pages are measured.
    std::map<std::string, double> held;
    for (const auto& [name, query] : {std::pair{"games", "payload__type=103&payload__value__type=game"},
                                      {"books", "payload__type=103&payload__value__type=schoolbook"},
                                      {"task_templates", "payload__type=7&payload__value__hidden=false"},
                                      {"pupil_tasks", "payload__type=8&owner__username=olena"},
                                      {"goods", "payload__type=23"},
                                      {"tickets_to_pupil", "payload__type=31&payload__value__target_user=olena"}}) {
        held[name] = static_cast<double>(server.Find(query).size());
        fmt::print("{}_school_{} {}\n", prefix, name, held[name]);
    }
    // A task template is listed when the catalogue has its game or book, the one whose owner is the template's;
    // its steps are templates too, listed within it.
    {
        std::set<std::string> catalogued;
        for (const school::Container& entry : server.Find("payload__type=103"))
            catalogued.insert(entry.owner);
        const auto templates = server.Find("payload__type=7&payload__value__hidden=false");
        const auto isStep = [](const school::Container& task) {
            const Json* constraints =
                task.value.is_object() ? task.value.as_object().if_contains("constraints") : nullptr;
            return constraints && constraints->is_array() &&
                   std::ranges::find(constraints->as_array(), Json("SUBTASK")) != constraints->as_array().end();
        };
        held["tasks"] = static_cast<double>(std::ranges::count_if(templates, [&](const school::Container& task) {
            return catalogued.contains(task.owner) && !isStep(task);
        }));
        fmt::print("{}_school_task_templates_of_catalogued_games {:.0f}\n", prefix, held["tasks"]);
    }
    std::fflush(stdout);

    Figures figures;
    // ORBISK_SCALE_ONLY_STARTS leaves the pages out, for a quick look at the starts' requests.
    if (const char* onlyStarts = std::getenv("ORBISK_SCALE_ONLY_STARTS"); !onlyStarts || !*onlyStarts) {
        const ClientFolder folder(server);
        Part part({"pages", folder.Settings().string()}, folder.Root());
        const auto signedIn = part.ReadUntil("signed_in_s");
        if (const auto found = signedIn.find("signed_in_s"); found != signedIn.end())
            fmt::print("{}_signed_in_s {:.1f}\n", prefix, found->second);
        // The longest turn of the main thread from the start until the hub is shown after the sign-in.
        if (const auto found = signedIn.find("sign_in_stall_frames"); found != signedIn.end())
            fmt::print("{}_sign_in_longest_turn_frames {:.1f}\n", prefix, found->second);
        for (const Page& page : PAGES) {
            const std::string name = fmt::format("{}_{}", prefix, page.name);
            auto said = part.ReadUntil(fmt::format("{}_done", page.name));
            if (!IsAsked(page))
                continue;
            const auto figure = [&](std::string_view what) {
                const auto found = said.find(fmt::format("{}_{}", page.name, what));
                return found == said.end() ? std::nullopt : std::optional(found->second);
            };
            const auto drawn = figure("drawn_s");
            if (!drawn || *drawn < 0) {
                fmt::print("{}_drawn_s not drawn within {:.0f} s OVER\n", name, Seconds(PAGE_LIMIT).count());
            } else {
                bench::ReportAtMost(name + "_drawn_s", *drawn, PAGE_DRAWN_SECONDS);
            }
            if (const auto stall = figure("stall_frames"))
                bench::ReportAtMost(name + "_stall_frames", *stall, STALL_FRAMES);
            // Every game, book and task template of the school is listed, once, however many pages they take.
            if (const auto entries = figure("listed")) {
                const double school = held[page.name];
                fmt::print("{}_listed {:.0f} of {:.0f}\n", name, *entries, school);
                bench::ReportAtMost(name + "_listed_other_than_school", std::abs(*entries - school), 0);
            } else if (drawn && *drawn >= 0 && held.contains(page.name)) {
                fmt::print("{}_listed not counted OVER\n", name);
            }
            if (const auto listed = figure("all_listed_s"))
                fmt::print("{}_all_listed_s {:.2f}\n", name, *listed);
            // Against the bare window measured beside this page's scrolling: the machine's load moves over a run.
            const double pageBareFps = figure("bare_scroll_fps").value_or(bareFps);
            if (figure("scroll_fps"))
                fmt::print("{}_bare_window_fps {:.1f}\n", name, pageBareFps);
            for (const std::string motion : {"steady_scroll", "scroll"}) {
                if (const auto fps = figure(motion + "_fps"))
                    bench::ReportAtLeast(fmt::format("{}_{}_per_bare_window", name, motion), *fps / pageBareFps,
                                         SCROLL_PER_BARE_WINDOW);
                if (const auto used = figure(motion + "_processor_ms"))
                    fmt::print("{}_{}_processor_ms_a_frame {:.2f}\n", name, motion, *used);
                if (const auto from = figure(motion + "_from_s"), to = figure(motion + "_to_s"); from && to) {
                    fmt::print("{}_{}_from_monotonic_s {:.6f}\n", name, motion, *from);
                    fmt::print("{}_{}_to_monotonic_s {:.6f}\n", name, motion, *to);
                }
            }
            // Where a frame's time goes, thread by thread, and how long those threads waited for a processor.
            for (const std::string motion : {"steady_scroll", "scroll", "bare_scroll"}) {
                for (const char* kind : THREAD_KIND_NAMES) {
                    for (const char* what : {"run", "wait"}) {
                        if (const auto ms = figure(fmt::format("{}_{}_{}_ms", motion, kind, what)))
                            fmt::print("{}_{}_{}_{}_ms_a_frame {:.2f}\n", name, motion, kind, what, *ms);
                    }
                }
            }
            if (const auto visits = figure("frame_hook_visits"))
                fmt::print("{}_frame_hook_visits {:.0f}\n", name, *visits);
            if (const auto length = figure("list_rows_px"))
                fmt::print("{}_longest_list_px {:.0f}\n", name, *length);
            if (const auto items = figure("items"))
                fmt::print("{}_scene_items {:.0f}\n", name, *items);
            if (const auto heap = figure("heap_kb"))
                fmt::print("{}_heap_in_use_mb {:.0f}\n", name, *heap / 1024);
            if (const auto resident = figure("resident_kb")) {
                fmt::print("{}_resident_mb {:.0f}\n", name, *resident / 1024);
                figures.resident = *resident;
            }
            std::fflush(stdout);
        }
        if (const auto resident = part.Await("resident_kb"))
            figures.resident = *resident;
        if (const auto frames = part.Await("still_frames"))
            bench::ReportAtMost(prefix + "_still_screen_frames_drawn", *frames, 0);
        if (const auto percent = part.Await("still_percent_of_a_core"))
            bench::ReportAtMost(prefix + "_still_screen_percent_of_a_core", *percent, STILL_PERCENT_OF_A_CORE);
        if (const auto ended = part.EndedAtKilobytes()) {
            fmt::print("{}_ended_at_resident_mb {:.0f} OVER\n", prefix, *ended / 1024);
            figures.resident = *ended;
        }
        fmt::print("{}_resident_after_every_page_mb {:.0f}\n", prefix, figures.resident / 1024);
        if (first && figures.resident > 0)
            bench::ReportAtMost(prefix + "_resident_per_first_size", figures.resident / first->resident,
                                RESIDENT_PER_DEMO);
    }
    // ORBISK_SCALE_ONLY_PAGES leaves the starts out, for a quicker look at the pages.
    if (const char* onlyPages = std::getenv("ORBISK_SCALE_ONLY_PAGES"); !onlyPages || !*onlyPages) {
        const ClientFolder folder(server);
        figures.requests = RequestsOfAStart(server, folder, prefix + "_requests_first_start");
        const double again = RequestsOfAStart(server, folder, prefix + "_requests_second_start");
        fmt::print("{}_requests_first_start {:.0f}\n", prefix, figures.requests);
        // The pupil's history should not add requests to a start.
        if (first) {
            bench::ReportAtMost(prefix + "_requests_first_start_per_first_size", figures.requests / first->requests, 1);
        }
        bench::ReportAtMost(prefix + "_requests_second_start", again, first ? first->requests : figures.requests);
    }
    std::fflush(stdout);
    return figures;
}

int Measure()
{
    const auto bare = Part({"bare"}, fs::temp_directory_path()).ReadUntil("bare_scroll_processor_ms");
    const auto bareFigure = [&](const char* key) { return bare.contains(key) ? bare.at(key) : 0.0; };
    const double bareFps = bareFigure("bare_scroll_fps");
    fmt::print("bare_window_fps {:.1f}\n", bareFps);
    fmt::print("bare_window_processor_ms_a_frame {:.2f}\n", bareFigure("bare_scroll_processor_ms"));
    std::optional<Figures> first;
    for (const int size : Sizes()) {
        const Figures figures = MeasureSize(size, bareFps, first);
        first = first ? first : figures;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty())
        return Measure();
    if (const char* under = std::getenv("ORBISK_SCALE_PAGES_UNDER"); arguments[0] == "pages" && under && *under) {
        std::vector<std::string> command;
        std::istringstream words(under);
        for (std::string word; words >> word;)
            command.push_back(word);
        command.push_back(bench::SelfPath());
        command.insert(command.end(), arguments.begin(), arguments.end());
        std::vector<char*> pointers;
        for (std::string& word : command)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
        ::unsetenv("ORBISK_SCALE_PAGES_UNDER");
        ::execvp(pointers[0], pointers.data());
        throw std::runtime_error(fmt::format("Could not run {}", command[0]));
    }

    int qtArgumentCount = 1;
    const QGuiApplication qt(qtArgumentCount, argv);
    const std::string& part = arguments[0];
    if (part == "bare")
        return RunBare();
    const fs::path settings = arguments.at(1);
    if (part == "pages")
        return RunPages(settings);
    if (part == "start")
        return RunStart(settings);
    throw std::runtime_error("Unknown part " + part);
}
