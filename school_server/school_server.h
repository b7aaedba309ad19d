#pragma once

#include "school_server/demo/demo.h"
#include "school_server/model/records.h"
#include "school_server/wire/fault.h"
#include "school_server/wire/http_message.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

namespace orbisk::school {

enum class Seed {
    Minimal, ///< Maintenance schedule, schools, accounts, an empty curriculum, this application's catalogue entry.
    Demo,    ///< The whole demo school.
};

struct ServerOptions {
    Seed seed = Seed::Demo;
    int scale = 1;                ///< How many times the demo's tables the demo school holds; see Seeding.
    std::string language = "en";  ///< Of the seeded texts that the service keeps in one language only.
    std::filesystem::path folder; ///< Keeps certificate and state across restarts. Empty: a temporary one.
    int port = 0;                 ///< 0: any free port.
    int pushPort = 0;
    int hashRounds = 1; ///< The cost of hashing a password.
};

/// A stand-in for the school service on loopback: HTTPS and plain HTTP on one port, push on another.
///
/// It serves from construction to destruction, on threads of its own and by the real clock; it needs no runtime
/// scope. Any thread may call any method. Whatever changes a container pushes CONTAINER_UPDATED, as a real change
/// would. A control that names something unknown throws Refusal.
class SchoolServer {
public:
    explicit SchoolServer(ServerOptions options = {});
    ~SchoolServer();

    // Where it is.
    std::string Host() const; ///< "127.0.0.1:<port>"
    int Port() const;
    int PushPort() const;
    std::string Url(std::string_view path = {}) const; ///< Url("time/") is "https://<host>/time/".
    std::filesystem::path CaFile() const;
    /// The entry of a client's server list for this server: "sv", "host", "name", "api_v", "userdata".
    json::object ServerRecord() const;

    // Containers and files, past all permissions.
    std::string Put(Container container); ///< Adds or replaces; returns the uuid.
    Container Get(const std::string& uuid) const;
    Container Get(const std::string& owner, const std::string& name) const;
    std::vector<Container> Find(std::string_view query) const; ///< Find("payload__type=7&owner__username=orbisk")
    /// `change` runs under the server's lock and must not call the server.
    void Edit(const std::string& uuid, const std::function<void(Container&)>& change);
    void SetValue(const std::string& owner, const std::string& name, json::value value);
    void Remove(const std::string& uuid);
    std::string PutFile(File file);
    File GetFile(const std::string& uuid) const;
    void RemoveFile(const std::string& uuid);
    /// Serves bytes to anybody, also over plain HTTP, under a path such as "/builds/game.zip".
    void PutStatic(const std::string& path, std::string bytes);

    // Accounts.
    void AddUser(const std::string& login, const std::string& password = demo::PASSWORD); ///< As if registered.
    bool HasPassword(const std::string& login, const std::string& password) const;
    std::string IssueToken(const std::string& login); ///< Good for 24 hours, as "JWT <token>".
    void RevokeTokens(const std::string& login);
    /// Does what the user would do in the browser, for every pending social or identity-platform sign-in.
    /// Returns how many there were.
    int ApproveExternalLogins(const std::string& login);

    // School life. `task` is the uuid of an instance, or of a template for the user's latest instance of it.
    std::string AssignTask(const std::string& login, const std::string& templateUuid); ///< Returns the instance.
    /// One step: completes the next open sub-task, or raises the count. The last step completes the task.
    void AdvanceTask(const std::string& login, const std::string& task);
    /// Moves the task to the done ones and grants its rewards.
    void CompleteTask(const std::string& login, const std::string& task);
    /// Only sets "ACTIVE", "INACTIVE", "FAILED" or "SUCCESS", on a task or a sub-task.
    void SetTaskStatus(const std::string& login, const std::string& task, const std::string& status);
    int GrantReward(const std::string& login, const std::string& rewardUuid); ///< Returns its id in the user's table.
    void AddExperience(const std::string& login, int subject, int amount, const std::string& game = demo::APPLICATION);
    int Balance(const std::string& login, const std::string& currency) const;
    void SetBalance(const std::string& login, const std::string& currency, int amount);
    /// A window that ended in the past means no maintenance. The server announces it but refuses nothing.
    void SetMaintenance(std::chrono::seconds startsIn, std::chrono::seconds duration);
    void SetCatalogueVersion(const std::string& techName, const std::string& version);
    std::string SendStartupMessage(const std::string& login, const std::string& title, const std::string& text,
                                   bool showOnce = true);
    std::int64_t Now() const; ///< Seconds since 1970, as "time/" tells them.
    void AdvanceClock(std::chrono::seconds by);

    // Push. A device's messages are held until it subscribes.
    void Publish(const std::string& device, const std::string& text);
    bool IsSubscribed(const std::string& device) const;
    void HoldPushes(bool hold); ///< While on, nothing goes out; switching it off sends what has gathered.

    // Trouble.
    void Stop();   ///< Cuts every HTTP connection and refuses new ones. Push goes on.
    void Resume(); ///< On the same port.
    void SetDelay(std::chrono::milliseconds delay);
    void AddFault(Fault fault);
    void ClearFaults(); ///< Also releases the hung requests.
    int HungCount() const;
    void ReleaseHung();
    /// Sees each request first, on a server thread and outside the lock, and may answer in the server's place.
    using Hook = std::function<std::optional<Response>(const Request&)>;
    void SetHook(Hook hook);

    // What happened, oldest first. A request is listed as soon as it has arrived, an event once it is handled.
    std::vector<Request> Requests(std::string_view match = {}) const; ///< Matches as a Fault does.
    std::vector<ReceivedEvent> Events(std::string_view key = {}) const;
    std::vector<PushMessage> Pushes() const;
    std::vector<Fields> AnalyticsHits() const; ///< What came to Url("collect"), by GET or POST.
    void ClearLogs();

    /// Writes the state to the options' folder if it has changed. The destructor does so too.
    void Save();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace orbisk::school
