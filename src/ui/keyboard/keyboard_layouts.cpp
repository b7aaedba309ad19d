/*
 * Maps virtual key codes to the text they type in three layouts, and holds the layout in use. The
 * first read settles an unchosen layout from the interface language; after that only an explicit
 * choice or a switch changes it. Typing and captions both go through `CharactersOf`, so one table
 * decides what a key shows and what it inserts. The rows give the arrangement of the character
 * keys as codes, independent of the layout.
 */
#include "ui/keyboard/keyboard_layouts.h"

#include "app_services/options/game_options.h"
#include "platform/runtime/runtime.h"

#include <array>
#include <map>
#include <string_view>

namespace orbisk {
namespace {

// One key and its text in each layout. The array position is the numeric value of the layout less
// one, so the order of the columns has to follow the `KeyboardLayout` values. Text is kept as
// string views because a Cyrillic letter takes more than one byte in UTF-8.
struct KeyCaptions {
    int code;
    // Unshifted and shifted, per layout in the order English, Ukrainian, Russian.
    std::array<std::string_view, 3> normal;
    std::array<std::string_view, 3> shifted;
};

// clang-format off
constexpr std::array KEYS = {
    KeyCaptions{0xC0, {"`", "'", "ё"}, {"~", "₴", "Ё"}},
    KeyCaptions{0x31, {"1", "1", "1"}, {"!", "!", "!"}},
    KeyCaptions{0x32, {"2", "2", "2"}, {"@", "\"", "\""}},
    KeyCaptions{0x33, {"3", "3", "3"}, {"#", "№", "№"}},
    KeyCaptions{0x34, {"4", "4", "4"}, {"$", ";", ";"}},
    KeyCaptions{0x35, {"5", "5", "5"}, {"%", "%", "%"}},
    KeyCaptions{0x36, {"6", "6", "6"}, {"^", ":", ":"}},
    KeyCaptions{0x37, {"7", "7", "7"}, {"&", "?", "?"}},
    KeyCaptions{0x38, {"8", "8", "8"}, {"*", "*", "*"}},
    KeyCaptions{0x39, {"9", "9", "9"}, {"(", "(", "("}},
    KeyCaptions{0x30, {"0", "0", "0"}, {")", ")", ")"}},
    KeyCaptions{0xBD, {"-", "-", "-"}, {"_", "_", "_"}},
    KeyCaptions{0xBB, {"=", "=", "="}, {"+", "+", "+"}},
    KeyCaptions{0x51, {"q", "й", "й"}, {"Q", "Й", "Й"}},
    KeyCaptions{0x57, {"w", "ц", "ц"}, {"W", "Ц", "Ц"}},
    KeyCaptions{0x45, {"e", "у", "у"}, {"E", "У", "У"}},
    KeyCaptions{0x52, {"r", "к", "к"}, {"R", "К", "К"}},
    KeyCaptions{0x54, {"t", "е", "е"}, {"T", "Е", "Е"}},
    KeyCaptions{0x59, {"y", "н", "н"}, {"Y", "Н", "Н"}},
    KeyCaptions{0x55, {"u", "г", "г"}, {"U", "Г", "Г"}},
    KeyCaptions{0x49, {"i", "ш", "ш"}, {"I", "Ш", "Ш"}},
    KeyCaptions{0x4F, {"o", "щ", "щ"}, {"O", "Щ", "Щ"}},
    KeyCaptions{0x50, {"p", "з", "з"}, {"P", "З", "З"}},
    KeyCaptions{0xDB, {"[", "х", "х"}, {"{", "Х", "Х"}},
    KeyCaptions{0xDD, {"]", "ї", "ъ"}, {"}", "Ї", "Ъ"}},
    KeyCaptions{0xDC, {"\\", "ґ", "\\"}, {"|", "Ґ", "/"}},
    KeyCaptions{0x41, {"a", "ф", "ф"}, {"A", "Ф", "Ф"}},
    KeyCaptions{0x53, {"s", "і", "ы"}, {"S", "І", "Ы"}},
    KeyCaptions{0x44, {"d", "в", "в"}, {"D", "В", "В"}},
    KeyCaptions{0x46, {"f", "а", "а"}, {"F", "А", "А"}},
    KeyCaptions{0x47, {"g", "п", "п"}, {"G", "П", "П"}},
    KeyCaptions{0x48, {"h", "р", "р"}, {"H", "Р", "Р"}},
    KeyCaptions{0x4A, {"j", "о", "о"}, {"J", "О", "О"}},
    KeyCaptions{0x4B, {"k", "л", "л"}, {"K", "Л", "Л"}},
    KeyCaptions{0x4C, {"l", "д", "д"}, {"L", "Д", "Д"}},
    KeyCaptions{0xBA, {";", "ж", "ж"}, {":", "Ж", "Ж"}},
    KeyCaptions{0xDE, {"'", "є", "э"}, {"\"", "Є", "Э"}},
    KeyCaptions{0x5A, {"z", "я", "я"}, {"Z", "Я", "Я"}},
    KeyCaptions{0x58, {"x", "ч", "ч"}, {"X", "Ч", "Ч"}},
    KeyCaptions{0x43, {"c", "с", "с"}, {"C", "С", "С"}},
    KeyCaptions{0x56, {"v", "м", "м"}, {"V", "М", "М"}},
    KeyCaptions{0x42, {"b", "и", "и"}, {"B", "И", "И"}},
    KeyCaptions{0x4E, {"n", "т", "т"}, {"N", "Т", "Т"}},
    KeyCaptions{0x4D, {"m", "ь", "ь"}, {"M", "Ь", "Ь"}},
    KeyCaptions{0xBC, {",", "б", "б"}, {"<", "Б", "Б"}},
    KeyCaptions{0xBE, {".", "ю", "ю"}, {">", "Ю", "Ю"}},
    KeyCaptions{0xBF, {"/", ".", "."}, {"?", ",", ","}},
    KeyCaptions{VirtualKey::Space, {" ", " ", " "}, {" ", " ", " "}},
};
// clang-format on

/// The layout lives in the runtime scope, like every shared state.
struct SharedLayout {
    // `None` means that nothing has been chosen yet; `SystemKeyboardLayout` replaces it on the
    // first read.
    KeyboardLayout layout = KeyboardLayout::None;
};

SharedLayout& Shared()
{
    return Runtime::Get<SharedLayout>();
}

} // namespace

KeyboardLayout KeyboardLayoutManager::SystemKeyboardLayout()
{
    // Until someone chooses, the keys type in the language of the interface.
    if (Shared().layout == KeyboardLayout::None) {
        // The result is stored, so a later change of the interface language does not change the
        // layout.
        switch (GameOptions::CurrentOptionsData().Language()) {
        case SupportedLanguages::uk:
            Shared().layout = KeyboardLayout::Ukrainian;
            break;
        case SupportedLanguages::ru:
            Shared().layout = KeyboardLayout::Russian;
            break;
        // Every other interface language starts with the English layout.
        default:
            Shared().layout = KeyboardLayout::English;
            break;
        }
    }
    return Shared().layout;
}

void KeyboardLayoutManager::SetSystemKeyboardLayout(KeyboardLayout layout)
{
    // `None` is ignored, so a layout once settled cannot become unchosen again.
    if (layout != KeyboardLayout::None)
        Shared().layout = layout;
}

void KeyboardLayoutManager::SwitchToNextLayout()
{
    // Cycles through the values 1, 2, 3: 1 % 3 + 1 is 2, 2 % 3 + 1 is 3, and 3 % 3 + 1 is 1.
    // Reading through `SystemKeyboardLayout` settles an unchosen layout first, so the step starts
    // from the interface's language.
    const int next = static_cast<int>(SystemKeyboardLayout()) % 3 + 1;
    Shared().layout = static_cast<KeyboardLayout>(next);
}

std::string KeyboardLayoutManager::CharactersOf(KeyboardLayout layout, int keyCode, bool shifted)
{
    // `None` has no column; without this return the subtraction below would not give a valid
    // index.
    if (layout == KeyboardLayout::None)
        return {};
    // For example, Ukrainian is in column 1, so key 0x53 gives "і" there, or "І" with Shift.
    const auto column = static_cast<std::size_t>(layout) - 1;
    for (const KeyCaptions& key : KEYS) {
        if (key.code == keyCode)
            return std::string(shifted ? key.shifted[column] : key.normal[column]);
    }
    // A key outside the table, such as a modifier, has no text, and `KeyboardInputSimulator` then
    // inserts nothing.
    return {};
}

std::string KeyboardLayoutManager::NameOf(KeyboardLayout layout)
{
    switch (layout) {
    case KeyboardLayout::English:
        return "EN";
    case KeyboardLayout::Ukrainian:
        return "УКР";
    case KeyboardLayout::Russian:
        return "РУС";
    case KeyboardLayout::None:
        break;
    }
    // Reached for `None`, which has no name to show.
    return {};
}

const std::vector<std::vector<int>>& KeyboardLayoutManager::CharacterRows()
{
    // Each code here has an entry in `KEYS`, and a new one needs an entry too, or its caption
    // would be empty. Space is in the table but not in these rows, so a keyboard built from them
    // has to add it separately. The rows are built on the first call and shared by all callers.
    static const std::vector<std::vector<int>> rows = {
        {0xC0, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x30, 0xBD, 0xBB},
        {0x51, 0x57, 0x45, 0x52, 0x54, 0x59, 0x55, 0x49, 0x4F, 0x50, 0xDB, 0xDD, 0xDC},
        {0x41, 0x53, 0x44, 0x46, 0x47, 0x48, 0x4A, 0x4B, 0x4C, 0xBA, 0xDE},
        {0x5A, 0x58, 0x43, 0x56, 0x42, 0x4E, 0x4D, 0xBC, 0xBE, 0xBF},
    };
    return rows;
}

} // namespace orbisk
