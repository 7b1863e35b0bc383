#include "base/SocketGroup.h"

#include "base/Exception.h"
#include "base/Log.h"
#include "base/SocketSystem.h"

#include <algorithm>
#include <bit>
#include <cerrno>

bool SocketGroup::add(int fd)
{
    if (m_descriptors.count() >= kCapacity)
        return false;
    const auto place = std::lower_bound(m_members.begin(), m_members.end(), fd);
    if (place == m_members.end() || *place != fd)
        m_members.insert(place, fd);
    m_descriptors.append(fd);
    m_highest = std::max(m_highest, fd);
    return true;
}

void SocketGroup::remove(int fd)
{
    const auto member = std::lower_bound(m_members.begin(), m_members.end(), fd);
    if (member != m_members.end() && *member == fd)
        m_members.erase(member);
    const auto entry = std::find(m_descriptors.begin(), m_descriptors.end(), fd);
    if (entry != m_descriptors.end())
        m_descriptors.remove(static_cast<int>(entry - m_descriptors.begin()), 1);
    m_highest = m_descriptors.isEmpty() ? 0 : *std::max_element(m_descriptors.begin(), m_descriptors.end());
}

void SocketGroup::clear()
{
    m_descriptors.clear();
    m_members.clear();
    m_results.clear();
    m_asked = 0;
    m_highest = 0;
}

int SocketGroup::select()
{
    return wait(Read | Write | Exceptional, "SocketGroup::select(); select returned negative value");
}

int SocketGroup::selectRead()
{
    return wait(Read, "SocketGroup::selectRead(); select() returned negative value!");
}

int SocketGroup::selectWrite()
{
    return wait(Write, "SocketGroup::selectWrite(); select() returned negative value!");
}

int SocketGroup::selectException()
{
    return wait(Exceptional, "SocketGroup::selectException(); select() returned negative value!");
}

int SocketGroup::select(Array<int, int>& readable, Array<int, int>& writable, Array<int, int>& failed)
{
    readable.setCount(0);
    writable.setCount(0);
    failed.setCount(0);
    select();
    return collect(Read, readable) + collect(Write, writable) + collect(Exceptional, failed);
}

int SocketGroup::selectRead(Array<int, int>& readable)
{
    readable.setCount(0);
    selectRead();
    return collect(Read, readable);
}

int SocketGroup::selectWrite(Array<int, int>& writable)
{
    writable.setCount(0);
    selectWrite();
    return collect(Write, writable);
}

int SocketGroup::selectException(Array<int, int>& failed)
{
    failed.setCount(0);
    selectException();
    return collect(Exceptional, failed);
}

bool SocketGroup::isSet(int fd) const
{
    return resultOf(fd) != 0;
}

bool SocketGroup::isSetRead(int fd) const
{
    return (resultOf(fd) & Read) != 0;
}

bool SocketGroup::isSetWrite(int fd) const
{
    return (resultOf(fd) & Write) != 0;
}

bool SocketGroup::isSetException(int fd) const
{
    return (resultOf(fd) & Exceptional) != 0;
}

int SocketGroup::wait(unsigned conditions, const char* failureText)
{
    short events = 0;
    if ((conditions & Read) != 0)
        events |= POLLIN;
    if ((conditions & Write) != 0)
        events |= POLLOUT;
    if ((conditions & Exceptional) != 0)
        events |= POLLPRI;
    m_results.clear();
    for (const int fd : m_members)
        m_results.push_back({fd, events, 0});
    m_asked = conditions;

    int ready = SocketSystem::poll(m_results.data(), static_cast<int>(m_results.size()), timeout);
    const bool closedDescriptor =
        std::any_of(m_results.begin(), m_results.end(), [](const pollfd& entry) { return entry.revents & POLLNVAL; });
    if (ready >= 0 && closedDescriptor) {
        errno = EBADF; // what select() says of a descriptor that is not open
        ready = -1;
    }
    if (ready < 0) {
        const int error = errno;
        m_results.clear();
        logError(QString::fromLatin1(failureText));
        errno = error;
        throw SocketException();
    }

    int count = 0;
    for (const pollfd& entry : m_results)
        count += std::popcount(resultOf(entry.fd));
    return count;
}

unsigned SocketGroup::resultOf(int fd) const
{
    const auto entry = std::lower_bound(m_results.begin(), m_results.end(), fd,
                                        [](const pollfd& result, int wanted) { return result.fd < wanted; });
    if (entry == m_results.end() || entry->fd != fd)
        return 0;
    unsigned found = 0;
    if ((m_asked & Read) != 0 && (entry->revents & SocketSystem::kReadable) != 0)
        found |= Read;
    if ((m_asked & Write) != 0 && (entry->revents & SocketSystem::kWritable) != 0)
        found |= Write;
    if ((m_asked & Exceptional) != 0 && (entry->revents & SocketSystem::kExceptional) != 0)
        found |= Exceptional;
    return found;
}

int SocketGroup::collect(unsigned condition, Array<int, int>& out) const
{
    int written = 0;
    for (const int fd : m_descriptors) {
        if ((resultOf(fd) & condition) != 0) {
            out.append(fd);
            ++written;
        }
    }
    return written;
}
