/*
 * Builds the key and value pairs of the tutoring searches, along with a flag name and a container
 * path, from the arguments alone, keeping no state between calls. The ticket and lesson searches
 * put their fixed pairs first and append the caller's subject pairs unchanged at the end.
 */
#include "hub/shop/tutoring/tutoring_queries.h"

#include "core/paging/paginable_filter.h"
#include "platform/errors.h"

#include <QUrl>

namespace orbisk::TutoringQueries {

Pairs Tickets(const std::string& targetSchool, const std::string& login, bool onlyToMe, int status,
              const Pairs& subjects)
{
    // The same login is matched against one of two keys: the ticket's target user, or its owner
    // when `onlyToMe` is false. Status 0 with no subjects gives exactly these three pairs.
    Pairs pairs{qel3::PayloadTypeField(qel3::ContainerType::Ticket),
                {"payload__value__publishing_data__related_schools__contains", targetSchool},
                {onlyToMe ? "payload__value__target_user" : "owner__username", login}};
    if (status != 0)
        pairs.push_back({"payload__value__status", std::to_string(status)});
    pairs.insert(pairs.end(), subjects.begin(), subjects.end());
    return pairs;
}

Pairs Lessons(ContentKind kind, const std::string& schoolUuid, const Pairs& subjects)
{
    Pairs pairs;
    switch (kind) {
    case ContentKind::Lesson:
        pairs = {qel3::PayloadTypeField(qel3::ContainerType::QEL3YulmLesson),
                 qel3::PayloadTypeField(qel3::ContainerType::QEL3YulmLesson2)};
        break;
    case ContentKind::Template:
        pairs = {qel3::PayloadTypeField(qel3::ContainerType::QEL3YulmTemplate),
                 qel3::PayloadTypeField(qel3::ContainerType::QEL3YulmTemplate2)};
        break;
    // Reached only by a number cast to the enum from outside its two values.
    default:
        throw OutOfRangeError("contentType");
    }
    const Pairs rest{{"payload__value__publishing_data__privacy", "1"},
                     {"payload__value__publishing_data__reward__gt", "0"},
                     {"perm", "PUBLIC"},
                     {"payload__value__publishing_data__related_schools__contains", schoolUuid},
                     {"payload__value__sv__lte", "4"}};
    pairs.insert(pairs.end(), rest.begin(), rest.end());
    pairs.insert(pairs.end(), subjects.begin(), subjects.end());
    return pairs;
}

Pairs GainedExperience(const std::string& login, const std::string& lessonUuid)
{
    return {{"limit", "1"},
            {"offset", "0"},
            {"owner__username", login},
            qel3::PayloadTypeField(qel3::ContainerType::UserContentRelation),
            {"payload__value__uuid", lessonUuid}};
}

std::string LanguageFlag(const std::optional<std::string>& language)
{
    // An empty optional equals no text, so a lesson without a language falls through to the last
    // flag. The match is exact: "EN" falls through too.
    if (language == "en")
        return "us_round";
    if (language == "ru")
        return "ru_round";
    return "uk_round";
}

std::optional<std::string> ContainerPath(const std::string& uuid)
{
    // Dots are unreserved, so encoding would leave "." and ".." as they are, to act as path steps.
    // A uuid "a/b" passes and becomes "containers/a%2Fb/".
    if (uuid.empty() || uuid == "." || uuid == "..")
        return std::nullopt;
    // Everything but the unreserved characters is encoded, the slash included, so the text stays one segment.
    const QByteArray segment = QUrl::toPercentEncoding(QString::fromStdString(uuid));
    return "containers/" + segment.toStdString() + "/";
}

} // namespace orbisk::TutoringQueries
