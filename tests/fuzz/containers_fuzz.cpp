// A page of search results as the server sends it, read into the containers that the hub and the game load.

#include "data/economy/money/receipt_payload.h"
#include "data/economy/rewards/reward_container.h"
#include "data/economy/tasks/task_container.h"
#include "data/economy/tasks/task_instance_container.h"
#include "fuzz_input.h"
#include "platform/json/json_convert.h"

#include "core/containers/json_container.h"
#include "core/service/constants.h"

using namespace orbisk;
using namespace orbisk::qel3;

// Parses the input once as JSON and hands the result to separate readers: two fields of the page
// itself, then four container types for each element of its results. Text that does not parse ends
// the run through the outer Attempt.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::OpenScope();
    fuzz::Attempt([&] {
        const Json page = ParseJson(fuzz::Text(data, size));
        // Has an Attempt of its own so that a count of the wrong type does not keep the results
        // below from being read.
        fuzz::Attempt([&] { Read<int>(page, Constants::RESPONSE_FIELD_COUNT); });
        fuzz::Attempt([&] { ReadOptional<std::string>(page, Constants::RESPONSE_FIELD_NEXT); });
        for (const Json& envelope : AsArray(Member(page, Constants::RESPONSE_FIELD_RESULTS))) {
            fuzz::Attempt([&] {
                // The envelope is not sorted by kind first: the same one is tried as each of the
                // four types, and a type that throws leaves the others still to be tried.
                const auto task = Make<TaskContainer>(envelope);
                task->Serialize();
            });
            fuzz::Attempt([&] { Make<TaskInstanceContainer>(envelope)->Serialize(); });
            fuzz::Attempt([&] { Make<RewardContainer>(envelope)->Serialize(); });
            fuzz::Attempt([&] { Make<JsonContainer<ReceiptPayload>>(envelope)->Serialize(); });
        }
    });
    return 0;
}
