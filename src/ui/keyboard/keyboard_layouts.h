#pragma once

#include <string>
#include <vector>

// The letters that our on-screen keyboard types, by the key's virtual-key code (Windows numbering). The platforms here
// offer no system keyboard layouts to ask, so the keyboard carries its own: English, Ukrainian and Russian.

namespace orbisk {

enum class KeyboardLayout { None = 0, English = 1, Ukrainian = 2, Russian = 3 };

namespace VirtualKey {
inline constexpr int Backspace = 0x08;
inline constexpr int Return = 0x0D;
inline constexpr int Shift = 0x10;
inline constexpr int Control = 0x11;
inline constexpr int Menu = 0x12;
inline constexpr int Space = 0x20;
} // namespace VirtualKey

/// The layout that the keys type in, which every on-screen keyboard shares: at first that of the interface's language.
/// Main thread only.
class KeyboardLayoutManager {
public:
    static KeyboardLayout SystemKeyboardLayout();
    static void SetSystemKeyboardLayout(KeyboardLayout layout);
    /// English, then Ukrainian, then Russian, then English again.
    static void SwitchToNextLayout();
    static void SwitchLayoutToEnglish() { SetSystemKeyboardLayout(KeyboardLayout::English); }
    static void SwitchLayoutToRussian() { SetSystemKeyboardLayout(KeyboardLayout::Russian); }
    static void SwitchLayoutToUkranian() { SetSystemKeyboardLayout(KeyboardLayout::Ukrainian); }

    /// What the key types in `layout`; empty for a key that types nothing, such as Shift.
    static std::string CharactersOf(KeyboardLayout layout, int keyCode, bool shifted);
    /// The short name of the layout for its key: "EN", "УКР", "РУС".
    static std::string NameOf(KeyboardLayout layout);

    /// The codes of the character keys, row by row, as they stand on a keyboard.
    static const std::vector<std::vector<int>>& CharacterRows();
};

} // namespace orbisk
