/*
 * Defines the errors of formatter lookup, for a missing formatter and for one of the wrong type,
 * each naming the type concerned.
 */
#include "serializers/resolution.h"

#include "platform/text/type_name.h"

namespace orbisk::qel3v {

FormatterNotRegisteredError::FormatterNotRegisteredError(const std::type_info& type)
    : InvalidOperationError(FullTypeName(type) + " is not registered in this resolver")
{}

void ThrowNotAFormatterOf(const std::type_info& type)
{
    throw InvalidCastError("The formatter found is not a formatter of " + FullTypeName(type));
}

} // namespace orbisk::qel3v
