#pragma once

#include "session/codec/VideoFrame.h"

#include <random>
#include <string>
#include <vector>

/// Small pictures for the frame tests, written and read as rows of characters.
namespace test::pictures {

inline constexpr unsigned int INK = 0x00FF00;
inline constexpr unsigned int PAPER = 0x000000;

/// A frame of the given size filled with paper.
inline VideoFrame blank(int width, int height)
{
    VideoFrame frame;
    frame.setSize(width, height);
    return frame;
}

/// The frame as rows in which "#" is ink and "." anything else.
inline std::vector<std::string> inkRows(const unsigned int* pixels, int width, int height, unsigned int ink = INK)
{
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += pixels[y * width + x] == ink ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

inline std::vector<std::string> inkRows(const VideoFrame& frame, unsigned int ink = INK)
{
    return inkRows(frame.pixels(), frame.width(), frame.height(), ink);
}

/// width x height words of reproducible noise with 0 in the top byte.
inline std::vector<unsigned int> noise(int width, int height, unsigned int seed = 1)
{
    std::mt19937 random(seed);
    std::vector<unsigned int> pixels(static_cast<std::size_t>(width) * height);
    for (unsigned int& p : pixels)
        p = random() & 0xFFFFFF;
    return pixels;
}

/// The blue channel of every pixel, row by row.
inline std::vector<int> blues(const unsigned int* pixels, int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(static_cast<int>(pixels[i] & 0xFF));
    return values;
}

} // namespace test::pictures
