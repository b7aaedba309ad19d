/*
 * Stamps a log text with the game time: "Load" at 12.5 seconds becomes "Load at : 12.500".
 */
#include "hub/shell/hub_log.h"

#include "platform/runtime/main_loop.h"

namespace orbisk {

std::string AtNow(std::string_view text)
{
    return fmt::format("{} at : {:.3f}", text, MainLoop::Instance().GameTime().count());
}

} // namespace orbisk
