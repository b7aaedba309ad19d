/*
 * Carries out the events that clients send. The event's key picks a handler from a table, and the
 * handler reads its arguments from the event's JSON parameter and calls the rules for duties,
 * money, comments and so on. Keys that are not in the table are passed on as possible milestones.
 * Handlers refuse by throwing; most refusals are noted on the event, which then still counts as
 * handled.
 */
#include "school_server/rules/events.h"

#include "school_server/rules/duties.h"
#include "school_server/rules/economy.h"
#include "school_server/rules/feedback.h"
#include "school_server/rules/orbisk.h"
#include "school_server/rules/profiles.h"
#include "school_server/rules/rewards.h"

namespace orbisk::school {
namespace {

/// What a handler works with.
struct Context {
    // These are references to the event being handled, so a handler must not keep the context
    // beyond its call.
    School& school;
    const std::string& user;
    const Json& parameter;

    std::string String(std::string_view key) const { return Read<std::string>(parameter, key); }
    int Int(std::string_view key) const { return Read<int>(parameter, key); }
};

// Serves goods and tournaments alike; the presence of "tournament_uuid" tells them apart. Only a
// Refusal is reported as a failed purchase, and it is thrown on so that HandleEvent() can note it.
void Purchase(const Context& event)
{
    const bool isTournament = HasKey(event.parameter, "tournament_uuid");
    const std::string uuid = event.String(isTournament ? "tournament_uuid" : "uuid");
    const auto report = [&](bool success) {
        event.school.TellFromScript(event.user, "0007_bought",
                                    {{"sv", 0}, {"uuid", uuid}, {"success", success}, {"paysystem", PAY_SYSTEM}});
    };
    try {
        if (isTournament) {
            JoinTournament(event.school, event.user, uuid);
        } else {
            Buy(event.school, event.user, uuid, event.Int("count"));
        }
        report(true);
    } catch (const Refusal&) {
        report(false); // The shop waits for the verdict either way.
        throw;
    }
}

void MarkMessageRead(const Context& event)
{
    Container& message = event.school.Get(event.String("uuid"), payload::MESSAGE);
    if (!message.recipients.contains(event.user)) {
        throw Refusal(403, "The message is not addressed to you.");
    }
    // The flag belongs to the message, not to the reader: once one recipient has read it, it is
    // set for all.
    AsObject(event.school.Change(message))["was_read"] = true;
}

void AskForDuty(const Context& event)
{
    // The client's text comes as the first entry of a history. Only its message is used, since
    // RequestDuty() starts a history of its own.
    const JsonArray& history = AsArray(Member(event.parameter, "history"));
    const Duty duty{.school = event.String("school"),
                    .group = Read<bool>(event.parameter, "no_group") ? "" : event.String("group"),
                    .level = event.Int("duty_level"),
                    .subject = event.Int("subject"),
                    .replaces = event.String("prev_duty_uuid")};
    RequestDuty(event.school, event.user, duty, history.empty() ? "" : Read<std::string>(history.front(), "message"));
}

/// By the whole key: each product numbers its events from 1.
const std::map<std::string_view, void (*)(const Context&)> HANDLERS = {
    {"0003_general_get_reward", [](const Context& e) { TakeReward(e.school, e.user, e.Int("id")); }},
    {"0007_general_change_credentials", [](const Context& e) { ChangeCredentials(e.school, e.user, e.parameter); }},
    {"0008_general_message_was_read", MarkMessageRead},
    {"0009_general_view_own_reward", [](const Context& e) { MarkRewardViewed(e.school, e.user, e.Int("id")); }},
    {"0010_general_comment_add",
     [](const Context& e) {
         AddComment(e.school, e.user, e.String("object"), e.String("text"), Member(e.parameter, "userinfo"));
     }},
    {"0011_general_comment_remove", [](const Context& e) { RemoveComment(e.school, e.user, e.String("uuid")); }},
    {"0012_general_comment_edit",
     [](const Context& e) { EditComment(e.school, e.user, e.String("uuid"), e.String("text")); }},
    {"0016_general_buy", Purchase},
    {"0020_general_vote", [](const Context& e) { Vote(e.school, e.user, e.String("uuid"), e.Int("vote")); }},
    {"0025_general_assign_duty_to_me", AskForDuty},
    {"0026_general_resolve_duty_request", [](const Context& e) { ResolveDutyRequest(e.school, e.user, e.parameter); }},
    {"0002_orbisk_saveData_sent",
     [](const Context& e) { StoreGameSave(e.school, e.user, "002b_orbisk_save", e.parameter); }},
};

} // namespace

void HandleEvent(School& school, ReceivedEvent& event)
{
    try {
        if (const auto handler = HANDLERS.find(event.key); handler != HANDLERS.end()) {
            handler->second({school, event.user, event.parameter});
        } else {
            RecordOrbiskMilestone(school, event.user, event.key);
        }
    } catch (const Refusal& refusal) {
        // A status of 400 leaves at once, so the event is not confirmed below. Others, such as 409
        // for goods already owned, end up in the event's refusal text, and the client is still
        // told that the event was handled.
        if (refusal.status == 400) {
            throw;
        }
        event.refusal = refusal.what();
    }
    school.TellFromScript(event.user, "0000_event_handled", {{"sv", 0}, {"uuid", event.uid}});
    // Logging out has no handler in the table, so its key takes the milestone path first. The
    // device is then detached from the user as the last step, after the confirmation.
    if (event.key == "0002_general_logout") {
        school.userOfDevice.erase(event.device);
    }
}

} // namespace orbisk::school
