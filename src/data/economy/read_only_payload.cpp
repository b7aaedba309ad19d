/*
 * Makes writing a server-only payload an error that names the payload's actual class, not this
 * base.
 */
#include "data/economy/read_only_payload.h"

#include "platform/errors.h"
#include "platform/text/type_name.h"

namespace orbisk::qel3 {

Json ReadOnlyPayload::Serialize() const
{
    ThrowNeverWritten(typeid(*this));
}

void ThrowNeverWritten(const std::type_info& payload)
{
    throw NotImplementedError(TypeName(payload) + " is written by the server only");
}

} // namespace orbisk::qel3
