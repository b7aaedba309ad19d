#pragma once

#include "school_server/model/school.h"

namespace orbisk::school {

struct Person {
    std::string login;
    std::string firstName;
    std::string secondName;
    bool isMale = false;
    std::string language = "uk";
    std::string avatarFile = DEFAULT_AVATAR_FILE;
    std::string school = DEFAULT_SCHOOL;
    std::string group;
    int dutyLevel = PUPIL_LEVEL;
};

/// Opens an account with all the containers that a client expects of a user, and a duty in the person's school.
/// Refuses a name that is taken or malformed, and a short password.
void Register(School& school, const Person& person, const std::string& password);

void ChangePassword(School& school, const std::string& login, const std::string& password);

/// `credentials` has a "public" and a "private" part.
void ChangeCredentials(School& school, const std::string& login, const Json& credentials);

/// Creates or overwrites a public container that a game keeps for the user.
void StoreGameSave(School& school, const std::string& login, const std::string& name, const Json& save);

} // namespace orbisk::school
