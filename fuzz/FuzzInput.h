#pragma once

#include "base/Exception.h"
#include "base/InputStream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fuzz {

/// The fuzzer's bytes as a stream that hands them out in blocks of at most `block` bytes and then ends, the way a
/// peer's socket does when the peer has sent everything and closed.
class BytesInput : public InputStream {
public:
    BytesInput(const std::uint8_t* data, std::size_t size, int block = 4096)
        : m_data(data)
        , m_size(size)
        , m_block(std::max(block, 1))
    {
    }

    using InputStream::read;
    int read(int) override
    {
        if (m_position >= m_size)
            throw IOException();
        return m_data[m_position++];
    }
    int read(unsigned char* buffer, int size, int) override
    {
        if (m_position >= m_size)
            throw IOException();
        const auto count =
            std::min({static_cast<std::size_t>(size), m_size - m_position, static_cast<std::size_t>(m_block)});
        std::memcpy(buffer, m_data + m_position, count);
        m_position += count;
        return static_cast<int>(count);
    }
    int available() override { return static_cast<int>(std::min<std::size_t>(m_size - m_position, m_block)); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
    int m_block;
};

/// Takes bytes off the front of the fuzzer's input, for a harness that needs a few choices before the data itself.
class Choices {
public:
    Choices(const std::uint8_t*& data, std::size_t& size)
        : m_data(data)
        , m_size(size)
    {
    }

    std::uint8_t byte()
    {
        if (m_size == 0)
            return 0;
        --m_size;
        return *m_data++;
    }

private:
    const std::uint8_t*& m_data;
    std::size_t& m_size;
};

} // namespace fuzz
