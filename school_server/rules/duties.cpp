/*
 * Manages memberships of schools, from the request through its resolution to the duty itself. A
 * request is a container with a status and a history; approving it turns its stored fields into a
 * duty container. Every grant ends by rebuilding the user's index, which is derived data: it is
 * put together afresh from the credentials and the duties that are valid at that moment. Expired
 * duties therefore stop counting in the checks here at once, but stay in a stored index until the
 * next rebuild.
 */
#include "school_server/rules/duties.h"

namespace orbisk::school {
namespace {

// The numbers are stored in requests and come in as resolutions. ResolveDutyRequest() relies on
// their order: 2 to 4 are the ways to close a request.
enum Status { ACTIVE = 1, APPROVED, REJECTED, CANCELED };

// Scans all containers and returns pointers into the school, not copies. A duty whose "exp_date"
// equals the current time has already expired, and one with another permission does not count.
std::vector<const Container*> DutiesOf(const School& school, const std::string& login)
{
    std::vector<const Container*> duties;
    for (const Container& each : school.Containers()) {
        if (each.type == payload::DUTY && each.owner == login && each.perm == PUBLIC_SERVER_SIDE_ONLY &&
            Read<std::int64_t>(each.value, "exp_date") > school.Now()) {
            duties.push_back(&each);
        }
    }
    return duties;
}

// The group plays no part: a teacher's duty in one group gives rights over the requests of the
// whole school.
bool Teaches(const School& school, const std::string& login, const std::string& schoolUuid)
{
    return std::ranges::any_of(DutiesOf(school, login), [&](const Container* duty) {
        return Read<std::string>(duty->value, "school") == schoolUuid &&
               Read<int>(duty->value, "duty_level") >= TEACHER_LEVEL;
    });
}

// The levels are lower bounds, so a value between two of them gets the name of the lower one.
const char* DutyName(int level)
{
    return level >= TEACHER_LEVEL ? "Teacher" : level >= PUPIL_LEVEL ? "Pupil" : "Guest";
}

std::string GroupName(School& school, const std::string& group)
{
    return group.empty() ? "" : school.Get(group, payload::GROUP).name;
}

void JoinGroup(School& school, const std::string& login, const std::string& group)
{
    JsonArray& pupils = school.Change(school.Get(group, payload::GROUP)).at("pupils").as_array();
    // Granting a duty again for the same group must not list the pupil twice.
    if (std::ranges::count(pupils, TextValue(login)) == 0) {
        pupils.emplace_back(login);
    }
}

// Keeps the current status and the history in step; change the status only through here. A request
// that is approved at once gets two entries, with status 1 and then 2.
void Record(School& school, Container& request, Status status, const std::string& author, const std::string& message)
{
    JsonObject& value = school.Change(request).as_object();
    // The plus turns the enum into a plain int, which is stored as a JSON number.
    value["status"] = +status;
    value["history"].as_array().push_back(
        {{"sv", 0}, {"status", +status}, {"date", school.Now()}, {"author", author}, {"message", message}});
}

// Takes the terms from the stored request, not from whoever resolves it, who only sets the expiry.
// With 0, GrantDuty() picks its default.
void Approve(School& school, const Container& request, std::int64_t expires)
{
    const Json& value = request.value;
    GrantDuty(school, request.owner,
              {.school = Read<std::string>(value, "school"),
               .group = Read<std::string>(value, "group"),
               .level = Read<int>(value, "duty_level"),
               .subject = Read<int>(value, "subject"),
               .replaces = Read<std::string>(value, "prev_duty_uuid"),
               .expires = expires});
}

/// What the index says of the duty that a client shows.
void DescribeMainDuty(School& school, const Json& duty, JsonObject& info)
{
    const auto schoolUuid = Read<std::string>(duty, "school");
    const auto group = Read<std::string>(duty, "group");
    const Json& details = school.Get(schoolUuid).value;
    // The level is that of the group, so a duty without one counts as level 1.
    info["level"] = group.empty() ? 1 : Read<int>(school.Get(group).value, "period");
    info["duty_level"] = Member(duty, "duty_level");
    info["duty_string"] = DutyName(Read<int>(duty, "duty_level"));
    info["school_uuid"] = schoolUuid;
    info["school"] = Member(details, "name");
    info["group"] = GroupName(school, group);
    info["currencies"] = Member(details, "currencies");
}

JsonObject BlankInfo(const Json& credentials)
{
    return {{"first_name", Member(credentials, "first_name")},
            {"second_name", Member(credentials, "second_name")},
            {"level", 1},
            {"duty_level", 0},
            {"duty_string", ""},
            {"school_uuid", ""},
            {"school", ""},
            {"group", ""},
            {"groups", JsonArray()},
            {"currencies", JsonArray{"DMD"}}};
}

} // namespace

void GrantDuty(School& school, const std::string& login, const Duty& duty)
{
    // The same user, school and group give the same uuid, so a renewed duty takes the place of the
    // old one. All duties without a group in one school share a uuid too.
    const std::string uuid = UuidOf(fmt::format("duty/{}/{}/{}", login, duty.school, duty.group));
    // Looks only among the user's own valid duties, so the uuid of someone else's container has no
    // effect. A duty that keeps its uuid is left for Put() to replace.
    for (const Container* earlier : DutiesOf(school, login)) {
        if (earlier->uuid == duty.replaces && earlier->uuid != uuid) {
            school.Remove(duty.replaces);
        }
    }
    const JsonObject value{{"sv", 0},
                           {"school", duty.school},
                           {"group", duty.group},
                           {"no_group", duty.group.empty()},
                           {"subject", duty.subject},
                           {"duty_level", duty.level},
                           {"exp_date", duty.expires > 0 ? duty.expires : school.Now() + 365 * DAY},
                           {"userdata", JsonObject()}};
    school.Put({.uuid = uuid, .name = "duty", .owner = login, .type = payload::DUTY, .value = value});
    // Teachers are not entered in the group's list of pupils.
    if (!duty.group.empty() && duty.level < TEACHER_LEVEL) {
        JoinGroup(school, login, duty.group);
    }
    // Must follow Put(), because the index is built from the stored duties.
    RebuildIndex(school, login);
}

std::string RequestDuty(School& school, const std::string& login, const Duty& duty, const std::string& message)
{
    const Container& target = school.Get(duty.school, payload::SCHOOL);
    // There is no "status" yet; the first Record() adds it along with the first history entry.
    const JsonObject value{{"sv", 0},
                           {"username", login},
                           {"school", duty.school},
                           {"group", duty.group},
                           {"school_name", Member(target.value, "name")},
                           {"group_name", GroupName(school, duty.group)},
                           {"duty_string", DutyName(duty.level)},
                           {"no_group", duty.group.empty()},
                           {"subject", duty.subject},
                           {"duty_level", duty.level},
                           {"prev_duty_uuid", duty.replaces},
                           {"history", JsonArray()}};
    Container& request =
        school.Put({.name = "duty_request", .owner = login, .type = payload::DUTY_REQUEST, .value = value});
    Record(school, request, ACTIVE, login, message);
    // The level must be in the list itself: a listed higher or lower level does not cover it. The
    // approval is recorded in the name of the school's owner.
    if (std::ranges::count(AsArray(Member(target.value, "auto_approve")), Json(duty.level)) > 0) {
        Record(school, request, APPROVED, target.owner, "");
        Approve(school, request, 0);
    }
    return request.uuid;
}

void ResolveDutyRequest(School& school, const std::string& login, const Json& resolution)
{
    const int status = Read<int>(resolution, "resolution");
    const auto expires = Read<std::int64_t>(resolution, "exp_date");
    // This check also makes the cast to Status below valid. ACTIVE is refused, so a request cannot
    // be opened again.
    if (status < APPROVED || status > CANCELED) {
        throw Refusal(400, "Unknown resolution.");
    }
    Container& request = school.Get(Read<std::string>(resolution, "uuid"), payload::DUTY_REQUEST);
    // Being the author gives no right to approve: that takes a teacher's duty in the requested
    // school, even for one's own request.
    const bool allowed = status == CANCELED ? request.owner == login
                                            : Teaches(school, login, Read<std::string>(request.value, "school"));
    if (!allowed || request.perm != PUBLIC_SERVER_SIDE_ONLY) {
        throw Refusal(403, "You may not resolve this request.");
    }
    // Keeps a request from being resolved twice, which would grant the duty again. Since the
    // rights are checked first, a stranger gets 403 even for a closed request.
    if (Read<int>(request.value, "status") != ACTIVE) {
        throw Refusal(409, "The request is already resolved.");
    }
    Record(school, request, static_cast<Status>(status), login, Read<std::string>(resolution, "message"));
    if (status == APPROVED) {
        Approve(school, request, expires);
    }
}

void RebuildIndex(School& school, const std::string& login)
{
    Json index = {{"sv", 0},
                  {"info", BlankInfo(school.Get(login, named::CREDENTIALS).value)},
                  {"no_group_levels", JsonObject()},
                  {"school_duties", JsonObject()}};
    // Points into the index, so the index may be moved away only after the last use of this
    // reference.
    JsonObject& info = index.at("info").as_object();
    const auto duties = DutiesOf(school, login);
    for (const Container* duty : duties) {
        const auto schoolUuid = Read<std::string>(duty->value, "school");
        const auto group = Read<std::string>(duty->value, "group");
        const int level = Read<int>(duty->value, "duty_level");
        if (group.empty()) {
            index.at("no_group_levels").as_object()[schoolUuid] = JsonArray{Json(level)};
        } else {
            info["groups"].as_array().emplace_back(group);
            // An existing entry for the school is kept, so several groups of one school gather in
            // one object, such as {"group A": "duty_level_N", "group B": "duty_level_M"}.
            auto& levels = index.at("school_duties").as_object().emplace(schoolUuid, JsonObject()).first->value();
            levels.as_object()[group] = fmt::format("duty_level_{}", level);
        }
    }

    // A duty with a group counts most, then one in the default school.
    const auto rank = [](const Container* duty) {
        // Pairs compare by their first part first: a duty with a group in another school gives
        // (true, false) and beats one without a group in the default school, (false, true). Among
        // equals, the first in container order wins.
        return std::pair(!Read<bool>(duty->value, "no_group"), Member(duty->value, "school") == DEFAULT_SCHOOL);
    };
    // Without a valid duty, the blank values from BlankInfo() stay.
    if (!duties.empty()) {
        DescribeMainDuty(school, std::ranges::max(duties, {}, rank)->value, info);
    }
    // The level is also kept in a container of its own, which is touched only when the value
    // differs.
    if (Container& level = school.Get(login, named::LEVEL); level.value != info["level"]) {
        school.Change(level) = info["level"];
    }
    school.Change(login, named::INDEX) = std::move(index);
}

} // namespace orbisk::school
