#pragma once

#include "platform/VirtualKey.h"

#include <QFlags>
#include <QPoint>

namespace platform {

/// Replays pointer and keyboard input into the desktop as though the local user made it. Holds a display connection
/// of its own; one thread at a time.
///
/// Everything it presses it remembers until it releases it, so that `releaseAll()` can give the desktop back in the
/// state it found it.
class InputInjector {
public:
    enum class Button { Left, Middle, Right, Back, Forward };
    enum class Modifier { Shift = 0x1, Control = 0x2, Alt = 0x4, Meta = 0x8 };
    Q_DECLARE_FLAGS(Modifiers, Modifier)

    InputInjector() = default;
    InputInjector(const InputInjector&) = delete;
    InputInjector& operator=(const InputInjector&) = delete;
    virtual ~InputInjector() = default;

    /// Moves the pointer to a point in root coordinates.
    virtual void movePointer(QPoint position) = 0;
    virtual void setButton(Button button, bool down) = 0;
    /// Turns the wheel by whole notches: positive `vertical` away from the user, positive `horizontal` to the right.
    virtual void scroll(int vertical, int horizontal) = 0;

    /// Presses or releases a key. `modifiers` are the ones held with a pressed key: the injector presses and releases
    /// modifier keys so that exactly these are down as the key goes down. Letters, digits and symbols come out as the
    /// key types them on a US keyboard, whatever the layout here; a symbol that the layout lacks is typed all the
    /// same. Modifier keys themselves, and any key that is released, are replayed as they come. False for a number
    /// that is no key.
    virtual bool setKey(VirtualKey key, bool down, Modifiers modifiers) = 0;

    /// Releases every key and button that it holds down and undoes any change it made to the keyboard map. Returns once
    /// the display has done so.
    virtual void releaseAll() = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(InputInjector::Modifiers)

} // namespace platform
