#pragma once

#include "audio/protocol/VoiceMessage.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <vector>

namespace voice {

/// One side's control messages to one peer, and the peer's to it: numbered, resent until acknowledged, taken in
/// order. Not thread-safe: its owner keeps it on one thread or behind a lock.
class ReliableStream {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds kResendInterval{150};

    /// Numbers the message and keeps it until acknowledged; the caller sends it at once.
    Message& queue(Message message, Clock::time_point now);
    /// The kept messages whose last sending is older than the resend interval, marked as sent again.
    std::vector<Message> due(Clock::time_point now);
    void acknowledge(std::uint16_t sequence);
    /// True while a message waits for its acknowledgement for longer than `limit`: the peer is gone.
    bool stalled(Clock::time_point now, std::chrono::milliseconds limit) const;
    bool idle() const { return m_pending.empty(); }

    enum class Arrival {
        /// The next one in order: handle it, and acknowledge it.
        Deliver,
        /// Seen before: acknowledge it again, the first acknowledgement was lost.
        Repeat,
        /// Ahead of one still missing: drop it without acknowledgement, it comes again.
        Early,
    };
    Arrival arrive(std::uint16_t sequence);

private:
    struct Pending {
        Message message;
        Clock::time_point firstSent;
        Clock::time_point lastSent;
    };
    std::deque<Pending> m_pending;
    std::uint16_t m_next = 0;
    std::uint16_t m_expected = 0;
};

} // namespace voice
