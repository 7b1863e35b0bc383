#pragma once

#include "platform/InputInjector.h"
#include "platform/VirtualKey.h"

namespace platform::x11 {

/// What a virtual key stands for in X keysyms.
struct VirtualKeyMapping {
    enum class Kind {
        /// A letter: the keycode that types it in lower case, with Shift and Caps Lock as they are.
        Letter,
        /// A digit or symbol: exactly `keysym`, or `shifted` with Shift, as on a US keyboard.
        Symbol,
        /// A key that types nothing, such as an arrow or a function key; pressed with the modifiers as they are.
        Named,
        /// Shift, Control, Alt or the Windows key.
        Modifier,
    };

    Kind kind = Kind::Named;
    unsigned long keysym = 0;
    /// For letters and symbols, the keysym with Shift; for the others, a keysym to use when the layout lacks the first.
    unsigned long other = 0;
    /// For modifier keys, the modifier they give.
    InputInjector::Modifier modifier = InputInjector::Modifier::Shift;
};

/// The mapping of a virtual key; null for a number that is no key.
const VirtualKeyMapping* findVirtualKey(VirtualKey key);

} // namespace platform::x11
