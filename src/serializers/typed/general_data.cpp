#include "serializers/typed/general_data.h"

#include "platform/runtime/runtime.h"

namespace orbisk::qel3v::general_data {

Vellacads& Vellacads::Instance()
{
    return Runtime::Get<Vellacads>();
}

GeneralData& GeneralData::Instance()
{
    return Runtime::Get<GeneralData>();
}

} // namespace orbisk::qel3v::general_data
