#include "ChunkStream.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace test {

namespace {

constexpr int kLongestStall = 1000;

} // namespace

ChunkStream::ChunkStream(std::vector<std::string> chunks, Ending ending)
    : m_chunks(chunks.begin(), chunks.end())
    , m_ending(ending)
{
}

int ChunkStream::read(int timeout)
{
    std::string* chunk = next(timeout);
    if (chunk == nullptr)
        return -1;
    const auto byte = static_cast<unsigned char>(chunk->front());
    chunk->erase(0, 1);
    return byte;
}

int ChunkStream::read(unsigned char* buffer, int size, int timeout)
{
    largestRequest = std::max(largestRequest, size);
    std::string* chunk = next(timeout);
    if (chunk == nullptr)
        return -1;
    const auto count = std::min(chunk->size(), static_cast<std::size_t>(size));
    std::memcpy(buffer, chunk->data(), count);
    chunk->erase(0, count);
    return static_cast<int>(count);
}

int ChunkStream::available()
{
    return m_chunks.empty() || m_chunks.front() == kTimeout ? 0 : static_cast<int>(m_chunks.front().size());
}

std::string ChunkStream::unread() const
{
    std::string bytes;
    for (const std::string& chunk : m_chunks) {
        if (chunk != kTimeout)
            bytes += chunk;
    }
    return bytes;
}

std::string* ChunkStream::next(int timeout)
{
    while (!m_chunks.empty() && m_chunks.front().empty())
        m_chunks.pop_front();
    if (!m_chunks.empty() && m_chunks.front() == kTimeout) {
        m_chunks.pop_front();
        throw TimeoutException();
    }
    if (!m_chunks.empty())
        return &m_chunks.front();
    switch (m_ending) {
    case Ending::Close:
        return nullptr;
    case Ending::Stall:
        // A silent peer lets the whole wait pass; one without limit is cut short, so that a fault cannot hang.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(timeout >= 0 ? std::min(timeout, kLongestStall) : kLongestStall));
        throw TimeoutException();
    case Ending::Reset:
        throw IOException();
    }
    return nullptr;
}

} // namespace test
