#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// Pictures for the codec's tests and benchmarks, made the same way on every run.
namespace test {

/// Pseudo-random numbers of our own, since the standard library's distributions differ between implementations.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed * 0x9E3779B97F4A7C15u + 1)
    {
    }
    std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<std::uint32_t>(m_state >> 16);
    }
    /// 0 … bound − 1.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint32_t>(bound)); }

private:
    std::uint64_t m_state;
};

using Pixels = std::vector<std::uint32_t>;

/// Smooth gradients with fine noise, like a photograph.
Pixels photoLike(int width, int height, std::uint64_t seed = 1);
/// Dark strokes on a light ground with antialiased edges, like text, without needing fonts.
Pixels sharpPattern(int width, int height, std::uint64_t seed = 1);
/// Antialiased text drawn by Qt on a white page; needs a QGuiApplication.
Pixels textPage(int width, int height);
/// A document as the system's font rasterizer draws it through Qt: black antialiased text on white, mostly a
/// sans-serif face at 15 px, with headings, a serif and a monospaced face in other sizes. Needs a QGuiApplication.
Pixels documentPage(int width, int height);
/// Text beside pictures and coloured parts of a user interface: a tool bar with buttons, a side panel, coloured
/// labels and photographs within the text. Needs a QGuiApplication.
Pixels mixedPage(int width, int height);

/// A picture kept as a PNG file among the tests' data; empty when it cannot be read.
Pixels loadPicture(const char* path, int& width, int& height);
/// 64-bit FNV-1a of bytes, to pin long outputs in a test.
std::uint64_t digest(const void* bytes, std::size_t count, std::uint64_t seed = 0xCBF29CE484222325u);

/// The largest difference of one channel between two pictures; the top bytes are ignored.
int maxChannelDifference(const std::uint32_t* a, const std::uint32_t* b, std::size_t count);
/// The mean difference per channel.
double meanChannelDifference(const std::uint32_t* a, const std::uint32_t* b, std::size_t count);

} // namespace test
