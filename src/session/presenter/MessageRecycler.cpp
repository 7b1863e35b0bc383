/*
 * Builds screen messages in byte buffers that circulate: a buffer leaves the shelf when a message
 * is made and comes back through that message's deleter. Both steps take the shelf's mutex,
 * because the last holder may let go on another thread.
 */
#include "session/presenter/MessageRecycler.h"

namespace session::view {

using communicator::channel::PData;

QSharedPointer<PData> MessageRecycler::make(unsigned char command, unsigned char echo, const unsigned char* payload,
                                            int length)
{
    ByteArray bytes;
    {
        const std::lock_guard lock(m_shelf->mutex);
        if (!m_shelf->buffers.empty()) {
            bytes.swap(m_shelf->buffers.back());
            m_shelf->buffers.pop_back();
        }
    }
    // A recycled buffer still holds the earlier message, which must go before the command can
    // become byte 0.
    bytes.clear();
    bytes.ensureCapacity(length + 2);
    bytes.append(command);
    bytes.append(echo);
    bytes.append(payload, length);

    // The deleter holds the shelf, which thus outlives this recycler while messages are out.
    auto giveBack = [shelf = m_shelf](PData* message) {
        {
            const std::lock_guard lock(shelf->mutex);
            if (shelf->buffers.size() < kKept) {
                shelf->buffers.emplace_back();
                shelf->buffers.back().swap(message->bytes());
            }
        }
        delete message;
    };
    auto* message = new PData();
    message->bytes().swap(bytes);
    return QSharedPointer<PData>(message, std::move(giveBack));
}

void MessageRecycler::release()
{
    // Swapped out under the lock but freed after it, so a message giving its buffer back meanwhile
    // does not wait for the freeing.
    std::vector<ByteArray> buffers;
    {
        const std::lock_guard lock(m_shelf->mutex);
        buffers.swap(m_shelf->buffers);
    }
}

std::size_t MessageRecycler::kept() const
{
    const std::lock_guard lock(m_shelf->mutex);
    return m_shelf->buffers.size();
}

} // namespace session::view
