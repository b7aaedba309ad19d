/*
 * Answers for the votes on one container. The totals come from the content read by MapFields, the
 * user's own vote from the vote table in the signed-in player's public data, and a new vote goes
 * out as an event.
 */
#include "profile/votes/voting_data.h"

#include "connection/events/events_database.h"
#include "connection/events/events_sender.h"
#include "core/factory.h"
#include "core/service/auth.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/public_items.h"
#include "platform/errors.h"

namespace orbisk::qel3 {

std::shared_ptr<IVotingDetails> VotingData::Details()
{
    if (!Checked(m_votingDetails))
        m_votingDetails = Factory::Instance().CreateVotingDetails(m_votingDetailsUUID);
    return m_votingDetails;
}

VoteType VotingData::MyVote() const
{
    CheckDisposed();
    // Being signed out, having no public data, having no vote table and having one that is not
    // ready all end as Unknown.
    const auto user = Auth::Instance().IsLoggedIn() ? PlayerProfile::Instance().PublicData() : nullptr;
    const auto votes = user ? user->VotesData() : nullptr;
    return votes && votes->IsReady() ? votes->Item(m_targetUUID) : VoteType::Unknown;
}

int VotingData::GetVotesCount(VoteType type) const
{
    // A type without a row counts as 0. The end check below needs Checked to give the vector
    // itself and not a copy.
    const auto count = std::ranges::find(Checked(m_content), type, &VotingResultInfo::Type);
    return count == m_content.end() ? 0 : count->Value();
}

std::optional<std::string> VotingData::Vote(VoteType type)
{
    CheckDisposed();
    if (!Auth::Instance().IsLoggedIn())
        return std::nullopt;
    const EventData event = EventsDatabase::GetGeneralVote(m_targetUUID, type);
    EventsSender::Instance().Send(event);
    return event.UID();
}

Json VotingData::Serialize() const
{
    throw NotImplementedError("A voting block cannot be written");
}

void VotingData::MapFields(const JsonFields& fields)
{
    fields.Required(DETAILS_KEY, m_votingDetailsUUID);
    fields.Required(CONTENT_KEY, m_content);
}

} // namespace orbisk::qel3
