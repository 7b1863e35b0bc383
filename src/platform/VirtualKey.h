#pragma once

namespace platform {

/// Windows virtual-key numbers: how keys travel between clients, whatever the layout of either keyboard. Digits and
/// letters are their ASCII upper-case codes; the Oem keys are named after what they type on a US keyboard.
enum class VirtualKey : int {
    Backspace = 0x08,
    Tab = 0x09,
    Clear = 0x0C,
    Return = 0x0D,
    Shift = 0x10,
    Control = 0x11,
    Alt = 0x12,
    Pause = 0x13,
    CapsLock = 0x14,
    Escape = 0x1B,
    Space = 0x20,
    PageUp = 0x21,
    PageDown = 0x22,
    End = 0x23,
    Home = 0x24,
    Left = 0x25,
    Up = 0x26,
    Right = 0x27,
    Down = 0x28,
    Select = 0x29,
    Print = 0x2A,
    Execute = 0x2B,
    PrintScreen = 0x2C,
    Insert = 0x2D,
    Delete = 0x2E,
    Help = 0x2F,
    Digit0 = 0x30, // to Digit9 = 0x39
    Digit9 = 0x39,
    A = 0x41, // to Z = 0x5A
    Z = 0x5A,
    LeftWindows = 0x5B,
    RightWindows = 0x5C,
    Applications = 0x5D,
    Sleep = 0x5F,
    Numpad0 = 0x60, // to Numpad9 = 0x69
    Numpad9 = 0x69,
    Multiply = 0x6A,
    Add = 0x6B,
    Separator = 0x6C,
    Subtract = 0x6D,
    Decimal = 0x6E,
    Divide = 0x6F,
    F1 = 0x70, // to F24 = 0x87
    F12 = 0x7B,
    F24 = 0x87,
    NumLock = 0x90,
    ScrollLock = 0x91,
    LeftShift = 0xA0,
    RightShift = 0xA1,
    LeftControl = 0xA2,
    RightControl = 0xA3,
    LeftAlt = 0xA4,
    RightAlt = 0xA5,
    BrowserBack = 0xA6,
    BrowserForward = 0xA7,
    BrowserRefresh = 0xA8,
    BrowserStop = 0xA9,
    BrowserSearch = 0xAA,
    BrowserFavorites = 0xAB,
    BrowserHome = 0xAC,
    VolumeMute = 0xAD,
    VolumeDown = 0xAE,
    VolumeUp = 0xAF,
    MediaNext = 0xB0,
    MediaPrevious = 0xB1,
    MediaStop = 0xB2,
    MediaPlayPause = 0xB3,
    LaunchMail = 0xB4,
    LaunchMediaSelect = 0xB5,
    LaunchApplication1 = 0xB6,
    LaunchApplication2 = 0xB7,
    Oem1 = 0xBA,      // ; :
    OemPlus = 0xBB,   // = +
    OemComma = 0xBC,  // , <
    OemMinus = 0xBD,  // - _
    OemPeriod = 0xBE, // . >
    Oem2 = 0xBF,      // / ?
    Oem3 = 0xC0,      // ` ~
    Oem4 = 0xDB,      // [ {
    Oem5 = 0xDC,      // \ |
    Oem6 = 0xDD,      // ] }
    Oem7 = 0xDE,      // ' "
    Oem102 = 0xE2,    // < >, the extra key beside the left Shift
};

/// The key that types the digit 0 to 9, the letter 'A' to 'Z' (either case), or the function key 1 to 24.
constexpr VirtualKey digitKey(int digit)
{
    return static_cast<VirtualKey>(static_cast<int>(VirtualKey::Digit0) + digit);
}
constexpr VirtualKey letterKey(char letter)
{
    return static_cast<VirtualKey>(letter >= 'a' ? letter - 'a' + 'A' : letter);
}
constexpr VirtualKey functionKey(int number)
{
    return static_cast<VirtualKey>(static_cast<int>(VirtualKey::F1) + number - 1);
}

} // namespace platform
