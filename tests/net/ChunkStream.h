#pragma once

#include "base/InputStream.h"

#include <deque>
#include <string>
#include <vector>

namespace test {

/// An input stream that plays chunks of bytes as a peer would send them: a block read hands out at most the rest of
/// the current chunk, a single read one byte of it. After the last chunk it ends the way it is told to.
class ChunkStream : public InputStream {
public:
    enum class Ending {
        /// The peer closed: every read answers -1.
        Close,
        /// The peer went silent: every read lets its time-out pass, then throws `TimeoutException`.
        Stall,
        /// The connection broke: every read throws `IOException`, as a socket stream does for a reset.
        Reset,
    };

    /// A chunk that makes the read which reaches it throw `TimeoutException`, once.
    static inline const std::string kTimeout{"\x01timeout"};

    explicit ChunkStream(std::vector<std::string> chunks, Ending ending = Ending::Close);

    using InputStream::read;
    int read(int timeout) override;
    int read(unsigned char* buffer, int size, int timeout) override;
    int available() override;

    /// Bytes that no read has taken yet.
    std::string unread() const;
    /// The largest block that a read asked for.
    int largestRequest = 0;

private:
    /// The current chunk; throws for a time-out chunk and for the ending.
    std::string* next(int timeout);

    std::deque<std::string> m_chunks;
    Ending m_ending;
};

} // namespace test
