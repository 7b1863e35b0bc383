#pragma once

#include "session/wire/PData.h"

#include <QSharedPointer>

#include <memory>
#include <mutex>
#include <vector>

namespace session::view {

/// Screen messages in buffers that earlier messages gave back.
///
/// A screen's stream is hundreds of kilobytes, frame after frame. A new buffer of that size comes fresh from the
/// system each time, and the system clears every page of it on first touch; a message made here gives its buffer
/// back when its last holder lets go of it, and the next message is written into it.
///
/// `make` and `release` belong to one thread; a message may go on any thread.
class MessageRecycler {
public:
    /// Buffers kept for later messages; more are freed as their messages go.
    static constexpr std::size_t kKept = 3;

    /// The command byte, the echo byte and the payload, as one message.
    QSharedPointer<communicator::channel::PData> make(unsigned char command, unsigned char echo,
                                                      const unsigned char* payload, int length);
    /// Frees the buffers kept; messages still held free theirs when they go.
    void release();
    /// How many buffers are kept now.
    std::size_t kept() const;

private:
    struct Shelf {
        mutable std::mutex mutex;
        std::vector<ByteArray> buffers;
    };
    std::shared_ptr<Shelf> m_shelf = std::make_shared<Shelf>();
};

} // namespace session::view
