/*
 * Runs text commands that arrive over a ZeroMQ request/reply socket, and holds the sending side as
 * well. A request is a JSON array of words. The answer is an object with "ok" and "text", so a
 * failure travels back as text and becomes an exception again in the sender. A single loop waits
 * for commands and stop signals alike, and saves before each wait.
 */
#include "school_server/program/control_channel.h"

#include "platform/errors.h"
#include "platform/json/json_convert.h"
#include "school_server/commands.h"
#include "school_server/wire/descriptor.h"

#include <csignal>
#include <sys/signalfd.h>
#include <zmq.hpp>

namespace orbisk::school {
namespace {

/// Relative, because the path of a socket is limited to about a hundred bytes.
constexpr const char* ENDPOINT = "ipc://control.socket";
constexpr std::chrono::milliseconds SAVE_INTERVAL(1000);
constexpr int ANSWER_TIMEOUT_MS = 30'000;

sigset_t StopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&signals, signal);
    }
    return signals;
}

Json Execute(SchoolServer& server, std::string_view request)
{
    // A reply socket must answer one request before it can receive the next, so bad JSON or a
    // failed command becomes an answer here instead of ending the loop.
    try {
        return {{"ok", true}, {"text", RunCommand(server, As<std::vector<std::string>>(ParseJson(request)))}};
    } catch (const std::exception& error) {
        return {{"ok", false}, {"text", error.what()}};
    }
}

} // namespace

void DeferStopSignals()
{
    // A signalfd only gets signals that are blocked, and new threads inherit the mask of the
    // thread that starts them.
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void ServeCommands(SchoolServer& server, const std::function<void()>& onReady)
{
    const sigset_t signals = StopSignals();
    const Descriptor stop(::signalfd(-1, &signals, SFD_CLOEXEC));
    zmq::context_t context;
    zmq::socket_t socket(context, zmq::socket_type::rep);
    socket.set(zmq::sockopt::linger, 0);
    socket.bind(ENDPOINT);
    onReady();

    zmq_pollitem_t items[] = {{socket.handle(), 0, ZMQ_POLLIN, 0}, {nullptr, stop.Get(), ZMQ_POLLIN, 0}};
    while (items[1].revents == 0) {
        server.Save();
        zmq_poll(items, 2, SAVE_INTERVAL.count());
        // The poll also returns on a timeout or a signal, hence a receive that does not wait.
        if (zmq::message_t request; socket.recv(request, zmq::recv_flags::dontwait)) {
            socket.send(zmq::buffer(WriteJson(Execute(server, request.to_string_view()))));
        }
    }
}

std::string SendCommand(const std::vector<std::string>& words)
{
    zmq::context_t context;
    zmq::socket_t socket(context, zmq::socket_type::req);
    // Connecting succeeds even when nobody listens. Without this, the context would wait on exit
    // for the unsent request.
    socket.set(zmq::sockopt::linger, 0);
    socket.set(zmq::sockopt::rcvtimeo, ANSWER_TIMEOUT_MS);
    socket.connect(ENDPOINT);
    socket.send(zmq::buffer(WriteJson(ToJsonValue(words))));

    zmq::message_t reply;
    if (!socket.recv(reply)) {
        throw IoError("The server does not answer.");
    }
    const Json answer = ParseJson(reply.to_string_view());
    if (!Read<bool>(answer, "ok")) {
        throw Error(Read<std::string>(answer, "text"));
    }
    return Read<std::string>(answer, "text");
}

} // namespace orbisk::school
