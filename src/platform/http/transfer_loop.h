#pragma once

#include "platform/http/transfer.h"

#include <atomic>
#include <map>
#include <thread>

namespace orbisk {

/// The I/O thread and its libcurl multi handle. Safe on any thread. Destroying it aborts what is still running.
class TransferLoop {
public:
    using Id = std::uint64_t;

    TransferLoop();
    ~TransferLoop();

    void SetExtraCaFile(std::string file);

    /// Never 0.
    Id NewId() { return ++m_lastId; }
    void Start(Id id, HttpMessage message, TransferListener listener);
    /// Ends the transfer as aborted, unless it has ended.
    void Cancel(Id id);

private:
    /// Starts the transfer; without one, cancels the id.
    struct Command {
        Id id;
        std::unique_ptr<Transfer> transfer;
    };

    void Run(std::stop_token stop);
    void WakeUp();
    void Wait();
    void RunCommands();
    void FinishEndedTransfers();
    std::unique_ptr<Transfer> Detach(Id id);
    void Recycle(std::unique_ptr<Transfer> transfer);

    CURLM* m_multi = nullptr;
    CURLSH* m_cookies = nullptr;
    /// Counts the wake-ups that the I/O thread has not seen yet.
    int m_wakeUps = -1;
    std::atomic<Id> m_lastId = 0;
    /// I/O thread only.
    std::map<Id, std::unique_ptr<Transfer>> m_running;
    /// I/O thread only: handles of ended transfers, kept for the next ones, as making and freeing a handle costs
    /// more than all else that the loop does for a request.
    std::vector<CURL*> m_idleHandles;

    std::mutex m_mutex;
    std::string m_extraCaFile;
    std::vector<Command> m_commands;

    std::jthread m_thread;
};

} // namespace orbisk
