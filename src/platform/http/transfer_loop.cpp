#include "platform/http/transfer_loop.h"

#include <csignal>

namespace orbisk {
namespace {

/// Further requests to a host wait for a connection, so that a screen full of pictures cannot flood a school server.
/// There are enough for a profile, which asks for all of its tasks and rewards at once.
constexpr long MAX_CONNECTIONS_PER_HOST = 24;
constexpr long MAX_IDLE_CONNECTIONS = 24;
constexpr int IDLE_WAIT_MS = 60'000;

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
    {
        // Under the lock, so that the thread cannot free the handle between the request and the wake-up.
        std::scoped_lock lock(m_mutex);
        m_thread.request_stop();
        curl_multi_wakeup(m_multi);
    }
    m_thread.join();
    curl_share_cleanup(m_cookies);
    curl_global_cleanup();
}

void TransferLoop::SetExtraCaFile(std::string file)
{
    std::scoped_lock lock(m_mutex);
    m_extraCaFile = std::move(file);
}

void TransferLoop::Start(Id id, HttpMessage message, TransferListener listener)
{
    {
        std::scoped_lock lock(m_mutex);
        m_commands.push_back({id, std::make_unique<Transfer>(std::move(message), m_extraCaFile, std::move(listener))});
    }
    curl_multi_wakeup(m_multi);
}

void TransferLoop::Cancel(Id id)
{
    {
        std::scoped_lock lock(m_mutex);
        m_commands.push_back({id, nullptr});
    }
    curl_multi_wakeup(m_multi);
}

void TransferLoop::Run(std::stop_token stop)
{
    BlockBrokenPipeSignal();
    while (!stop.stop_requested()) {
        RunCommands();
        int stillRunning = 0;
        curl_multi_perform(m_multi, &stillRunning);
        FinishEndedTransfers();
        curl_multi_poll(m_multi, nullptr, 0, IDLE_WAIT_MS, nullptr);
    }

    RunCommands();
    while (!m_running.empty())
        Detach(m_running.begin()->first)->Abort();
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
            curl_multi_add_handle(m_multi, transfer->Open(m_cookies));
            m_running.emplace(id, std::move(transfer));
        } else if (m_running.contains(id)) {
            Detach(id)->Abort();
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
        Detach(ended->first)->Finish(code);
    }
}

std::unique_ptr<Transfer> TransferLoop::Detach(Id id)
{
    std::unique_ptr<Transfer> transfer = std::move(m_running.extract(id).mapped());
    curl_multi_remove_handle(m_multi, transfer->Handle());
    return transfer;
}

} // namespace orbisk
