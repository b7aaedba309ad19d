#pragma once

#include "school_server/model/school.h"

namespace orbisk::school {

/// A social or identity-platform sign-in that waits for the user to finish in the browser.
struct ExternalLogin {
    std::string socialKey; ///< Empty for the identity platform.
    std::string token;     ///< Set once the user has agreed.
};

/// The school, and what its endpoints remember besides until the server stops.
struct Service {
    explicit Service(int hashRounds) : school(hashRounds) {}

    School school;
    std::string host;
    std::map<std::string, std::string> staticFiles;
    std::map<std::string, ExternalLogin> externalLogins; ///< By their "state".
    std::set<std::string> finishedScripts;
    std::vector<ReceivedEvent> events;
    std::vector<Fields> analyticsHits;

    std::string BaseUrl() const { return "https://" + host + "/"; }
};

/// The device that the request's client names; empty if it names none.
std::string DeviceOf(const Request& request);

/// Answers one request. Whatever goes wrong becomes an error response.
Response Serve(Service& service, const Request& request);

} // namespace orbisk::school
