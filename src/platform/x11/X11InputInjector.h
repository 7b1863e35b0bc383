#pragma once

#include "platform/InputInjector.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Keyboard.h"
#include "platform/x11/X11VirtualKeyTable.h"

#include <QList>
#include <QMap>

namespace platform::x11 {

/// Input through the XTEST extension, with keys found in the layout in force through `X11Keyboard`.
class X11InputInjector : public InputInjector {
public:
    /// Throws `PlatformException` when the display lacks XTEST or the keyboard extension.
    X11InputInjector();
    ~X11InputInjector() override;

    void movePointer(QPoint position) override;
    void setButton(Button button, bool down) override;
    void scroll(int vertical, int horizontal) override;
    bool setKey(VirtualKey key, bool down, Modifiers modifiers) override;
    void releaseAll() override;

private:
    void pressKey(VirtualKey key, const VirtualKeyMapping& mapping, Modifiers modifiers);
    /// The keycode of the mapping's keysym, or of its other one, with no modifier.
    std::optional<unsigned int> plainKeycode(const VirtualKeyMapping& mapping) const;
    std::optional<X11Keyboard::Stroke> strokeFor(const VirtualKeyMapping& mapping, bool shift);
    /// Presses and releases modifier keys until exactly `wanted` are held.
    void holdModifiers(Modifiers wanted);
    /// The modifier keys held that give `modifier`.
    QList<VirtualKey> keysGiving(Modifier modifier) const;
    void fakeKey(unsigned int keycode, bool down);
    void fakeButton(unsigned int button, bool down);

    X11Connection m_connection;
    X11Keyboard m_keyboard;
    /// The keys held down, with the keycodes that were pressed for them.
    QMap<VirtualKey, unsigned int> m_keys;
    QList<unsigned int> m_buttons;
};

} // namespace platform::x11
