/*
 * Runs the school as a server in this process: requests come through the listener and the fault
 * injector to Serve, and the methods of SchoolServer reach the same state directly, mostly through
 * Impl::Apply. One mutex guards that state, the logs and the `changed` flag. Push messages gather
 * in the school's outbox, are taken out under the lock and go to the publisher. At the start the
 * state is restored from a file or seeded, and Save writes it back; a server that was given no
 * folder works in a temporary one and neither reads nor writes that file.
 */
#include "school_server/school_server.h"

#include "platform/device/application_identity.h"
#include "platform/storage/files.h"
#include "platform/storage/temporary_folder.h"
#include "school_server/api/external_logins.h"
#include "school_server/demo/pictures.h"
#include "school_server/demo/seed.h"
#include "school_server/model/query.h"
#include "school_server/model/snapshot.h"
#include "school_server/rules/economy.h"
#include "school_server/rules/notices.h"
#include "school_server/rules/profiles.h"
#include "school_server/rules/rewards.h"
#include "school_server/rules/tasks.h"
#include "school_server/wire/fault_injector.h"
#include "school_server/wire/listener.h"
#include "school_server/wire/publisher.h"

namespace orbisk::school {
namespace {

constexpr std::size_t MAX_LOG_LENGTH = 20'000;

template <class Entry>
void DropOldest(std::vector<Entry>& log)
{
    // At 20,001 entries the oldest 10,001 go and the newest 10,000 stay. Cutting to half, not to
    // the limit, keeps the erasing rare.
    if (log.size() > MAX_LOG_LENGTH) {
        log.erase(log.begin(), log.end() - MAX_LOG_LENGTH / 2);
    }
}

std::vector<Container> Search(const School& school, const Fields& fields)
{
    const Query query(fields);
    // The filter accepts everything, so permissions hide nothing from this search.
    const auto& matches = school.Select(query, "past permissions", [](const Container&) { return true; });
    std::vector<Container> found;
    for (const Container* each : query.Page(matches)) {
        found.push_back(*each);
    }
    return found;
}

} // namespace

// Holds everything behind SchoolServer. Members are built in the order of their declaration and
// destroyed in reverse, whatever the initialiser list says, so moving one can break the
// constructor or the shutdown.
struct SchoolServer::Impl {
    explicit Impl(ServerOptions given)
        : options(std::move(given)),
          certificate(
              EnsureSelfSignedCertificate(options.folder.empty() ? temporary.emplace().Path() : options.folder)),
          service(options.hashRounds),
          faults([this](const Request& request, const std::vector<std::string>& texts, std::size_t count) {
              publisher.Flood(DeviceOf(request), texts, count);
          }),
          publisher(options.pushPort),
          listener(options.port, certificate, std::bind_front(&Impl::Receive, this))
    {
        // The port is asked of the listener that was built, and the host is set before Start lets
        // requests in.
        service.host = "127.0.0.1:" + std::to_string(listener.Port());
        if (!Restore()) {
            (options.seed == Seed::Demo ? SeedDemo : SeedMinimal)({service.school, options.language, options.scale});
        }
        listener.Start();
    }

    // Means something only when a folder was given: Restore and Save check `temporary` before they
    // use it.
    std::filesystem::path StateFile() const { return options.folder / "state.json"; }
    /// The demo's own size is not written down, as it was not before there were others.
    static int ScaleOf(const Json& state)
    {
        // Save leaves the member out for scale 1, so a missing one must read as 1 here.
        const Json* scale = FindMember(state, "scale");
        return scale ? As<int>(*scale) : 1;
    }

    /// The state of another version is set aside: its catalogue would call this version out of date. So is that of
    /// another scale, which was asked for afresh.
    bool Restore()
    {
        const auto text = temporary ? std::nullopt : TryReadFile(StateFile());
        if (!text) {
            return false;
        }
        try {
            const Json saved = ParseJson(*text);
            if (Member(saved, "version") == TextValue(OwnVersion()) && ScaleOf(saved) == options.scale) {
                RestoreSnapshot(service.school, Member(saved, "school"));
                // Messages left from restoring are dropped, not sent to clients as news.
                service.school.outbox.clear();
                return true;
            }
        } catch (const std::exception&) {
            // The restoring may have failed halfway, so seeding starts from a fresh school.
            service.school = School(options.hashRounds);
        }
        KeepAside(StateFile());
        return false;
    }

    Answer Receive(const Request& request, std::stop_token stop)
    {
        {
            // Released before Pass, because the step below locks the same mutex again, and a
            // std::mutex locked twice by one thread would deadlock. The request is logged before a
            // fault can act on it.
            const std::scoped_lock lock(mutex);
            requests.push_back(request);
            DropOldest(requests);
        }
        return faults.Pass(request, stop, [&] {
            const std::scoped_lock lock(mutex);
            Response response = Serve(service, request);
            DropOldest(service.events);
            // A GET counts as a change only if its path ends in "watch/"; `|=` keeps an earlier
            // change.
            changed |= request.method != "GET" || request.path.ends_with("watch/");
            // The outbox is emptied here, under the lock, but published only when the answer's
            // second part is called.
            return Answer{std::move(response), [this, messages = TakeOutbox()] { publisher.Publish(messages); }};
        });
    }

    // The caller must hold the mutex. The messages are logged in `pushes` and the outbox is left
    // empty.
    std::vector<PushMessage> TakeOutbox()
    {
        pushes.insert(pushes.end(), service.school.outbox.begin(), service.school.outbox.end());
        DropOldest(pushes);
        return std::exchange(service.school.outbox, {});
    }

    /// Calls `function(school, arguments...)` under the lock, and then sends what it announced.
    template <class Function, class... Arguments>
    auto Apply(Function function, Arguments&&... arguments)
    {
        // Publishes in its destructor, so messages go out even when the function throws.
        struct Flush {
            Impl& impl;
            ~Flush() { impl.publisher.Publish(impl.TakeOutbox()); }
        };
        // Locals are destroyed in reverse order, so the flush runs before the lock is released.
        // The function must not call a method that takes the lock again.
        const std::scoped_lock lock(mutex);
        const Flush flush{*this};
        // Set for reads as well, and before the call, so that a function that throws halfway still
        // leads to a save.
        changed = true;
        // The return type is plain `auto`, so a reference is returned as a copy, which stays valid
        // after the lock is gone.
        return std::invoke(function, service.school, std::forward<Arguments>(arguments)...);
    }

    /// A copy, made under the lock, of one of the members below.
    template <class Log>
    Log Copy(const Log& log)
    {
        // `log` is a reference, so nothing is read before the lock is held.
        const std::scoped_lock lock(mutex);
        return log;
    }

    const ServerOptions options;
    // Filled while `certificate` is initialised if no folder was given, so it must stay declared
    // before it. A filled one also tells Restore and Save to leave the state file alone.
    std::optional<TemporaryFolder> temporary;
    const CertificateFiles certificate;

    std::mutex mutex;
    Service service;
    std::vector<Request> requests;
    std::vector<PushMessage> pushes;
    // Starts as true, so a freshly seeded school is saved even if no request came.
    bool changed = true;

    FaultInjector faults;
    Publisher publisher;
    Listener listener; ///< Last, so that its threads end before anything that they use.
};

SchoolServer::SchoolServer(ServerOptions options) : m_impl(std::make_unique<Impl>(std::move(options))) {}

SchoolServer::~SchoolServer()
{
    // No request may change the state while it is being saved.
    Stop();
    // An exception that left a destructor would end the program.
    try {
        Save();
    } catch (const std::exception& error) {
        fmt::print(stderr, "The school's state was not saved: {}\n", error.what());
    }
}

void SchoolServer::Save()
{
    const std::scoped_lock lock(m_impl->mutex);
    if (m_impl->changed && !m_impl->temporary) {
        Json state = {{"version", OwnVersion()}, {"school", TakeSnapshot(m_impl->service.school)}};
        if (m_impl->options.scale != 1) {
            state.as_object()["scale"] = m_impl->options.scale;
        }
        WriteFileAtomically(m_impl->StateFile(), WriteJson(state), FileAccess::OwnerOnly);
        // Reached only if the write succeeded; after a failure the next Save tries again.
        m_impl->changed = false;
    }
}

std::string SchoolServer::Host() const
{
    return m_impl->service.host;
}

int SchoolServer::Port() const
{
    return m_impl->listener.Port();
}

int SchoolServer::PushPort() const
{
    return m_impl->publisher.Port();
}

std::string SchoolServer::Url(std::string_view path) const
{
    return m_impl->service.BaseUrl() + std::string(path);
}

std::filesystem::path SchoolServer::CaFile() const
{
    return m_impl->certificate.certificate;
}

JsonObject SchoolServer::ServerRecord() const
{
    const std::string& language = m_impl->options.language;
    const Text name = {"Demo school", "Демонстраційна школа", "Демонстрационная школа"};
    const Text notice = {"This server belongs to the demo school, and you are not one of its pupils.",
                         "Це сервер демонстраційної школи, а тебе немає серед її учнів.",
                         "Это сервер демонстрационной школы, а тебя нет среди её учеников."};
    const JsonObject userdata{
        {"target_school_a56bbb8173cf4802bae9fbf5e2714bc0", demo::SCHOOL},
        {"demo_school_message_6bee91cf0dfa47df8dead7edfaca92c1", notice.In(language)},
        {"user_agreement_url_82a504b70799463fbb01c2dae973b8ab", "http://" + Host() + "/uk/user_agreement"},
        {"privacy_policy_url_56705969add74b78adb42280887acfa9", "http://" + Host() + "/uk/privacy_policy"},
        {"server_info_instance_475b65d2873e40b3bb237c216b822bc2", UuidOf(Host())},
        {"server_info_version_caad24c51d6747d59d8adcbda6a5694e", "1"}};
    return {{"sv", 1}, {"host", Host()}, {"name", name.In(language)}, {"api_v", "1.3.3"}, {"userdata", userdata}};
}

std::string SchoolServer::Put(Container container)
{
    return m_impl->Apply(&School::Put, std::move(container)).uuid;
}

Container SchoolServer::Get(const std::string& uuid) const
{
    return m_impl->Apply([&](School& school) { return school.Get(uuid); });
}

Container SchoolServer::Get(const std::string& owner, const std::string& name) const
{
    const auto found = m_impl->Apply(Search, Fields{{"owner__username", owner}, {"name", name}});
    return found.empty() ? throw Refusal(404, "Not found: " + name + " of " + owner) : found.front();
}

std::vector<Container> SchoolServer::Find(std::string_view query) const
{
    return m_impl->Apply(Search, ParseFields(query));
}

void SchoolServer::Edit(const std::string& uuid, const std::function<void(Container&)>& change)
{
    m_impl->Apply([&](School& school) {
        // Runs under the lock, and the container is looked up again by the same uuid, so `change`
        // must neither call back into a method that locks nor alter the uuid.
        change(school.Get(uuid));
        school.Change(school.Get(uuid));
    });
}

void SchoolServer::SetValue(const std::string& owner, const std::string& name, Json value)
{
    // Get has released the lock by the time Edit takes it.
    Edit(Get(owner, name).uuid, [&](Container& container) { container.value = std::move(value); });
}

void SchoolServer::Remove(const std::string& uuid)
{
    m_impl->Apply(&School::Remove, uuid);
}

std::string SchoolServer::PutFile(File file)
{
    return m_impl->Apply(&School::PutFile, std::move(file)).uuid;
}

File SchoolServer::GetFile(const std::string& uuid) const
{
    File file = m_impl->Apply(&School::GetFile, uuid);
    // The bytes must be taken before the picture is cleared.
    file.bytes = BytesOf(file);
    file.picture.clear();
    return file;
}

void SchoolServer::RemoveFile(const std::string& uuid)
{
    m_impl->Apply([&](School& school) { school.files.erase(uuid); });
}

void SchoolServer::PutStatic(const std::string& path, std::string bytes)
{
    const std::scoped_lock lock(m_impl->mutex);
    // Not part of the school's snapshot, so `changed` is not set.
    m_impl->service.staticFiles[path] = std::move(bytes);
}

void SchoolServer::AddUser(const std::string& login, const std::string& password)
{
    m_impl->Apply(Register, Person{.login = login}, password);
}

bool SchoolServer::HasPassword(const std::string& login, const std::string& password) const
{
    return m_impl->Apply([&](School& school) { return school.accounts.HasPassword(login, password); });
}

std::string SchoolServer::IssueToken(const std::string& login)
{
    return m_impl->Apply(
        [&](School& school) { return school.accounts.IssueToken(login, Accounts::SERVICE, school.Now()); });
}

void SchoolServer::RevokeTokens(const std::string& login)
{
    m_impl->Apply([&](School& school) { school.accounts.RevokeTokens(login); });
}

int SchoolServer::ApproveExternalLogins(const std::string& login)
{
    // This needs the whole service, so the school passed in is ignored; Apply still gives the lock
    // and the flush.
    return m_impl->Apply([&](School&) { return school::ApproveExternalLogins(m_impl->service, login); });
}

std::string SchoolServer::AssignTask(const std::string& login, const std::string& templateUuid)
{
    // `school::` is needed, as the bare name would find this method.
    return m_impl->Apply(school::AssignTask, login, templateUuid);
}

void SchoolServer::AdvanceTask(const std::string& login, const std::string& task)
{
    m_impl->Apply(school::AdvanceTask, login, task);
}

void SchoolServer::CompleteTask(const std::string& login, const std::string& task)
{
    m_impl->Apply(school::CompleteTask, login, task);
}

void SchoolServer::SetTaskStatus(const std::string& login, const std::string& task, const std::string& status)
{
    m_impl->Apply(school::SetTaskStatus, login, task, status);
}

int SchoolServer::GrantReward(const std::string& login, const std::string& rewardUuid)
{
    // Offers the reward even if it is not one to take by hand.
    return m_impl->Apply(OfferReward, login, rewardUuid);
}

void SchoolServer::AddExperience(const std::string& login, int subject, int amount, const std::string& game)
{
    m_impl->Apply(school::AddExperience, login, subject, amount, game);
}

int SchoolServer::Balance(const std::string& login, const std::string& currency) const
{
    return m_impl->Apply(school::Balance, login, currency);
}

void SchoolServer::SetBalance(const std::string& login, const std::string& currency, int amount)
{
    m_impl->Apply([&](School& state) {
        // Books the difference in one locked step: from 30 to 100 it is 70, from 30 to 10 it is
        // -20.
        Transfer(state, login, amount - school::Balance(state, login, currency), currency, SERVICE_USER, "correction");
    });
}

void SchoolServer::SetMaintenance(std::chrono::seconds startsIn, std::chrono::seconds duration)
{
    m_impl->Apply(school::SetMaintenance, startsIn.count(), duration.count());
}

void SchoolServer::SetCatalogueVersion(const std::string& techName, const std::string& version)
{
    m_impl->Apply(school::SetCatalogueVersion, techName, version);
}

std::string SchoolServer::SendStartupMessage(const std::string& login, const std::string& title,
                                             const std::string& text, bool showOnce)
{
    return m_impl->Apply(school::SendStartupMessage, login, Text{title}, Text{text}, showOnce);
}

std::int64_t SchoolServer::Now() const
{
    return m_impl->Apply(&School::Now);
}

void SchoolServer::AdvanceClock(std::chrono::seconds by)
{
    m_impl->Apply(&School::AdvanceClock, by.count());
}

void SchoolServer::Publish(const std::string& device, const std::string& text)
{
    // Goes through the outbox, so it is sent by Apply's flush and shows up in Pushes.
    m_impl->Apply([&](School& school) { school.outbox.push_back({device, text}); });
}

bool SchoolServer::IsSubscribed(const std::string& device) const
{
    return m_impl->publisher.IsSubscribed(device);
}

void SchoolServer::HoldPushes(bool hold)
{
    m_impl->publisher.Hold(hold);
}

void SchoolServer::Stop()
{
    m_impl->listener.Stop();
}

void SchoolServer::Resume()
{
    m_impl->listener.Start();
}

void SchoolServer::SetDelay(std::chrono::milliseconds delay)
{
    m_impl->faults.SetDelay(delay);
}

void SchoolServer::AddFault(Fault fault)
{
    m_impl->faults.Add(std::move(fault));
}

void SchoolServer::ClearFaults()
{
    m_impl->faults.Clear();
}

int SchoolServer::HungCount() const
{
    return m_impl->faults.HungCount();
}

void SchoolServer::ReleaseHung()
{
    m_impl->faults.ReleaseHung();
}

void SchoolServer::SetHook(Hook hook)
{
    m_impl->faults.SetHook(std::move(hook));
}

std::vector<Request> SchoolServer::Requests(std::string_view match) const
{
    // A Fault is borrowed for its Matches, so `match` selects requests by the same rule as a
    // fault's own.
    const Fault matcher{.match = std::string(match)};
    auto requests = m_impl->Copy(m_impl->requests);
    std::erase_if(requests, [&](const Request& each) { return !matcher.Matches(each); });
    return requests;
}

std::vector<ReceivedEvent> SchoolServer::Events(std::string_view key) const
{
    auto events = m_impl->Copy(m_impl->service.events);
    std::erase_if(events, [&](const ReceivedEvent& each) { return !key.empty() && each.key != key; });
    return events;
}

std::vector<PushMessage> SchoolServer::Pushes() const
{
    return m_impl->Copy(m_impl->pushes);
}

std::vector<Fields> SchoolServer::AnalyticsHits() const
{
    return m_impl->Copy(m_impl->service.analyticsHits);
}

void SchoolServer::ClearLogs()
{
    // One lock for all four, so no request is logged between the clearings.
    const std::scoped_lock lock(m_impl->mutex);
    m_impl->requests.clear();
    m_impl->pushes.clear();
    m_impl->service.events.clear();
    m_impl->service.analyticsHits.clear();
}

} // namespace orbisk::school
