#include "connection/events/event_data.h"

#include "core/log/debugging.h"
#include "platform/errors.h"
#include "platform/identity/guid.h"

#include <fmt/format.h>

namespace orbisk::qel3 {

std::string RequireText(std::string value, std::string_view parameterName)
{
    if (value.empty())
        throw InvalidOperationError(
            fmt::format(Debugging::X_00002_PARAMETER_CAN_NOT_BE_NULL_OR_EMPTY__0_PARAM, parameterName));
    return value;
}

EventData::EventData(Blank, std::string key, bool quiet)
    : m_key(RequireText(std::move(key), "key")), m_uid(Guid::NewGuid().ToString()), m_quiet(quiet)
{}

EventData::EventData(std::string key, std::shared_ptr<const IJsonWritable> parameter, bool quiet)
    : EventData(Blank{}, std::move(key), quiet)
{
    if (!parameter)
        throw InvalidOperationError(fmt::format(Debugging::X_00004_PARAMETER_CAN_NOT_BE_NULL__0_PARAM, "parameter"));
    m_parameter = std::move(parameter);
}

EventData::EventData(std::string key, std::string parameterJson, bool quiet) : EventData(Blank{}, std::move(key), quiet)
{
    m_serializedParameter = RequireText(std::move(parameterJson), "parameter");
}

Json EventData::Serialize() const
{
    return JsonObject{{"sv", SerializatorVersion()},
                      {"key", m_key},
                      {"uid", m_uid},
                      {"parameter", m_parameter ? m_parameter->Serialize() : ParseJson(m_serializedParameter)},
                      {"quiet", m_quiet},
                      {"debug_mode", DebugMode()}};
}

void EventData::Deserialize(const Json&)
{
    throw NotImplementedError("An event cannot be read");
}

} // namespace orbisk::qel3
