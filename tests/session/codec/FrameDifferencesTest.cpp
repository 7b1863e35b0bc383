#include "session/codec/FrameDifferences.h"

#include "session/codec/FramePictures.h"
#include "session/codec/VideoFrame.h"

#include <gmock/gmock.h>

using namespace test::pictures;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<int> runsOf(const Array<int, int>& runs)
{
    return {runs.begin(), runs.end()};
}

/// A reference of n pixels counting up from 0x000100, and a picture that starts as a copy of it.
struct Pair {
    VideoFrame reference;
    VideoFrame picture;

    explicit Pair(int n)
    {
        reference.setSize(n, 1);
        for (int i = 0; i < n; ++i)
            reference.pixels()[i] = 0x000100u + static_cast<unsigned int>(i);
        picture = reference;
    }
    int at(int i) const { return static_cast<int>(picture.pixels()[i]); }
};

} // namespace

TEST(FrameDifferences, RunsTakeTheFirstSettledPixelAndMergeAcrossSmallGaps)
{
    Pair equal(100);
    Array<int, int> runs;
    FrameDifferences::calcDifferences(equal.reference, equal.picture, runs);
    EXPECT_THAT(runsOf(runs), IsEmpty());

    Pair one(100);
    one.picture.pixels()[10] = 0xFFFFFF;
    FrameDifferences::calcDifferences(one.reference, one.picture, runs);
    EXPECT_THAT(runsOf(runs), ElementsAre(10, 2, 0xFFFFFF, one.at(11)));

    Pair two(100);
    two.picture.pixels()[10] = 0xFFFFFF;
    two.picture.pixels()[13] = 0xFFFFFF;
    FrameDifferences::calcDifferences(two.reference, two.picture, runs);
    EXPECT_THAT(runsOf(runs), ElementsAre(10, 5, 0xFFFFFF, two.at(11), two.at(12), 0xFFFFFF, two.at(14)));

    Pair apart(100);
    apart.picture.pixels()[10] = 0xFFFFFF;
    apart.picture.pixels()[15] = 0xFFFFFF;
    FrameDifferences::calcDifferences(apart.reference, apart.picture, runs);
    EXPECT_THAT(runsOf(runs), ElementsAre(10, 2, 0xFFFFFF, apart.at(11), 15, 2, 0xFFFFFF, apart.at(16)));

    // A changed last pixel is a run of its own, not a lost change.
    Pair last(100);
    last.picture.pixels()[99] = 0;
    FrameDifferences::calcDifferences(last.reference, last.picture, runs);
    EXPECT_THAT(runsOf(runs), ElementsAre(99, 1, 0));
}

TEST(FrameDifferences, PixelsWithinTheToleranceTakeTheReference)
{
    Pair pair(100);
    for (int i = 0; i < 100; ++i)
        pair.picture.pixels()[i] += 0x050000;
    Array<int, int> runs;
    FrameDifferences::calcDifferences(pair.reference, pair.picture, runs, 7);
    EXPECT_THAT(runsOf(runs), IsEmpty());
    EXPECT_TRUE(std::equal(pair.picture.pixels(), pair.picture.pixels() + 100, pair.reference.pixels()));

    pair.picture.pixels()[50] += 0x000005;
    FrameDifferences::calcDifferences(pair.reference, pair.picture, runs, 4);
    EXPECT_EQ(runs.count(), 4);
    EXPECT_EQ(runs[0], 50);
}

TEST(FrameDifferences, RunsStopAtTheirLongestLength)
{
    Pair pair(70000);
    for (int i = 0; i < 70000; ++i)
        pair.picture.pixels()[i] ^= 0xFF0000;
    Array<int, int> runs;
    FrameDifferences::calcDifferences(pair.reference, pair.picture, runs);
    ASSERT_EQ(runs.count(), 2 + FrameDifferences::MAX_RUN + 2 + (70000 - FrameDifferences::MAX_RUN));
    EXPECT_EQ(runs[0], 0);
    EXPECT_EQ(runs[1], FrameDifferences::MAX_RUN);
    EXPECT_EQ(runs[2 + FrameDifferences::MAX_RUN], FrameDifferences::MAX_RUN);
    EXPECT_EQ(runs[3 + FrameDifferences::MAX_RUN], 70000 - FrameDifferences::MAX_RUN);

    // The strict walk has no limit; its byte form splits the run where the 2-byte length ends.
    FrameDifferences::calcDifferencesStrict(pair.reference, pair.picture, runs);
    ASSERT_EQ(runs.count(), 2 + 70000);
    EXPECT_EQ(runs[1], 70000);
    ByteArray bytes;
    FrameDifferences::compactDifferences(runs.items(), runs.count(), bytes);
    ASSERT_EQ(bytes.count(), 2 * 5 + 3 * 70000);
    EXPECT_THAT(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 5), ElementsAre(0, 0, 0, 0xFF, 0xFF));
    const unsigned char* second = bytes.items() + 5 + 3 * 65535;
    EXPECT_THAT(std::vector<unsigned char>(second, second + 5), ElementsAre(0, 0xFF, 0xFF, 0x11, 0x71));

    Array<int, int> back;
    FrameDifferences::uncompactDifferences(bytes.items(), bytes.count(), back);
    VideoFrame applied = pair.reference;
    FrameDifferences::mergeDifferences(applied, back.items(), back.count());
    EXPECT_TRUE(std::equal(applied.pixels(), applied.pixels() + 70000, pair.picture.pixels()));
}

TEST(FrameDifferences, StrictRunsCompareWholeWords)
{
    Pair pair(20);
    pair.picture.pixels()[3] ^= 1;
    pair.picture.pixels()[5] ^= 0x01000000;
    pair.picture.pixels()[19] = 0;
    const VideoFrame before = pair.picture;
    Array<int, int> runs;
    FrameDifferences::calcDifferencesStrict(pair.reference, pair.picture, runs);
    EXPECT_THAT(runsOf(runs), ElementsAre(3, 2, pair.at(3), pair.at(4), 5, 2, pair.at(5), pair.at(6), 19, 1, 0));
    EXPECT_TRUE(std::equal(pair.picture.pixels(), pair.picture.pixels() + 20, before.pixels()));
}

TEST(FrameDifferences, RunsApplyToAFrame)
{
    Pair pair(64);
    for (const int i : {0, 1, 2, 30, 40, 63})
        pair.picture.pixels()[i] = 0x00ABCDEF;
    Array<int, int> runs;
    FrameDifferences::calcDifferences(pair.reference, pair.picture, runs);
    VideoFrame applied = pair.reference;
    FrameDifferences::mergeDifferences(applied, runs.items(), runs.count());
    EXPECT_TRUE(std::equal(applied.pixels(), applied.pixels() + 64, pair.picture.pixels()));

    VideoFrame lit = pair.reference;
    FrameDifferences::lightenDifferences(lit, runs.items(), runs.count(), 0x800000);
    EXPECT_EQ(lit.pixels()[0], pair.reference.pixels()[0] | 0x800000);
    EXPECT_EQ(lit.pixels()[20], pair.reference.pixels()[20]);

    // A run that claims more than the frame or the array holds stops the walk.
    const int damaged[] = {2, 1, 7, 60, 10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    VideoFrame guarded = pair.reference;
    FrameDifferences::mergeDifferences(guarded, damaged, 15);
    FrameDifferences::lightenDifferences(guarded, damaged, 15, 0x800000);
    EXPECT_EQ(guarded.pixels()[2], 7u | 0x800000);
    EXPECT_EQ(guarded.pixels()[60], pair.reference.pixels()[60]);
    const int tooLong[] = {0, 5, 1, 2};
    FrameDifferences::mergeDifferences(guarded, tooLong, 4);
    EXPECT_EQ(guarded.pixels()[0], pair.reference.pixels()[0]);
}

TEST(FrameDifferences, ByteForm)
{
    const int runs[] = {10, 1, 0x00ABCDEF};
    ByteArray bytes;
    FrameDifferences::compactDifferences(runs, 3, bytes);
    EXPECT_THAT(std::vector<unsigned char>(bytes.begin(), bytes.end()),
                ElementsAre(0x00, 0x00, 0x0A, 0x00, 0x01, 0xAB, 0xCD, 0xEF));
    Array<int, int> back;
    FrameDifferences::uncompactDifferences(bytes.items(), bytes.count(), back);
    EXPECT_THAT(runsOf(back), ElementsAre(10, 1, 0xABCDEF));

    // A record cut short ends the reading; the records before it stay.
    const unsigned char two[] = {0, 0, 1, 0, 1, 1, 2, 3, 0, 0, 9, 0, 2, 4, 5, 6, 7};
    FrameDifferences::uncompactDifferences(two, sizeof two, back);
    EXPECT_THAT(runsOf(back), ElementsAre(1, 1, 0x010203));
    FrameDifferences::uncompactDifferences(two, 4, back);
    EXPECT_THAT(runsOf(back), IsEmpty());
    FrameDifferences::compactDifferences(runs, 0, bytes);
    EXPECT_EQ(bytes.count(), 0);
}
