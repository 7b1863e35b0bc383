#include "session/codec/BitmapFont.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

std::vector<std::string> rowsOf(char c)
{
    std::vector<std::string> rows;
    for (const std::uint8_t mask : *BitmapFont::glyph(c)) {
        std::string row;
        for (int column = 0; column < BitmapFont::COLUMNS; ++column)
            row += mask & (1 << column) ? '#' : ' ';
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST(BitmapFont, GlyphsStandOnSevenRowsAndKeepTheirLastColumnBlank)
{
    EXPECT_THAT(rowsOf('A'), ElementsAre("   ##   ", "  #  #  ", " #    # ", " #    # ", " ###### ", " #    # ",
                                         " #    # ", "        ", "        "));
    const std::string descending = "(),/;_gjpqy|";
    for (int code = BitmapFont::FIRST; code < BitmapFont::FIRST + BitmapFont::COUNT; ++code) {
        const BitmapFont::Glyph& glyph = *BitmapFont::glyph(static_cast<char>(code));
        const bool reachesDown = (glyph[7] | glyph[8]) != 0;
        EXPECT_EQ(reachesDown, descending.find(static_cast<char>(code)) != std::string::npos) << code;
        bool ink = false;
        for (const std::uint8_t mask : glyph) {
            EXPECT_EQ(mask & 0x80, 0) << code;
            ink = ink || mask != 0;
        }
        EXPECT_EQ(ink, code != ' ') << code;
    }
    // Every character has a drawing of its own.
    std::set<std::vector<std::string>> drawings;
    for (int code = BitmapFont::FIRST; code < BitmapFont::FIRST + BitmapFont::COUNT; ++code)
        EXPECT_TRUE(drawings.insert(rowsOf(static_cast<char>(code))).second) << code;
    EXPECT_EQ(BitmapFont::glyph('\n'), nullptr);
    EXPECT_EQ(BitmapFont::glyph('\x80'), nullptr);
    EXPECT_EQ(BitmapFont::glyph('\xFF'), nullptr);
}

TEST(BitmapFont, InkCellsAreSizedBlocks)
{
    std::vector<unsigned int> pixels(16 * 18, 0);
    BitmapFont::paint(pixels.data(), 16, 18, 0, 0, '.', 1, 2);
    // The full stop fills columns 3 and 4 of rows 5 and 6: at size 2, columns 6 to 9 of rows 10 to 13.
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(pixels[y * 16 + x], (x >= 6 && x <= 9 && y >= 10 && y <= 13) ? 1u : 0u) << x << "," << y;
    }
    BitmapFont::paint(pixels.data(), 16, 18, 0, 0, 'W', 1, 0);
    BitmapFont::paint(pixels.data(), 0, 18, 0, 0, 'W', 1, 1);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 1u), 16);
}
