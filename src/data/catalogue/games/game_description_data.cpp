#include "data/catalogue/games/game_description_data.h"

#include "connection/servers/server_selector.h"
#include "core/log/debugger.h"
#include "core/paging/paginable_filter.h"
#include "core/service/constants.h"
#include "core/service/container_requests.h"
#include "data/catalogue/general/study_subjects.h"
#include "data/economy/tasks/task_container.h"
#include "data/player/player_general_data.h"
#include "data/player/player_profile.h"
#include "platform/collections/lists.h"
#include "platform/http/http_request.h"
#include "platform/numeric/wrapping.h"

#include <algorithm>

namespace orbisk::qel3 {

GameDescriptionData::GameDescriptionData() : m_icon(Make<IconData>())
{
    // Shorter than the versions go, but this is the table that peers have always been sent.
    using enum SerializatorVersionMigrationType;
    SetVersionsMigrationTable({Version, SoftExtension, MixedExtension, SoftExtension, MixedExtension});
}

const GameDescriptionData::SeldomFields& GameDescriptionData::Seldom() const
{
    static const SeldomFields NONE;
    return m_seldom ? *m_seldom : NONE;
}

GameDescriptionData::SeldomFields& GameDescriptionData::OwnSeldom()
{
    if (!m_seldom)
        m_seldom = std::make_unique<SeldomFields>();
    return *m_seldom;
}

void GameDescriptionData::SetNoInternetURLSource(std::string path)
{
    CheckDisposed();
    if (m_seldom || !path.empty())
        OwnSeldom().noInternetURLMirror = std::move(path);
}

const GameDescriptionData::SubjectList& GameDescriptionData::StudySubjects()
{
    if (Checked(m_subjectsCache))
        return *m_subjectsCache;

    const auto subjects = PlayerProfile::Instance().GeneralData()->Subjects();
    SubjectList& found = m_subjectsCache.emplace();
    if (!subjects->IsReady()) {
        subjects->OnLoaded.AddUnique(this, &GameDescriptionData::DoOnSubjectsLoaded);
        return found;
    }
    for (const int id : m_studySubjects) {
        if (!subjects->Contains(id))
            continue;
        for (const auto& subject : subjects->GetSubtree(subjects->Item(id)->Payload()))
            AppendUnique(found, subject);
    }
    return found;
}

void GameDescriptionData::DoOnSubjectsLoaded(IStudySubjects& subjects)
{
    subjects.OnLoaded.Remove(this, &GameDescriptionData::DoOnSubjectsLoaded);
    m_subjectsCache.reset();
}

int GameDescriptionData::TotalExperience() const
{
    if (!Checked(m_totalExperience)) {
        int total = 0;
        for (const Target& target : m_targetExperience)
            total = WrappingAdd(total, target.value);
        m_totalExperience = total;
    }
    return *m_totalExperience;
}

int GameDescriptionData::GetTargetExperience(int subjectId) const
{
    const auto found = std::ranges::find(Checked(m_targetExperience), subjectId, &Target::subject);
    return found == m_targetExperience.end() ? 0 : found->value;
}

int GameDescriptionData::GetTargetExperience(const StudySubjectPayload& subject) const
{
    return GetTargetExperience(subject.Id());
}

int GameDescriptionData::GetTargetExperienceRecursive(const StudySubjectPayload& subject) const
{
    int total = GetTargetExperience(subject);
    for (const auto& child : subject.Children())
        total = WrappingAdd(total, GetTargetExperienceRecursive(*child));
    return total;
}

int GameDescriptionData::GetTargetMoney(const CurrencyInfo& currency) const
{
    const auto& money = Checked(Seldom()).targetMoney;
    const auto found = std::ranges::find(money, currency, &AmountInfo::Currency);
    return found == money.end() ? 0 : found->Value();
}

std::string GameDescriptionData::URL() const
{
    const ServerSelector& selector = ServerSelector::Instance();
    return selector.IsSelected() && selector.Current().Type == ServerType::Tessek ? NoInternetURL() : Checked(m_url);
}

std::string GameDescriptionData::NoInternetURL() const
{
    const std::string host = Auth::Instance().Host();
    if (NoInternetURLSource().empty() || host.empty())
        return m_url;
    std::string url =
        fmt::format("{}://{}/builds/{}", Constants::BUILDS_PROTOCOL_BY_DEFAULT, host, NoInternetURLSource());
    Debugger::DeepLog("NoInternetURL relative converted into absolure. Result: " + url);
    return url;
}

void GameDescriptionData::LoadCacheAsync(const CachingToolsSet& toolSet, CacheLoadingFinished callback)
{
    Icon()->LoadCacheAsync(toolSet, std::move(callback));
}

void GameDescriptionData::DoLoad()
{
    m_tasks.clear();
    RequestTasks(ContainerRequests::PaginatedFind({{Constants::FIND_PARAM_OWNER_USERNAME, m_technicalName},
                                                   PayloadTypeField(ContainerType::QEL3Task),
                                                   {"payload__value__hidden", "false"}}));
}

void GameDescriptionData::RequestTasks(const HttpRequestPtr& request)
{
    Send(request, {this, &GameDescriptionData::DoOnTasksPage}, {.authorized = false});
}

void GameDescriptionData::DoOnTasksPage(const HttpRequestPtr&, const HttpResponsePtr& response)
{
    if (!IsSuccess(response))
        return SetIsReady(false);

    const unsigned generation = LoadGeneration();
    const Json page = ParseJson(response->Text());
    for (const Json& envelope : AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS))) {
        m_tasks.push_back(TaskContainer::DeserializeAndAddToCache(envelope));
        OnLoadingProgressHandler(&envelope);
        if (generation != LoadGeneration())
            return;
    }

    if (const auto next = ReadOptional<Uri>(page, Constants::RESPONSE_FIELD_NEXT))
        RequestTasks(Make<HttpRequest>(*next));
    else
        SetIsReady(true);
}

void GameDescriptionData::OnDispose()
{
    DisposeLoading();
    QEL3DownloadableJsonObject::OnDispose();
}

} // namespace orbisk::qel3
