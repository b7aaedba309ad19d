/*
 * Turns subjects and games into lookup keys, and does the arithmetic of progress.
 */
#include "data/player/educational_profile.h"

#include "core/containers/json_container.h"
#include "data/catalogue/games/game_description_data.h"
#include "data/economy/study/study_subject_payload.h"
#include "platform/numeric/wrapping.h"

#include <algorithm>

namespace orbisk::qel3 {

SubjectKey::SubjectKey(const StudySubjectPayload& subject) : id(subject.Id()) {}

// The container must hold a payload, since it is dereferenced at once.
SubjectKey::SubjectKey(const JsonContainer<StudySubjectPayload>& subjectContainer)
    : SubjectKey(*subjectContainer.Payload())
{}

GameKey::GameKey(const GameDescriptionData& game) : techName(game.TechnicalName()) {}

float StudyProgress::Progress01() const
{
    // 30 of 40 gives 0.75, 50 of 40 gives 1 and -5 of 40 gives 0. Without the casts the division
    // would drop the fraction.
    return target == 0 ? 1 : std::clamp(static_cast<float>(earned) / static_cast<float>(target), 0.0F, 1.0F);
}

StudyProgress& StudyProgress::operator+=(const StudyProgress& other)
{
    // Both sides are summed, so 1 of 2 and 3 of 10 make 4 of 12, not the mean of two ratios.
    earned = WrappingAdd(earned, other.earned);
    target = WrappingAdd(target, other.target);
    return *this;
}

} // namespace orbisk::qel3
