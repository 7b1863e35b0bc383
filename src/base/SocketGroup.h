#pragma once

#include "base/Array.h"

#include <vector>

#include <poll.h>

/// A set of descriptors waited on together, as one poll().
///
/// The list keeps the descriptors in order of addition; a descriptor added twice is listed twice, while the set that
/// is waited on holds it once, so one `remove` takes it out of the wait and leaves one list entry. The results of
/// the last wait stay readable through the `isSet` family until the next wait. A wait interrupted by a signal goes on
/// with the time left. Not thread-safe: a group belongs to one thread.
class SocketGroup {
public:
    /// The most descriptors a group holds.
    static constexpr int kCapacity = 1024;

    /// Milliseconds that each wait may take: 0 only polls, -1 waits without limit.
    int timeout = 0;

    SocketGroup() = default;
    virtual ~SocketGroup() = default;

    /// False, adding nothing, when the group is full.
    bool add(int fd);
    void remove(int fd);
    /// Empties the group and the results; the time-out stays.
    void clear();
    bool isEmpty() const { return m_descriptors.isEmpty(); }
    int highestDescriptor() const { return m_highest; }

    /// Each wait answers the number of conditions reported (a descriptor both readable and writable counts twice),
    /// 0 when the time ran out. A failure is logged and throws `SocketException`.
    int select();
    int selectRead();
    int selectWrite();
    int selectException();
    /// The same waits, then the descriptors found, in list order; these answer the number of entries written.
    int select(Array<int, int>& readable, Array<int, int>& writable, Array<int, int>& failed);
    int selectRead(Array<int, int>& readable);
    int selectWrite(Array<int, int>& writable);
    int selectException(Array<int, int>& failed);

    bool isSet(int fd) const;
    bool isSetRead(int fd) const;
    bool isSetWrite(int fd) const;
    bool isSetException(int fd) const;

private:
    enum Condition : unsigned { Read = 1, Write = 2, Exceptional = 4 };

    int wait(unsigned conditions, const char* failureText);
    /// The conditions of the last wait reported for `fd`.
    unsigned resultOf(int fd) const;
    int collect(unsigned condition, Array<int, int>& out) const;

    int m_highest = 0;
    Array<int, int> m_descriptors;
    /// The distinct descriptors, in ascending order.
    std::vector<int> m_members;
    /// The last wait's entries, in the order of `m_members` at that time.
    std::vector<pollfd> m_results;
    /// Which conditions the last wait asked for.
    unsigned m_asked = 0;
};
