/*
 * Turns the words of one control command into a call on the SchoolServer and the outcome into text
 * to print. RunCommand finds the row of the table by its first word, checks the number of words
 * against that row's usage text, then hands the rest to the row's action as an Input. The usage
 * text is therefore help and argument check in one. Bad input leaves as a Refusal with status 400,
 * and whatever an action throws passes through to the caller.
 */
#include "school_server/commands.h"

#include "platform/json/json.h"
#include "platform/text/number_text.h"
#include "platform/text/strings.h"

namespace orbisk::school {
namespace {

/// A command's arguments. What is left out reads as an empty text.
struct Input {
    SchoolServer& server;
    // The words after the command's name, so index 0 is the first argument. This is a view of the
    // caller's vector and must not outlive the RunCommand call.
    std::span<const std::string> words;

    std::string operator[](std::size_t index) const { return index < words.size() ? words[index] : ""; }
    int Int(std::size_t index) const { return ParseNumber<int>((*this)[index]); }

    /// A uuid stands for itself, anything else for a key of the demo's tables.
    std::string Uuid(std::size_t index, std::string (*ofKey)(std::string_view)) const
    {
        const std::string word = (*this)[index];
        // The server decides which it is: a word that no container has for its uuid is taken for a
        // key. So "europe" becomes TaskUuid("europe"), and a mistyped uuid is hashed like a key as
        // well.
        return server.Find("uuid=" + word).empty() ? ofKey(word) : word;
    }
    // Fits commands whose usage starts with USER TASK, since it reads the second argument.
    std::string Task() const { return Uuid(1, demo::TaskUuid); }
};

struct Command {
    // Takes an action with or without a result, so that the table can hold both kinds as one type
    // of function. A result is formatted as text; without one there is nothing to print.
    template <class Action>
    Command(std::string_view usage, std::string_view summary, Action action)
        : usage(usage), summary(summary), run([action](const Input& input) -> std::string {
              if constexpr (std::is_void_v<decltype(action(input))>) {
                  // The comma runs the action for its effect and leaves the empty text as the
                  // value.
                  return action(input), "";
              } else {
                  return fmt::to_string(action(input));
              }
          })
    {}

    // RunCommand splits this at single spaces and counts "[", so each argument has to be one word.
    std::string_view usage; ///< The name, then the arguments; the optional ones in brackets.
    std::string_view summary;
    std::function<std::string(const Input&)> run;
};

// The kind is a template parameter so that a table row can name the finished function without a
// lambda.
template <Fault::Kind kind>
void AddFault(const Input& in)
{
    Fault fault{.kind = kind, .match = in[0]};
    if (in.words.size() > 1) {
        // One number serves both fields, as "fail" means a status by it and "throttle" a number of
        // seconds. The other faults declare no second argument, so RunCommand turns it away before
        // it gets here.
        fault.retryAfter = fault.status = in.Int(1);
    }
    in.server.AddFault(fault);
}

/// Without what may hold a password or a token.
std::string ListRequests(const Input& in)
{
    return Join(in.server.Requests(in[0]), "\n", [](const Request& each) {
        return each.method + " " + (FindField(each.query, "token") ? each.path : each.target);
    });
}

std::string ListEvents(const Input& in)
{
    // The lambda takes the event by value, so the masking changes its own copy.
    return Join(in.server.Events(in[0]), "\n", [](ReceivedEvent event) {
        if (HasKey(event.parameter, "password")) {
            event.parameter.at("password") = "***";
        }
        return fmt::format("{} {} {} {}", event.user, event.key, WriteJson(event.parameter), event.refusal);
    });
}

std::string ListContainers(const Input& in)
{
    return Join(in.server.Find(in[0]), "\n", [](const Container& each) {
        return fmt::format("{} {:>5} {} {}", each.uuid, each.type, each.owner, each.name);
    });
}

const std::vector<Command>& Commands()
{
    using enum Fault::Kind;
    using std::chrono::milliseconds, std::chrono::seconds;
    using In = const Input&;
    // Built on the first call and kept. The order of the rows is the order of the help, and the
    // indexes in an action must match its usage: in "balance USER CURRENCY AMOUNT" the amount is
    // in[2].
    static const std::vector<Command> commands = {
        {"assign USER TASK", "assign a task", [](In in) { return in.server.AssignTask(in[0], in.Task()); }},
        {"advance USER TASK", "take one step in it", [](In in) { in.server.AdvanceTask(in[0], in.Task()); }},
        {"complete USER TASK", "complete it", [](In in) { in.server.CompleteTask(in[0], in.Task()); }},
        {"status USER TASK STATUS", "set ACTIVE, INACTIVE, FAILED or SUCCESS",
         [](In in) { in.server.SetTaskStatus(in[0], in.Task(), in[2]); }},
        {"reward USER REWARD", "grant a reward",
         [](In in) { return in.server.GrantReward(in[0], in.Uuid(1, demo::RewardUuid)); }},
        {"experience USER SUBJECT AMOUNT", "add experience",
         [](In in) { in.server.AddExperience(in[0], in.Int(1), in.Int(2)); }},
        {"balance USER CURRENCY AMOUNT", "set a balance", [](In in) { in.server.SetBalance(in[0], in[1], in.Int(2)); }},
        {"message USER TITLE TEXT", "send a start-up message",
         [](In in) { return in.server.SendStartupMessage(in[0], in[1], in[2]); }},
        {"maintenance STARTS_IN DURATION", "set the window, in seconds",
         [](In in) { in.server.SetMaintenance(seconds(in.Int(0)), seconds(in.Int(1))); }},
        {"version TECH_NAME VERSION", "change a catalogue version",
         [](In in) { in.server.SetCatalogueVersion(in[0], in[1]); }},
        {"stop", "refuse connections", [](In in) { in.server.Stop(); }},
        {"resume", "accept them again", [](In in) { in.server.Resume(); }},
        {"delay MILLISECONDS", "delay every request", [](In in) { in.server.SetDelay(milliseconds(in.Int(0))); }},
        {"fail [MATCH] [STATUS]", "fail the next request that contains MATCH", AddFault<Fail>},
        {"throttle [MATCH] [SECONDS]", "answer it with 429", AddFault<Throttle>},
        {"garble [MATCH]", "answer it with broken JSON", AddFault<Garble>},
        {"drop [MATCH]", "close its connection", AddFault<Drop>},
        {"hang [MATCH]", "keep it waiting", AddFault<Hang>},
        {"withhold [MATCH]", "apply it, but close its connection", AddFault<Withhold>},
        {"clear", "drop the faults and release what hangs", [](In in) { in.server.ClearFaults(); }},
        {"requests [MATCH]", "list the requests received", ListRequests},
        {"events [KEY]", "list the events received", ListEvents},
        {"find [QUERY]", "list containers, such as payload__type=7", ListContainers},
        {"show UUID", "print a container's value", [](In in) { return WriteIndentedJson(in.server.Get(in[0]).value); }},
    };
    return commands;
}

} // namespace

std::string RunCommand(SchoolServer& server, const std::vector<std::string>& words)
{
    for (const Command& command : Commands()) {
        const auto usage = Split(command.usage, ' ');
        // The test for no words comes first because front() needs an element. Without words every
        // row is skipped and the caller gets the list of commands.
        if (words.empty() || words.front() != usage.front()) {
            continue;
        }
        // The name counts as a word. "fail [MATCH] [STATUS]" has three words and two brackets, so
        // one to three words will do, while "status USER TASK STATUS" needs exactly four.
        const auto required = std::ssize(usage) - std::ranges::count(command.usage, '[');
        if (std::ssize(words) < required || words.size() > usage.size()) {
            throw Refusal(400, fmt::format("Usage: {}", command.usage));
        }
        return command.run({server, std::span(words).subspan(1)});
    }
    throw Refusal(400, "Unknown command. There are:\n" + CommandHelp());
}

std::string CommandHelp()
{
    // The longest usage has 30 characters, so a width of 32 keeps two spaces before the summary. A
    // usage of 32 or more would run into it.
    return Join(Commands(), "\n",
                [](const Command& each) { return fmt::format("  {:<32}{}", each.usage, each.summary); });
}

} // namespace orbisk::school
