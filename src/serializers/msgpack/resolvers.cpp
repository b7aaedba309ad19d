/*
 * Makes the record formatters for two resolvers, each backed by its own type list. A helper
 * compares the requested type with its list and makes a new formatter on a match; the caching base
 * class then keeps it.
 */
#include "serializers/msgpack/resolvers.h"

#include "serializers/msgpack/formatters.h"
#include "serializers/typed/record_lists.h"

namespace orbisk::qel3v::msgpack {
namespace {

// Binds the two MessagePack formatter templates, leaving the one-parameter template that
// MakeIfListed takes.
template <class T>
using RecordFormatter = RecordFormatterOf<MsgPackObjectFormatter, MsgPackListFormatter, T>;

} // namespace

std::unique_ptr<FormatterBase> MessagePackQelGetFormatterHelper::GetFormatter(const std::type_info& type)
{
    return MakeIfListed<RecordFormatter>(type, PlainRecords{});
}

const MessagePackQel& MessagePackQel::Instance()
{
    static const MessagePackQel instance;
    return instance;
}

const FormatterBase* MessagePackQel::Make(const TypeRequest& request) const
{
    // Ownership passes to the resolver's slot, which keeps the formatter for the process.
    return MessagePackQelGetFormatterHelper::GetFormatter(request.type).release();
}

std::unique_ptr<FormatterBase> QelContainerGetFormatterHelper::GetFormatter(const std::type_info& type)
{
    return MakeIfListed<RecordFormatter>(type, ContainerForms{});
}

const QelContainerResolver& QelContainerResolver::Instance()
{
    static const QelContainerResolver instance;
    return instance;
}

const FormatterBase* QelContainerResolver::Make(const TypeRequest& request) const
{
    return QelContainerGetFormatterHelper::GetFormatter(request.type).release();
}

} // namespace orbisk::qel3v::msgpack
