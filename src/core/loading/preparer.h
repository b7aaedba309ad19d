#pragma once

#include "core/loading/downloadable.h"

namespace orbisk::qel3 {

template <class T>
class IPreparable {
public:
    virtual ~IPreparable() = default;

    /// False if refused. Otherwise one of the callbacks follows, perhaps inside this call.
    virtual bool Prepare(const Loaded<T>& success, const LoadingFailed<T>& fail) = 0;
};

/// Makes sure that one downloadable is loaded, whether or not it is loading already, and reports one outcome.
///
/// It serves a single `Prepare`, and need not be kept afterwards: `Preparer(task).Prepare(success, fail)`.
/// If somebody aborts the load, the outcome is that of the next one.
template <class T>
class Preparer final : public IPreparable<T> {
public:
    explicit Preparer(std::shared_ptr<T> data) : m_data(std::move(data)) {}

    bool Prepare(const Loaded<T>& success, const LoadingFailed<T>& fail) override
    {
        if (m_alreadyPreparing || !success || !fail)
            return false;
        m_alreadyPreparing = true;

        const auto data = m_data; // A callback may destroy the preparer.
        if (data->IsReady()) {
            success(*data);
            return true;
        }
        const auto wait = std::make_shared<Owner>();
        data->OnLoaded.Add(wait.get(), EndWait(wait, success));
        data->OnLoadingFailed.Add(wait.get(), EndWait(wait, fail));
        if (!data->IsLoading())
            data->Load();
        return true;
    }

private:
    /// The two handlers own the wait that they are tied to, so it lasts just as long as they are subscribed.
    static auto EndWait(std::shared_ptr<Owner> wait, Callback<T&> outcome)
    {
        return [wait = std::move(wait), outcome = std::move(outcome)](T& item) {
            item.OnLoaded.RemoveAll(wait.get());
            item.OnLoadingFailed.RemoveAll(wait.get());
            outcome(item);
        };
    }

    std::shared_ptr<T> m_data;
    bool m_alreadyPreparing = false;
};

} // namespace orbisk::qel3
