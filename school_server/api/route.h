#pragma once

#include "school_server/api/service.h"

#include <span>

namespace orbisk::school {

/// One request on its way through a handler.
struct Call {
    Service& service;
    School& school;
    const Request& request;
    std::string argument; ///< What stood for "*" in the route's path.
    std::string user;     ///< Empty without credentials.
    std::string device;

    /// A form or query field. Refuses the request if it is missing or empty.
    std::string Required(const char* field) const;
    /// From now on, what is pushed to the user reaches the calling device.
    void BindDevice(const std::string& login) const;
};

enum class Access {
    AnyScheme, ///< Anybody, over plain HTTP too.
    Anybody,
    SignedIn,
};

struct Route {
    std::string_view method;
    std::string_view path; ///< "*" stands for one segment. The first route that fits is taken.
    Access access;
    Response (*handle)(const Call&);
};

std::span<const Route> AccountRoutes();
std::span<const Route> ContainerRoutes();
std::span<const Route> ExternalLoginRoutes();
std::span<const Route> FileRoutes();
std::span<const Route> ScriptRoutes();
std::span<const Route> SiteRoutes();

/// A small page for the browser. Both texts are HTML.
Response WebPage(std::string_view title, std::string_view body, int status = 200);

} // namespace orbisk::school
