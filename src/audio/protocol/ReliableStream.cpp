/*
 * Keeps sent messages queued until their number is acknowledged, and judges arriving numbers with
 * a separate counter that the queue never touches. Nothing here runs on a timer or sends: the
 * caller passes in the time and transmits what due() returns.
 */
#include "audio/protocol/ReliableStream.h"

#include <algorithm>

namespace voice {

Message& ReliableStream::queue(Message message, Clock::time_point now)
{
    message.sequence = m_next++;
    m_pending.push_back({std::move(message), now, now});
    return m_pending.back().message;
}

std::vector<Message> ReliableStream::due(Clock::time_point now)
{
    std::vector<Message> result;
    for (Pending& pending : m_pending) {
        if (now - pending.lastSent >= kResendInterval) {
            pending.lastSent = now;
            result.push_back(pending.message);
        }
    }
    return result;
}

void ReliableStream::acknowledge(std::uint16_t sequence)
{
    std::erase_if(m_pending, [sequence](const Pending& pending) { return pending.message.sequence == sequence; });
}

bool ReliableStream::stalled(Clock::time_point now, std::chrono::milliseconds limit) const
{
    // Messages are appended and erased without reordering, so the front is the oldest. Resending
    // leaves firstSent alone, so retries don't postpone this limit.
    return !m_pending.empty() && now - m_pending.front().firstSent > limit;
}

ReliableStream::Arrival ReliableStream::arrive(std::uint16_t sequence)
{
    if (sequence == m_expected) {
        ++m_expected;
        return Arrival::Deliver;
    }
    // Numbers wrap; anything within half the range behind the expected one was delivered already.
    const auto behind = static_cast<std::uint16_t>(m_expected - sequence);
    // With 5 expected, 3 gives 2, a repeat, and 7 gives 65534, early. The cast to 16 bits keeps
    // this right over the wrap: 1 expected and 65535 arriving gives 2.
    return behind < 0x8000 ? Arrival::Repeat : Arrival::Early;
}

} // namespace voice
