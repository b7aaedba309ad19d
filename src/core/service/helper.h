#pragma once

#include "core/containers/container_type.h"
#include "core/containers/permission.h"
#include "core/service/task_flags.h"
#include "platform/http/http_fwd.h"
#include "platform/identity/uri.h"

#include <optional>
#include <string>
#include <vector>

namespace orbisk::qel3 {

class AbstractJsonObject;

/// What all requests to the service share: addresses, the client's identity and the wire texts of enumerations.
namespace Helper {

// Addresses

/// Points an address at the selected server: one with the host placeholder, or one that names the production server,
/// as the links in server data do.
Uri PrepareURI(const Uri& uri);

/// A link from an answer, such as the next page's, pointed at the selected server.
/// Throws ArgumentError for one that leads anywhere else, since the user's token would go with it.
Uri LinkOnSelectedServer(std::string_view link);

/// An endpoint template with `value` as the one path segment in place of its "{uuid}" or "{username}".
/// Throws ArgumentError for "." and "..", which would lead elsewhere.
Uri Endpoint(std::string_view endpointTemplate, std::string_view value);

Uri GetOwnerUri(std::string_view username);

/// Appends "?key=value" if `isFirst`, otherwise "&key=value". The value cannot add parameters, but its %XX stay.
Uri AddGetParameter(const Uri& uri, std::string_view key, std::string_view value, bool isFirst);
Uri AddGetParameter(const Uri& uri, std::string_view key, int value, bool isFirst);
Uri AddGetParameter(const Uri& uri, std::string_view key, double value, bool isFirst);
Uri AddGetParameter(const Uri& uri, std::string_view key, ContainerType value, bool isFirst);

/// An endpoint without a query, followed by all of `parameters` as `AddGetParameter` writes them.
Uri WithParameters(std::string_view endpoint, const UrlFields& parameters);

/// The last non-empty piece between slashes, or "".
std::string GetStringValueFromUrl(std::string_view url);
/// The same piece, as a view into `url`.
std::string_view LastUrlPiece(std::string_view url);

// The client

inline constexpr char ANDROID_PLATFORM[] = "android";
inline constexpr char IOS_PLATFORM[] = "ios";
inline constexpr char WINDOWS_PLATFORM[] = "windows";
inline constexpr char LINUX_PLATFORM[] = "linux";
inline constexpr char OSX_PLATFORM[] = "osx";
inline constexpr char WEB_GL_PLATFORM[] = "web_gl";
inline constexpr char WEB_PLATFORM[] = "web";
inline constexpr char WINDOWS_EDITOR_PLATFORM[] = "editor_windows";
inline constexpr char OSX_EDITOR_PLATFORM[] = "editor_osx";
inline constexpr char UNKNOWN_PLATFORM[] = "unknown";

/// The service's name for the running platform. This client never runs inside an editor, so `withEditor` changes
/// nothing; the editor names occur only in catalogue data.
std::string GetPlatform(bool withEditor = false);
std::vector<std::string> GetPlatforms();
std::string GetDeviceUID();

/// Sets "User-Agent" to a JSON description of this client, which is built once.
void AddUserAgentHeader(HttpRequest& request);

/// Payloads report here that their data is newer than they can read. Nothing is shown to the user.
void ShowSerializerVersionIsOutOfDateMessage(const AbstractJsonObject& item, std::string_view actualVersion);

// Wire texts. Comparison is exact, and an unknown text reads as the zero value.

Permission StringToPermission(std::string_view text);
/// A value that has no text is reported as a coded exception, and gives nothing if the logger lets that pass.
std::optional<std::string> PermissionToString(Permission permission);

TaskStatus StringToTaskStatus(std::string_view text);
std::string TaskStatusToString(TaskStatus status);

TaskConstraint StringToConstraint(std::string_view text);
TaskConstraint StringsToConstraint(const std::vector<std::string>& texts);
std::vector<std::string> ConstraintsToStrings(TaskConstraint flags);

} // namespace Helper
} // namespace orbisk::qel3
