#pragma once

#include "serializers/msgpack/msgpack_formatting.h"

namespace orbisk::qel3v::msgpack {

/// Makes the MessagePack formatters of the twelve plain types of the typed model.
class MessagePackQelGetFormatterHelper {
public:
    /// A new formatter at every call, or none for any other type.
    static std::unique_ptr<FormatterBase> GetFormatter(const std::type_info& type);
};

class MessagePackQel final : public CachingResolver<MsgPackFamily, ResolverSlot::Qel> {
public:
    static const MessagePackQel& Instance();

private:
    const FormatterBase* Make(const TypeRequest& request) const override;
};

/// Makes the MessagePack formatters of the container, page and payload of the school and the tutoring content.
class QelContainerGetFormatterHelper {
public:
    static std::unique_ptr<FormatterBase> GetFormatter(const std::type_info& type);
};

class QelContainerResolver final : public CachingResolver<MsgPackFamily, ResolverSlot::Container> {
public:
    static const QelContainerResolver& Instance();

private:
    const FormatterBase* Make(const TypeRequest& request) const override;
};

} // namespace orbisk::qel3v::msgpack
