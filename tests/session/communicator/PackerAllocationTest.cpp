#include "session/communicator/SessionChannel.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

// This program's allocations can be made to fail from a size on, to see what a thread does when memory runs out.
namespace {

std::atomic<std::size_t> failFrom{0}; // 0: nothing fails
std::atomic<bool> failedElsewhere{false};
std::thread::id testThread;

void* allocate(std::size_t size)
{
    const std::size_t limit = failFrom.load();
    if (limit != 0 && size >= limit) {
        if (std::this_thread::get_id() != testThread)
            failedElsewhere = true;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

using session::communicator::channel::PData;
using session::communicator::channel::SessionChannel;

constexpr int kMessageBytes = 64 * 1024 * 1024;

TEST(SessionChannelPacker, AFailedAllocationOnAPackerReachesTheRelayInsteadOfEndingTheProgram)
{
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    ByteArray key;
    for (int i = 0; i < 32; ++i)
        key.append(static_cast<unsigned char>(i * 7 + 1));
    const auto large = QSharedPointer<PData>::create(static_cast<unsigned char>(0x42));
    large->bytes().setCount(kMessageBytes);

    SessionChannel channel;
    channel.attach(pair[0], key, false);
    testThread = std::this_thread::get_id();
    // Below a piece of the compression's output, so that neither compressing nor sending it whole can allocate.
    failFrom = kMessageBytes / 8;
    channel.send(large); // large enough for a packer to build it ahead
    const bool packerFailed = test::waitUntil([] { return failedElsewhere.load(); });
    // The relay meets the packer's failure where it would have built the packet, and treats the connection as lost.
    EXPECT_THROW(channel.sendQueue(), std::bad_alloc);
    failFrom = 0;
    EXPECT_TRUE(packerFailed);
    EXPECT_FALSE(channel.hasDataToSend()) << "the message is gone with the connection";
    ::close(pair[1]);
}

} // namespace
