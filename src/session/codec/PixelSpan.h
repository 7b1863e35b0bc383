#pragma once

#include <cstddef>
#include <cstdint>

/// A rectangle of 32-bit pixels 0x00RRGGBB that someone else owns: `height` rows of `width` words, each row starting
/// `stride` words after the one above it. A frame, a single box inside a frame and a bare buffer all fit in one.
template <typename Word>
struct BasicPixelSpan {
    Word* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    Word* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    bool isEmpty() const { return pixels == nullptr || width <= 0 || height <= 0; }
};

using PixelSpan = BasicPixelSpan<std::uint32_t>;
using ConstPixelSpan = BasicPixelSpan<const std::uint32_t>;
