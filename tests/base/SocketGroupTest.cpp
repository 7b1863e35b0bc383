/*
 * Checks SocketGroup as a bounded list of descriptors that can be waited on for reading, writing
 * and errors. Loopback connections supply sockets in a known state, and the tests compare the
 * returned counts with the filled arrays and with the isSet queries, which tell about the latest
 * wait.
 */
#include "base/SocketGroup.h"

#include "LoopbackConnection.h"
#include "base/Exception.h"
#include "base/SocketSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(SocketGroup, holdsAtMost1024Entries)
{
    SocketGroup group;
    EXPECT_TRUE(group.isEmpty());
    for (int i = 0; i < SocketGroup::kCapacity; ++i)
        ASSERT_TRUE(group.add(3000 + i)); // values past what an fd_set could hold
    EXPECT_FALSE(group.add(1));
    // The entries run from 3000 to 4023, and the refused 1 leaves no trace.
    EXPECT_EQ(group.highestDescriptor(), 3000 + SocketGroup::kCapacity - 1);
    group.clear();
    EXPECT_TRUE(group.isEmpty());
    EXPECT_EQ(group.highestDescriptor(), 0);
}

TEST(SocketGroup, aDescriptorAddedTwiceIsListedTwiceAndWaitedOnOnce)
{
    const test::LoopbackConnection connection;
    const int fd = connection.client.descriptor;
    connection.serverSends("x");
    // Waits without limit until the byte has arrived; the group's own waits only poll and could
    // otherwise come too early.
    ASSERT_TRUE(SocketSystem::canRead(fd, -1));

    SocketGroup group;
    group.add(fd);
    group.add(fd);
    Array<int, int> readable;
    // One readable socket, but two entries list it, so it counts twice.
    EXPECT_EQ(group.selectRead(readable), 2);
    EXPECT_EQ(readable, (Array<int, int>{fd, fd}));

    group.remove(fd); // out of the wait, one entry listed
    EXPECT_FALSE(group.isEmpty());
    // The byte is still unread, so the 0 shows that the remaining entry is no longer waited on.
    EXPECT_EQ(group.selectRead(readable), 0);
    EXPECT_FALSE(group.isSetRead(fd));
    group.remove(fd);
    EXPECT_TRUE(group.isEmpty());
}

TEST(SocketGroup, reportsEachConditionOfEachSocket)
{
    const test::LoopbackConnection quiet;
    const test::LoopbackConnection talking;
    talking.serverSends("x");
    ASSERT_TRUE(SocketSystem::canRead(talking.client.descriptor, -1));

    SocketGroup group; // time-out 0: every wait only polls
    group.add(quiet.client.descriptor);
    group.add(talking.client.descriptor);
    EXPECT_EQ(group.selectRead(), 1);
    EXPECT_TRUE(group.isSetRead(talking.client.descriptor));
    EXPECT_FALSE(group.isSetRead(quiet.client.descriptor));
    EXPECT_FALSE(group.isSetWrite(talking.client.descriptor)); // not asked

    // The 7 is an old value that select must clear away.
    Array<int, int> readable{7};
    Array<int, int> writable;
    Array<int, int> failed;
    // The count is over all conditions: one socket readable and both writable make 3.
    EXPECT_EQ(group.select(readable, writable, failed), 3);
    EXPECT_EQ(readable, (Array<int, int>{talking.client.descriptor}));
    EXPECT_EQ(writable, (Array<int, int>{quiet.client.descriptor, talking.client.descriptor}));
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_TRUE(group.isSet(quiet.client.descriptor));
    // A new wait replaces the earlier results, so the quiet socket, set above because it was
    // writable, is no longer set.
    EXPECT_EQ(group.selectException(), 0);
    EXPECT_FALSE(group.isSet(quiet.client.descriptor));
}

TEST(SocketGroup, aClosedDescriptorOrABadTimeoutThrows)
{
    SocketGroup group;
    // Opening and closing a pipe yields a descriptor number that was valid a moment ago and is now
    // closed.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    close(pipeEnds[1]);
    close(pipeEnds[0]);
    group.add(pipeEnds[0]);
    EXPECT_THROW(group.selectRead(), SocketException);

    group.clear();
    // The group is empty here, so the time-out alone causes the exception.
    group.timeout = -2;
    EXPECT_THROW(group.select(), SocketException);
}

} // namespace
