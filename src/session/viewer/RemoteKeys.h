#pragma once

#include <QKeyEvent>

#include <cstdint>

namespace session::view {

/// The Windows virtual-key number of a key the viewer pressed, by the key's meaning on the viewer's keyboard: letters
/// and digits by their upper-case character, symbols by the key that types them on a US keyboard. 0 for a key that
/// has no such number.
int virtualKeyOf(const QKeyEvent& event);

/// The flags of a remote-control event for the modifiers held.
std::uint8_t modifierFlags(Qt::KeyboardModifiers modifiers);

} // namespace session::view
