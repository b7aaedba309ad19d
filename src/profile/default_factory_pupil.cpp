// The pupil's standing, and the comments and votes that hang on a container.

#include "core/service/auth.h"
#include "data/player/player_general_data.h"
#include "data/player/player_private_data.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "profile/comments/container_comentator.h"
#include "profile/default_factory.h"
#include "profile/pupil/pupil_profile.h"
#include "profile/votes/voting_data.h"
#include "profile/votes/voting_details.h"

namespace orbisk::qel3 {

// Assembles the pupil's standing from parts that the parent profile already holds, so it shares
// their state and loads nothing itself.
Factory::Ptr<IEducationalProfile> DefaultFactory::CreatePupilProfile(IPlayerProfile& parentProfile,
                                                                     Ptr<JsonContainer<DutyPayload>> duty)
{
    // Checked before the parent's data is touched. The parent must also have private data:
    // `EnemyProfile` answers null for that, and the result is dereferenced below.
    if (!Auth::Instance().IsLoggedIn())
        return nullptr;
    const auto general = parentProfile.GeneralData();
    return Make<PupilProfile>(std::move(duty), parentProfile.PublicData()->Experience(), general->Subjects(),
                              parentProfile.PrivateData()->DoneTasks(), general->GamesData());
}

Factory::Ptr<IVotingDetails> DefaultFactory::CreateVotingDetails(const std::string& uuid)
{
    return Make<VotingDetailsContainer>(uuid);
}

Factory::Ptr<IVotingData> DefaultFactory::CreateVotingData(const std::string& uuid)
{
    return Make<VotingData>(uuid);
}

Factory::Ptr<IVotingData> DefaultFactory::ReadVotingData(const std::string& uuid, const Json& voting)
{
    // Goes through the virtual method, so a derived factory that replaces `CreateVotingData` also
    // decides the class of data read from JSON.
    auto data = CreateVotingData(uuid);
    data->Deserialize(voting);
    return data;
}

// The highest index at this moment also becomes the fixed border between the thread's old and new
// part.
Factory::Ptr<IComentator> DefaultFactory::CreateCommentator(const std::string& uuid, int commentMaxIndex)
{
    return Make<ContainerComentator>(uuid, commentMaxIndex);
}

} // namespace orbisk::qel3
