#include "platform/x11/X11VirtualKeyTable.h"

#include <array>
#include <optional>

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

namespace platform::x11 {
namespace {

using Kind = VirtualKeyMapping::Kind;
using Modifier = InputInjector::Modifier;
using enum VirtualKey;

struct Entry {
    VirtualKey key;
    VirtualKeyMapping mapping;
};

constexpr VirtualKeyMapping named(unsigned long keysym, unsigned long fallback = 0)
{
    return {Kind::Named, keysym, fallback, Modifier::Shift};
}
constexpr VirtualKeyMapping symbol(unsigned long keysym, unsigned long shifted)
{
    return {Kind::Symbol, keysym, shifted, Modifier::Shift};
}
constexpr VirtualKeyMapping modifier(Modifier modifier, unsigned long keysym, unsigned long fallback = 0)
{
    return {Kind::Modifier, keysym, fallback, modifier};
}

// Every key but the letters, digits, function keys and number pad digits, which come in runs (see `build`).
constexpr std::array kEntries{
    Entry{Backspace, named(XK_BackSpace)},
    Entry{Tab, named(XK_Tab)},
    Entry{Clear, named(XK_Clear, XK_KP_Begin)},
    Entry{Return, named(XK_Return)},
    Entry{Shift, modifier(Modifier::Shift, XK_Shift_L, XK_Shift_R)},
    Entry{Control, modifier(Modifier::Control, XK_Control_L, XK_Control_R)},
    Entry{Alt, modifier(Modifier::Alt, XK_Alt_L, XK_Alt_R)},
    Entry{Pause, named(XK_Pause)},
    Entry{CapsLock, named(XK_Caps_Lock)},
    Entry{Escape, named(XK_Escape)},
    Entry{Space, symbol(XK_space, XK_space)},
    Entry{PageUp, named(XK_Prior)},
    Entry{PageDown, named(XK_Next)},
    Entry{End, named(XK_End)},
    Entry{Home, named(XK_Home)},
    Entry{Left, named(XK_Left)},
    Entry{Up, named(XK_Up)},
    Entry{Right, named(XK_Right)},
    Entry{Down, named(XK_Down)},
    Entry{Select, named(XK_Select)},
    Entry{Print, named(XK_Print)},
    Entry{Execute, named(XK_Execute)},
    Entry{PrintScreen, named(XK_Print)},
    Entry{Insert, named(XK_Insert)},
    Entry{Delete, named(XK_Delete)},
    Entry{Help, named(XK_Help)},
    Entry{LeftWindows, modifier(Modifier::Meta, XK_Super_L, XK_Super_R)},
    Entry{RightWindows, modifier(Modifier::Meta, XK_Super_R, XK_Super_L)},
    Entry{Applications, named(XK_Menu)},
    Entry{Sleep, named(XF86XK_Sleep)},
    Entry{Multiply, symbol(XK_KP_Multiply, XK_KP_Multiply)},
    Entry{Add, symbol(XK_KP_Add, XK_KP_Add)},
    Entry{Separator, symbol(XK_KP_Separator, XK_KP_Separator)},
    Entry{Subtract, symbol(XK_KP_Subtract, XK_KP_Subtract)},
    Entry{Decimal, symbol(XK_KP_Decimal, XK_KP_Decimal)},
    Entry{Divide, symbol(XK_KP_Divide, XK_KP_Divide)},
    Entry{NumLock, named(XK_Num_Lock)},
    Entry{ScrollLock, named(XK_Scroll_Lock)},
    Entry{LeftShift, modifier(Modifier::Shift, XK_Shift_L, XK_Shift_R)},
    Entry{RightShift, modifier(Modifier::Shift, XK_Shift_R, XK_Shift_L)},
    Entry{LeftControl, modifier(Modifier::Control, XK_Control_L, XK_Control_R)},
    Entry{RightControl, modifier(Modifier::Control, XK_Control_R, XK_Control_L)},
    Entry{LeftAlt, modifier(Modifier::Alt, XK_Alt_L, XK_Alt_R)},
    Entry{RightAlt, modifier(Modifier::Alt, XK_Alt_R, XK_Alt_L)},
    Entry{BrowserBack, named(XF86XK_Back)},
    Entry{BrowserForward, named(XF86XK_Forward)},
    Entry{BrowserRefresh, named(XF86XK_Refresh)},
    Entry{BrowserStop, named(XF86XK_Stop)},
    Entry{BrowserSearch, named(XF86XK_Search)},
    Entry{BrowserFavorites, named(XF86XK_Favorites)},
    Entry{BrowserHome, named(XF86XK_HomePage)},
    Entry{VolumeMute, named(XF86XK_AudioMute)},
    Entry{VolumeDown, named(XF86XK_AudioLowerVolume)},
    Entry{VolumeUp, named(XF86XK_AudioRaiseVolume)},
    Entry{MediaNext, named(XF86XK_AudioNext)},
    Entry{MediaPrevious, named(XF86XK_AudioPrev)},
    Entry{MediaStop, named(XF86XK_AudioStop)},
    Entry{MediaPlayPause, named(XF86XK_AudioPlay)},
    Entry{LaunchMail, named(XF86XK_Mail)},
    Entry{LaunchMediaSelect, named(XF86XK_AudioMedia)},
    Entry{LaunchApplication1, named(XF86XK_Launch0)},
    Entry{LaunchApplication2, named(XF86XK_Launch1)},
    Entry{Oem1, symbol(XK_semicolon, XK_colon)},
    Entry{OemPlus, symbol(XK_equal, XK_plus)},
    Entry{OemComma, symbol(XK_comma, XK_less)},
    Entry{OemMinus, symbol(XK_minus, XK_underscore)},
    Entry{OemPeriod, symbol(XK_period, XK_greater)},
    Entry{Oem2, symbol(XK_slash, XK_question)},
    Entry{Oem3, symbol(XK_grave, XK_asciitilde)},
    Entry{Oem4, symbol(XK_bracketleft, XK_braceleft)},
    Entry{Oem5, symbol(XK_backslash, XK_bar)},
    Entry{Oem6, symbol(XK_bracketright, XK_braceright)},
    Entry{Oem7, symbol(XK_apostrophe, XK_quotedbl)},
    Entry{Oem102, symbol(XK_less, XK_greater)},
};

// What Shift gives on the digits of a US keyboard.
constexpr std::array<unsigned long, 10> kShiftedDigits{XK_parenright, XK_exclam,   XK_at,          XK_numbersign,
                                                       XK_dollar,     XK_percent,  XK_asciicircum, XK_ampersand,
                                                       XK_asterisk,   XK_parenleft};
constexpr int kLetters = 26;
constexpr int kFunctionKeys = 24;
constexpr int kKeyNumbers = 256;

using Table = std::array<std::optional<VirtualKeyMapping>, kKeyNumbers>;

Table build()
{
    Table table;
    const auto at = [&](VirtualKey key, int offset) -> std::optional<VirtualKeyMapping>& {
        return table[static_cast<int>(key) + offset];
    };
    for (int digit = 0; digit < 10; ++digit) {
        at(Digit0, digit) = symbol(XK_0 + digit, kShiftedDigits[digit]);
        at(Numpad0, digit) = symbol(XK_KP_0 + digit, XK_KP_0 + digit);
    }
    for (int letter = 0; letter < kLetters; ++letter)
        at(A, letter) = VirtualKeyMapping{Kind::Letter, XK_a + static_cast<unsigned long>(letter),
                                          XK_A + static_cast<unsigned long>(letter), Modifier::Shift};
    for (int number = 0; number < kFunctionKeys; ++number)
        at(F1, number) = named(XK_F1 + number);
    for (const Entry& entry : kEntries)
        at(entry.key, 0) = entry.mapping;
    return table;
}

} // namespace

const VirtualKeyMapping* findVirtualKey(VirtualKey key)
{
    static const Table table = build();
    const int number = static_cast<int>(key);
    if (number < 0 || number >= kKeyNumbers || !table[number])
        return nullptr;
    return &*table[number];
}

} // namespace platform::x11
