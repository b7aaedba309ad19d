#pragma once

#include "platform/runtime/event.h"

namespace orbisk::qel3 {

/// The entry of a registration form that a complaint is about.
enum class RegistrationField { Username, Password };

/// What is wrong with it.
enum class RegistrationProblem { Empty, TooShort, TooLong, InvalidCharacters, Taken };

/// The service's complaint about a registration, whoever asked for it.
struct RegistrationComplaint {
    RegistrationField field = RegistrationField::Username;
    RegistrationProblem problem = RegistrationProblem::Empty;

    bool operator==(const RegistrationComplaint&) const = default;
};

/// What the service has to tell the screens, as values. Each notice goes with a coded log line, which stays the record
/// of it; a screen listens here and never reads the log.
///
/// A notice may be given on any thread. Listeners hear it on the main thread: at once when it was given there, so that
/// it comes before whatever the giver does next, and otherwise during the next drain.
class ServiceNotices {
public:
    /// The server asked for a pause after a too-many-requests answer: the whole seconds to wait.
    static Event<int>& OnThrottled();
    static Event<const RegistrationComplaint&>& OnRegistrationComplaint();

    static void Throttled(int seconds);
    static void Complain(RegistrationComplaint complaint);
};

} // namespace orbisk::qel3
