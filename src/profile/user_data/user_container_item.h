#pragma once

#include "core/containers/json_container.h"
#include "core/loading/data_item.h"
#include "data/player/value_holder.h"

namespace orbisk::qel3 {

/// How a load ends when the user has no container of the item's name. Either way the next load searches again.
enum class IfMissing { Fail, Empty };

/// Makes a container from its envelope, or an empty one without.
using ContainerMaker = std::shared_ptr<ContainerEnvelope> (*)(const Json* envelope);

/// An item that stands for one named container of a user: it finds the container once and then reloads it by uuid.
/// A failed or unreadable answer fails the load and keeps the old container. Main thread only.
class UserContainerItem : public DataItemBase {
protected:
    using ContainerPtr = std::shared_ptr<ContainerEnvelope>;

    UserContainerItem(std::string key, IfMissing ifMissing);

    const std::string& Key() const { return m_key; }
    /// Null before the first successful load.
    const ContainerPtr& Held() const { return Checked(m_container); }
    /// Throws InvalidOperationError in that case.
    ContainerEnvelope& RequireHeld() const;
    void Hold(ContainerPtr container) { m_container = std::move(container); }
    /// Whether the held container is the user's own, and not a stand-in for it.
    virtual bool HoldsOwnContainer() const;

    /// From here on, a reported change of the held container calls `Load`.
    void FollowPushes();
    virtual void DoOnContainerUpdatedMessage(const std::string& uuid);

    /// Sends the reload or the search. An earlier request that still has no answer is given up.
    void RequestContainer(const std::string& owner, std::string_view permission);
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
    void DoOnReloaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override;
    /// The first container of a search's answer, or the one of a reload's; null if there is none.
    /// Throws if it cannot be read.
    ContainerPtr ReadAnswer(const HttpResponse& response) const;
    /// Runs when a new container is held, and has to end the load, now or later.
    virtual void DoOnContainerTaken() { SetIsReady(true); }

    /// Without an envelope, one with no address and an empty payload.
    virtual ContainerPtr MakeContainer(const Json* envelope) const = 0;
    /// Makes a container as `MakeContainer` does, without the item, so that a worker may call it; null if the item's
    /// containers are made on the main thread only.
    virtual ContainerMaker WorkerMaker() const { return nullptr; }
    /// Whether an answer of `PARSED_AWAY_FROM` bytes or more is parsed and made into a container on a worker, and
    /// taken in a later turn, for the load that asked for it only: an abort, a dispose or a newer request meanwhile
    /// drops it. The load goes on until then.
    virtual bool ReadsLongAnswersAway() const { return false; }

    void OnDispose() override;

private:
    struct Reading;

    void TakeAnswer(const HttpResponsePtr& response);
    void ReadAway(const HttpResponsePtr& response);
    /// Ends the load with what an answer held: `container` may be null for none, and `error` tells why it could not
    /// be read.
    void Take(ContainerPtr container, const std::string* error);

    const std::string m_key;
    const IfMissing m_ifMissing;
    ContainerPtr m_container;
    /// Counts the requests sent, so that an answer read on a worker knows whether a newer one was asked for since.
    unsigned m_asked = 0;
};

template <class CONTAINER>
using PayloadOf = std::remove_cvref_t<decltype(std::declval<CONTAINER>().Payload())>;

/// Gives a `UserContainerItem` the interface `T` that its listeners know it by, and the class of its container.
template <class T, class CONTAINER, class Base>
class TypedUserItem : public Downloadable<T, Base>, public virtual IValueHolder<PayloadOf<CONTAINER>> {
public:
    /// Null before the first successful load. Each one makes a new container.
    std::shared_ptr<CONTAINER> Container() const { return std::static_pointer_cast<CONTAINER>(this->Held()); }
    void SetContainer(std::shared_ptr<CONTAINER> container) { this->Hold(std::move(container)); }

    PayloadOf<CONTAINER> Value() const override { return static_cast<CONTAINER&>(this->RequireHeld()).Payload(); }
    bool HoldsValue() const override { return this->Held() != nullptr; }

protected:
    using Downloadable<T, Base>::Downloadable;

    ContainerMaker WorkerMaker() const override { return &MakeFrom; }

private:
    static std::shared_ptr<ContainerEnvelope> MakeFrom(const Json* envelope)
    {
        auto container = Make<CONTAINER>();
        if (envelope)
            container->Deserialize(*envelope);
        else if constexpr (requires { typename CONTAINER::PayloadType; })
            container->SetPayload(Make<typename CONTAINER::PayloadType>());
        return container;
    }

    std::shared_ptr<ContainerEnvelope> MakeContainer(const Json* envelope) const override { return MakeFrom(envelope); }
};

/// Anybody's public container. A push that comes during a load starts nothing.
class UserPublicItemBase : public UserContainerItem {
public:
    const std::string& Username() const { return Checked(m_username); }

protected:
    UserPublicItemBase(std::string username, std::string key, IfMissing ifMissing);
    /// An item made this way follows no pushes, and needs `SetUsername`.
    UserPublicItemBase(std::string key, IfMissing ifMissing);

    void SetUsername(std::string username) { m_username = std::move(username); }
    const std::string& GetPublicDataKey() const { return Key(); }

    void DoLoad() override;

private:
    std::string m_username;
};

/// A container of whoever is signed in at the time of the request.
class UserPrivateItemBase : public UserContainerItem {
public:
    /// Does nothing while nobody is signed in. During a load it asks again, and the load ends with the newer answer,
    /// so that a change which is pushed meanwhile is not lost.
    void Load() override;

protected:
    UserPrivateItemBase(std::string key, IfMissing ifMissing);

    const std::string& GetPrivateDataKey() const { return Key(); }

    void DoLoad() override;
};

template <class T, class CONTAINER>
using UserPublicDataAbstractItem = TypedUserItem<T, CONTAINER, UserPublicItemBase>;

template <class T, class CONTAINER>
using UserPrivateDataAbstractItem = TypedUserItem<T, CONTAINER, UserPrivateItemBase>;

} // namespace orbisk::qel3
