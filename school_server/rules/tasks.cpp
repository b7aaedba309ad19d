/*
 * Turns task templates into a user's own instances and moves these to completion. Instantiate
 * copies a template and its sub-tasks into containers, and the task table lists only the topmost
 * one. AdvanceTask takes one step and hands the last to CompleteTask, which marks the whole tree
 * done, moves the entry to the done table and then grants the rewards.
 */
#include "school_server/rules/tasks.h"

#include "school_server/rules/rewards.h"

namespace orbisk::school {
namespace {

using Uuids = std::vector<std::string>;

Container& InstanceOf(School& school, const std::string& login, const std::string& task)
{
    // Searched from the end, so the latest match wins. The owner is compared too, so another
    // user's uuid is not found.
    for (const Container& each : school.Containers() | std::views::reverse) {
        if (each.type == payload::TASK_INSTANCE && each.owner == login &&
            (each.uuid == task || ReadOr<std::string>(each.value, "template", "") == task)) {
            return school.Get(each.uuid);
        }
    }
    throw Refusal(404, fmt::format("{} has no task {}.", login, task));
}

bool IsDone(const Container& instance)
{
    // Only "SUCCESS" counts as done: a failed or inactive sub-task is still open.
    return Member(instance.value, "status") == "SUCCESS";
}

std::string Instantiate(School& school, const std::string& login, const std::string& templateUuid)
{
    const Container& source = school.Get(templateUuid, payload::TASK);
    JsonObject value = AsObject(source.value);
    // Each template uuid in the copy is replaced by that of a new instance, so the templates must
    // not contain one another in a circle.
    for (Json& subtask : AsArray(value["subtasks"])) {
        subtask = Instantiate(school, login, As<std::string>(subtask));
    }
    EraseKey(value, "constructor");
    value["sv"] = 1;
    value["count"] = 0;
    value["status"] = "ACTIVE";
    value["template"] = templateUuid;
    value["template_owner"] = source.owner;
    return school.Put({.name = source.name, .owner = login, .type = payload::TASK_INSTANCE, .value = value}).uuid;
}

std::vector<Container*> OpenSubtasks(School& school, const Container& instance)
{
    std::vector<Container*> open;
    for (const std::string& uuid : Read<Uuids>(instance.value, "subtasks")) {
        if (Container& subtask = school.Get(uuid); !IsDone(subtask)) {
            open.push_back(&subtask);
        }
    }
    return open;
}

void MarkDone(School& school, Container& instance)
{
    // Sub-tasks come first, at any depth. No rewards are granted for them here.
    for (Container* subtask : OpenSubtasks(school, instance)) {
        MarkDone(school, *subtask);
    }
    Json& value = school.Change(instance);
    value.at("status") = "SUCCESS";
    value.at("count") = value.at("capacity");
}

} // namespace

std::string AssignTask(School& school, const std::string& login, const std::string& templateUuid)
{
    // Fetched first, so that a user without a table is refused before any instance is made.
    Container& table = school.Get(login, named::TASKS);
    const std::string instance = Instantiate(school, login, templateUuid);
    Entries(school.Change(table)).push_back({{"sv", 1}, {"uuid", instance}, {"depth", 0}, {"template", templateUuid}});
    return instance;
}

void AdvanceTask(School& school, const std::string& login, const std::string& task)
{
    Container& instance = InstanceOf(school, login, task);
    const auto open = OpenSubtasks(school, instance);
    const int count = Read<int>(instance.value, "count");
    const int capacity = Read<int>(instance.value, "capacity");
    // Open sub-tasks decide if there are any: with three, two calls finish one each and the third
    // completes the task. Without them the count does: 2 of 3 is one step from the end.
    if (open.empty() ? count + 1 >= capacity : open.size() == 1) {
        CompleteTask(school, login, instance.uuid);
        return;
    }
    if (!open.empty()) {
        MarkDone(school, *open.front());
    }
    school.Change(instance).at("count") = std::min(count + 1, capacity);
    school.Change(login, named::TASKS); // Clients see an instance anew only when they reload the table.
}

void CompleteTask(School& school, const std::string& login, const std::string& task)
{
    Container& instance = InstanceOf(school, login, task);
    const Json uuid = TextValue(instance.uuid);
    const bool isListed = FindEntry(Entries(school.Get(login, named::TASKS).value), "uuid", uuid) != nullptr;
    // SetTaskStatus may set "SUCCESS" and leave the task listed; such a task can still be
    // completed here.
    if (!isListed && IsDone(instance)) {
        throw Refusal(409, "The task is already complete.");
    }
    MarkDone(school, instance);
    if (isListed) { // A sub-task is not.
        EraseEntries(Entries(school.Change(login, named::TASKS)), "uuid", uuid);
        Entries(school.Change(login, named::DONE_TASKS))
            .push_back({{"sv", 2}, {"instance", uuid}, {"template", Member(instance.value, "template")}});
    }
    for (const std::string& reward : Read<Uuids>(instance.value, "rewards")) {
        EarnReward(school, login, reward);
    }
}

// Writes the status alone: the count, the sub-tasks, the done table and the rewards stay as they
// are.
void SetTaskStatus(School& school, const std::string& login, const std::string& task, const std::string& status)
{
    if (!std::set<std::string_view>{"ACTIVE", "INACTIVE", "FAILED", "SUCCESS"}.contains(status)) {
        throw Refusal(400, "Unknown task status: " + status);
    }
    school.Change(InstanceOf(school, login, task)).at("status") = status;
    school.Change(login, named::TASKS);
}

} // namespace orbisk::school
