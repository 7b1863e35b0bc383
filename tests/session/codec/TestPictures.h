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

/// The largest difference of one channel between two pictures; the top bytes are ignored.
int maxChannelDifference(const std::uint32_t* a, const std::uint32_t* b, std::size_t count);
/// The mean difference per channel.
double meanChannelDifference(const std::uint32_t* a, const std::uint32_t* b, std::size_t count);

} // namespace test
