#include "session/wire/ParallelZip.h"

#include "ReferencePeer.h"
#include "session/wire/Zip.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

#include <zlib.h>

using reference::Bytes;

namespace {

Bytes toBytes(const ByteArray& bytes)
{
    return {bytes.begin(), bytes.end()};
}

/// What zlib's own one-call inflate makes of a stream; nothing unless it is one whole stream, with nothing after it.
std::optional<Bytes> plainInflate(const ByteArray& stream, std::size_t length)
{
    Bytes out(length + 1);
    uLongf produced = out.size();
    uLong consumed = static_cast<uLong>(stream.count());
    if (uncompress2(out.data(), &produced, stream.items(), &consumed) != Z_OK ||
        consumed != static_cast<uLong>(stream.count()))
        return std::nullopt;
    out.resize(produced);
    return out;
}

ByteArray onePass(const Bytes& data, int level)
{
    ByteArray out;
    EXPECT_TRUE(Zip::zipBuffer(data.data(), static_cast<int>(data.size()), out, level));
    return out;
}

/// Random blocks, each repeated a little later, so that most of the input is matches a few kilobytes back.
Bytes echoes(std::size_t length, std::size_t block)
{
    Bytes out;
    unsigned seed = 7;
    while (out.size() < length) {
        const Bytes part = reference::randomBytes(block, seed++);
        out.insert(out.end(), part.begin(), part.end());
        out.insert(out.end(), part.begin(), part.end());
    }
    out.resize(length);
    return out;
}

/// The most a cut may add to the stream: the matches that would have reached back across it (at most a repeat of
/// `echoes`), a block's code tables and the empty stored block.
constexpr int kCutCost = 4000 + 150;
/// A stream of a few bytes may come out a few bytes longer than zlib's.
constexpr int kShortInputCost = 8;

} // namespace

TEST(ParallelZip, PiecesJoinIntoOneStreamThatPlainZlibInflates)
{
    struct Content {
        const char* name;
        Bytes (*make)(std::size_t);
    };
    const Content contents[] = {
        {"text", [](std::size_t n) { return reference::compressibleBytes(n); }},
        {"random", [](std::size_t n) { return reference::randomBytes(n, 3); }},
        {"echoes", [](std::size_t n) { return echoes(n, 4000); }},
        {"zeros", [](std::size_t n) { return Bytes(n, 0); }},
    };
    // Pieces longer than deflate's window, and short ones, which end in every bit of a byte.
    for (const int piece : {40000, 1000}) {
        for (const int length :
             {1, piece - 1, piece, piece + 1, 2 * piece - 1, 2 * piece, 2 * piece + 1, 5 * piece + 7}) {
            for (const Content& content : contents) {
                SCOPED_TRACE(testing::Message() << content.name << ", piece " << piece << ", length " << length);
                const Bytes data = content.make(static_cast<std::size_t>(length));
                ByteArray stream;
                ASSERT_TRUE(ParallelZip::zipBuffer(data.data(), length, stream, Zip::COMPRESSION_DEFAULT, piece));
                EXPECT_EQ(plainInflate(stream, data.size()), data);
                ByteArray ours;
                ASSERT_TRUE(Zip::unzipBuffer(stream, ours));
                EXPECT_EQ(toBytes(ours), data);
                // The server reads no more than a screen message's first byte.
                ByteArray first;
                ASSERT_TRUE(Zip::unzipPrefix(stream.items(), stream.count(), first, 1));
                EXPECT_EQ(first[0], data[0]);

                // Pieces of the lengths that are really chosen shrink the input as much as zlib's one pass, but for
                // what each cut costs.
                if (piece >= ParallelZip::kMinPieceLength / 2) {
                    const int single = onePass(data, Zip::COMPRESSION_DEFAULT).count();
                    const int cuts = (length - 1) / piece;
                    EXPECT_LE(stream.count(), single + single / 100 + kCutCost * cuts + kShortInputCost);
                }
            }
        }
    }
}

TEST(ParallelZip, KeepsTheLevelInTheHeaderAndOnePieceForShortInput)
{
    const Bytes data = reference::compressibleBytes(300000);
    for (const int level :
         {Zip::COMPRESSION_DEFAULT, Zip::COMPRESSION_NONE, Zip::COMPRESSION_FAST, 4, Zip::COMPRESSION_MAX}) {
        SCOPED_TRACE(level);
        ByteArray stream;
        ASSERT_TRUE(ParallelZip::zipBuffer(data.data(), static_cast<int>(data.size()), stream, level, 70000));
        const ByteArray single = onePass(data, level);
        EXPECT_EQ(stream[0], single[0]);
        EXPECT_EQ(stream[1], single[1]);
        EXPECT_EQ(plainInflate(stream, data.size()), data);
    }

    // Too short to share out: one piece.
    const int shortLength = 2 * ParallelZip::kMinPieceLength - 1;
    EXPECT_EQ(ParallelZip::pieceLength(shortLength), shortLength);
    ByteArray stream;
    ASSERT_TRUE(ParallelZip::zipBuffer(data.data(), shortLength, stream, Zip::COMPRESSION_DEFAULT));
    EXPECT_EQ(plainInflate(stream, static_cast<std::size_t>(shortLength)),
              Bytes(data.begin(), data.begin() + shortLength));
    // zlib's levels only, as zlib takes them.
    EXPECT_FALSE(ParallelZip::zipBuffer(data.data(), shortLength, stream, 10));
    EXPECT_TRUE(stream.isEmpty());

    // Long input goes out in pieces of at least the shortest length, never more of them than threads it may use.
    const int longLength = 1 << 20;
    const int pieces = (longLength + ParallelZip::pieceLength(longLength) - 1) / ParallelZip::pieceLength(longLength);
    EXPECT_LE(pieces, ParallelZip::kMaxPieces);
    EXPECT_GE(ParallelZip::pieceLength(longLength), ParallelZip::kMinPieceLength);
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(pieces, 1);
    }
}

TEST(ParallelZip, RefusesEmptyInputAndLeavesTheOutputAsItWas)
{
    const Bytes data = reference::compressibleBytes(10);
    ByteArray untouched{1, 2, 3};
    EXPECT_FALSE(ParallelZip::zipBuffer(data.data(), 0, untouched, Zip::COMPRESSION_DEFAULT));
    EXPECT_FALSE(ParallelZip::zipBuffer(nullptr, 10, untouched, Zip::COMPRESSION_DEFAULT, 4));
    EXPECT_FALSE(ParallelZip::zipBuffer(data.data(), -1, untouched, Zip::COMPRESSION_DEFAULT, 4));
    EXPECT_EQ(untouched, (ByteArray{1, 2, 3}));
}

TEST(ParallelZip, CallersOnSeveralThreadsShareTheWorkers)
{
    // More callers than workers, each with inputs of its own: every stream holds its own caller's bytes.
    constexpr int kCallers = 6;
    constexpr int kRounds = 5;
    std::vector<Bytes> inputs;
    for (int caller = 0; caller < kCallers; ++caller)
        inputs.push_back(echoes(200000 + 1000 * caller, 3000 + caller));
    std::vector<int> good(kCallers, 0);
    {
        std::vector<std::jthread> callers;
        for (int caller = 0; caller < kCallers; ++caller) {
            callers.emplace_back([&, caller] {
                const Bytes& data = inputs[static_cast<std::size_t>(caller)];
                for (int round = 0; round < kRounds; ++round) {
                    ByteArray stream;
                    if (ParallelZip::zipBuffer(data.data(), static_cast<int>(data.size()), stream,
                                               Zip::COMPRESSION_DEFAULT, 50000) &&
                        plainInflate(stream, data.size()) == data)
                        ++good[static_cast<std::size_t>(caller)];
                }
            });
        }
    }
    EXPECT_THAT(good, testing::Each(kRounds));
}
