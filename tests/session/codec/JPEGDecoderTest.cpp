/*
 * Tests the JPEG decoder on two kinds of input: raw data, which has no headers and needs size and
 * scale set on the decoder beforehand, and whole JFIF files, which bring their own. Pictures are
 * encoded by the project's encoder or by a stock one, decoded, and compared with the original or
 * with the stock decoder's reading. Other tests damage or cut the input and expect either a
 * precise refusal or a quiet end that leaves the decoder usable. The last two run coders in
 * parallel and hold the exact pixels of a text page to recorded digests.
 */
#include "session/codec/JPEGDecoder.h"

#include "session/codec/BitWriter.h"
#include "session/codec/CodecTestSupport.h"
#include "session/codec/HuffmanEncodingTable.h"
#include "session/codec/JPEGEncoder.h"
#include "session/codec/StockJpeg.h"
#include "session/codec/TestPictures.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <thread>

using test::bytesOf;
using test::findSegment;
using testing::Each;

namespace {

using Bytes = std::vector<unsigned char>;

// The result carries neither size nor scale, so the decoder must be given the same values. The
// default of 26 is also the scale factor a new decoder starts with, which lets some tests skip
// `setDecoderParams`.
Bytes encodeRaw(const test::Pixels& pixels, int width, int height, unsigned char scale = 26)
{
    JPEGEncoder encoder;
    encoder.setScaleFactor(scale);
    ByteArray out;
    encoder.encodeRaw(pixels.data(), width, height, out);
    return bytesOf(out);
}

// Decodes with whatever raw parameters the decoder holds at the time; set them first unless the
// data is 16 x 16 at scale 26.
Array<std::uint32_t> decodeRaw(JPEGDecoder& decoder, const Bytes& data)
{
    Array<std::uint32_t> out;
    decoder.decodeRaw(data.data(), static_cast<int>(data.size()), out);
    return out;
}

Array<std::uint32_t> decodeFile(JPEGDecoder& decoder, const Bytes& file)
{
    Array<std::uint32_t> out;
    decoder.decode(file.data(), static_cast<int>(file.size()), out);
    return out;
}

/// The message of the `DecoderException` that decoding `file` raises, with `out` checked to stay as it was.
std::string refusal(const Bytes& file)
{
    // The output starts with three known values, so a decoder that cleared or resized it before
    // noticing the error would be caught. Only `DecoderException` is handled; another exception
    // type leaves the helper and fails the test.
    JPEGDecoder decoder;
    Array<std::uint32_t> out = {7, 8, 9};
    try {
        decoder.decode(file.data(), static_cast<int>(file.size()), out);
    } catch (const JPEGDecoder::DecoderException& exception) {
        EXPECT_EQ(exception.getErrorSender(), "DecoderException");
        EXPECT_EQ(out, (Array<std::uint32_t>{7, 8, 9}));
        return exception.getErrorMessage().toStdString();
    }
    // Stands in for a message when nothing was thrown, so a table entry that unexpectedly decodes
    // shows up as a plain mismatch.
    return "decoded";
}

} // namespace

TEST(JPEGDecoder, RawDataComesBackWithinTolerance)
{
    struct Case {
        int width;
        int height;
    };
    // 37 x 29 is no multiple of the 8 x 8 block and 1 x 1 is far smaller than one, so the padding
    // added to fill the blocks has to be cut off again.
    for (const Case c : {Case{16, 16}, Case{8, 8}, Case{1, 1}, Case{37, 29}}) {
        for (const auto& pixels : {test::photoLike(c.width, c.height), test::sharpPattern(c.width, c.height)}) {
            JPEGDecoder decoder;
            decoder.setDecoderParams(26, c.width, c.height);
            const Array<std::uint32_t> decoded = decodeRaw(decoder, encodeRaw(pixels, c.width, c.height));
            ASSERT_EQ(decoded.count(), c.width * c.height);
            EXPECT_THAT(std::vector<std::uint32_t>(decoded.begin(), decoded.end()), Each(testing::Ge(0xFF000000u)))
                << "opaque";
            // Two limits work together: a single channel may be far off, as happens with lossy
            // coding at sharp edges, but the mean must stay small, so a shifted or badly tinted
            // picture does not pass.
            EXPECT_LE(test::maxChannelDifference(decoded.items(), pixels.data(), pixels.size()), 80);
            EXPECT_LT(test::meanChannelDifference(decoded.items(), pixels.data(), pixels.size()), 6.0);
        }
    }
}

TEST(JPEGDecoder, RawBoxesMatchTheStockReadingOfTheSameData)
{
    for (const auto& box : {test::photoLike(16, 16, 5), test::sharpPattern(16, 16, 6)}) {
        const Bytes data = encodeRaw(box, 16, 16);
        // Putting standard headers for the same size and scale in front of the raw data makes it a
        // complete file, so both decoders read the very same coded bits and the encoder's loss
        // drops out of the comparison.
        Bytes file = test::stockHeadersFor16x16(26);
        file.insert(file.end(), data.begin(), data.end());
        const auto stock = test::stockDecode(file);
        ASSERT_TRUE(stock.has_value());

        // No parameters are set: this relies on a new decoder being ready for 16 x 16 at scale 26.
        JPEGDecoder decoder;
        const Array<std::uint32_t> ours = decodeRaw(decoder, data);
        // The colour conversion truncates where the stock one rounds.
        EXPECT_LE(test::maxChannelDifference(ours.items(), stock->pixels.data(), 256), 3);
        EXPECT_LT(test::meanChannelDifference(ours.items(), stock->pixels.data(), 256), 0.6);
    }
}

TEST(JPEGDecoder, DecodesIntoABoxOfALargerFrame)
{
    const test::Pixels box = test::photoLike(16, 16);
    const Bytes data = encodeRaw(box, 16, 16);
    JPEGDecoder decoder;
    const Array<std::uint32_t> alone = decodeRaw(decoder, data);

    // The fill value marks the surroundings of the box, so a row written too wide or with the
    // wrong stride is seen.
    std::vector<std::uint32_t> frame(40 * 30, 0x5A5A5A5A);
    // The span is given as start, width, height and stride. The start is row 7, column 20 of a
    // frame 40 wide, which is index 300, and a stride of 40 leads from one box row to the next.
    decoder.decodeRaw(data.data(), static_cast<int>(data.size()), PixelSpan{frame.data() + 7 * 40 + 20, 16, 16, 40});
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inBox = x >= 20 && x < 36 && y >= 7 && y < 23;
            // Frame coordinates are moved back to the box: x = 21, y = 8 is compared with (8 - 7)
            // * 16 + 21 - 20 = 17 in the picture decoded alone.
            ASSERT_EQ(frame[y * 40 + x], inBox ? alone[(y - 7) * 16 + x - 20] : 0x5A5A5A5Au) << x << ", " << y;
        }

    // A smaller target receives only what fits.
    std::vector<std::uint32_t> corner(5 * 3, 0);
    decoder.decodeRaw(data.data(), static_cast<int>(data.size()), PixelSpan{corner.data(), 5, 3, 5});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            ASSERT_EQ(corner[y * 5 + x], alone[y * 16 + x]);
}

TEST(JPEGDecoder, ReadsWhatAStockEncoderWrites)
{
    struct Case {
        int lumaHorizontal;
        int lumaVertical;
        int restartInterval;
        int width;
        int height;
    };
    // The sizes are mostly no multiple of the coded unit, which leaves partial units at the right
    // and bottom edges. The last case has only 4 units, fewer than its restart interval of 7, so
    // the file announces restarts but its scan never comes to one.
    const Case cases[] = {
        {1, 1, 0, 61, 45}, {2, 2, 0, 61, 45}, {2, 2, 3, 61, 45}, {2, 2, 1, 64, 48},
        {2, 1, 2, 33, 17}, {1, 2, 5, 17, 33}, {1, 1, 7, 16, 16},
    };
    for (const Case& c : cases) {
        const test::Pixels pixels = test::photoLike(c.width, c.height, 11);
        test::StockOptions options;
        options.lumaHorizontal = c.lumaHorizontal;
        options.lumaVertical = c.lumaVertical;
        options.restartInterval = c.restartInterval;
        const Bytes file = test::stockEncode(pixels.data(), c.width, c.height, options);
        ASSERT_FALSE(file.empty());
        // 0xDD is the DRI marker. The check makes sure that the stock encoder really wrote the
        // restart interval; without it the restart cases could pass while testing nothing.
        ASSERT_EQ(findSegment(file, 0xDD) >= 0, c.restartInterval > 0);
        const auto stock = test::stockDecode(file);
        ASSERT_TRUE(stock.has_value());

        JPEGDecoder decoder;
        const Array<std::uint32_t> ours = decodeFile(decoder, file);
        // Nobody told the decoder the size: for a file it comes from the headers, and the
        // accessors report it after decoding.
        ASSERT_EQ(decoder.width(), c.width);
        ASSERT_EQ(decoder.height(), c.height);
        ASSERT_EQ(ours.count(), c.width * c.height);
        const std::string name = std::to_string(c.lumaHorizontal) + "x" + std::to_string(c.lumaVertical) + " restart " +
                                 std::to_string(c.restartInterval);
        // The comparison is with the stock decoder, not with the original picture, so the limits
        // can be far tighter than in the round trip tests.
        EXPECT_LE(test::maxChannelDifference(ours.items(), stock->pixels.data(), pixels.size()), 3) << name;
        EXPECT_LT(test::meanChannelDifference(ours.items(), stock->pixels.data(), pixels.size()), 0.6) << name;
    }
}

TEST(JPEGDecoder, ReadsAFileFromDisk)
{
    const test::Pixels pixels = test::photoLike(20, 10);
    JPEGEncoder encoder;
    ByteArray file;
    encoder.encode(pixels.data(), 20, 10, file);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("picture.jpg"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(file.items()), file.count());
    // Closing flushes what `QFile` still buffers; the decoder opens the path on its own and could
    // otherwise find a shorter file.
    out.close();

    JPEGDecoder decoder;
    Array<std::uint32_t> fromDisk;
    decoder.decodeFile(path, fromDisk);
    EXPECT_EQ(fromDisk, decodeFile(decoder, bytesOf(file)));
    try {
        // A file that cannot be opened gives the same message as data that is not a JPEG, so a
        // caller cannot tell the two apart by the text.
        decoder.decodeFile(folder.filePath(QStringLiteral("missing.jpg")), fromDisk);
        ADD_FAILURE() << "a missing file decoded";
    } catch (const JPEGDecoder::DecoderException& exception) {
        EXPECT_EQ(exception.getErrorMessage(), "Not a JPEG format");
    }
}

TEST(JPEGDecoder, RefusesFilesItCannotRead)
{
    const test::Pixels pixels = test::photoLike(32, 24);
    const Bytes plain = test::stockEncode(pixels.data(), 32, 24);
    ASSERT_FALSE(plain.empty());
    test::StockOptions restarts;
    restarts.restartInterval = 2;
    const Bytes withRestarts = test::stockEncode(pixels.data(), 32, 24, restarts);
    // Used where the change cannot be made by overwriting bytes, because the encoder lays out a
    // different file.
    const auto encodedWith = [&](auto change) {
        test::StockOptions options;
        change(options);
        return test::stockEncode(pixels.data(), 32, 24, options);
    };
    // The file is taken by value, so `plain` stays intact for the next case. Bytes are
    // overwritten, never inserted, so later offsets stay valid. There is no bounds check: the
    // caller must leave room after `at`.
    const auto patched = [](Bytes file, long at, std::initializer_list<unsigned char> bytes) {
        std::copy(bytes.begin(), bytes.end(), file.begin() + at);
        return file;
    };
    // The offsets point at the 0xFF of a marker. The marker and the segment length take two bytes
    // each, so the content starts at + 4. In the SOF that is the precision, followed by the height
    // at + 5, the component count at + 9 and three bytes per component from + 10: id, sampling,
    // table.
    const long dht = findSegment(plain, 0xC4);
    const long dqt = findSegment(plain, 0xDB);
    const long sof = findSegment(plain, 0xC0);
    const long sos = findSegment(plain, 0xDA);
    const long dri = findSegment(withRestarts, 0xDD);
    // A search that found nothing would otherwise turn into a patch at a wrong place or before the
    // start of the file.
    ASSERT_TRUE(dht > 0 && dqt > 0 && sof > 0 && sos > 0 && dri > 0);
    Bytes thumbnail = plain;
    // Bytes 2 to 19 are the JFIF segment that follows the SOI. Its replacement announces a
    // thumbnail of 1 x 1 with three bytes of colour, which raises the segment length from 16 to
    // 19.
    thumbnail.erase(thumbnail.begin() + 2, thumbnail.begin() + 20);
    thumbnail.insert(thumbnail.begin() + 2,
                     {0xFF, 0xE0, 0, 19, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 1, 1, 9, 9, 9});

    struct Case {
        const char* name;
        Bytes file;
        // Compared in full, so the wording, odd names and leading blanks included, is part of what
        // is tested.
        std::string message;
    };
    // Most entries change one field of a file that is otherwise valid, so the decoder gets as far
    // as the check in question. In "Huffman counts" the two codes of length 1 already use up both
    // one-bit patterns and leave no room for longer ones. In "SOS repeats Y" the id of the second
    // component is overwritten with that of the first.
    const Case cases[] = {
        {"no SOI", patched(plain, 1, {0xD9}), "Not a JPEG format"},
        {"empty", Bytes(), "Not a JPEG format"},
        {"no JFIF header", encodedWith([](auto& o) { o.jfifHeader = false; }), "Invalid JPEG format"},
        {"other identifier", patched(plain, 6, {'X'}), "Invalid JPEG format. Not a JFIF."},
        {"version 1.2", patched(plain, 12, {2}), "JFIF version not supported."},
        {"units", patched(plain, 13, {1}), "JPEG format not supported. Units found."},
        {"density 72", patched(plain, 14, {0, 72, 0, 72}), "JPEG format not supported. X and/or m_Y density != 1."},
        {"thumbnail", thumbnail, " Cannot process JFIF thumbnailed files."},
        {"progressive", encodedWith([](auto& o) { o.progressive = true; }), "Progressive JPEGs not supported"},
        {"grey", encodedWith([](auto& o) { o.grayscale = true; }), "Invalid SOF header size"},
        {"two components", patched(plain, sof + 9, {2}), "Only truecolor (24 bpp) JPEG supported"},
        {"12 bits", patched(plain, sof + 4, {12}), "Only 8 bit precision supported"},
        {"component id 0", patched(plain, sof + 10, {0}), "Only YCbCr format supported"},
        {"DHT table id 4", patched(plain, dht + 4, {0x04}), "Invalid table id"},
        {"DHT class 2", patched(plain, dht + 4, {0x20}), "Invalid table id"},
        {"DQT table id 5", patched(plain, dqt + 4, {0x05}), "Invalid table id"},
        {"DQT of 16 bits", patched(plain, dqt + 4, {0x10}), "16 bit quantization table not supported."},
        {"SOF table id 4", patched(plain, sof + 12, {4}), "Invalid table id"},
        {"SOS table id 4", patched(plain, sos + 6, {0x40}), "Invalid table id"},
        {"SOS repeats Y", patched(plain, sos + 7, {1}), "Invalid SOS marker"},
        {"Huffman counts", patched(plain, dht + 5, {2, 1, 3}), "Invalid Huffman table"},
        {"segment past the end", patched(plain, dqt + 2, {0xFF, 0xF0}), "Invalid segment length"},
        {"cut in a DHT", Bytes(plain.begin(), plain.begin() + dht + 12), "Invalid segment length"},
        {"cut before the scan", Bytes(plain.begin(), plain.begin() + sos), "Invalid JPEG file. No SOS marker found."},
        {"Y sampled 3 x 1", patched(plain, sof + 11, {0x31}), "Invalid sampling factors"},
        {"Y sampled 0 x 0", patched(plain, sof + 11, {0x00}), "Invalid sampling factors"},
        {"Cb sampled 2 x 1", patched(plain, sof + 14, {0x21}), "m_Cb sampling factors should be = 1"},
        {"Cr sampled 1 x 2", patched(plain, sof + 17, {0x12}), "m_Cr sampling factors should be = 1"},
        {"DRI of 5 bytes", patched(withRestarts, dri + 2, {0, 5}), "Invalid DRI header size"},
        {"height 0", patched(plain, sof + 5, {0, 0}), "Invalid image size"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal(c.file), c.message) << c.name;
    // The unpatched file must decode; otherwise the refusals above could have a cause other than
    // the patch.
    EXPECT_EQ(refusal(plain), "decoded");
}

TEST(JPEGDecoder, RawParametersChangeOnlyWhenAsked)
{
    const test::Pixels box = test::photoLike(16, 16, 9);
    JPEGDecoder decoder;
    EXPECT_EQ(decoder.scaleFactor(), 26);
    // The number passed here is not the scale factor itself: 70 results in 77, and the encoder has
    // to use 77 for the data to match.
    decoder.setRawImageFormat(70, 16, 16);
    EXPECT_EQ(decoder.scaleFactor(), 77);
    const Array<std::uint32_t> at77 = decodeRaw(decoder, encodeRaw(box, 16, 16, 77));
    EXPECT_LT(test::meanChannelDifference(at77.items(), box.data(), 256), 6.0);

    // A file decoded in between has tables of its own; the raw ones stay.
    test::StockOptions options;
    options.scale = 90;
    options.lumaHorizontal = options.lumaVertical = 2;
    // This file differs from the raw settings in scale as well as in sampling, so anything it left
    // behind would change the next raw picture.
    decodeFile(decoder, test::stockEncode(box.data(), 16, 16, options));
    decoder.setRawImageFormat(70, 16, 16);
    EXPECT_EQ(decodeRaw(decoder, encodeRaw(box, 16, 16, 77)), at77);

    decoder.setDecoderParams(26, 16, 16);
    // Never given parameters, so it shows what the initial ones produce. The reused decoder must
    // match it after going back to 26.
    JPEGDecoder fresh;
    const Bytes at26 = encodeRaw(box, 16, 16);
    EXPECT_EQ(decodeRaw(decoder, at26), decodeRaw(fresh, at26));

    // A refused size leaves no parameters behind: raw decoding refuses until they are set again, even to the same.
    EXPECT_THROW(decoder.setDecoderParams(26, 0, 16), JPEGDecoder::DecoderException);
    // JPEG stores a side in 16 bits, so 65535 is the largest possible and 70000 cannot be
    // represented.
    EXPECT_THROW(decoder.setDecoderParams(26, 70000, 16), JPEGDecoder::DecoderException);
    EXPECT_THROW(decodeRaw(decoder, at26), JPEGDecoder::DecoderException);
    decoder.setDecoderParams(26, 16, 16);
    EXPECT_EQ(decodeRaw(decoder, at26), decodeRaw(fresh, at26));
}

TEST(JPEGDecoder, CodesThatMatchNothingEndTheirBlock)
{
    // No data at all reads as ones, which are no code: every block keeps DC 0, mid grey.
    JPEGDecoder decoder;
    decoder.setDecoderParams(26, 24, 8);
    // With no bits to read, the three blocks of the 24 x 8 picture must still be written. A DC of
    // 0 becomes 128 in each channel after the level shift, hence 0x80 throughout.
    const Array<std::uint32_t> grey = decodeRaw(decoder, Bytes());
    EXPECT_THAT(std::vector<std::uint32_t>(grey.begin(), grey.end()), Each(0xFF808080u));

    // A run that passes coefficient 63: DC 0, three ZRL, then run 15 of a value. The block ends there, and the
    // blocks after it read on from the bits that follow.
    const jpeg::HuffmanEncodingTable dc(jpeg::kDcLuminance);
    const jpeg::HuffmanEncodingTable ac(jpeg::kAcLuminance);
    ByteArray stream;
    {
        // The writer works on `stream` by reference; the scope makes sure that it is finished and
        // gone before the bytes are read.
        jpeg::BitWriter writer(stream);
        writer.reserve(64);
        // Symbol 0 says that the DC does not change, and no value bits follow it.
        writer.writeBits(dc[0].bits, dc[0].length);
        // Each ZRL skips 16 coefficients, so three of them cover 1 to 48 and the next position is
        // 49.
        for (int i = 0; i < 3; ++i)
            writer.writeBits(ac[0xF0].bits, ac[0xF0].length);
        // Symbol 0xF1 skips another 15 and announces a value of one bit: 49 + 15 = 64, one past
        // the last coefficient. A decoder that stored it without a check would write outside the
        // block.
        writer.writeBits(ac[0xF1].bits, ac[0xF1].length);
        writer.writeBits(1, 1);
        writer.padWithOnes();
        writer.finish();
    }
    decoder.setDecoderParams(26, 8, 8);
    const Array<std::uint32_t> pixels = decodeRaw(decoder, bytesOf(stream));
    ASSERT_EQ(pixels.count(), 64);
    // Only flatness is required, not a certain grey: a coefficient stored anywhere besides the DC
    // would put a pattern into the block.
    EXPECT_THAT(std::vector<std::uint32_t>(pixels.begin(), pixels.end()), Each(pixels[0])) << "the block stays flat";
}

TEST(JPEGDecoder, DamagedStreamsEndQuietlyAndLeaveTheDecoderSound)
{
    const test::Pixels box = test::sharpPattern(37, 29, 3);
    const Bytes data = encodeRaw(box, 37, 29);
    test::StockOptions options;
    options.lumaHorizontal = options.lumaVertical = 2;
    options.restartInterval = 2;
    const test::Pixels picture = test::photoLike(40, 24, 4);
    const Bytes file = test::stockEncode(picture.data(), 40, 24, options);

    JPEGDecoder decoder;
    Array<std::uint32_t> out;
    // Every copy is exactly as long as its data, so a read past the end is a sanitizer report.
    const auto decodeRawCopy = [&](const unsigned char* bytes, std::size_t length) {
        const Bytes copy(bytes, bytes + length);
        decoder.decodeRaw(copy.data(), static_cast<int>(copy.size()), out);
        // Raw decoding must deliver the full picture size however little data there was. A failed
        // `ASSERT` leaves only this lambda, so the loops around it carry on.
        ASSERT_EQ(out.count(), 37 * 29);
    };
    const auto decodeFileCopy = [&](const Bytes& copy) {
        // Damaged files may be refused or decoded, and either is accepted. Another exception type
        // is not caught and fails the test.
        try {
            decoder.decode(copy.data(), static_cast<int>(copy.size()), out);
        } catch (const JPEGDecoder::DecoderException&) {
        }
    };

    decoder.setDecoderParams(26, 37, 29);
    // Cuts the data after each possible byte, from nothing up to the whole, so the end falls
    // within codes, value bits and marker pairs.
    for (std::size_t length = 0; length <= data.size(); ++length)
        decodeRawCopy(data.data(), length);
    for (std::size_t length = 0; length <= file.size(); ++length)
        decodeFileCopy(Bytes(file.begin(), file.begin() + static_cast<long>(length)));

    test::Random random(13);
    for (int round = 0; round < 1500; ++round) {
        Bytes noise(static_cast<std::size_t>(random.below(400)));
        // About a third of the bytes are 0xFF, the lead byte of JPEG markers. Evenly spread noise
        // would seldom reach the code that deals with stuffed bytes and markers inside the data.
        for (auto& byte : noise)
            byte = static_cast<unsigned char>(random.below(3) == 0 ? 0xFF : random.below(256));
        decoder.setDecoderParams(26, 37, 29);
        decodeRawCopy(noise.data(), noise.size());

        Bytes damaged = file;
        // Overwrites one to four bytes anywhere in the file, headers included. The same place may
        // be hit twice, and a new value can equal the old one, so now and then the file stays
        // whole.
        for (int hits = 1 + random.below(4); hits > 0; --hits)
            damaged[static_cast<std::size_t>(random.below(static_cast<int>(damaged.size())))] =
                static_cast<unsigned char>(random.next());
        decodeFileCopy(damaged);
    }

    // Nothing of the damage stays behind.
    JPEGDecoder fresh;
    // The worn decoder and a new one get the same settings, so a difference can only come from
    // state left by the damaged input.
    decoder.setDecoderParams(26, 37, 29);
    fresh.setDecoderParams(26, 37, 29);
    EXPECT_EQ(decodeRaw(decoder, data), decodeRaw(fresh, data));
    EXPECT_EQ(decodeFile(decoder, file), decodeFile(fresh, file));
}

TEST(JPEGCoders, OneCoderPerThreadNeedsNoLock)
{
    const test::Pixels screen = test::sharpPattern(128, 64, 8);
    // Encoder, decoder and buffers are local to the call. The captured `screen` is shared but only
    // read, which is why the threads need no lock.
    const auto codeAll = [&screen] {
        JPEGEncoder encoder;
        JPEGDecoder decoder;
        ByteArray data;
        test::Pixels decoded(screen.size());
        for (int top = 0; top < 64; top += 16)
            for (int left = 0; left < 128; left += 16) {
                // The span shows the encoder a 16 x 16 window of the picture. Its stride of 128 is
                // the width of the whole screen, so nothing has to be copied out first.
                encoder.encodeRaw(ConstPixelSpan{screen.data() + top * 128 + left, 16, 16, 128}, data);
                decoder.decodeRaw(data.items(), data.count(),
                                  PixelSpan{decoded.data() + top * 128 + left, 16, 16, 128});
            }
        return decoded;
    };
    // The four results exist before a thread starts and the vector does not grow afterwards, so
    // the references held by the threads stay valid and each thread writes to its own element.
    std::vector<test::Pixels> results(4);
    std::vector<std::thread> threads;
    for (auto& result : results)
        threads.emplace_back([&result, &codeAll] { result = codeAll(); });
    // The results may be read only after the join; it also orders the threads' writes before the
    // comparisons below.
    for (auto& thread : threads)
        thread.join();
    // A run on this thread alone is the yardstick: coders that shared hidden state could still
    // agree with each other, but hardly with this one.
    const test::Pixels alone = codeAll();
    for (const auto& result : results)
        EXPECT_EQ(result, alone);
}

// The boxes of a page of real text come out of the decoder pixel for pixel as they always have, so a recording
// plays back as it did when it was made.
TEST(JPEGDecoder, BoxesOfAPageOfTextKeepTheirPixels)
{
    int width = 0;
    int height = 0;
    const test::Pixels page = test::loadPicture(NEVARO_CODEC_DATA_DIR "/text-page.png", width, height);
    ASSERT_EQ(width, 256);
    ASSERT_EQ(height, 128);

    struct Case {
        unsigned char scale;
        std::uint64_t digest;
    };
    // Each scale has its own digest. The scale goes to encoder and decoder alike, because the raw
    // data does not say how it was quantized.
    for (const Case expected :
         {Case{26, 0xA664BAAD6E9FB489u}, Case{77, 0xE46D610F155D7C89u}, Case{0, 0x7E5DFD4FD4AB8704u}}) {
        JPEGEncoder encoder;
        encoder.setScaleFactor(expected.scale);
        JPEGDecoder decoder;
        decoder.setDecoderParams(expected.scale, 16, 16);
        test::Pixels decoded(page.size());
        ByteArray data;
        // The page is cut into 16 x 16 boxes, 16 across and 8 down. The pair of coders is kept for
        // the whole page, so state carried from box to box would also change the digest.
        for (int top = 0; top < height; top += 16)
            for (int left = 0; left < width; left += 16) {
                encoder.encodeRaw(ConstPixelSpan{page.data() + top * width + left, 16, 16, width}, data);
                decoder.decodeRaw(data.items(), data.count(),
                                  PixelSpan{decoded.data() + top * width + left, 16, 16, width});
            }
        // Clears the top byte, so the digest depends on the colour channels alone.
        for (auto& pixel : decoded)
            pixel &= 0x00FFFFFF;
        // The digest tells whether a pixel changed, but not whether the picture is any good; this
        // limit makes sure that the recorded result still resembles the page.
        EXPECT_LT(test::meanChannelDifference(decoded.data(), page.data(), page.size()), 8.0);
        const std::uint64_t digest = test::digest(decoded.data(), decoded.size() * sizeof decoded[0]);
        // The message prints the digest that was found, in the form used in the table. The scale
        // is turned into an int because an unsigned char would be printed as a character, and it
        // comes before `std::hex` so that it stays decimal.
        EXPECT_EQ(digest, expected.digest) << "scale " << int{expected.scale} << std::hex << " digest 0x" << digest;
    }
}
