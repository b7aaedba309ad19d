#include "platform/http/transfer_loop.h"

#include "platform/errors.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace orbisk {
namespace {

/// Further requests to a host wait for a connection, so that a screen full of pictures cannot flood a school server.
/// There are enough for a profile, which asks for all of its tasks and rewards at once.
constexpr long MAX_CONNECTIONS_PER_HOST = 24;
constexpr long MAX_IDLE_CONNECTIONS = 24;
constexpr std::size_t MAX_IDLE_HANDLES = MAX_CONNECTIONS_PER_HOST;
constexpr int IDLE_WAIT_MS = 60'000;
constexpr std::chrono::microseconds LOOK_AGAIN_FOR{60};

/// OpenSSL writes to sockets that the peer may have closed; that must be an error, not the end of the process.
void BlockBrokenPipeSignal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

TransferLoop::TransferLoop()
{
    // Cheaper to signal and to drain than the wake-up of the multi handle itself, which is a socket pair.
    m_wakeUps = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeUps < 0)
        throw IoError(std::string("The HTTP client cannot make its wake-up signal: ") + std::strerror(errno));
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
    curl_multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS_PER_HOST);
    curl_multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, MAX_IDLE_CONNECTIONS);
    m_cookies = curl_share_init();
    curl_share_setopt(m_cookies, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    m_thread = std::jthread(std::bind_front(&TransferLoop::Run, this));
}

TransferLoop::~TransferLoop()
{
    m_thread.request_stop();
    WakeUp();
    m_thread.join();
    curl_share_cleanup(m_cookies);
    curl_global_cleanup();
    close(m_wakeUps);
}

void TransferLoop::SetExtraCaFile(std::string file)
{
    std::scoped_lock lock(m_mutex);
    m_extraCaFile = std::move(file);
}

void TransferLoop::Start(Id id, HttpMessage message, TransferListener listener)
{
    bool isFirst = false;
    {
        std::scoped_lock lock(m_mutex);
        isFirst = m_commands.empty();
        m_commands.push_back({id, std::make_unique<Transfer>(std::move(message), m_extraCaFile, std::move(listener))});
    }
    // Otherwise the thread has been woken for the first, and has yet to take them.
    if (isFirst)
        WakeUp();
}

void TransferLoop::Cancel(Id id)
{
    bool isFirst = false;
    {
        std::scoped_lock lock(m_mutex);
        isFirst = m_commands.empty();
        m_commands.push_back({id, nullptr});
    }
    if (isFirst)
        WakeUp();
}

void TransferLoop::WakeUp()
{
    const std::uint64_t one = 1;
    // Fails only when the counter is about to overflow, and then the thread is awake anyway.
    [[maybe_unused]] const ssize_t written = write(m_wakeUps, &one, sizeof(one));
}

void TransferLoop::Wait()
{
    curl_waitfd wakeUps{.fd = m_wakeUps, .events = POLLIN, .revents = 0};
    // A chain of requests sends the next as soon as the last is answered, and an answer's next packet is often a few
    // microseconds away: looking again for a moment spares a sleep and a wake-up, which on an idle processor can
    // take longer than the request.
    int ready = 0;
    const auto lookUntil = std::chrono::steady_clock::now() + LOOK_AGAIN_FOR;
    while (ready == 0 && std::chrono::steady_clock::now() < lookUntil)
        curl_multi_poll(m_multi, &wakeUps, 1, 0, &ready);
    if (ready == 0)
        curl_multi_poll(m_multi, &wakeUps, 1, IDLE_WAIT_MS, nullptr);
    if (wakeUps.revents != 0) {
        std::uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(m_wakeUps, &count, sizeof(count));
    }
}

void TransferLoop::Run(std::stop_token stop)
{
    pthread_setname_np(pthread_self(), "http");
    BlockBrokenPipeSignal();
    while (!stop.stop_requested()) {
        RunCommands();
        int stillRunning = 0;
        curl_multi_perform(m_multi, &stillRunning);
        FinishEndedTransfers();
        Wait();
    }

    RunCommands();
    while (!m_running.empty())
        Detach(m_running.begin()->first)->Abort();
    for (CURL* handle : m_idleHandles)
        curl_easy_cleanup(handle);
    // Closing connections writes to them, so it is done here, where the signal is blocked.
    curl_multi_cleanup(m_multi);
}

void TransferLoop::RunCommands()
{
    std::vector<Command> commands;
    {
        std::scoped_lock lock(m_mutex);
        commands.swap(m_commands);
    }
    for (auto& [id, transfer] : commands) {
        if (transfer) {
            CURL* handle = nullptr;
            if (m_idleHandles.empty()) {
                handle = curl_easy_init();
            } else {
                handle = m_idleHandles.back();
                m_idleHandles.pop_back();
            }
            curl_multi_add_handle(m_multi, transfer->Open(handle, m_cookies));
            m_running.emplace(id, std::move(transfer));
        } else if (m_running.contains(id)) {
            std::unique_ptr<Transfer> aborted = Detach(id);
            aborted->Abort();
            Recycle(std::move(aborted));
        }
    }
}

void TransferLoop::FinishEndedTransfers()
{
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &remaining)) {
        const CURLcode code = message->data.result;
        const auto ended = std::ranges::find(m_running, message->easy_handle,
                                             [](const auto& entry) { return entry.second->Handle(); });
        std::unique_ptr<Transfer> transfer = Detach(ended->first);
        transfer->Finish(code);
        Recycle(std::move(transfer));
    }
}

std::unique_ptr<Transfer> TransferLoop::Detach(Id id)
{
    std::unique_ptr<Transfer> transfer = std::move(m_running.extract(id).mapped());
    curl_multi_remove_handle(m_multi, transfer->Handle());
    return transfer;
}

void TransferLoop::Recycle(std::unique_ptr<Transfer> transfer)
{
    if (m_idleHandles.size() >= MAX_IDLE_HANDLES)
        return;
    if (CURL* handle = transfer->Release())
        m_idleHandles.push_back(handle);
}

} // namespace orbisk
