/*
 * Compares DeflateBlocks::walk with zlib's own inflate on raw deflate streams. deflateParts makes
 * a stream, zlibWalk finds in it where the final block starts, where the stream ends and how much
 * it produces, and walk must come to the same three figures. The first two are positions in bits,
 * since deflate blocks need not start on a byte boundary; the third is in bytes. A second test
 * gives walk damaged streams, which it must refuse altogether.
 */
#include "session/wire/DeflateBlocks.h"

#include "ReferencePeer.h"

#include <gmock/gmock.h>

#include <zlib.h>

using reference::Bytes;

namespace {

// Negative means raw deflate without zlib's header and checksum; 15 stands for a window of 32 KB.
constexpr int kRawWindowBits = -15;

/// A raw deflate stream made by zlib, with a full flush (an empty stored block) after each part but the last.
Bytes deflateParts(const std::vector<Bytes>& parts, int level, int strategy)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, kRawWindowBits, 8, strategy), Z_OK);
    Bytes out;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // A copy, because next_in takes a pointer to non-const bytes.
        Bytes part = parts[index];
        stream.next_in = part.data();
        stream.avail_in = static_cast<uInt>(part.size());
        // Only the last part finishes the stream. The full flush before it ends a block and
        // forgets the history, so no later match reaches back across it.
        const int flush = index + 1 == parts.size() ? Z_FINISH : Z_FULL_FLUSH;
        int status = Z_OK;
        do {
            unsigned char chunk[16384];
            stream.next_out = chunk;
            stream.avail_out = sizeof chunk;
            status = deflate(&stream, flush);
            // Only the filled part of the chunk counts. A full chunk may mean that more output is
            // waiting, so the loop calls again with the same flush value, and after Z_FINISH it
            // goes on until zlib reports the end.
            out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        } while (stream.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    }
    deflateEnd(&stream);
    return out;
}

/// What zlib's inflate finds, stopping after each block: the same three figures.
DeflateBlocks::Walk zlibWalk(Bytes stream)
{
    z_stream inflater{};
    EXPECT_EQ(inflateInit2(&inflater, kRawWindowBits), Z_OK);
    Bytes scratch(1 << 16);
    inflater.next_in = stream.data();
    inflater.avail_in = static_cast<uInt>(stream.size());
    DeflateBlocks::Walk walk;
    std::int64_t blockStart = 0;
    const auto position = [&] {
        // zlib counts whole bytes taken in, and the low bits of data_type tell how many bits of
        // the last one are unused. With 10 bytes taken and 3 bits unused the position is 77.
        return static_cast<std::int64_t>(inflater.total_in) * 8 - (inflater.data_type & 0x3F);
    };
    for (;;) {
        // The same buffer is overwritten on each call, since only the count of bytes produced
        // matters.
        inflater.next_out = scratch.data();
        inflater.avail_out = static_cast<uInt>(scratch.size());
        const int status = inflate(&inflater, Z_BLOCK);
        if (status == Z_STREAM_END)
            break;
        EXPECT_EQ(status, Z_OK);
        if (status != Z_OK)
            break;
        // Without the 128 flag inflate did not stop at the end of a block, for example because the
        // scratch buffer was full, so there is no position to note yet.
        if ((inflater.data_type & 128) == 0)
            continue;
        // The 64 flag marks the last block. blockStart still holds the end of the block before it,
        // which is where this one began, or 0 if it is the only block.
        if ((inflater.data_type & 64) != 0) {
            walk.finalBlock = blockStart;
            walk.end = position();
        } else {
            blockStart = position();
        }
    }
    walk.produced = static_cast<std::int64_t>(inflater.total_out);
    inflateEnd(&inflater);
    return walk;
}

} // namespace

TEST(DeflateBlocks, FindsTheFinalBlockAndTheEndAsInflateDoesInEveryKindOfBlock)
{
    struct Content {
        const char* name;
        Bytes bytes;
    };
    const Content contents[] = {
        {"text", reference::compressibleBytes(200000)},
        {"random", reference::randomBytes(150000, 5)},
        {"zeros", Bytes(100000, 0)},
        {"one byte", Bytes(1, 'x')},
    };
    struct Coder {
        const char* name;
        int level;
        int strategy;
    };
    // Stored, fixed and dynamic blocks; codes of all lengths; long matches and long runs.
    const Coder coders[] = {{"stored", 0, Z_DEFAULT_STRATEGY},
                            {"fast", 1, Z_DEFAULT_STRATEGY},
                            {"default", 6, Z_DEFAULT_STRATEGY},
                            {"best", 9, Z_DEFAULT_STRATEGY},
                            {"fixed", 6, Z_FIXED},
                            {"huffman", 6, Z_HUFFMAN_ONLY},
                            {"runs", 6, Z_RLE}};
    for (const Content& content : contents) {
        for (const Coder& coder : coders) {
            for (const int parts : {1, 3}) {
                SCOPED_TRACE(testing::Message() << content.name << ", " << coder.name << ", " << parts << " parts");
                std::vector<Bytes> split;
                // Rounded up so that no more than the wanted number of parts results: 200000 bytes
                // in 3 parts gives steps of 66667 and a last part of 66666. The single byte stays
                // one part in both rounds.
                const std::size_t step = content.bytes.size() / static_cast<std::size_t>(parts) + 1;
                for (std::size_t start = 0; start < content.bytes.size(); start += step)
                    split.emplace_back(content.bytes.begin() + static_cast<std::ptrdiff_t>(start),
                                       content.bytes.begin() +
                                           static_cast<std::ptrdiff_t>(std::min(start + step, content.bytes.size())));
                const Bytes stream = deflateParts(split, coder.level, coder.strategy);
                const DeflateBlocks::Walk expected = zlibWalk(stream);
                const auto walk = DeflateBlocks::walk(stream.data(), static_cast<std::int64_t>(stream.size()));
                ASSERT_TRUE(walk.has_value());
                EXPECT_EQ(walk->finalBlock, expected.finalBlock);
                EXPECT_EQ(walk->end, expected.end);
                // Checked against the content itself as well, so that an error shared with
                // zlibWalk would still show.
                EXPECT_EQ(walk->produced, static_cast<std::int64_t>(content.bytes.size()));
                EXPECT_EQ(expected.produced, walk->produced);
            }
        }
    }
}

TEST(DeflateBlocks, RefusesWhatIsNotExactlyOneWholeStream)
{
    const Bytes text = reference::compressibleBytes(50000);
    const Bytes stream = deflateParts({text}, 6, Z_DEFAULT_STRATEGY);
    const auto length = static_cast<std::int64_t>(stream.size());
    ASSERT_TRUE(DeflateBlocks::walk(stream.data(), length).has_value());

    // Cut short, anywhere; or with a byte after its end.
    for (const std::int64_t cut : {std::int64_t{1}, length / 3, length - 1})
        EXPECT_FALSE(DeflateBlocks::walk(stream.data(), cut).has_value()) << cut;
    Bytes longer = stream;
    longer.push_back(0);
    EXPECT_FALSE(DeflateBlocks::walk(longer.data(), length + 1).has_value());

    // A block type that does not exist, a stored block whose length fails its complement, a match reaching back
    // before the stream's start (fixed codes: length 3 at distance 1, as the first symbol), and noise.
    const Bytes reservedType = {0x07};
    // Length 5 needs the complement FF FA, but the bytes give FE FA. All five data bytes are
    // present, so nothing else is wrong.
    const Bytes badStored = {0x01, 0x05, 0x00, 0xFA, 0xFE, 'a', 'b', 'c', 'd', 'e'};
    // After the final flag and type 1 come the seven bits 0000001 for length 3, five zero bits for
    // distance 1 and seven more for the end of the block. Only the distance is at fault, as
    // nothing has been produced yet.
    const Bytes matchFirst = {0x03, 0x02, 0x00};
    for (const Bytes& bad : {reservedType, badStored, matchFirst, reference::randomBytes(4000, 9)})
        EXPECT_FALSE(DeflateBlocks::walk(bad.data(), static_cast<std::int64_t>(bad.size())).has_value());
    EXPECT_FALSE(DeflateBlocks::walk(nullptr, 10).has_value());
}
