// The session record that another application hands over at start, or that a previous run left in its file, and the
// start parameter inside it.

#include "connection/session/game_to_game_parameter.h"
#include "connection/session/session_data.h"
#include "fuzz_input.h"
#include "platform/crypto/bytes.h"

using namespace orbisk;
using namespace orbisk::qel3;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::OpenScope();
    const std::string text(fuzz::Text(data, size));
    fuzz::Attempt([&] {
        const SessionData session = SessionData::Create(text);
        session.IsAlive();
        session.Provider();
        session.Token();
        session.MarketplaceToken();
        session.Userdata();
        fuzz::Attempt([&] {
            const GameToGameParameter parameter = GameToGameParameter::ReadFromStartParametersFromSession(session);
            parameter.Serialize();
        });
        session.Serialize();
    });
    // The start parameter arrives in Base64.
    fuzz::Attempt([&] { FromBase64(text); });
    return 0;
}
