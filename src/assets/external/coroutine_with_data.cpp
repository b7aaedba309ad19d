/*
 * Starts the wrapped task on the caller at once, handing it the shared result.
 */
#include "assets/external/coroutine_with_data.h"

#include "scene/objects/behaviour.h"

namespace orbisk {

CoroutineWithData::CoroutineWithData(Behaviour& caller, const Target& target) : m_caller(&caller)
{
    m_coroutine = caller.StartTask(target(m_result));
}

} // namespace orbisk
