/*
 * Checks that a message buffer is used again only after its last holder lets go, and that the
 * recycler keeps a limited number of spare buffers. Reuse is seen by comparing data addresses,
 * while contents and lengths show that a message on loan is not overwritten. A message may be
 * released on another thread, or after the recycler itself is gone.
 */
#include "session/presenter/MessageRecycler.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

using session::communicator::channel::PData;
using session::view::MessageRecycler;

namespace {

std::vector<unsigned char> bytesOf(const PData& message)
{
    // Two pointers in braces choose the vector's range constructor, so this copies length() bytes
    // and not the whole capacity of a reused buffer.
    return {message.data(), message.data() + message.length()};
}

} // namespace

TEST(MessageRecycler, AMessageThatWentLendsItsBufferToTheNextAndKeepsItsOwnBytesMeanwhile)
{
    MessageRecycler recycler;
    const std::vector<unsigned char> large(300000, 0x5A);
    // The two leading arguments become the first two bytes, so 300000 bytes of payload give a
    // length of 300002 and a last index of 300001.
    QSharedPointer<PData> first = recycler.make(7, 3, large.data(), static_cast<int>(large.size()));
    ASSERT_EQ(first->length(), 300002);
    EXPECT_EQ(first->data()[0], 7);
    EXPECT_EQ(first->data()[1], 3);
    EXPECT_EQ(first->data()[300001], 0x5A);
    // Kept only to compare addresses, as `first` is moved away before the buffer is used again.
    const unsigned char* storage = first->data();

    // While the first is held, the next one has a buffer of its own.
    const unsigned char small[] = {1, 2, 3};
    QSharedPointer<PData> second = recycler.make(8, 4, small, 3);
    EXPECT_NE(second->data(), storage);
    EXPECT_EQ(bytesOf(*second), (std::vector<unsigned char>{8, 4, 1, 2, 3}));
    EXPECT_EQ(bytesOf(*first).size(), 300002u);

    // Let go of on another thread, as the channel does: the next message is written into that buffer.
    std::thread([held = std::move(first)]() mutable { held.reset(); }).join();
    EXPECT_EQ(recycler.kept(), 1u);
    const QSharedPointer<PData> third = recycler.make(9, 5, small, 3);
    // The same storage now holds five bytes: the length follows the new message, not the 300002
    // bytes once there. The count of kept buffers drops to 0 because this one is on loan again.
    EXPECT_EQ(third->data(), storage);
    EXPECT_EQ(bytesOf(*third), (std::vector<unsigned char>{9, 5, 1, 2, 3}));
    EXPECT_EQ(recycler.kept(), 0u);
}

TEST(MessageRecycler, KeepsAFewBuffersGivesThemUpOnReleaseAndMessagesMayOutliveIt)
{
    // Declared outside the block so that it outlives the recycler.
    QSharedPointer<PData> survivor;
    {
        MessageRecycler recycler;
        const unsigned char payload[] = {42};
        std::vector<QSharedPointer<PData>> messages;
        // All messages are held at once, so none can reuse another's buffer. Clearing the vector
        // releases kKept + 1 of them, the survivor holding the last, which is one more than may be
        // kept.
        for (std::size_t n = 0; n < MessageRecycler::kKept + 2; ++n)
            messages.push_back(recycler.make(1, 2, payload, 1));
        survivor = messages.back();
        messages.clear();
        EXPECT_EQ(recycler.kept(), MessageRecycler::kKept);
        recycler.release();
        EXPECT_EQ(recycler.kept(), 0u);
        // No payload: the two bytes alone.
        EXPECT_EQ(bytesOf(*recycler.make(3, 4, nullptr, 0)), (std::vector<unsigned char>{3, 4}));
    }
    EXPECT_EQ(bytesOf(*survivor), (std::vector<unsigned char>{1, 2, 42}));
    // Releases a buffer whose recycler no longer exists; this has to work without a place to
    // return it to.
    survivor.reset();
}
