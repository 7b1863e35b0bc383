#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// libjpeg-turbo, the independent JPEG implementation that the codec's tests and benchmarks compare against.
namespace test {

struct StockOptions {
    /// The linear scale of the standard quantisation tables, as the screen stream uses it.
    int scale = 26;
    /// Sampling of Y; Cb and Cr stay 1 × 1, so 2 × 2 is 4:2:0.
    int lumaHorizontal = 1;
    int lumaVertical = 1;
    /// MCUs between restart markers; 0 for none.
    int restartInterval = 0;
    bool progressive = false;
    bool grayscale = false;
    bool jfifHeader = true;
};

/// A JPEG file of width × height pixels 0x00RRGGBB, as libjpeg-turbo writes it with the standard Huffman tables.
std::vector<unsigned char> stockEncode(const std::uint32_t* pixels, int width, int height,
                                       const StockOptions& options = {});

struct StockPicture {
    /// 0x00RRGGBB, or with a top byte that the comparisons ignore.
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    /// How often the decoder complained about damaged data.
    long warnings = 0;
};

enum class StockTransform {
    /// The floating-point transform, closest to the codec's own.
    Float,
    /// libjpeg-turbo's default, its fastest accurate one.
    Default,
};

/// libjpeg-turbo's reading of the data, chrominance repeated rather than interpolated; empty when it refuses the data.
std::optional<StockPicture> stockDecode(const std::vector<unsigned char>& data,
                                        StockTransform transform = StockTransform::Float);

/// libjpeg-turbo's file of one 16 × 16 box at `scale`, cut after its SOS segment: the standard headers that a raw box
/// of the screen stream lacks.
std::vector<unsigned char> stockHeadersFor16x16(int scale);

} // namespace test
