/*
 * Keeps the throw, and the error type, out of the template header.
 */
#include "core/base/indexator.h"

#include "platform/errors.h"

namespace orbisk::qel3 {

void detail::ThrowIndexOutOfRange()
{
    throw OutOfRangeError("Index is outside the view");
}

} // namespace orbisk::qel3
