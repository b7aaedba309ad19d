/*
 * Gives payloads their fallback behaviour: validation that throws until overridden, a message when
 * the serializer version is out of date, and the error for a refused version.
 */
#include "core/json/qel3_json_object.h"

#include "core/log/debugger.h"
#include "core/service/helper.h"
#include "platform/errors.h"
#include "platform/text/type_name.h"

namespace orbisk::qel3 {

bool QEL3JsonObject::IsValid(const Json&, bool)
{
    CheckDisposed();
    throw NotImplementedError(std::string(Debugging::X_QEL_00007_SHOULD_BE_IMPLEMENTED_IN_CHILD_CLASS));
}

bool QEL3JsonObject::IsValidText(std::string_view, bool deserializeIfValid)
{
    // The qualified call bypasses an override of IsValid, so a payload that overrides that alone
    // still throws for text.
    return QEL3JsonObject::IsValid({}, deserializeIfValid);
}

void QEL3JsonObject::OnSerializerVersionOutOfDateHandler(int requiredVersion)
{
    AbstractJsonObject::OnSerializerVersionOutOfDateHandler(requiredVersion);
    Helper::ShowSerializerVersionIsOutOfDateMessage(*this, "undefined");
}

void QEL3JsonObject::ThrowUnsupportedVersion(int version) const
{
    throw InvalidOperationError(
        fmt::format(Debugging::X_QEL_00004_UNSUPPORTED_SERIALIZER_VERSION__0_TYPE__1_EXPECTED__2_GOT,
                    TypeName(typeid(*this)), SerializatorVersion(), version));
}

} // namespace orbisk::qel3
