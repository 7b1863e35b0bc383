#include "platform/x11/X11InputInjector.h"

#include <array>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace platform::x11 {
namespace {

using Kind = VirtualKeyMapping::Kind;

constexpr unsigned int kWheelUp = 4;
constexpr unsigned int kWheelDown = 5;
constexpr unsigned int kWheelLeft = 6;
constexpr unsigned int kWheelRight = 7;

unsigned int buttonNumber(InputInjector::Button button)
{
    switch (button) {
    case InputInjector::Button::Left:
        return 1;
    case InputInjector::Button::Middle:
        return 2;
    case InputInjector::Button::Right:
        return 3;
    case InputInjector::Button::Back:
        return 8;
    case InputInjector::Button::Forward:
        return 9;
    }
    return 1;
}

// The key pressed when a modifier must be held and none of its keys is.
struct ModifierKey {
    InputInjector::Modifier modifier;
    VirtualKey key;
};
constexpr std::array kModifierKeys{
    ModifierKey{InputInjector::Modifier::Shift, VirtualKey::Shift},
    ModifierKey{InputInjector::Modifier::Control, VirtualKey::Control},
    ModifierKey{InputInjector::Modifier::Alt, VirtualKey::Alt},
    ModifierKey{InputInjector::Modifier::Meta, VirtualKey::LeftWindows},
};

} // namespace

X11InputInjector::X11InputInjector()
    : m_keyboard(m_connection)
{
    m_connection.requireExtension("XTEST");
    // Input from the viewer still reaches the desktop while some program has grabbed the server.
    XTestGrabControl(m_connection.display(), True);
}

X11InputInjector::~X11InputInjector()
{
    releaseAll();
}

void X11InputInjector::movePointer(QPoint position)
{
    XTestFakeMotionEvent(m_connection.display(), m_connection.screen(), position.x(), position.y(), CurrentTime);
    XFlush(m_connection.display());
}

void X11InputInjector::setButton(Button button, bool down)
{
    const unsigned int number = buttonNumber(button);
    if (down && !m_buttons.contains(number))
        m_buttons.append(number);
    else if (!down)
        m_buttons.removeAll(number);
    fakeButton(number, down);
    XFlush(m_connection.display());
}

void X11InputInjector::scroll(int vertical, int horizontal)
{
    const auto turn = [this](int notches, unsigned int positive, unsigned int negative) {
        for (int notch = 0; notch < std::abs(notches); ++notch) {
            fakeButton(notches > 0 ? positive : negative, true);
            fakeButton(notches > 0 ? positive : negative, false);
        }
    };
    turn(vertical, kWheelUp, kWheelDown);
    turn(horizontal, kWheelRight, kWheelLeft);
    XFlush(m_connection.display());
}

bool X11InputInjector::setKey(VirtualKey key, bool down, Modifiers modifiers)
{
    const VirtualKeyMapping* mapping = findVirtualKey(key);
    if (mapping == nullptr)
        return false;
    if (down) {
        pressKey(key, *mapping, modifiers);
    } else if (const auto held = m_keys.constFind(key); held != m_keys.constEnd()) {
        fakeKey(*held, false);
        m_keys.erase(held);
    }
    XFlush(m_connection.display());
    return true;
}

void X11InputInjector::releaseAll()
{
    for (const unsigned int keycode : std::as_const(m_keys))
        fakeKey(keycode, false);
    m_keys.clear();
    for (const unsigned int button : std::as_const(m_buttons))
        fakeButton(button, false);
    m_buttons.clear();
    m_keyboard.giveBack();
    XSync(m_connection.display(), False);
}

void X11InputInjector::pressKey(VirtualKey key, const VirtualKeyMapping& mapping, Modifiers modifiers)
{
    m_keyboard.refresh();
    if (mapping.kind == Kind::Modifier) {
        if (const std::optional<unsigned int> keycode = plainKeycode(mapping)) {
            m_keys.insert(key, *keycode);
            fakeKey(*keycode, true);
        }
        return;
    }
    holdModifiers(modifiers);
    const bool shift = modifiers.testFlag(Modifier::Shift);
    const std::optional<X11Keyboard::Stroke> stroke = strokeFor(mapping, shift);
    if (!stroke)
        return;
    if (const auto held = m_keys.constFind(key); held != m_keys.constEnd() && *held != stroke->keycode)
        fakeKey(*held, false);
    m_keys.insert(key, stroke->keycode);
    if (stroke->shift == shift) {
        fakeKey(stroke->keycode, true);
        return;
    }
    // The layout has the symbol on the other level: Shift goes the other way for this one key.
    if (stroke->shift) {
        const std::optional<unsigned int> shiftKey = m_keyboard.findPlain(XK_Shift_L);
        if (!shiftKey)
            return;
        fakeKey(*shiftKey, true);
        fakeKey(stroke->keycode, true);
        fakeKey(*shiftKey, false);
    } else {
        const QList<VirtualKey> shiftKeys = keysGiving(Modifier::Shift);
        for (const VirtualKey shiftKey : shiftKeys)
            fakeKey(m_keys.value(shiftKey), false);
        fakeKey(stroke->keycode, true);
        for (const VirtualKey shiftKey : shiftKeys)
            fakeKey(m_keys.value(shiftKey), true);
    }
}

std::optional<unsigned int> X11InputInjector::plainKeycode(const VirtualKeyMapping& mapping) const
{
    if (const std::optional<unsigned int> keycode = m_keyboard.findPlain(mapping.keysym))
        return keycode;
    return mapping.other != 0 ? m_keyboard.findPlain(mapping.other) : std::nullopt;
}

std::optional<X11Keyboard::Stroke> X11InputInjector::strokeFor(const VirtualKeyMapping& mapping, bool shift)
{
    // What a keycode borrowed for the key must type, without Shift and with it.
    unsigned long plain = mapping.keysym;
    unsigned long shifted = mapping.keysym;
    switch (mapping.kind) {
    case Kind::Letter:
        // Shift and Caps Lock act on the letter as the viewer pressed them.
        if (const std::optional<unsigned int> keycode = m_keyboard.findPlain(mapping.keysym))
            return X11Keyboard::Stroke{*keycode, shift};
        shifted = mapping.other;
        break;
    case Kind::Symbol:
        if (const auto stroke = m_keyboard.findSymbol(shift ? mapping.other : mapping.keysym, shift))
            return stroke;
        plain = shifted = shift ? mapping.other : mapping.keysym;
        break;
    case Kind::Named:
        if (const std::optional<unsigned int> keycode = plainKeycode(mapping))
            return X11Keyboard::Stroke{*keycode, shift};
        break;
    case Kind::Modifier:
        return std::nullopt;
    }
    // Not in this layout: a spare keycode types it.
    const std::optional<unsigned int> keycode = m_keyboard.borrow(plain, shifted, m_keys.values());
    if (!keycode)
        return std::nullopt;
    return X11Keyboard::Stroke{*keycode, shift};
}

void X11InputInjector::holdModifiers(Modifiers wanted)
{
    for (const ModifierKey& each : kModifierKeys) {
        const QList<VirtualKey> held = keysGiving(each.modifier);
        if (wanted.testFlag(each.modifier) && held.isEmpty()) {
            if (const std::optional<unsigned int> keycode = plainKeycode(*findVirtualKey(each.key))) {
                m_keys.insert(each.key, *keycode);
                fakeKey(*keycode, true);
            }
        } else if (!wanted.testFlag(each.modifier)) {
            for (const VirtualKey key : held)
                fakeKey(m_keys.take(key), false);
        }
    }
}

QList<VirtualKey> X11InputInjector::keysGiving(Modifier modifier) const
{
    QList<VirtualKey> keys;
    for (auto key = m_keys.cbegin(); key != m_keys.cend(); ++key)
        if (const VirtualKeyMapping* mapping = findVirtualKey(key.key());
            mapping->kind == Kind::Modifier && mapping->modifier == modifier)
            keys.append(key.key());
    return keys;
}

void X11InputInjector::fakeKey(unsigned int keycode, bool down)
{
    XTestFakeKeyEvent(m_connection.display(), keycode, down ? True : False, CurrentTime);
}

void X11InputInjector::fakeButton(unsigned int button, bool down)
{
    XTestFakeButtonEvent(m_connection.display(), button, down ? True : False, CurrentTime);
}

} // namespace platform::x11
