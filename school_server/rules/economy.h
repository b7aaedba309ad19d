#pragma once

#include "school_server/model/school.h"

#include <span>

namespace orbisk::school {

// What a user has: money, experience and items.

int Balance(School& school, const std::string& login, const std::string& currency);
/// Changes the balance by `amount`, in either direction, and writes a receipt.
void Transfer(School& school, const std::string& login, int amount, const std::string& currency,
              const std::string& counterpart, const std::string& note);

int Experience(School& school, const std::string& login, int subject);
/// Also raises the total that is kept under the subject's root.
void AddExperience(School& school, const std::string& login, int subject, int amount, const std::string& game);

struct Gain {
    int subject;
    int amount;
    std::string game;
};
/// Adds them one after the other, as AddExperience does, in one pass over the user's table and the subjects.
void AddExperiences(School& school, const std::string& login, std::span<const Gain> gains);

/// Does nothing if the user has the item.
void AddItem(School& school, const std::string& login, const std::string& item);

/// Sells goods, or refuses: for want of money or experience, or because the user has them already.
void Buy(School& school, const std::string& login, const std::string& goodsUuid, int count);
/// Takes the entry fee and enters the user with no points.
void JoinTournament(School& school, const std::string& login, const std::string& tournamentUuid, int score = 0);

} // namespace orbisk::school
