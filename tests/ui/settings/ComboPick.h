#pragma once

class QCustomComboBox;

namespace test {

/// How a user picks an entry in the open pop-up.
enum class PickBy { Click, Return };

/// Opens the drop-down with a click on the closed box and picks the row as a user would. The box must be in a
/// shown, active window.
void pickRow(QCustomComboBox& combo, int row, PickBy by = PickBy::Click);

/// Turns the mouse wheel over the closed box by whole notches: positive away from the user (up the list), negative
/// towards the user (down the list).
void turnWheel(QCustomComboBox& combo, int notches);

} // namespace test
