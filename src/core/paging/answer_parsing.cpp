#include "core/paging/answer_parsing.h"

#include "platform/http/http_response.h"
#include "platform/runtime/main_loop.h"
#include "platform/runtime/workers.h"

namespace orbisk::qel3 {
namespace {

ParsedAnswer TryParse(const HttpResponse& response)
{
    std::optional<Json> json = TryParseJson(response.Text());
    return json ? std::make_shared<const Json>(std::move(*json)) : nullptr;
}

} // namespace

void ParseAnswer(const HttpResponsePtr& response, Callback<const ParsedAnswer&> parsed)
{
    if (response->Text().size() < PARSED_AWAY_FROM)
        return parsed(TryParse(*response));

    // The worker holds the answer, which nobody changes once it has come, and hands the result back through the loop;
    // the callback was made here, on the main thread, and tells there whether its owner is still alive.
    const Worker parser = Workers::Instance().Start(
        "answer parsing", [response, parsed, &loop = MainLoop::Instance()](const std::stop_token&) {
            loop.Post(Callback<>::Unowned([parsed, json = TryParse(*response)] { parsed(json); }));
        });
    // A closing runtime starts no thread, and has nobody left to hand the answer to.
    (void)parser;
}

} // namespace orbisk::qel3
