/*
 * Translates Qt key events into the virtual-key codes and modifier flags used for remote control.
 * `virtualKeyOf` tries the keypad first, then the letters, digits and function keys that follow by
 * arithmetic, and last the table of named keys. `modifierFlags` works separately and packs the
 * held modifiers into one byte. Nothing here keeps state between events.
 */
#include "session/viewer/RemoteKeys.h"

#include "platform/VirtualKey.h"
#include "session/wire/RemoteControlEvents.h"

#include <array>
#include <utility>

namespace session::view {

using platform::VirtualKey;

namespace {

// One row of the table; several Qt keys may lead to the same virtual key.
struct KeyPair {
    int qtKey;
    VirtualKey key;
};

// Qt names a key by the character it gives, so the plain and the shifted character of a US key
// each need a row: semicolon and colon both lead to `Oem1`. The Shift itself is not recorded here.
// Each Qt key appears once, so the order of rows does not affect the result.
constexpr std::array kNamedKeys{
    KeyPair{Qt::Key_Backspace, VirtualKey::Backspace},
    KeyPair{Qt::Key_Tab, VirtualKey::Tab},
    KeyPair{Qt::Key_Backtab, VirtualKey::Tab},
    KeyPair{Qt::Key_Clear, VirtualKey::Clear},
    KeyPair{Qt::Key_Return, VirtualKey::Return},
    KeyPair{Qt::Key_Enter, VirtualKey::Return},
    KeyPair{Qt::Key_Shift, VirtualKey::Shift},
    KeyPair{Qt::Key_Control, VirtualKey::Control},
    KeyPair{Qt::Key_Alt, VirtualKey::Alt},
    KeyPair{Qt::Key_AltGr, VirtualKey::RightAlt},
    KeyPair{Qt::Key_Meta, VirtualKey::LeftWindows},
    KeyPair{Qt::Key_Super_L, VirtualKey::LeftWindows},
    KeyPair{Qt::Key_Super_R, VirtualKey::RightWindows},
    KeyPair{Qt::Key_Menu, VirtualKey::Applications},
    KeyPair{Qt::Key_Pause, VirtualKey::Pause},
    KeyPair{Qt::Key_CapsLock, VirtualKey::CapsLock},
    KeyPair{Qt::Key_Escape, VirtualKey::Escape},
    KeyPair{Qt::Key_Space, VirtualKey::Space},
    KeyPair{Qt::Key_PageUp, VirtualKey::PageUp},
    KeyPair{Qt::Key_PageDown, VirtualKey::PageDown},
    KeyPair{Qt::Key_End, VirtualKey::End},
    KeyPair{Qt::Key_Home, VirtualKey::Home},
    KeyPair{Qt::Key_Left, VirtualKey::Left},
    KeyPair{Qt::Key_Up, VirtualKey::Up},
    KeyPair{Qt::Key_Right, VirtualKey::Right},
    KeyPair{Qt::Key_Down, VirtualKey::Down},
    KeyPair{Qt::Key_Select, VirtualKey::Select},
    KeyPair{Qt::Key_Print, VirtualKey::PrintScreen},
    KeyPair{Qt::Key_Execute, VirtualKey::Execute},
    KeyPair{Qt::Key_Insert, VirtualKey::Insert},
    KeyPair{Qt::Key_Delete, VirtualKey::Delete},
    KeyPair{Qt::Key_Help, VirtualKey::Help},
    KeyPair{Qt::Key_NumLock, VirtualKey::NumLock},
    KeyPair{Qt::Key_ScrollLock, VirtualKey::ScrollLock},
    KeyPair{Qt::Key_Semicolon, VirtualKey::Oem1},
    KeyPair{Qt::Key_Colon, VirtualKey::Oem1},
    KeyPair{Qt::Key_Equal, VirtualKey::OemPlus},
    KeyPair{Qt::Key_Plus, VirtualKey::OemPlus},
    KeyPair{Qt::Key_Comma, VirtualKey::OemComma},
    KeyPair{Qt::Key_Less, VirtualKey::OemComma},
    KeyPair{Qt::Key_Minus, VirtualKey::OemMinus},
    KeyPair{Qt::Key_Underscore, VirtualKey::OemMinus},
    KeyPair{Qt::Key_Period, VirtualKey::OemPeriod},
    KeyPair{Qt::Key_Greater, VirtualKey::OemPeriod},
    KeyPair{Qt::Key_Slash, VirtualKey::Oem2},
    KeyPair{Qt::Key_Question, VirtualKey::Oem2},
    KeyPair{Qt::Key_QuoteLeft, VirtualKey::Oem3},
    KeyPair{Qt::Key_AsciiTilde, VirtualKey::Oem3},
    KeyPair{Qt::Key_BracketLeft, VirtualKey::Oem4},
    KeyPair{Qt::Key_BraceLeft, VirtualKey::Oem4},
    KeyPair{Qt::Key_Backslash, VirtualKey::Oem5},
    KeyPair{Qt::Key_Bar, VirtualKey::Oem5},
    KeyPair{Qt::Key_BracketRight, VirtualKey::Oem6},
    KeyPair{Qt::Key_BraceRight, VirtualKey::Oem6},
    KeyPair{Qt::Key_Apostrophe, VirtualKey::Oem7},
    KeyPair{Qt::Key_QuoteDbl, VirtualKey::Oem7},
    // The shifted digits of a US keyboard.
    KeyPair{Qt::Key_Exclam, platform::digitKey(1)},
    KeyPair{Qt::Key_At, platform::digitKey(2)},
    KeyPair{Qt::Key_NumberSign, platform::digitKey(3)},
    KeyPair{Qt::Key_Dollar, platform::digitKey(4)},
    KeyPair{Qt::Key_Percent, platform::digitKey(5)},
    KeyPair{Qt::Key_AsciiCircum, platform::digitKey(6)},
    KeyPair{Qt::Key_Ampersand, platform::digitKey(7)},
    KeyPair{Qt::Key_Asterisk, platform::digitKey(8)},
    KeyPair{Qt::Key_ParenLeft, platform::digitKey(9)},
    KeyPair{Qt::Key_ParenRight, platform::digitKey(0)},
};

// The keypad's own code for a key, or 0 when it has none here, as for Enter or the arrows; the
// caller then goes on with the general lookup.
int keypadKey(int key)
{
    // Both ranges run in digit order, so `Key_7` gives `Numpad0` + 7.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<int>(VirtualKey::Numpad0) + key - Qt::Key_0;
    switch (key) {
    case Qt::Key_Asterisk:
        return static_cast<int>(VirtualKey::Multiply);
    case Qt::Key_Plus:
        return static_cast<int>(VirtualKey::Add);
    case Qt::Key_Minus:
        return static_cast<int>(VirtualKey::Subtract);
    // The decimal key gives a period or a comma depending on the keyboard layout.
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return static_cast<int>(VirtualKey::Decimal);
    case Qt::Key_Slash:
        return static_cast<int>(VirtualKey::Divide);
    default:
        return 0;
    }
}

} // namespace

int virtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    // Must come before the digit test below, which would otherwise turn a keypad 5 into the 5 of
    // the main row. Keypad Enter gets 0 from `keypadKey` and ends up as `Return` through the
    // table.
    if (event.modifiers() & Qt::KeypadModifier) {
        if (const int pad = keypadKey(key))
            return pad;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key; // the same numbers as ASCII upper case
    // `functionKey` is passed the key's number counted from 1: for F5 the difference is 4, plus 1
    // gives 5.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<int>(platform::functionKey(key - Qt::Key_F1 + 1));
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.qtKey == key)
            return static_cast<int>(pair.key);
    }
    // No counterpart is known, as for an accented letter such as `Qt::Key_Eacute`; callers must
    // treat 0 as "no key".
    return 0;
}

std::uint8_t modifierFlags(Qt::KeyboardModifiers modifiers)
{
    using Events = communicator::channel::RemoteControlEvents;
    // Pairs each Qt modifier with its flag on the wire. The two sets of bits are defined
    // independently, so the Qt value cannot simply be cast to a byte.
    constexpr std::array kFlags{
        std::pair{Qt::ShiftModifier, Events::kShift},
        std::pair{Qt::ControlModifier, Events::kControl},
        std::pair{Qt::AltModifier, Events::kAlt},
        std::pair{Qt::MetaModifier, Events::kMeta},
    };
    std::uint8_t flags = 0;
    for (const auto& [modifier, flag] : kFlags) {
        // Shift and Control together give `kShift | kControl`. Modifiers without a row, such as
        // `Qt::KeypadModifier`, add nothing, so that one alone gives 0.
        if (modifiers & modifier)
            flags |= flag;
    }
    return flags;
}

} // namespace session::view
