#pragma once

#include "core/containers/json_container.h"
#include "core/loading/data_item.h"
#include "core/paging/paginable_filter.h"

#include <optional>

namespace orbisk::qel3 {

/// A whole search as one load: follows the server's page links until it has every matching container.
///
/// For each container a listener hears the change of progress, the container event, and a progress event that carries
/// the container. A page that fails or cannot be read fails the load.
class PaginableJsonContainerDownloader : public DataItem<PaginableJsonContainerDownloader> {
public:
    explicit PaginableJsonContainerDownloader(PaginableFilter filter, bool isAuthorizedRequest = true,
                                              bool ignoreMaintenanceSchedule = false);

    /// Also takes back the page asked for ahead.
    bool Abort() override;

    /// Stop after this many containers.
    std::optional<int> MaxContainers;
    PaginableFilter Filter;

    /// Each container as it arrives. Nothing is kept of it here: a listener keeps what it needs, and a shop's thousands
    /// of goods would otherwise be held twice over, as objects and as text.
    Event<const Json&> OnJsonContainerLoaded;

protected:
    void PrepareLoading() override;
    void DoLoad() override;
    /// Asks for the next page as soon as this one is parsed, and reads this one meanwhile; a page of more than a few
    /// dozen kilobytes is parsed on a worker.
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
    virtual void DoOnContainerLoaded(const Json& container);
    /// Ending the load, either way, aborts the page asked for ahead.
    void SetIsReady(bool ready) override;

private:
    void TakePage(const Json& page);
    /// A load that ends early leaves no page asked for ahead.
    void DropAhead();
    bool IsLimitReached() const;
    /// False if a listener gave the load up.
    bool TakeResults(const Json& page);
    void ReportFailure(const HttpRequestPtr& request, const HttpResponsePtr& response);

    const SendMode m_mode;
    std::size_t m_received = 0;
};

/// The same search, with each container read as a `JsonContainer<PAYLOAD>`.
template <class PAYLOAD>
class PaginableContainerDownloader : public PaginableJsonContainerDownloader {
public:
    using ContainerPtr = std::shared_ptr<JsonContainer<PAYLOAD>>;

    using PaginableJsonContainerDownloader::PaginableJsonContainerDownloader;

    /// Comes ahead of `OnJsonContainerLoaded`.
    Event<const ContainerPtr&> OnContainerLoaded;

    const std::vector<ContainerPtr>& DeserializedContainers() const { return m_deserializedContainers; }

protected:
    void PrepareLoading() override
    {
        m_deserializedContainers.clear();
        PaginableJsonContainerDownloader::PrepareLoading();
    }

    void DoOnContainerLoaded(const Json& json) override
    {
        const auto container = Make<JsonContainer<PAYLOAD>>();
        container->Deserialize(json);
        m_deserializedContainers.push_back(container);
        OnContainerLoaded.Raise(container);
        PaginableJsonContainerDownloader::DoOnContainerLoaded(json);
    }

private:
    std::vector<ContainerPtr> m_deserializedContainers;
};

} // namespace orbisk::qel3
