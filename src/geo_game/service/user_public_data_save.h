#pragma once

#include "core/containers/json_container.h"
#include "geo_game/service/game_save.h"
#include "platform/http/http_response.h"
#include "profile/user_data/user_container_item.h"

namespace orbisk {

/// The server's copy of a save, read as the device's copy is: a field that does not read keeps its default and costs
/// no other field.
class GameSaveContainer final : public qel3::JsonContainer<GameSave> {
public:
    /// What the last read could not use; empty when it read in full.
    const std::string& Unread() const { return m_unread; }

protected:
    void ReadPayload(const Json& payload) override;

private:
    std::string m_unread;
};

/// The server's copy of a user's progress. The client only reads it: the server writes it from the save event.
/// A user without a copy loads as a success, holding a stand-in: ask `HasServerSave()`. A copy with some fields that
/// do not read loads with the others, and is logged. An answer that arrives but holds no save at all fails the load,
/// and `WasAnswerUnreadable()` tells it from a request that failed.
class UserPublicDataSave : public qel3::UserPublicDataAbstractItem<UserPublicDataSave, GameSaveContainer> {
public:
    static constexpr char SAVE_CONTAINER_NAME[] = "002b_orbisk_save";

    explicit UserPublicDataSave(std::string username)
        : TypedUserItem(std::move(username), SAVE_CONTAINER_NAME, qel3::IfMissing::Empty)
    {}

    using UserPublicItemBase::GetPublicDataKey;

    /// After a successful load: whether the user has a copy on the server.
    bool HasServerSave() const { return HoldsOwnContainer() && Container() && Container()->Payload(); }
    /// That copy, or null.
    std::shared_ptr<GameSave> ServerSave() const { return HasServerSave() ? Container()->Payload() : nullptr; }
    /// The last answer came, and held no save that could be read.
    bool WasAnswerUnreadable() const { return m_answerUnreadable; }

private:
    void DoOnLoaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override
    {
        CheckAnswer(response);
        TypedUserItem::DoOnLoaded(request, response);
    }
    void DoOnReloaded(const HttpRequestPtr& request, const HttpResponsePtr& response) override
    {
        CheckAnswer(response);
        TypedUserItem::DoOnReloaded(request, response);
    }
    void CheckAnswer(const HttpResponsePtr& response);

    bool m_answerUnreadable = false;
};

} // namespace orbisk
