/*
 * Runs a load from start to end: Load marks the object as loading and calls DoLoad, Send passes
 * requests on and routes their answers back, and SetIsReady closes the load. m_generation ties
 * these together: a start, an abort and disposal raise it, so an answer to a request sent under an
 * older number is dropped. Steps that call listeners hold the object with KeepAlive, since a
 * listener may release the last reference.
 */
#include "core/loading/load_cycle.h"

#include "core/log/debugger.h"
#include "core/log/debugging.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/text/format.h"
#include "platform/text/type_name.h"

namespace orbisk::qel3 {

bool LoadCycle::IsReady() const
{
    CheckDisposed();
    return m_isReady;
}

bool LoadCycle::IsLoading() const
{
    CheckDisposed();
    return m_isLoading;
}

float LoadCycle::Progress01() const
{
    CheckDisposed();
    return m_progress01;
}

std::string LoadCycle::ToString() const
{
    return TypeName(typeid(*this));
}

void LoadCycle::Dispose()
{
    // Its own requests may be all that holds the object.
    const auto self = KeepAlive();
    Disposable::Dispose();
}

void LoadCycle::Load()
{
    if (IsLoading())
        return;

    const auto self = KeepAlive();
    // Raising the start takes the next generation; a listener that gives the load up takes another.
    const unsigned generation = m_generation + 1;
    // From generation 4 the local value is 5, and the start makes m_generation 5. A start listener
    // that aborts makes it 6, so DoLoad is skipped.
    try {
        PrepareLoading();
        if (!IsDisposed() && m_generation <= generation)
            DoLoad();
    } catch (...) {
        FailIfCurrent(generation);
        throw;
    }
}

void LoadCycle::PrepareLoading()
{
    // Has to come first: while nothing loads it just resets the flag and the progress, but after
    // SetIsLoading(true) it would end the new load as failed.
    SetIsReady(false);
    SetIsLoading(true);
}

bool LoadCycle::Abort()
{
    // Both flags are true while SetIsReady(true) reports the final progress. The load has
    // succeeded by then, so an abort from that listener is refused.
    if (!IsLoading() || IsReady())
        return false;

    const auto self = KeepAlive();
    m_wasAborted = true;
    // Raised before the requests are aborted, so that an answer they give during the abort is
    // already out of date.
    ++m_generation;
    for (const auto& request : Requests())
        request->Abort();
    m_requests.clear();

    // With m_wasAborted set, this drops the callbacks instead of raising OnLoadingFailed. The
    // SetIsReady call after it then resets the progress without a second end.
    SetIsLoading(false);
    SetIsReady(false);
    if (!IsDisposed())
        LogAborted();
    return true;
}

void LoadCycle::SetIsReady(bool ready)
{
    const auto self = KeepAlive();
    const unsigned generation = m_generation;
    // Set before loading ends, because SetIsLoading(false) chooses between OnLoaded and
    // OnLoadingFailed by this flag.
    m_isReady = ready;
    SetProgress01(ready ? 1 : 0);
    // A progress listener may have started a load, which is not this call's to end.
    if (m_generation == generation)
        SetIsLoading(false);
}

void LoadCycle::SetIsLoading(bool loading)
{
    if (m_isLoading == loading || IsDisposed())
        return;

    const auto self = KeepAlive();
    m_isLoading = loading;
    if (loading) {
        m_wasAborted = false;
        ++m_generation;
        OnLoadingStartedHandler();
    } else if (IsReady()) {
        OnLoadedHandler();
    } else {
        OnLoadingFailedHandler();
    }
}

void LoadCycle::SetProgress01(float progress)
{
    if (m_progress01 == progress)
        return;
    m_progress01 = progress;
    OnLoadingProgressHandler();
}

void LoadCycle::Send(const HttpRequestPtr& request, AnswerHandler onAnswer, SendMode mode)
{
    request->OnFinished.Add(this, [this, onAnswer = std::move(onAnswer), generation = m_generation, self = KeepAlive()](
                                      const HttpRequestPtr& finished, const HttpResponsePtr& response) mutable {
        self.reset(); // The call itself holds the object from here on.
        // Done before the generation check, so that an outdated answer also removes its entry.
        ForgetRequest(finished);
        if (generation != m_generation || IsDisposed())
            return;
        try {
            onAnswer(finished, response);
        } catch (...) {
            // Does nothing if the handler had already ended the load before it threw.
            FailIfCurrent(generation);
            throw;
        }
    });
    // The gate can refuse inside the send, so the entry has to exist first.
    m_requests.push_back(request);
    Auth::Instance().Send(request, mode);
}

std::vector<HttpRequestPtr> LoadCycle::Requests() const
{
    // The strong copies keep the requests alive, and let m_requests change while a caller goes
    // through them.
    std::vector<HttpRequestPtr> requests;
    for (const auto& entry : m_requests) {
        if (auto request = entry.lock())
            requests.push_back(std::move(request));
    }
    return requests;
}

void LoadCycle::ForgetRequest(const HttpRequestPtr& request)
{
    std::erase_if(m_requests, [&](const auto& entry) { return entry.expired() || entry.lock() == request; });
}

void LoadCycle::DisposeLoading()
{
    // Answers are outdated and listeners gone before the requests are disposed, so nothing they
    // trigger reaches the object's handlers.
    ++m_generation;
    DropListeners();
    DropCallbacks();
    for (const auto& request : Requests())
        request->Dispose();
    m_requests.clear();
}

void LoadCycle::OnLoadingStartedHandler()
{
    Announce(Signal::Started, Debugging::D_QEL_00004_LOADING_STARTED__0_DETAILS__1_HASH);
}

void LoadCycle::OnLoadedHandler()
{
    Announce(Signal::Loaded, Debugging::D_QEL_00005_LOADING_FINISHED_SUCCESSFUL__0_DETAILS__1_HASH);
}

void LoadCycle::OnLoadingFailedHandler()
{
    Announce(Signal::Failed, Debugging::D_QEL_00006_LOADING_FINISHED_FAILED__0_DETAILS__1_HASH);
}

void LoadCycle::OnLoadingProgressHandler(const Json* data)
{
    const auto self = KeepAlive();
    Raise(Signal::Progress, data);
}

void LoadCycle::Announce(Signal signal, std::string_view codedText)
{
    const auto self = KeepAlive();
    if (m_wasAborted)
        DropCallbacks();
    else
        Raise(signal, nullptr);
    LogStep(codedText);
}

void LoadCycle::FailIfCurrent(unsigned generation)
{
    if (m_isLoading && m_generation == generation)
        SetIsReady(false);
}

void LoadCycle::LogStep(std::string_view codedText) const
{
    // An override of ToString may refuse to describe a disposed object.
    const std::string details = IsDisposed() ? LoadCycle::ToString() : ToString();
    // The hash of the address tells apart objects with the same description.
    Debugger::AutoLog(Format(codedText, details, std::hash<const void*>{}(this)));
}

void LoadCycle::LogAborted() const
{
    LogStep(Debugging::D_QEL_00007_LOADING_ABORTED__0_DETAILS__1_HASH);
}

void LoadCycle::ThrowNotAnItem() const
{
    throw InvalidCastError(FullTypeName(typeid(*this)) + " is not a " + FullTypeName(ItemType()));
}

} // namespace orbisk::qel3
