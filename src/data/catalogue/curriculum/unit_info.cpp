#include "data/catalogue/curriculum/unit_info.h"

#include "core/service/container_requests.h"
#include "data/economy/tasks/task_container.h"
#include "platform/http/http_request.h"

namespace orbisk::qel3 {

UnitInfo::TaskPtr UnitInfo::Item(const std::string& uuid) const
{
    return Checked(m_tasksDictionary).contains(uuid) ? m_tasksDictionary.at(uuid) : nullptr;
}

UnitInfo::TaskPtr UnitInfo::Item(int index) const
{
    return Indexator<TaskPtr>(Tasks())[index];
}

std::optional<std::string> UnitInfo::Item(const TaskContainer& task) const
{
    for (const auto& [uuid, loaded] : Checked(m_tasksDictionary)) {
        if (loaded->Payload() == task.Payload())
            return uuid;
    }
    return std::nullopt;
}

std::vector<std::shared_ptr<ICurriculumNode>> UnitInfo::Children() const
{
    std::vector<std::shared_ptr<ICurriculumNode>> children;
    for (const TaskPtr& task : Tasks())
        children.push_back(task->Payload());
    return children;
}

void UnitInfo::MapFields(const JsonFields& fields)
{
    CurriculumNode::MapFields(fields);
    fields.Required("name", m_name);
    fields.Required("description", m_description);
}

float UnitInfo::Progress01() const
{
    if (!IsLoading())
        return IsReady() ? 1 : 0;
    return TasksCount() == 0 ? 1 : static_cast<float>(m_tasks.size()) / static_cast<float>(TasksCount());
}

void UnitInfo::PrepareLoading()
{
    m_tasks.clear();
    m_tasksDictionary.clear();
    Downloadable::PrepareLoading();
}

void UnitInfo::DoLoad()
{
    if (SubItems().empty())
        return SetIsReady(true);

    const unsigned generation = LoadGeneration();
    const SendMode mode{.authorized = Auth::Instance().IsLoggedIn()};
    for (const std::string& uuid : std::vector(SubItems())) {
        const auto onAnswer = [this, uuid](const HttpRequestPtr&, const HttpResponsePtr& response) {
            DoOnTaskLoaded(uuid, response);
        };
        // The gate can refuse inside the send, which ends the load.
        if (generation == LoadGeneration() && IsLoading())
            Send(ContainerRequests::Get(uuid), {this, onAnswer}, mode);
    }
}

void UnitInfo::DoOnTaskLoaded(const std::string& uuid, const HttpResponsePtr& response)
{
    if (!IsLoading())
        return;
    if (IsSuccess(response)) {
        m_tasks.push_back(TaskContainer::DeserializeAndAddToCache(response->Text()));
        m_tasksDictionary.insert_or_assign(uuid, m_tasks.back());
    }
    if (!IsSuccess(response) || m_tasks.size() >= SubItems().size())
        SetIsReady(IsSuccess(response));
    Downloadable::OnLoadingProgressHandler(nullptr);
}

bool UnitInfo::Abort()
{
    if (!IsLoading())
        return false;
    for (const HttpRequestPtr& request : Requests())
        request->Abort();
    SetIsReady(false);
    return true;
}

void UnitInfo::OnDispose()
{
    DisposeLoading();
    CurriculumNode::OnDispose();
}

} // namespace orbisk::qel3
