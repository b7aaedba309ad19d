#include "core/containers/container_envelope.h"

#include "core/containers/text_pool.h"
#include "core/log/debugger.h"
#include "core/service/auth.h"
#include "core/service/constants.h"
#include "core/service/helper.h"
#include "platform/errors.h"
#include "platform/http/http_request.h"
#include "platform/runtime/runtime.h"
#include "platform/text/strings.h"
#include "platform/text/type_name.h"

namespace orbisk::qel3 {
namespace {

constexpr std::string_view PAYLOAD_KEY = "payload";

/// Unlike a missing key, a null value is an error.
template <class T>
void ReadIfPresent(const Json& json, std::string_view key, T& field)
{
    if (const Json* member = FindMember(json, key))
        field = As<T>(*member);
}

} // namespace

ContainerEnvelope::ContainerEnvelope() = default;

ContainerEnvelope::~ContainerEnvelope() = default;

const ContainerEnvelope::SeldomFields& ContainerEnvelope::Seldom() const
{
    static const SeldomFields NONE;
    return m_seldom ? *m_seldom : NONE;
}

ContainerEnvelope::SeldomFields& ContainerEnvelope::OwnSeldom()
{
    if (!m_seldom)
        m_seldom = std::make_unique<SeldomFields>();
    return *m_seldom;
}

template <class T>
void ContainerEnvelope::ReadSeldom(const Json& json, std::string_view key, T SeldomFields::*field)
{
    if (const Json* member = FindMember(json, key)) {
        T value = As<T>(*member);
        if (m_seldom || value != T{})
            OwnSeldom().*field = std::move(value);
    }
}

void ContainerEnvelope::SetSchoolUUID(std::optional<std::string> value)
{
    CheckDisposed();
    if (m_seldom || value)
        OwnSeldom().schoolUUID = std::move(value);
}

const std::string& ContainerEnvelope::GetOwner() const
{
    static const std::string NONE;
    return Checked(m_owner) ? *m_owner : NONE;
}

void ContainerEnvelope::SetOwner(std::string value)
{
    Checked(m_owner) = TextPool::Share(value);
}

const std::optional<std::string>& ContainerEnvelope::Origin() const
{
    static const std::optional<std::string> NONE;
    static const std::optional<std::string> EMPTY = std::string();
    if (!Checked(m_wasRead))
        return NONE;
    return m_seldom && m_seldom->origin ? m_seldom->origin : EMPTY;
}

std::string ContainerEnvelope::UUID() const
{
    return Checked(m_url).LastPiece();
}

std::string ContainerEnvelope::OwnerLogin() const
{
    return Helper::GetStringValueFromUrl(GetOwner());
}

std::string ContainerEnvelope::GetUUIDFromUrl(std::string_view url)
{
    return Helper::GetStringValueFromUrl(url);
}

std::shared_ptr<IComentator> ContainerEnvelope::GetCommentator()
{
    CheckDisposed();
    if (const auto companions = Runtime::Find<IContainerCompanions>(); companions && m_wasRead && !Seldom().commentator)
        OwnSeldom().commentator = companions->CreateCommentator(UUID(), m_commentMaxIndex);
    return Seldom().commentator;
}

std::shared_ptr<ContentRelationPayload> ContainerEnvelope::ContentRelation()
{
    if (const auto companions = Runtime::Find<IContainerCompanions>();
        companions && m_wasRead && !Seldom().contentRelation)
        OwnSeldom().contentRelation = companions->CreateContentRelation(m_url.LastPiece());
    return Seldom().contentRelation;
}

std::shared_ptr<IWatcher> ContainerEnvelope::GetWatcher()
{
    if (!Checked(Seldom()).watcher) {
        const std::string user = Auth::Instance().Username();
        const auto& watchers = Seldom().watchers;
        const bool isListed = std::ranges::find(watchers, user) != watchers.end();
        auto watcher = Make<ContainerWatcher>(UUID(), !user.empty() && (user == OwnerLogin() || isListed));
        OwnSeldom().watcher = std::move(watcher);
    }
    return Seldom().watcher;
}

void ContainerEnvelope::DeserializeVersion(const Json& json, int version)
{
    CheckDisposed();
    ReadEnvelope(json);
    ReadOptionalFields(json);
    m_wasRead = true;
    if (version == 0)
        ReadPayload(Member(json, PAYLOAD_KEY));
}

void ContainerEnvelope::ReadEnvelope(const Json& json)
{
    m_url = ContainerAddress(Read<std::string>(json, "url"));
    ReadInto(json, "name", m_name);
    m_perm = Helper::StringToPermission(Read<std::string>(json, "perm"));
    m_owner = nullptr;
    if (const Json* owner = FindMember(json, "owner"))
        m_owner = TextPool::Share(As<std::string>(*owner));
    ReadInto(json, "created", m_created);
    ReadInto(json, "last_modified", m_lastModified);

    const Json& payload = Member(json, PAYLOAD_KEY);
    ReadInto(payload, Constants::CONTENT_TYPE_REQUIRED_FIELD, m_type);
    std::string origin;
    ReadIfPresent(json, "origin", origin);
    if (m_seldom || !origin.empty())
        OwnSeldom().origin = std::move(origin);
    ReadIfPresent(payload, Constants::CONTENT_COMMENT_MAX_INDEX_FIELD, m_commentMaxIndex);
}

void ContainerEnvelope::ReadOptionalFields(const Json& json)
{
    ReadSeldom(json, "notify_users", &SeldomFields::watchers);
    ReadSeldom(json, "payload_schema", &SeldomFields::payloadSchema);
    ReadIfPresent(json, "size", m_size);
    ReadIfPresent(json, "cache_max_age", m_cacheMaxAge);
    m_etag = ReadOr(json, "etag", m_etag);
    // A null leaves it as it was.
    if (const Json* watchdogs = FindMember(json, "watchdogs"); watchdogs && !watchdogs->is_null())
        ReadSeldom(json, "watchdogs", &SeldomFields::watchdogs);
    ReadSeldom(json, "index_payload_fields", &SeldomFields::indexPayloadFields);

    if (const Json* voting = FindMember(json, Constants::CONTENT_VOTING_FIELD)) {
        if (const auto companions = Runtime::Find<IContainerCompanions>()) {
            auto votingData = companions->ReadVotingData(UUID(), *voting);
            if (m_seldom || votingData)
                OwnSeldom().votingData = std::move(votingData);
        }
    }
    if (const Json* school = FindMember(json, Constants::CONTENT_SCHOOL_FIELD))
        OwnSeldom().schoolUUID = As<std::string>(*school);
}

Json ContainerEnvelope::Serialize() const
{
    CheckDisposed();
    JsonObject json;
    json["url"] = m_url.Text();
    json["name"] = m_name;
    json["perm"] = ToJsonValue(Helper::PermissionToString(m_perm));
    json["owner"] = GetOwner();
    json["created"] = m_created.ToIsoString();
    json["last_modified"] = m_lastModified.ToIsoString();
    json[PAYLOAD_KEY] = JsonObject{{Constants::CONTENT_TYPE_REQUIRED_FIELD, static_cast<int>(m_type)},
                                   {Constants::CONTENT_COMMENT_MAX_INDEX_FIELD, m_commentMaxIndex}};
    json["notify_users"] = ToJsonValue(Seldom().watchers);
    json["payload_schema"] = Seldom().payloadSchema;
    json["cache_max_age"] = m_cacheMaxAge;
    json["watchdogs"] = Seldom().watchdogs;
    return json;
}

const Json& ContainerEnvelope::PayloadValue(const Json& payload)
{
    return Member(payload, Constants::CONTENT_VALUE_REQUIRED_FIELD);
}

void ContainerEnvelope::SetPayloadValue(Json& envelope, Json value)
{
    AsObject(AsObject(envelope)[PAYLOAD_KEY])[Constants::CONTENT_VALUE_REQUIRED_FIELD] = std::move(value);
}

std::string ContainerEnvelope::RenderURL() const
{
    return Replace(Constants::RENDER_CONTAINER, Constants::FORM_PARAM_CONTAINER_URL_TEMPLATE, URL());
}

void ContainerEnvelope::Render()
{
    SendRenderRequest({this, &ContainerEnvelope::DoOnRender});
}

void ContainerEnvelope::SendRenderRequest(RenderCompletion completion)
{
    CheckDisposed();
    std::optional<Uri> address;
    try {
        address = Uri::TryParse(RenderURL());
    } catch (const ArgumentError&) {
        // The address is made of server data, so one that cannot be used is a failed render, like a missing file.
    }

    const auto request = Make<HttpRequest>(address.value_or(Uri()), HttpMethod::Get, std::move(completion));
    if (address)
        Auth::Instance().SendAutorizedRequest(request, false);
    else
        request->Refuse();
}

void ContainerEnvelope::DoOnRender(const HttpRequestPtr& request, const HttpResponsePtr& response)
{
    if (IsDisposed())
        return;
    if (IsSuccess(response))
        OnRenderHandler(request);
    else
        OnRenderingFailedHandler(request);
}

void ContainerEnvelope::OnRenderHandler(const HttpRequestPtr& request)
{
    OnRender.Raise({request});
}

void ContainerEnvelope::OnRenderingFailedHandler(const HttpRequestPtr& request)
{
    OnRenderingFailed.Raise({request});
}

void ContainerEnvelope::OnDispose()
{
    if (m_seldom) {
        m_seldom->watcher.reset();
        m_seldom->commentator.reset();
    }
    Debugger::AutoLog(fmt::format(Debugging::D_QEL_00008_OBJECT_DISPOSED__0_DETAILS__1_HASH, TypeName(typeid(*this)),
                                  std::hash<const void*>()(this)));
}

} // namespace orbisk::qel3
