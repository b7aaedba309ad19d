#pragma once

#include "school_server/model/school.h"

namespace orbisk::school {

// Comments and votes, which any container can have.

void AddComment(School& school, const std::string& login, const std::string& objectUuid, const std::string& text,
                const Json& userInfo = nullptr);
/// Only its author may.
void EditComment(School& school, const std::string& login, const std::string& commentUuid, const std::string& text);
/// Its author may, and so may the owner of what it is about.
void RemoveComment(School& school, const std::string& login, const std::string& commentUuid);

/// 1 likes, -1 dislikes, 0 withdraws. A user has one vote on a container.
void Vote(School& school, const std::string& login, const std::string& objectUuid, int vote);

} // namespace orbisk::school
