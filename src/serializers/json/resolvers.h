#pragma once

#include "serializers/json/json_formatting.h"

namespace orbisk::qel3v::json {

/// Makes the JSON formatters of the sixteen plain types of the typed model.
class JsonQelGetFormatterHelper {
public:
    /// A new formatter at every call, or none for any other type.
    static std::unique_ptr<FormatterBase> GetFormatter(const std::type_info& type);
};

/// Answers the plain types of the typed model, the Base64 payload among them.
class JsonQelResolver final : public CachingResolver<JsonFamily, ResolverSlot::Qel> {
public:
    static const JsonQelResolver& Instance();

private:
    const FormatterBase* Make(const TypeRequest& request) const override;
};

/// Answers the container, page and payload of the school and the tutoring content, and the raw payload.
class QelContainerResolver final : public CachingResolver<JsonFamily, ResolverSlot::Container> {
public:
    static const QelContainerResolver& Instance();

private:
    const FormatterBase* Make(const TypeRequest& request) const override;
};

} // namespace orbisk::qel3v::json
