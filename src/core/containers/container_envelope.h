#pragma once

#include "core/base/disposable.h"
#include "core/base/uuid_containable.h"
#include "core/containers/container_address.h"
#include "core/containers/container_companions.h"
#include "core/containers/container_type.h"
#include "core/containers/container_watcher.h"
#include "core/containers/permission.h"
#include "core/filters/filterable.h"
#include "core/json/json_serializable.h"
#include "platform/time/date_time.h"

namespace orbisk::qel3 {

/// The finished render request, with its response if there was one.
struct ContainerRenderedArgs {
    HttpRequestPtr Request;
};
using ContainerRenderingFailedArgs = ContainerRenderedArgs;

/// One record of the service, apart from its payload: who owns it, what it is called, when it changed.
///
/// Made by `Make`. Reading into it again overwrites the fields that the new envelope has, and keeps the others.
/// After disposal its members throw ObjectDisposedError. Main thread only, once it has been handed over.
class ContainerEnvelope : public virtual Owner,
                          public virtual Disposable,
                          public virtual IJsonSerializable,
                          public virtual IUUIDContainable,
                          public virtual ICommentable,
                          public virtual IWatchable,
                          public virtual IVotable,
                          public virtual IFilterable {
public:
    ContainerEnvelope();
    ~ContainerEnvelope() override;

    Event<const ContainerRenderedArgs&> OnRender;
    Event<const ContainerRenderingFailedArgs&> OnRenderingFailed;

    std::string URL() const { return Checked(m_url).Text(); }
    const std::string& Name() const { return Checked(m_name); }
    Permission Perm() const { return Checked(m_perm); }
    /// The owner's address.
    const std::string& GetOwner() const;
    DateTime Created() const { return Checked(m_created); }
    DateTime LastModified() const { return Checked(m_lastModified); }
    ContainerType Type() const { return Checked(m_type); }
    /// The logins that the server notifies of changes.
    const std::vector<std::string>& Watchers() const { return Checked(Seldom()).watchers; }
    const std::string& Etag() const { return Checked(m_etag); }
    int Size() const { return Checked(m_size); }
    int CacheMaxAge() const { return Checked(m_cacheMaxAge); }
    const std::string& PayloadSchema() const { return Checked(Seldom()).payloadSchema; }
    const std::string& WatchdogsRaw() const { return Checked(Seldom()).watchdogs; }
    const std::string& IndexPayloadFieldsRaw() const { return Checked(Seldom()).indexPayloadFields; }
    const std::optional<std::string>& SchoolUUID() const { return Checked(Seldom()).schoolUUID; }
    /// None before the first read.
    const std::optional<std::string>& Origin() const;

    void SetURL(std::string_view value) { Checked(m_url) = ContainerAddress(value); }
    void SetName(std::string value) { Checked(m_name) = std::move(value); }
    void SetPerm(Permission value) { Checked(m_perm) = value; }
    void SetOwner(std::string value);
    void SetCreated(DateTime value) { Checked(m_created) = value; }
    void SetLastModified(DateTime value) { Checked(m_lastModified) = value; }
    void SetType(ContainerType value) { Checked(m_type) = value; }
    void SetSchoolUUID(std::optional<std::string> value);

    /// The last pieces of the container's address and of its owner's.
    std::string UUID() const override;
    std::string OwnerLogin() const;
    static std::string GetUUIDFromUrl(std::string_view url);

    /// Each is made on first use and then kept. The first two are null until the container has been read.
    std::shared_ptr<IComentator> GetCommentator() override;
    std::shared_ptr<ContentRelationPayload> ContentRelation();
    std::shared_ptr<IWatcher> GetWatcher() override;
    /// Null unless the envelope had a voting block.
    std::shared_ptr<IVotingData> GetVotingData() const override { return Checked(Seldom()).votingData; }

    int SerializatorVersion() const { return 0; }

    /// Leaves out what only the server sets: etag, size, indexed fields, origin, voting and school.
    Json Serialize() const override;

    using IJsonSerializable::Deserialize;
    void Deserialize(const Json& json) override { DeserializeVersion(json, 0); }
    /// Reads the envelope and, for version 0 only, the payload.
    virtual void DeserializeVersion(const Json& json, int version);

    virtual std::string RenderURL() const;
    /// Fetches the rendered payload, and ends in OnRender or OnRenderingFailed; a refused request does so at once.
    virtual void Render();

    /// Throws InvalidOperationError for a comparison that does not go with its flag.
    bool Check(const ComplexCondition& condition) const override;

protected:
    using RenderCompletion = Callback<const HttpRequestPtr&, const HttpResponsePtr&>;

    /// Reads what stands under "payload"; the envelope alone needs no more of it than its type.
    virtual void ReadPayload(const Json& /*payload*/) {}
    static const Json& PayloadValue(const Json& payload);
    static void SetPayloadValue(Json& envelope, Json value);

    void SendRenderRequest(RenderCompletion completion);
    virtual void DoOnRender(const HttpRequestPtr& request, const HttpResponsePtr& response);
    virtual void OnRenderHandler(const HttpRequestPtr& request);
    virtual void OnRenderingFailedHandler(const HttpRequestPtr& request);

    void OnDispose() override;

private:
    /// What most envelopes leave empty, and what only some are asked for, kept apart: a pupil's history is thousands
    /// of envelopes, and each would otherwise carry all of it.
    struct SeldomFields {
        std::vector<std::string> watchers;
        std::string payloadSchema;
        std::string watchdogs;
        std::string indexPayloadFields;
        std::optional<std::string> schoolUUID;
        /// Empty after a read of an envelope without one.
        std::optional<std::string> origin;
        std::shared_ptr<IComentator> commentator;
        std::shared_ptr<IWatcher> watcher;
        std::shared_ptr<IVotingData> votingData;
        std::shared_ptr<ContentRelationPayload> contentRelation;
    };

    /// The envelope's own, or the empty ones of all envelopes while it has none.
    const SeldomFields& Seldom() const;
    /// Makes them on first use.
    SeldomFields& OwnSeldom();
    /// Reads a member that is nearly always empty, making room for it only when it is not.
    template <class T>
    void ReadSeldom(const Json& json, std::string_view key, T SeldomFields::*field);

    void ReadEnvelope(const Json& json);
    void ReadOptionalFields(const Json& json);
    bool CheckItem(const ConditionItemInfo& item) const;

    ContainerAddress m_url;
    std::string m_name;
    Permission m_perm = Permission::Undefined;
    /// Shared with the other envelopes of the same owner.
    std::shared_ptr<const std::string> m_owner;
    DateTime m_created{DateTime::UNIX_EPOCH_TICKS};
    DateTime m_lastModified{DateTime::UNIX_EPOCH_TICKS};
    ContainerType m_type = ContainerType::Undefined;
    std::string m_etag;
    int m_size = 0;
    int m_cacheMaxAge = -1;
    int m_commentMaxIndex = -1;
    bool m_wasRead = false;
    std::unique_ptr<SeldomFields> m_seldom;
};

/// A container of any payload.
using IContainerModel = ContainerEnvelope;

} // namespace orbisk::qel3
