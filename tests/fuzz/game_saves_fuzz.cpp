// The game's progress as the device or the server keeps it: a save that a crash, a disk fault, another copy of the
// application or the server may have left in any state.

#include "fuzz_input.h"
#include "geo_game/service/game_save.h"

using namespace orbisk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::OpenScope();
    GameSave save;
    // A save that reads only in part is used all the same, so what it holds must be sound either way.
    fuzz::Attempt([&] { save.Deserialize(fuzz::Text(data, size)); });

    const std::string text = save.ToJson();
    GameSave copy;
    copy.Deserialize(text);
    if (copy.ToJson() != text)
        __builtin_trap();
    copy.MergeBest(save);
    if (copy.ToJson() != text || save.GetTotalProgress() > 2100)
        __builtin_trap();
    return 0;
}
