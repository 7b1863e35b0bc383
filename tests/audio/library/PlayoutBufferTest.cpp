#include "audio/library/PlayoutBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

using voicelib::PlayoutBuffer;

namespace {

constexpr int kLost = -1;
constexpr int kIdle = -2;
constexpr int kCodec = 3;

/// Plays a script of arrivals: before the playback takes its frame at tick `t`, the frames of `arrivals[t]` come
/// in. Each frame carries its number as its payload; the result is what was played at each tick.
struct Playout {
    PlayoutBuffer buffer;
    std::vector<int> played;
    /// The frames handed out as skipped.
    std::vector<int> skipped;
    std::vector<int> depth;

    void put(int number)
    {
        std::uint8_t bytes[sizeof number];
        std::memcpy(bytes, &number, sizeof number);
        buffer.put(static_cast<std::uint32_t>(number), kCodec, bytes);
    }
    void tick(const std::vector<int>& arrivals = {})
    {
        for (const int number : arrivals)
            put(number);
        const PlayoutBuffer::Next next = buffer.next();
        int number = next.outcome == PlayoutBuffer::Outcome::Lost ? kLost : kIdle;
        if (next.outcome == PlayoutBuffer::Outcome::Frame) {
            EXPECT_EQ(next.codec, kCodec);
            EXPECT_EQ(next.payload.size(), sizeof number);
            std::memcpy(&number, next.payload.data(), sizeof number);
        }
        played.push_back(number);
        for (const PlayoutBuffer::Frame& frame : next.skipped) {
            int skippedNumber = 0;
            std::memcpy(&skippedNumber, frame.payload.data(), sizeof skippedNumber);
            skipped.push_back(skippedNumber);
        }
        depth.push_back(buffer.buffered());
    }
    /// One frame arrives and one is played, `count` times from frame `first` on.
    void steady(int first, int count)
    {
        for (int i = 0; i < count; ++i)
            tick({first + i});
    }
    /// The frames played, without the concealed ones.
    std::vector<int> frames() const
    {
        std::vector<int> out;
        for (const int number : played) {
            if (number >= 0)
                out.push_back(number);
        }
        return out;
    }
    int concealed() const { return static_cast<int>(std::count(played.begin(), played.end(), kLost)); }
};

std::vector<int> range(int first, int last)
{
    std::vector<int> out;
    for (int i = first; i <= last; ++i)
        out.push_back(i);
    return out;
}

TEST(PlayoutBufferTest, SteadyFramesPlayInOrderAtOnceAndNothingBeforeTheFirst)
{
    Playout playout;
    playout.tick();
    playout.steady(100, 200);
    EXPECT_EQ(playout.played.front(), kIdle);
    EXPECT_EQ(playout.frames(), range(100, 299));
    EXPECT_EQ(playout.concealed(), 0);
    EXPECT_EQ(*std::max_element(playout.depth.begin(), playout.depth.end()), 0);
}

TEST(PlayoutBufferTest, LostAndReorderedFramesKeepTheOrderAndConcealOnlyTheLost)
{
    Playout playout;
    playout.steady(0, 10);
    playout.tick({11}); // 10 is lost
    playout.tick({13}); // 12 comes after 13
    playout.tick({12});
    playout.steady(14, 10);
    playout.tick(); // the frame that the loss left in hand
    std::vector<int> expected = range(0, 9);
    const std::vector<int> rest = range(11, 23);
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(playout.frames(), expected);
    EXPECT_EQ(playout.concealed(), 1);
}

// The network held three frames back and then delivered them at once: they are played, late, instead of being
// thrown away for a concealment of three frames that were not lost.
TEST(PlayoutBufferTest, ALateFrameIsWaitedForAndTheExtraDelayGoesAgain)
{
    Playout playout;
    playout.steady(0, 20);
    playout.tick();
    playout.tick();
    playout.tick();
    playout.tick({20, 21, 22, 23});
    playout.steady(24, 3 * PlayoutBuffer::kWindowFrames);
    EXPECT_EQ(playout.concealed(), 3);
    const std::vector<int> frames = playout.frames();
    // Nothing was lost before the catch-up, and the frames never went backwards.
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 30), range(0, 29));
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
    EXPECT_LE(playout.depth.back(), PlayoutBuffer::kSpareFrames);
}

// Our playback stalled for 300 ms while the frames came on: a delay that stays would be heard for the rest of the
// call, so it is skipped within a window or two of steady sound.
TEST(PlayoutBufferTest, ABacklogAfterAPlaybackStallIsSkipped)
{
    Playout playout;
    playout.steady(0, 10);
    for (int number = 10; number < 25; ++number)
        playout.put(number);
    playout.steady(25, 2 * PlayoutBuffer::kWindowFrames + 1);
    EXPECT_GE(playout.depth[20], 10);
    EXPECT_LE(playout.depth.back(), PlayoutBuffer::kSpareFrames);
    EXPECT_GE(playout.buffer.skipped(), 12);
    EXPECT_EQ(playout.concealed(), 0);
    // Played and skipped, every frame went through the decoder exactly once, in order.
    std::vector<int> decoded = playout.frames();
    const auto resumed = std::find(decoded.begin(), decoded.end(), playout.skipped.front() - 1) + 1;
    decoded.insert(resumed, playout.skipped.begin(), playout.skipped.end());
    EXPECT_EQ(std::vector<int>(decoded.begin(), decoded.begin() + 100), range(0, 99));
}

// A jittery network whose frames come in pairs every 40 ms: the buffer keeps what evens that out, and no more.
TEST(PlayoutBufferTest, RegularJitterIsAbsorbedWithoutSkippingOrConcealing)
{
    Playout playout;
    for (int number = 0; number < 400; number += 2) {
        playout.tick({number, number + 1});
        playout.tick();
    }
    EXPECT_EQ(playout.frames(), range(0, 399));
    EXPECT_EQ(playout.concealed(), 0);
    EXPECT_EQ(playout.buffer.skipped(), 0);
}

TEST(PlayoutBufferTest, AResetStartsAfreshFromTheNextFrame)
{
    Playout playout;
    playout.steady(0, 5);
    playout.put(5);
    playout.buffer.reset();
    playout.tick();
    playout.steady(40000, 5);
    EXPECT_EQ(playout.played[5], kIdle);
    EXPECT_EQ(std::vector<int>(playout.played.begin() + 6, playout.played.end()), range(40000, 40004));
}

} // namespace
