/*
 * Tests the streaming Base64 classes, which encode or decode depending on a flag given at
 * construction. The output stream collects a group before passing it to its target, and the input
 * stream pulls from a source that can deliver its bytes in pieces or time out. Both keep a partly
 * handled group between calls, so most cases look at what is visible at each moment as well as at
 * the final text.
 */
#include "ScriptedStream.h"
#include "base/Base64InputStream.h"
#include "base/Base64OutputStream.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test::ScriptedStream;

/// Everything written, in one text.
class TextOutput : public OutputStream {
public:
    void write(unsigned char byte) override { text += static_cast<char>(byte); }
    void write(const unsigned char* data, int length) override
    {
        text.append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    }

    std::string text;
};

// Reads until -1, which marks the end; an exception from the stream passes through and loses the
// text read so far.
std::string readAll(::InputStream& stream)
{
    std::string text;
    for (int c = stream.read(); c != -1; c = stream.read())
        text += static_cast<char>(c);
    return text;
}

void writeText(::OutputStream& stream, const std::string& text)
{
    stream.write(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
}

// A full group is held back until another byte arrives: "foo" shows nothing, and "b" releases
// "Zm9v". Closing writes the padded rest, and a second close adds nothing.
TEST(Base64OutputStream, aGroupLeavesWhenTheNextByteComesOrAtClose)
{
    TextOutput target;
    Base64::OutputStream encoder(target, true);
    writeText(encoder, "foo");
    EXPECT_EQ(target.text, "");
    writeText(encoder, "b");
    EXPECT_EQ(target.text, "Zm9v");
    encoder.close();
    EXPECT_EQ(target.text, "Zm9vYg==");
    encoder.close();
    EXPECT_EQ(target.text, "Zm9vYg==");

    TextOutput decoded;
    {
        Base64::OutputStream decoder(decoded, false);
        writeText(decoder, "Zm9vYmFy");
        EXPECT_EQ(decoded.text, "foo");
        // Releases the held "YmFy" as "bar". The three characters left over have no padding, yet
        // still decode to "fo" when the stream is destroyed.
        writeText(decoder, "Zm8");
    } // the destructor flushes
    EXPECT_EQ(decoded.text, "foobarfo");
}

TEST(Base64OutputStream, withoutATargetNothingIsWritten)
{
    Base64::OutputStream unattached;
    writeText(unattached, "Zm9vYmFyZm9v");
    unattached.close();

    TextOutput target;
    Base64::OutputStream encoder(target, true);
    writeText(encoder, "fo");
    // The two bytes still waiting belong to an unfinished group; after detaching, close has
    // nowhere to write them and they are dropped.
    encoder.detach();
    encoder.close();
    EXPECT_EQ(target.text, "");
}

TEST(Base64InputStream, encodesWhatTheSourceGives)
{
    ScriptedStream whole({"fo"});
    Base64::InputStream encoder(whole, true);
    EXPECT_EQ(readAll(encoder), "Zm8=");
    EXPECT_EQ(encoder.read(), -1);

    // A source that gives its bytes in pieces gives the same text: no padding inside.
    ScriptedStream pieces({"f", "o", "ob", "ar"});
    Base64::InputStream pieceEncoder(pieces, true);
    EXPECT_EQ(readAll(pieceEncoder), "Zm9vYmFy");
}

TEST(Base64InputStream, decodesWhatTheSourceGives)
{
    // The pieces do not line up with groups of four, so the decoder has to join characters across
    // reads.
    ScriptedStream pieces({"Zm", "9vY", "mFy", "Zm8"});
    Base64::InputStream decoder(pieces, false);
    EXPECT_EQ(readAll(decoder), "foobarfo");
}

TEST(Base64InputStream, aTimeOutKeepsWhatTheGroupCollected)
{
    ScriptedStream source({"fo", ScriptedStream::kTimeout, "o"});
    Base64::InputStream encoder(source, true);
    // The source gives "fo" and then times out in the middle of a group. The next read must use
    // those two bytes with the "o" that follows; losing them would change the text. The limit of 5
    // is handed on to the source.
    EXPECT_THROW(encoder.read(5), TimeoutException);
    EXPECT_EQ(readAll(encoder), "Zm9v");
    EXPECT_EQ(source.timeouts.front(), 5);
}

TEST(Base64InputStream, blockReadsAndAvailable)
{
    ScriptedStream source({"foobar1"});
    Base64::InputStream encoder(source, true);
    // Seven bytes make three groups, the last one padded, hence 12 characters.
    EXPECT_EQ(encoder.available(), 12);
    std::vector<unsigned char> buffer(64);
    EXPECT_EQ(encoder.read(buffer.data(), 0), 0);
    EXPECT_EQ(encoder.read(buffer.data(), 2), 2);
    EXPECT_EQ(encoder.available(), 8 + 2); // the rest of the first group, then the source's 4 bytes
    EXPECT_EQ(encoder.read(buffer.data(), 64), 10);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 10), "9vYmFyMQ==");
    EXPECT_EQ(encoder.read(buffer.data(), 64), -1);

    ScriptedStream text({"Zm9vYmFy"});
    Base64::InputStream decoder(text, false);
    EXPECT_EQ(decoder.available(), 6);
}

TEST(Base64Streams, aRoundTripGivesBackTheBytes)
{
    // The global generator is not seeded here, so the bytes differ from run to run. The lengths
    // cover every remainder modulo 3, both short and long.
    std::string bytes(1000, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    for (const std::size_t length : {0, 1, 2, 3, 4, 999, 1000}) {
        SCOPED_TRACE(length);
        const std::string original = bytes.substr(0, length);
        TextOutput text;
        Base64::OutputStream encoder(text, true);
        writeText(encoder, original);
        encoder.close();

        // The buffer encoder serves as the reference, so the stream must give the same text,
        // without line breaks of its own.
        String expected;
        Base64::encode(reinterpret_cast<const unsigned char*>(original.data()), static_cast<int>(length), expected);
        EXPECT_EQ(text.text, expected.toStdString());

        ScriptedStream source({text.text});
        Base64::InputStream decoder(source, false);
        EXPECT_EQ(readAll(decoder), original);
    }
}

} // namespace
