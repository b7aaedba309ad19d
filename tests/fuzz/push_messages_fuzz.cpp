// A text from the push socket, read as each kind of message and each value that a listener takes from one.

#include "connection/push/messages.h"
#include "connection/push/script_message.h"
#include "connection/push/script_values.h"
#include "fuzz_input.h"

using namespace orbisk;
using namespace orbisk::qel3;

namespace {

// Offers one text to five message classes in turn, each in its own Attempt, and asks those that
// accept it for their fields. ReadValue adds an inner Attempt for each value type, so a value that
// throws does not stop the next type from being tried on the same script message.
template <class Value>
void ReadValue(const ScriptMessage& message)
{
    fuzz::Attempt([&] { message.GetValue<Value>(); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::OpenScope();
    const std::string text(fuzz::Text(data, size));
    fuzz::Attempt([&] {
        if (const auto message = ScriptMessage::Create(text)) {
            // These two calls share the outer Attempt, so a throw from either skips the five value
            // reads below.
            message->UUID();
            message->Key();
            ReadValue<EventHandled>(*message);
            ReadValue<Bought>(*message);
            ReadValue<TicketCreated>(*message);
            ReadValue<QuestionCreated>(*message);
            ReadValue<QuestionDeleted>(*message);
        }
    });
    fuzz::Attempt([&] {
        if (const auto message = ContainerUpdatedMessage::Create(text))
            message->ContainerUUID();
    });
    fuzz::Attempt([&] {
        if (const auto message = ContainerExpiredMessage::Create(text))
            message->ContainerUUID();
    });
    fuzz::Attempt([&] {
        if (const auto message = ScriptDoneMessage::Create(text))
            message->QueueId();
    });
    // Built directly rather than through Create, so there is no empty result to test for: the
    // constructor either throws or leaves a message to ask.
    fuzz::Attempt([&] { BaseMessage(text).GetPrefix(); });
    return 0;
}
