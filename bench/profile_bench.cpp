// How close the staged load of a profile comes to the time that its longest chain of dependent requests needs.

#include "bench/support/figures.h"
#include "bench/support/waiting.h"
#include "connection/servers/server_selector.h"
#include "core/service/auth.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "platform/storage/settings.h"
#include "profile/services.h"
#include "support/recorded_log.h"
#include "support/service/client_settings.h"
#include "support/temp_folder.h"

namespace {

using namespace orbisk;
using namespace orbisk::qel3;

constexpr auto DELAY = 50ms;
/// The duties and then their schools; then the table of tasks and then its instances.
constexpr int LONGEST_CHAIN = 4;
constexpr int RUNS = 5;

void Load(IDownloadable<>& data)
{
    data.Load();
    bench::RunUntil([&] { return !data.IsLoading(); });
    bench::Require(data.IsReady());
}

/// A client of its own for each run, so that no cache is warm and no connection is open but the sign-in's.
double TimeOfFirstLoad(school::SchoolServer& server)
{
    const test::TempFolder folder;
    const Runtime runtime;
    Runtime::Provide<LogSink>(std::make_shared<test::RecordedLog>());
    Settings::Instance().Set("paths.root", folder.Path().string());
    test::PointClientAt(server);
    server.SetDelay(0ms);

    OpenServices();
    ServerSelector& selector = ServerSelector::Instance();
    selector.InitExperiment();
    selector.Select(selector.Servers()[0]);
    Load(*PlayerProfile::Instance().GeneralData());
    Auth::Instance().Login(school::demo::PUPIL, school::demo::PASSWORD);
    bench::RunUntil([] { return Auth::Instance().IsLoggedIn(); });

    server.SetDelay(DELAY);
    return bench::TimeOf([] { Load(PlayerProfile::Instance()); }, 1);
}

} // namespace

int main()
{
    school::SchoolServer server;
    double best = TimeOfFirstLoad(server);
    for (int run = 1; run < RUNS; ++run)
        best = std::min(best, TimeOfFirstLoad(server));
    bench::ReportAtMost("profile_load_time_over_longest_chain", best / Seconds(LONGEST_CHAIN * DELAY).count(), 1.3);
}
