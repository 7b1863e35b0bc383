/*
 * Plays scripted chunks to code that reads from a stream. Both reads note their time-out and fetch
 * the current chunk through next, then cut off what they hand out.
 */
#include "ScriptedStream.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace test {

ScriptedStream::ScriptedStream(std::vector<std::string> chunks)
    : m_chunks(chunks.begin(), chunks.end())
{
}

int ScriptedStream::read(int timeout)
{
    std::string* chunk = next(timeout);
    if (chunk == nullptr)
        return -1;
    // The unsigned step keeps byte 0xFF at 255, apart from the -1 that marks the end.
    const auto byte = static_cast<unsigned char>(chunk->front());
    chunk->erase(0, 1);
    return byte;
}

int ScriptedStream::read(unsigned char* buffer, int size, int timeout)
{
    askedSizes.push_back(size);
    std::string* chunk = next(timeout);
    if (chunk == nullptr)
        return -1;
    const auto count = std::min(chunk->size(), static_cast<std::size_t>(size));
    std::memcpy(buffer, chunk->data(), count);
    chunk->erase(0, count);
    return static_cast<int>(count);
}

int ScriptedStream::available()
{
    return m_chunks.empty() || m_chunks.front() == kTimeout ? 0 : static_cast<int>(m_chunks.front().size());
}

std::string* ScriptedStream::next(int timeout)
{
    timeouts.push_back(timeout);
    if (m_delay.count() > 0)
        std::this_thread::sleep_for(m_delay);
    // Reads leave a used-up chunk behind as an empty string; dropping it here lets callers rely on
    // at least one byte.
    while (!m_chunks.empty() && m_chunks.front().empty())
        m_chunks.pop_front();
    if (m_chunks.empty())
        return nullptr;
    if (m_chunks.front() == kTimeout) {
        // Removed before the throw, so the following read goes on with the next chunk.
        m_chunks.pop_front();
        throw TimeoutException();
    }
    return &m_chunks.front();
}

} // namespace test
