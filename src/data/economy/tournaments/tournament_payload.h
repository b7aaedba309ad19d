/*
 * Holds the data of one tournament as the server describes it, for reading only. Callers use the
 * getters, while the members are filled by `DeserializeVersion` and `MapFields`.
 */
#pragma once

#include "core/values/localized_string.h"
#include "data/economy/money/amount_info.h"
#include "data/economy/read_only_payload.h"
#include "platform/time/date_time.h"

namespace orbisk::qel3 {

enum class PrizeTypes : int { Hat = 0, Body = 1 };

struct UserPrizeData {
    std::string Name;
    PrizeTypes PrizeType = PrizeTypes::Hat;

    // Equal means the same type and the same name, with case counting in the name.
    bool operator==(const UserPrizeData&) const = default;
};

/// A timed competition of one application.
class TournamentPayload : public ReadOnlyPayload {
public:
    int SerializatorVersion() const override { return 0; }

    // `TournamentsTable` asks this only of a tournament that is not the application's default.
    bool IsMain() const { return Checked(m_isMain); }
    bool IsHidden() const { return Checked(m_isHidden); }
    const LocalizedString& LocalizedName() const { return Checked(m_name); }
    const LocalizedString& LocalizedDescription() const { return Checked(m_description); }
    const LocalizedString& URL() const { return Checked(m_url); }
    DateTime EndTime() const { return Checked(m_end); }
    /// What it costs to enter.
    AmountInfo PriceInfo() const { return Checked(m_price); }
    int ParticipantsCount() const { return Checked(m_participantsCount); }
    // Refers to the member itself, which the next read clears and refills, so copy the list to
    // keep it.
    const std::vector<UserPrizeData>& Prizes() const { return Checked(m_prizes); }

    // Any version but 0 is ignored and leaves the members as they were.
    void DeserializeVersion(const Json& json, int version) override;

private:
    // Leaves out the times and the prizes, which `DeserializeVersion` converts itself.
    void MapFields(const JsonFields& fields) override;

    std::string m_application;
    bool m_isMain = false;
    bool m_isHidden = false;
    LocalizedString m_name;
    LocalizedString m_description;
    LocalizedString m_url;
    DateTime m_start;
    DateTime m_end;
    AmountInfo m_price;
    int m_participantsCount = 0;
    std::vector<UserPrizeData> m_prizes;
};

} // namespace orbisk::qel3
