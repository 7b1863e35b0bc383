#include "platform/x11/X11Keyboard.h"

#include "platform/Platform.h"

#include <algorithm>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace platform::x11 {

X11Keyboard::X11Keyboard(X11Connection& connection)
    : m_connection(connection)
{
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(connection.display(), &opcode, &eventBase, &errorBase, &major, &minor)) {
        PlatformException error;
        error.setReason(QStringLiteral("The X display lacks the keyboard extension"));
        throw error;
    }
    refresh();
}

X11Keyboard::~X11Keyboard()
{
    giveBack();
    if (m_keymap != nullptr)
        XkbFreeKeyboard(m_keymap, 0, True);
}

void X11Keyboard::refresh()
{
    Display* display = m_connection.display();
    if (m_keymap != nullptr)
        XkbFreeKeyboard(m_keymap, 0, True);
    m_keymap = XkbGetMap(display, XkbAllClientInfoMask, XkbUseCoreKbd);
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    m_lockedModifiers = state.locked_mods;
    m_group = state.group;
}

std::optional<X11Keyboard::Stroke> X11Keyboard::findSymbol(unsigned long keysym, bool shift) const
{
    for (const bool withShift : {shift, !shift})
        if (const auto keycode = keycodeTyping(keysym, m_lockedModifiers | (withShift ? ShiftMask : 0)))
            return Stroke{*keycode, withShift};
    return std::nullopt;
}

std::optional<unsigned int> X11Keyboard::findPlain(unsigned long keysym) const
{
    return keycodeTyping(keysym, 0);
}

std::optional<unsigned int> X11Keyboard::keycodeTyping(unsigned long keysym, unsigned int modifiers) const
{
    if (m_keymap == nullptr)
        return std::nullopt;
    const unsigned int state = XkbBuildCoreState(modifiers, m_group);
    for (unsigned int keycode = m_keymap->min_key_code; keycode <= m_keymap->max_key_code; ++keycode) {
        unsigned int consumed = 0;
        KeySym result = NoSymbol;
        if (XkbTranslateKeyCode(m_keymap, keycode, state, &consumed, &result) && result == keysym)
            return keycode;
    }
    return std::nullopt;
}

std::optional<unsigned int> X11Keyboard::borrow(unsigned long plain, unsigned long shifted,
                                                const QList<unsigned int>& busy)
{
    // Loans that a new layout has overwritten are over. The map was read after the last loan was made.
    std::erase_if(m_loans, [this](const Loan& loan) { return !holds(loan); });
    const auto lent = std::find_if(m_loans.begin(), m_loans.end(),
                                   [&](const Loan& loan) { return loan.plain == plain && loan.shifted == shifted; });
    if (lent != m_loans.end()) {
        lent->lastUse = ++m_uses;
        return lent->keycode;
    }
    if (m_keymap == nullptr)
        return std::nullopt;
    std::optional<unsigned int> keycode;
    for (unsigned int each = m_keymap->min_key_code; each <= m_keymap->max_key_code && !keycode; ++each)
        if (isUnused(each) && !busy.contains(each))
            keycode = each;
    if (!keycode) {
        // The keycode lent longest ago. Keeping a loan for a while, rather than giving it back after each key, lets
        // programs that read the changed map late still see the keysym.
        auto oldest = m_loans.end();
        for (auto loan = m_loans.begin(); loan != m_loans.end(); ++loan)
            if (!busy.contains(loan->keycode) && (oldest == m_loans.end() || loan->lastUse < oldest->lastUse))
                oldest = loan;
        if (oldest == m_loans.end())
            return std::nullopt;
        keycode = oldest->keycode;
        m_loans.erase(oldest);
    }
    map(*keycode, plain, shifted);
    m_loans.push_back({*keycode, plain, shifted, ++m_uses});
    return keycode;
}

void X11Keyboard::giveBack()
{
    if (m_loans.empty())
        return;
    refresh();
    for (const Loan& loan : m_loans)
        if (holds(loan))
            map(loan.keycode, NoSymbol, NoSymbol);
    m_loans.clear();
    XSync(m_connection.display(), False);
    refresh();
}

bool X11Keyboard::holds(const Loan& loan) const
{
    if (m_keymap == nullptr || loan.keycode < m_keymap->min_key_code || loan.keycode > m_keymap->max_key_code)
        return false;
    return !isUnused(loan.keycode) && XkbKeySymEntry(m_keymap, loan.keycode, 0, 0) == loan.plain;
}

bool X11Keyboard::isUnused(unsigned int keycode) const
{
    return XkbKeyNumGroups(m_keymap, keycode) == 0;
}

void X11Keyboard::map(unsigned int keycode, unsigned long plain, unsigned long shifted)
{
    KeySym symbols[] = {plain, shifted};
    XChangeKeyboardMapping(m_connection.display(), static_cast<int>(keycode), 2, symbols, 1);
    XSync(m_connection.display(), False);
}

} // namespace platform::x11
