#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

/// Pixels that the caller owns and a capture fills: `height` rows of `width` words 0x00RRGGBB, each row starting
/// `stride` words after the one above it. A whole frame, or a rectangle inside one.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    bool isEmpty() const { return pixels == nullptr || width <= 0 || height <= 0; }
};

} // namespace platform
