#pragma once

#include "base/InputStream.h"

#include <chrono>
#include <deque>
#include <string>
#include <vector>

namespace test {

/// An input stream that plays a script of chunks: a block read hands out at most the rest of the current chunk, a
/// single read one byte of it. After the last chunk the stream is at its end.
class ScriptedStream : public InputStream {
public:
    /// A chunk that makes the read which reaches it throw `TimeoutException`.
    static inline const std::string kTimeout{"\x01timeout"};

    explicit ScriptedStream(std::vector<std::string> chunks = {});

    void add(const std::string& chunk) { m_chunks.push_back(chunk); }
    /// Each read first takes this long, as a slow source would.
    void setDelay(std::chrono::milliseconds delay) { m_delay = delay; }

    using InputStream::read;
    int read(int timeout) override;
    int read(unsigned char* buffer, int size, int timeout) override;
    int available() override;

    /// The time-out of every read so far, and the size that each block read asked for.
    std::vector<int> timeouts;
    std::vector<int> askedSizes;

private:
    /// The current chunk, or null at the end. Throws for a time-out chunk, which is then used up.
    std::string* next(int timeout);

    std::deque<std::string> m_chunks;
    std::chrono::milliseconds m_delay{0};
};

} // namespace test
