/*
 * Keeps click callbacks in a queue and calls them in turn with the sender and the arguments. The
 * derived wrapper hooks into adding and into the single call, so the loop in `Run` serves both.
 */
#include "ui/cards/clicked_wrapper.h"

#include "platform/log.h"

#include <algorithm>

namespace orbisk {
namespace {

constexpr std::string_view NULL_REFERENCE = "null reference";

} // namespace

void ClickedWrapper::Remove(const Clicked& callback)
{
    // With A, B, A queued, removing A leaves B, A; an unknown callback changes nothing.
    if (const auto found = std::ranges::find(m_callingQueue, callback); found != m_callingQueue.end())
        m_callingQueue.erase(found);
}

void ClickedWrapper::Run(const ClickedArgs& args)
{
    // The copy lets a callback add or remove others without invalidating the loop; one removed
    // meanwhile still runs this time.
    for (const Clicked& callback : std::vector(m_callingQueue))
        CallSingleFunction(callback, args);
}

SafeClickedWrapper::SafeClickedWrapper(QObject* sender) : ClickedWrapper(sender)
{
    if (!sender)
        LogWarning(NULL_REFERENCE);
}

void SafeClickedWrapper::Add(const Clicked& callback)
{
    if (callback)
        ClickedWrapper::Add(callback);
    else
        LogError(NULL_REFERENCE);
}

void SafeClickedWrapper::CallSingleFunction(const Clicked& callback, const ClickedArgs& args)
{
    if (callback)
        ClickedWrapper::CallSingleFunction(callback, args);
    else
        LogError(NULL_REFERENCE);
}

} // namespace orbisk
