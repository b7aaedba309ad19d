/*
 * Reads a score in whichever form its version gives it, keeps it as a real number, and writes it
 * back as one.
 */
#include "data/economy/rating/rating_payload.h"

#include "platform/errors.h"
#include "platform/numeric/rounding.h"

#include <cmath>

namespace orbisk::qel3 {

int RatingPayload::Score() const
{
    // Flooring first takes -0.5 to -1, where a bare cast would give 0.
    return SaturatingCast<int>(std::floor(RealScore()));
}

void RatingPayload::MapFields(const JsonFields& fields)
{
    if (const Json* source = fields.Source())
        ReadScore(Member(*source, SCORE_KEY), fields.Version());
    else
        fields.Write(SCORE_KEY, m_realScore);
}

void RatingPayload::ReadScore(const Json& score, int version)
{
    if (version == 2) {
        m_stringScore = As<std::string>(score);
        m_realScore = ParseNumber<double>(m_stringScore);
    } else if (version != 0 && score.is_double()) {
        m_realScore = score.get_double();
    } else if (version != 1) {
        // Reached by version 0, and by version 3 when the number is not a real.
        m_realScore = As<int>(score);
    } else {
        throw InvalidCastError("A score of version 1 is a real number");
    }
}

} // namespace orbisk::qel3
