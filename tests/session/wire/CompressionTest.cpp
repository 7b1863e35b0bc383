/*
 * Runs the zlib and LZO wrappers through round trips in memory and through files, and checks what
 * they leave in the output when they refuse. A table of function pointers gives both codecs one
 * shape, so the common tests are written once. The tests for damaged streams and for unzipPrefix
 * concern zlib alone. The file test writes below the home directory, which must exist and be
 * writable.
 */
#include "ReferencePeer.h"
#include "session/wire/LZO.h"
#include "session/wire/Zip.h"

#include <QDir>

#include <gmock/gmock.h>

#include <algorithm>

using reference::Bytes;

namespace {

// Plain function pointers suffice because the lambdas in the table capture nothing. A codec added
// to the table is picked up by the round trip and file tests.
struct Codec {
    const char* name;
    bool (*zipBuffer)(const unsigned char*, int, ByteArray&);
    bool (*unzipBuffer)(const unsigned char*, int, ByteArray&);
    bool (*zipBuffer2File)(const ByteArray&, const char*);
    bool (*unzipFile2Buffer)(const char*, ByteArray&);
};

const Codec kCodecs[] = {
    {"zlib",
     [](const unsigned char* data, int length, ByteArray& out) {
         // Zip takes a compression level and LZO does not, so the level is fixed here: the default
         // for buffers, the maximum for files.
         return Zip::zipBuffer(data, length, out, Zip::COMPRESSION_DEFAULT);
     },
     [](const unsigned char* data, int length, ByteArray& out) { return Zip::unzipBuffer(data, length, out); },
     [](const ByteArray& data, const char* path) { return Zip::zipBuffer2File(data, path, Zip::COMPRESSION_MAX); },
     [](const char* path, ByteArray& out) { return Zip::unzipFile2Buffer(path, out); }},
    {"LZO", [](const unsigned char* data, int length, ByteArray& out) { return LZO::zipBuffer(data, length, out); },
     [](const unsigned char* data, int length, ByteArray& out) { return LZO::unzipBuffer(data, length, out); },
     [](const ByteArray& data, const char* path) { return LZO::zipBuffer2File(data, path); },
     [](const char* path, ByteArray& out) { return LZO::unzipFile2Buffer(path, out); }},
};

} // namespace

TEST(Compression, RoundTripsBuffersAndRefusesEmptyInput)
{
    const Bytes text = reference::compressibleBytes(100000);
    for (const Codec& codec : kCodecs) {
        SCOPED_TRACE(codec.name);
        ByteArray packed;
        ASSERT_TRUE(codec.zipBuffer(text.data(), static_cast<int>(text.size()), packed));
        // Guards against a codec that merely stores its input: 100000 repetitive bytes must shrink
        // to less than a tenth.
        EXPECT_LT(packed.count(), 10000);
        ByteArray unpacked;
        ASSERT_TRUE(codec.unzipBuffer(packed.items(), packed.count(), unpacked));
        EXPECT_EQ(Bytes(unpacked.begin(), unpacked.end()), text);

        // The two refusals differ: packing nothing leaves the output as it was, while a failed
        // unpacking empties it. The order matters, since the second check needs the three bytes
        // still there to show that they get cleared.
        ByteArray untouched{1, 2, 3};
        EXPECT_FALSE(codec.zipBuffer(text.data(), 0, untouched));
        EXPECT_EQ(untouched, (ByteArray{1, 2, 3}));
        EXPECT_FALSE(codec.unzipBuffer(text.data(), 100, untouched));
        EXPECT_TRUE(untouched.isEmpty());
    }
}

TEST(Compression, AZlibStreamInflatesWithBytesAfterItButNotCutShortOrWithAWrongChecksum)
{
    const Bytes text = reference::compressibleBytes(300000);
    ByteArray packed;
    ASSERT_TRUE(Zip::zipBuffer(text.data(), static_cast<int>(text.size()), packed, Zip::COMPRESSION_DEFAULT));
    const Bytes stream(packed.begin(), packed.end());
    Bytes followed = stream;
    followed.insert(followed.end(), {1, 2, 3, 4, 5});
    // A zlib stream ends with a checksum of four bytes, so the text itself is still complete in
    // this cut and in the next case; only the check at the end can fail.
    Bytes cut(stream.begin(), stream.end() - 1);
    Bytes wrongChecksum = stream;
    wrongChecksum.back() ^= 1;
    const struct {
        const char* name;
        // References, so the four byte vectors must outlive the table, as the locals above do.
        const Bytes& input;
        bool inflates;
    } cases[] = {
        {"whole", stream, true},
        {"followed by other bytes", followed, true},
        {"without its last byte", cut, false},
        {"with a wrong checksum", wrongChecksum, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The output starts far smaller than the text, which takes several larger tries.
        ByteArray out{7};
        EXPECT_EQ(Zip::unzipBuffer(each.input.data(), static_cast<int>(each.input.size()), out), each.inflates);
        // The stale 7 must be gone in either case: replaced by the text on success, removed on
        // failure.
        EXPECT_EQ(Bytes(out.begin(), out.end()), each.inflates ? text : Bytes());
    }
}

TEST(Compression, ReportsFilesThatCannotBeWrittenOrRead)
{
    const ByteArray data(reference::compressibleBytes(5000).data(), 5000);
    const QByteArray path = QDir::home().filePath(QStringLiteral("unit.bin")).toUtf8();
    // The directory "missing" is never created, so the path can be neither written nor read.
    const QByteArray unwritable = QDir::home().filePath(QStringLiteral("missing/unit.bin")).toUtf8();
    for (const Codec& codec : kCodecs) {
        SCOPED_TRACE(codec.name);
        EXPECT_FALSE(codec.zipBuffer2File(data, unwritable.constData()));
        EXPECT_FALSE(codec.zipBuffer2File(data, ""));
        EXPECT_FALSE(codec.zipBuffer2File(data, nullptr));

        // Both codecs use the same path, so LZO has to replace the file that zlib left behind.
        ASSERT_TRUE(codec.zipBuffer2File(data, path.constData()));
        ByteArray read;
        EXPECT_TRUE(codec.unzipFile2Buffer(path.constData(), read));
        EXPECT_EQ(read, data);
        EXPECT_FALSE(codec.unzipFile2Buffer(unwritable.constData(), read));
        EXPECT_FALSE(codec.unzipFile2Buffer("", read));
    }
}

TEST(Compression, TheBeginningOfAZlibStreamComesOutWithoutTheRest)
{
    // Stored, fixed and dynamic blocks: what zlib makes of nothing, incompressible and compressible data.
    const Bytes noise = reference::randomBytes(300000, 9);
    const Bytes text = reference::compressibleBytes(100000);
    const Bytes tiny{0xEB, 0x01};
    for (const Bytes* data : {&noise, &text, &tiny}) {
        for (const int level : {Zip::COMPRESSION_NONE, Zip::COMPRESSION_FAST, Zip::COMPRESSION_DEFAULT}) {
            SCOPED_TRACE(testing::Message() << data->size() << " bytes, level " << level);
            ByteArray packed;
            ASSERT_TRUE(Zip::zipBuffer(data->data(), static_cast<int>(data->size()), packed, level));
            // A count beyond the data is not an error: asking for 7 bytes of the 2 in tiny gives
            // those 2.
            for (const int count : {1, 7}) {
                // Starts with stale bytes to show that the prefix replaces the old content and is
                // not appended to it.
                ByteArray prefix{9, 9};
                ASSERT_TRUE(Zip::unzipPrefix(packed.items(), packed.count(), prefix, count));
                const auto expected = std::min<std::size_t>(std::size_t(count), data->size());
                EXPECT_EQ(Bytes(prefix.begin(), prefix.end()), Bytes(data->begin(), data->begin() + long(expected)));
            }
            // Only the beginning is read: a stream cut short after its first block's header still gives it.
            ByteArray prefix;
            // At most 400 bytes are handed over. That cuts the stored noise of 300000 bytes, while
            // the stream of tiny is shorter and goes in whole.
            EXPECT_TRUE(Zip::unzipPrefix(packed.items(), std::min(packed.count(), 400), prefix, 1));
            EXPECT_EQ(prefix, (ByteArray{(*data)[0]}));
        }
    }
    ByteArray out{1};
    // Not a zlib header: the low four bits of the first byte name the method, and deflate would be
    // 8, not 2.
    const Bytes garbage{0x12, 0x34, 0x56, 0x78};
    EXPECT_FALSE(Zip::unzipPrefix(garbage.data(), 4, out, 1));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_FALSE(Zip::unzipPrefix(nullptr, 0, out, 1));
}
