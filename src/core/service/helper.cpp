/*
 * Turns templates, links and parameters into service addresses, describes the client, and
 * translates enumerations to and from wire texts. Endpoint and WithParameters leave a host
 * placeholder as it is; PrepareURI fills it in from the host that Auth reports at that moment, so
 * an address prepared earlier does not follow a later change of server. The parameter functions
 * all write through AppendParameter, and the enumeration functions search constant tables through
 * FromWire and ToWire.
 */
#include "core/service/helper.h"

#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "platform/device/device_info.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/runtime/runtime.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace orbisk::qel3::Helper {
namespace {

using namespace Constants;

// Escapes only the symbols that would end the value, start a fragment or read as a space. A '%'
// passes unchanged, so a value that is already escaped is not escaped twice: "a&b%20c" becomes
// "a%26b%20c". The key is written as it is and has to be fit for a query already.
void AppendParameter(std::string& address, std::string_view key, std::string_view value, bool isFirst)
{
    address += isFirst ? '?' : '&';
    address += key;
    address += '=';
    for (const char symbol : value) {
        if (symbol == '&' || symbol == '#' || symbol == '+')
            address += EscapeQueryValue({&symbol, 1});
        else
            address += symbol;
    }
}

struct UserAgent {
    // Filled when the object is constructed, so later changes to the device information do not
    // reach the header.
    const std::string text = Describe(DeviceInfo::Instance());

    static std::string Describe(const DeviceInfo& device)
    {
        return WriteJson(JsonObject{{"platform", device.platformName},
                                    {"device", device.model},
                                    {"name", device.name},
                                    {"client_api_version", UserAgentVersion()},
                                    {"techname", TECH_NAME},
                                    {"device_uid", device.uid}});
    }
};

// The size is fixed at four rows. A fifth row does not compile, but a missing one does: it becomes
// a zero value with an empty text, which ToWire would then find instead of reporting no match.
template <class Enum>
using WireTexts = std::array<std::pair<Enum, std::string_view>, 4>;

constexpr WireTexts<Permission> PERMISSIONS{{
    {Permission::Public, PERMISSION_PUBLIC},
    {Permission::Private, PERMISSION_PRIVATE},
    {Permission::PublicServerSideOnly, PERMISSION_PUBLIC_SERVER_SIDE_ONLY},
    {Permission::PrivateServerSideOnly, PERMISSION_PRIVATE_SERVER_SIDE_ONLY},
}};

// Undefined has no row on purpose of the lookups: reading an unknown text yields it as the zero
// value, and TaskStatusToString supplies its text separately.
constexpr WireTexts<TaskStatus> STATUSES{{
    {TaskStatus::Failed, STATUS_FAILED},
    {TaskStatus::Success, STATUS_SUCCESS},
    {TaskStatus::Active, STATUS_ACTIVE},
    {TaskStatus::Inactive, STATUS_INACTIVE},
}};

constexpr WireTexts<TaskConstraint> CONSTRAINTS{{
    {TaskConstraint::OncePerUser, CONSTRAINT_ONCE_PER_USER},
    {TaskConstraint::IsLocal, CONSTRAINT_IS_LOCAL},
    {TaskConstraint::Timed, CONSTRAINT_TIMED},
    {TaskConstraint::Subtask, CONSTRAINT_SUBTASK},
}};

template <class Enum>
Enum FromWire(const WireTexts<Enum>& table, std::string_view text)
{
    // Searches by the text column; ToWire searches the same rows by the enumeration column, so one
    // table serves both directions.
    const auto row = std::ranges::find(table, text, &WireTexts<Enum>::value_type::second);
    return row == table.end() ? Enum{} : row->first;
}

template <class Enum>
std::optional<std::string> ToWire(const WireTexts<Enum>& table, Enum value)
{
    const auto row = std::ranges::find(table, value, &WireTexts<Enum>::value_type::first);
    return row == table.end() ? std::nullopt : std::optional<std::string>(row->second);
}

} // namespace

Uri PrepareURI(const Uri& uri)
{
    const std::string host = Auth::Instance().Host();
    // The placeholder is replaced first, so the test below sees a finished address.
    std::string text = Replace(uri.ToString(), SERVER_ADDRESS_TEMPLATE, host);

    const std::string productionHost = ProductionServerAddress();
    const std::string productionBase = "https://" + productionHost + "/";
    // The base ends in a slash, so a host whose name merely begins with the production name does
    // not match. With production host P and selected host S, the path a/b on P becomes a/b on S;
    // when S is P, nothing needs rewriting.
    if (host != productionHost && text.size() > productionBase.size() && text.starts_with(productionBase)) {
        text = "https://" + host + "/" + text.substr(productionBase.size());
        Debugger::DeepLog("qel3.core.Helper.PrepareURI().newPath==" + text);
    }
    return Uri(text);
}

Uri LinkOnSelectedServer(std::string_view link)
{
    Uri address = PrepareURI(Uri(link));
    // Compared after PrepareURI, since a link naming the production server is acceptable once
    // rewritten. The server's own template takes the same route, so both sides are in the same
    // form.
    if (address.Origin() != PrepareURI(Uri(SERVER_URL_TEMPLATE)).Origin())
        throw ArgumentError("A link leads away from the selected server, to " + address.Origin());
    return address;
}

Uri Endpoint(std::string_view endpointTemplate, std::string_view value)
{
    // Percent-escaping leaves dots alone, so these two values would survive it and act as path
    // steps; they have to be refused beforehand.
    if (value == "." || value == "..")
        throw ArgumentError(Format(Debugging::X_00006_PARAMETER_HAS_WRONG_FORMAT__0_PARAM, "value"));
    const std::string segment = EscapePathSegment(value);
    return Uri(
        Replace(Replace(endpointTemplate, FORM_PARAM_UUID_TEMPLATE, segment), FORM_PARAM_USERNAME_TEMPLATE, segment));
}

Uri GetOwnerUri(std::string_view username)
{
    // Unlike the result of Endpoint, this address already names the selected host.
    return PrepareURI(Endpoint(ENDPOINT_USERS_USER_BY_USERNAME_TEMPLATE, username));
}

// The caller has to know whether the address already has a query; `isFirst` is not checked against
// it.
Uri AddGetParameter(const Uri& uri, std::string_view key, std::string_view value, bool isFirst)
{
    std::string address = uri.ToString();
    AppendParameter(address, key, value, isFirst);
    return Uri(address);
}

Uri AddGetParameter(const Uri& uri, std::string_view key, int value, bool isFirst)
{
    return AddGetParameter(uri, key, std::to_string(value), isFirst);
}

Uri AddGetParameter(const Uri& uri, std::string_view key, double value, bool isFirst)
{
    return AddGetParameter(uri, key, NumberText(value), isFirst);
}

Uri AddGetParameter(const Uri& uri, std::string_view key, ContainerType value, bool isFirst)
{
    // The type travels as its number, not as its name.
    return AddGetParameter(uri, key, static_cast<int>(value), isFirst);
}

Uri WithParameters(std::string_view endpoint, const UrlFields& parameters)
{
    std::string address(endpoint);
    // The length still equals the endpoint's only until something is appended, which marks the
    // first parameter. {a: 1}, {b: 2} gives "?a=1&b=2", and an empty list leaves the endpoint
    // unchanged.
    for (const auto& [key, value] : parameters)
        AppendParameter(address, key, value, address.size() == endpoint.size());
    return Uri(address);
}

std::string GetStringValueFromUrl(std::string_view url)
{
    // Copies the piece, so the result may outlive `url`; the view from LastUrlPiece may not.
    return std::string(LastUrlPiece(url));
}

std::string_view LastUrlPiece(std::string_view url)
{
    // Trailing slashes are skipped first. In "/users/ann/" the last other symbol is at 9 and the
    // slash before it at 6, so three symbols from 7 on give "ann". Text made of slashes alone, or
    // empty text, gives an empty view.
    const auto last = url.find_last_not_of('/');
    if (last == std::string_view::npos)
        return {};
    const auto slash = url.rfind('/', last);
    const auto first = slash == std::string_view::npos ? 0 : slash + 1;
    return url.substr(first, last + 1 - first);
}

std::string GetPlatform(bool /*withEditor*/)
{
    // There is no default label, so a compiler can warn when a new platform kind is not handled.
    switch (DeviceInfo::Instance().platform) {
    case PlatformKind::Linux:
        return LINUX_PLATFORM;
    case PlatformKind::Android:
        return ANDROID_PLATFORM;
    case PlatformKind::Windows:
        return WINDOWS_PLATFORM;
    case PlatformKind::MacOS:
        return OSX_PLATFORM;
    case PlatformKind::IOS:
        return IOS_PLATFORM;
    case PlatformKind::Unknown:
        break;
    }
    return UNKNOWN_PLATFORM;
}

std::vector<std::string> GetPlatforms()
{
    // Holds every name that GetPlatform can return, and besides them the two editor names and the
    // web one.
    return {ANDROID_PLATFORM,        IOS_PLATFORM,     LINUX_PLATFORM, OSX_EDITOR_PLATFORM, OSX_PLATFORM,
            WINDOWS_EDITOR_PLATFORM, WINDOWS_PLATFORM, WEB_PLATFORM,   UNKNOWN_PLATFORM};
}

std::string GetDeviceUID()
{
    return DeviceInfo::Instance().uid;
}

void AddUserAgentHeader(HttpRequest& request)
{
    // Set, not added: a request that is sent again passes here twice.
    request.SetHeader("User-Agent", Runtime::Get<UserAgent>().text);
}

void ShowSerializerVersionIsOutOfDateMessage(const AbstractJsonObject&, std::string_view) {}

Permission StringToPermission(std::string_view text)
{
    return FromWire(PERMISSIONS, text);
}

std::optional<std::string> PermissionToString(Permission permission)
{
    // The logger may throw here; if it returns, the caller receives an empty optional and has to
    // handle it.
    auto text = ToWire(PERMISSIONS, permission);
    if (!text)
        Debugger::AutoLog(Format(Debugging::X_00005_PARAMETER_CAN_NOT_EQUALS__0_VALUE__1_PARAM, permission, "perm"));
    return text;
}

TaskStatus StringToTaskStatus(std::string_view text)
{
    return FromWire(STATUSES, text);
}

std::string TaskStatusToString(TaskStatus status)
{
    return ToWire(STATUSES, status).value_or(STATUS_UNDEFINED);
}

TaskConstraint StringToConstraint(std::string_view text)
{
    return FromWire(CONSTRAINTS, text);
}

TaskConstraint StringsToConstraint(const std::vector<std::string>& texts)
{
    TaskConstraint flags{};
    // An unknown text adds no bits and a repeated one changes nothing. The texts for Timed and
    // IsLocal combine to 4 | 2 = 6.
    for (const auto& text : texts)
        flags = flags | StringToConstraint(text);
    return flags;
}

std::vector<std::string> ConstraintsToStrings(TaskConstraint flags)
{
    std::vector<std::string> texts;
    // Texts come out in table order, not in the order they were once read: 6 gives IsLocal, then
    // Timed. Bits without a row are ignored.
    for (const auto& [flag, text] : CONSTRAINTS) {
        if (HasFlag(flags, flag))
            texts.emplace_back(text);
    }
    return texts;
}

} // namespace orbisk::qel3::Helper
