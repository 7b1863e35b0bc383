#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct JitterBuffer_;

namespace voicelib {

/// One speaker's frames between the network thread, which puts them, and the playback thread, which takes one each
/// 20 ms. The jitter buffer reorders them and finds the lost ones; this class decides how deep it runs.
///
/// The delay follows the worst jitter of the last second and no more. When nothing is buffered at the moment of
/// playing, the frame is late rather than lost: the buffer waits for it (the caller conceals one frame) and is one
/// frame deeper from then on. When the buffer never ran lower than `kSpareFrames` over a whole window, the frames
/// above that are old sound that the speaker's network or our playback once stalled for, and are skipped at once.
/// So a stall costs one catch-up, not a delay that stays for the rest of the call.
///
/// Not thread-safe: the caller serialises `put` and `next`.
class PlayoutBuffer {
public:
    /// The frames kept in hand at the lowest point of a window.
    static constexpr int kSpareFrames = 1;
    /// How many frames played make one window.
    static constexpr int kWindowFrames = 50;

    PlayoutBuffer();
    ~PlayoutBuffer();
    PlayoutBuffer(const PlayoutBuffer&) = delete;
    PlayoutBuffer& operator=(const PlayoutBuffer&) = delete;

    /// A frame as it arrived; `number` counts the speaker's frames on past 65535. Stale and repeated frames are
    /// dropped by the buffer.
    void put(std::uint32_t number, int codec, std::span<const std::uint8_t> payload);
    /// Forgets what is buffered: the next frame put starts the speaker afresh.
    void reset();

    enum class Outcome {
        /// `payload` holds the frame to decode.
        Frame,
        /// The frame is missing or late: conceal one.
        Lost,
        /// Nothing was ever buffered since the start or the last reset.
        Idle,
    };
    struct Frame {
        int codec = 0;
        std::vector<std::uint8_t> payload;
    };
    struct Next {
        Outcome outcome = Outcome::Idle;
        int codec = 0;
        std::vector<std::uint8_t> payload;
        /// Frames after this one, skipped to shorten the delay. A decoder whose codec predicts from the frames
        /// before still decodes them, unheard, to stay in step with the speaker's encoder.
        std::vector<Frame> skipped;
    };
    /// What to play for the next 20 ms.
    Next next();
    /// Frames buffered ahead of the one to play next.
    int buffered() const;
    /// Frames skipped so far to shorten the delay.
    int skipped() const { return m_skipped; }

private:
    /// Takes the frame due now into `frame` and moves the buffer on by one frame; false when it is missing.
    bool take(Frame& frame);
    void skip(int frames, std::vector<Frame>& skipped);

    JitterBuffer_* m_jitter;
    bool m_started = false;
    int m_lowest = 0;
    int m_played = 0;
    int m_skipped = 0;
    /// Room for the largest payload, kept so that taking a frame allocates nothing but the frame itself.
    std::vector<char> m_scratch;
};

} // namespace voicelib
