/*
 * Passes each invokable operation on to the one message box that the runtime holds, and logs what
 * comes of it. Sent and received messages are logged through a shared subscriber that the first
 * demo to start brings into being, while every demo logs the message count of its topic in each
 * update.
 */
#include "tools/examples/message_box_demo.h"

#include "connection/messages/message_box.h"
#include "core/log/debugger.h"
#include "core/service/auth.h"

namespace orbisk {
namespace {

using qel3::Debugger;

constexpr char TOPIC[] = "MessageBoxDemo";

qel3::MessageBox& Box()
{
    return Runtime::Get<qel3::MessageBox>();
}

/// One for all demo objects, so that each message is logged once.
class TrafficLog final : public qel3::Singleton<TrafficLog> {
    void OnConstruct() override
    {
        Box().OnSent.Add(this, [] { Debugger::Log("sent"); });
        Box().OnReceived.Add(
            this, [](const qel3::MessageContainerPtr& received) { Debugger::Log("received: " + received->UUID()); });
    }
};

} // namespace

void MessageBoxDemo::Start()
{
    // Called for its effect alone: constructing the instance is what subscribes to the box.
    TrafficLog::Instance();
    qel3::Auth::Instance().SetIsCachingEnabled(true);
}

void MessageBoxDemo::Update()
{
    // The result can be null, so it is tested before the count is read.
    const auto messages = Box().Item(TOPIC);
    Debugger::Log(messages ? std::to_string(messages->Count()) : "The messages are not available yet");
}

void MessageBoxDemo::Send()
{
    Box().Send(Make<qel3::MessagePayload>(false, qel3::MessageType::IM, ToJsonValue(message), TOPIC), username);
}

void MessageBoxDemo::Receive()
{
    Box().Receive();
}

void MessageBoxDemo::Cache()
{
    Box().UpdateCache();
}

void MessageBoxDemo::LoadCache()
{
    Box().LoadCache();
}

void MessageBoxDemo::ClearCache()
{
    Box().ClearCache();
}

} // namespace orbisk
