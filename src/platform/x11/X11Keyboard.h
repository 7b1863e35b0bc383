#pragma once

#include "platform/x11/X11Connection.h"

#include <QList>

#include <cstdint>
#include <optional>
#include <vector>

// Xlib's own name, declared here so that this header needs no X header.
struct _XkbDesc; // NOLINT(bugprone-reserved-identifier)

namespace platform::x11 {

/// Finds the keycodes that type keysyms in the keyboard layout in force, and lends spare keycodes to keysyms that the
/// layout lacks. Belongs to the thread of its connection.
class X11Keyboard {
public:
    /// A keycode, and whether Shift must be down for it to give the keysym asked for.
    struct Stroke {
        unsigned int keycode = 0;
        bool shift = false;
    };

    /// Throws `PlatformException` when the display lacks the keyboard extension.
    explicit X11Keyboard(X11Connection& connection);
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;
    /// Gives back the keycodes it borrowed.
    ~X11Keyboard();

    /// Reads the layout and the locked modifiers as they are now. The look-ups below use what it read.
    void refresh();
    /// A keycode that gives exactly `keysym` with the locked modifiers, Shift down or not, preferring `shift`.
    std::optional<Stroke> findSymbol(unsigned long keysym, bool shift) const;
    /// The keycode that gives `keysym` with no modifier at all.
    std::optional<unsigned int> findPlain(unsigned long keysym) const;

    /// A keycode that types `plain`, and `shifted` with Shift, until `giveBack()`; call `refresh()` first. It is  one
    /// this object lent before, else a keycode that the layout leaves unused, else the one lent longest ago. Keycodes
    /// in `busy` (held down) are not taken from their keysyms. Nothing when no keycode is free.
    std::optional<unsigned int> borrow(unsigned long plain, unsigned long shifted, const QList<unsigned int>& busy);
    /// Leaves every borrowed keycode without keysyms again, as the layout had it.
    void giveBack();

private:
    struct Loan {
        unsigned int keycode = 0;
        unsigned long plain = 0;
        unsigned long shifted = 0;
        std::uint64_t lastUse = 0;
    };

    /// The first keycode that gives `keysym` with the modifiers in the group in force.
    std::optional<unsigned int> keycodeTyping(unsigned long keysym, unsigned int modifiers) const;
    bool holds(const Loan& loan) const;
    bool isUnused(unsigned int keycode) const;
    void map(unsigned int keycode, unsigned long plain, unsigned long shifted);

    X11Connection& m_connection;
    _XkbDesc* m_keymap = nullptr;
    unsigned int m_lockedModifiers = 0;
    int m_group = 0;
    std::vector<Loan> m_loans;
    std::uint64_t m_uses = 0;
};

} // namespace platform::x11
