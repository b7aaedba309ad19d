/*
 * Adds comments to containers and counts votes on them. A comment is a container of its own that
 * names its object by uuid, and removing one changes its status and deletes nothing. A vote is
 * written in three places: the object's vote list, the tally in the object itself and the voter's
 * own buckets. The range and author checks come before these writes.
 */
#include "school_server/rules/feedback.h"

namespace orbisk::school {
namespace {

enum CommentStatus { ACTIVE = 1, REMOVED = 4 };

// The uuid is computed from the object's, so the list needs no stored link; the first vote creates
// it.
Container& VoteListOf(School& school, const Container& object)
{
    const std::string uuid = UuidOf("votes/" + object.uuid);
    Container* list = school.Find(uuid);
    return list ? *list : school.Put({.uuid = uuid, .name = "votes", .type = payload::VOTE_LIST, .value = Table()});
}

// Counts the whole list anew: votes 1, 1 and -1 give 2 for type 1 and 1 for type -1.
JsonObject Tally(const std::string& listUuid, const JsonArray& votes)
{
    JsonArray counts;
    for (const int type : {1, -1}) {
        const auto count = std::ranges::count(votes, type, [](const Json& vote) { return Read<int>(vote, "t"); });
        counts.push_back({{"sv", 0}, {"type", type}, {"value", count}});
    }
    return {{"sv", 0}, {"details", listUuid}, {"content", counts}};
}

/// A user's own votes are kept in buckets, by the first two digits of the uuid.
void RememberVote(School& school, const std::string& login, const std::string& objectUuid, int vote)
{
    JsonObject& buckets = school.Change(login, named::VOTES).at("content").as_object();
    // An object whose uuid starts with "a5" goes to "p_a5"; emplace leaves a bucket that is
    // already there as it is.
    JsonArray& bucket = buckets.emplace("p_" + objectUuid.substr(0, 2), JsonArray()).first->value().as_array();
    EraseEntries(bucket, "uuid", TextValue(objectUuid));
    if (vote != 0) {
        bucket.push_back({{"sv", 0}, {"uuid", objectUuid}, {"vote", vote}});
    }
}

} // namespace

void AddComment(School& school, const std::string& login, const std::string& objectUuid, const std::string& text,
                const Json& userInfo)
{
    Container& object = school.Get(objectUuid);
    // The first comment gets index 0, from -1 + 1.
    object.commentMaxIndex = object.commentMaxIndex.value_or(-1) + 1;
    const JsonObject value{{"sv", 0},
                           {"index", *object.commentMaxIndex},
                           {"status", +ACTIVE},
                           {"text", text},
                           {"userinfo", userInfo},
                           {"object", objectUuid}};
    school.Put({.name = "comment", .owner = login, .type = payload::COMMENT, .value = value});
    school.Change(object);
}

void EditComment(School& school, const std::string& login, const std::string& commentUuid, const std::string& text)
{
    Container& comment = school.Get(commentUuid, payload::COMMENT);
    if (comment.owner != login) {
        throw Refusal(403, "Only its author may edit a comment.");
    }
    school.Change(comment).at("text") = text;
}

void RemoveComment(School& school, const std::string& login, const std::string& commentUuid)
{
    Container& comment = school.Get(commentUuid, payload::COMMENT);
    // The object is looked up only when the caller is not the author.
    if (comment.owner != login && school.Get(Read<std::string>(comment.value, "object")).owner != login) {
        throw Refusal(403, "You may not remove this comment.");
    }
    school.Change(comment).at("status") = +REMOVED;
}

void Vote(School& school, const std::string& login, const std::string& objectUuid, int vote)
{
    if (vote < -1 || vote > 1) {
        throw Refusal(400, "A vote is -1, 0 or 1.");
    }
    Container& object = school.Get(objectUuid);
    Container& list = VoteListOf(school, object);
    JsonArray& votes = Entries(school.Change(list));
    // The old vote goes first, so 1 followed by -1 leaves one entry, and 0 leaves none.
    EraseEntries(votes, "un", TextValue(login));
    if (vote != 0) {
        votes.push_back({{"sv", 0}, {"un", login}, {"t", vote}});
    }
    object.extra["voting"] = Tally(list.uuid, votes);
    school.Change(object);
    RememberVote(school, login, objectUuid, vote);
}

} // namespace orbisk::school
