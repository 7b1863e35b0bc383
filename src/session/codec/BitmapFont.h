#pragma once

#include <array>
#include <cstdint>

/// The built-in 8 x 9 bitmap font of the characters 32 (blank) to 127, with which frames write short notices.
///
/// Column 7 of every glyph is blank, so neighbouring characters never touch. Capitals, digits and most small letters
/// stand on rows 0 to 6; only "(", ")", ",", "/", ";", "_", "g", "j", "p", "q", "y" and "|" reach rows 7 and 8.
class BitmapFont {
public:
    BitmapFont() = delete;

    static constexpr int FIRST = 32;
    static constexpr int COUNT = 96;
    static constexpr int COLUMNS = 8;
    static constexpr int ROWS = 9;

    /// One mask per row, bit c set for an ink cell in column c.
    using Glyph = std::array<std::uint8_t, ROWS>;

    /// The glyph of a character from 32 to 127; null for every other byte.
    static const Glyph* glyph(char c);

    /// Paints the glyph of `c` with its top-left corner at (x, y), each ink cell as a size x size block placed with
    /// the clamping of `VideoFrame::bar`. Nothing for a byte without a glyph or a size below 1.
    static void paint(unsigned int* buffer, int width, int height, int x, int y, char c, unsigned int colour, int size);
};
