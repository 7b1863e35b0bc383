#include "base/LogGroup.h"
#include "base/RecordingSink.h"
#include "video/ArrivingBytes.h"
#include "video/bridge/BridgeMessageComposer.h"
#include "video/bridge/BridgeMessageExtractor.h"

#include <QBuffer>

#include <gmock/gmock.h>

namespace {

using test::ArrivingBytes;
using testing::HasSubstr;
using video::bridge::command::BridgeMessage;
using video::bridge::command::BridgeMessageComposer;
using video::bridge::command::BridgeMessageExtractor;

QByteArray bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

/// A frame written out byte by byte, independently of the code under test.
struct FrameVector {
    const char* label;
    quint16 timestamp;
    quint16 id;
    QString payload;
    quint16 checksum;
    QByteArray frame;
};

std::vector<FrameVector> frameVectors()
{
    return {
        {"empty payload, no 0x00 byte", 2, 2, QString(), 0xC6AF, bytes("02 00 02 00 00 00 AF C6 0A")},
        {"acknowledgement", 1, 0, QStringLiteral("{\"identifier\":5}"), 0xD097,
         bytes("01 00 00 00 20 00 97 D0"
               "7B 00 22 00 69 00 64 00 65 00 6E 00 74 00 69 00 66 00 69 00 65 00 72 00 22 00 3A 00 35 00 7D 00"
               "00 0A")},
        {"little-endian fields and code units, a surrogate pair", 0x1234, 33,
         QString::fromUtf8("\u00e9\u20ac\U0001F600"), 0xDF13,
         bytes("34 12 21 00 08 00 13 DF E9 00 AC 20 3D D8 00 DE 00 0A")},
    };
}

class FrameTest : public testing::Test {
protected:
    void SetUp() override { LogGroup::Instance()->add(m_log); }
    void TearDown() override { LogGroup::Instance()->remove(m_log); }

    static QByteArray compose(quint16 timestamp, quint16 id, const QString& payload)
    {
        BridgeMessageComposer composer;
        composer.setTimestamp(timestamp);
        composer.setId(id);
        composer.setData(payload);
        EXPECT_TRUE(composer.composeMessage());
        return composer.getRawMessage();
    }

    QStringList errors() const { return m_log->lines().filter(QStringLiteral("ERROR> ")); }

    QSharedPointer<test::RecordingSink> m_log = QSharedPointer<test::RecordingSink>::create();
};

TEST_F(FrameTest, ChecksumIsTheCrcOfIso3309OverTheSixFieldBytes)
{
    EXPECT_EQ(qChecksum(QByteArrayView("123456789"), Qt::ChecksumIso3309), 0x906E);
    EXPECT_EQ(BridgeMessage::headerChecksum(bytes("02 00 02 00 00 00 FF FF")), 0xC6AF)
        << "bytes 6 and 7 are not covered";
    EXPECT_EQ(compose(7, 11, QStringLiteral("{}")).sliced(6, 2), compose(7, 11, QStringLiteral("[]")).sliced(6, 2))
        << "the payload is not covered";
}

TEST_F(FrameTest, WritesAndReadsTheHandWrittenFrames)
{
    for (const FrameVector& vector : frameVectors()) {
        SCOPED_TRACE(vector.label);
        BridgeMessageComposer composer;
        composer.setTimestamp(vector.timestamp);
        composer.setId(vector.id);
        composer.setData(vector.payload);
        EXPECT_TRUE(composer.composeMessage());
        EXPECT_TRUE(composer.isComposed());
        EXPECT_EQ(composer.getRawMessage().toHex(' '), vector.frame.toHex(' '));
        EXPECT_EQ(composer.checksum(), vector.checksum);

        ArrivingBytes device;
        device.arrive(vector.frame);
        BridgeMessageExtractor extractor;
        EXPECT_TRUE(extractor.extractMessage(&device));
        EXPECT_TRUE(extractor.isValid());
        EXPECT_TRUE(extractor.isExtracted());
        EXPECT_EQ(extractor.timestamp(), vector.timestamp);
        EXPECT_EQ(extractor.id(), vector.id);
        EXPECT_EQ(extractor.size(), vector.payload.size() * 2);
        EXPECT_EQ(extractor.checksum(), vector.checksum);
        EXPECT_EQ(extractor.data(), vector.payload);
        EXPECT_EQ(extractor.getRawMessage(), vector.frame);
        EXPECT_EQ(device.bytesAvailable(), 0);
    }
}

TEST_F(FrameTest, ReadsWhatTheWriterWouldNotWrite)
{
    struct Case {
        const char* label;
        QByteArray frame;
        quint16 timestamp, id, size, checksum;
        QString data;
    };
    const Case cases[] = {
        {"wrong checksum kept, not verified", bytes("01 00 00 00 00 00 12 34 0A"), 1, 0, 0, 0x3412, QString()},
        {"fields of 0x80 and above are unsigned", bytes("FF FF 80 00 02 00 41 86 41 00 00 0A"), 0xFFFF, 128, 2, 0x8641,
         QStringLiteral("A")},
        {"odd size: the last byte is taken, not decoded", bytes("05 00 06 00 03 00 00 00 41 00 42 00 0A"), 5, 6, 3, 0,
         QStringLiteral("A")},
        {"little-endian byte-order mark dropped", bytes("01 00 06 00 04 00 00 00 FF FE 41 00 00 0A"), 1, 6, 4, 0,
         QStringLiteral("A")},
        {"big-endian byte-order mark honoured", bytes("01 00 06 00 04 00 00 00 FE FF 00 41 00 0A"), 1, 6, 4, 0,
         QStringLiteral("A")},
        {"a line feed alone after the payload", bytes("01 00 06 00 02 00 00 00 41 00 0A"), 1, 6, 2, 0,
         QStringLiteral("A")},
        {"line feed bytes inside header and payload", bytes("0A 00 0A 00 02 00 0A 0A 0A 00 00 0A"), 10, 10, 2, 0x0A0A,
         QStringLiteral("\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ArrivingBytes device;
        device.arrive(c.frame);
        BridgeMessageExtractor extractor;
        EXPECT_TRUE(extractor.extractMessage(&device));
        EXPECT_EQ(extractor.timestamp(), c.timestamp);
        EXPECT_EQ(extractor.id(), c.id);
        EXPECT_EQ(extractor.size(), c.size);
        EXPECT_EQ(extractor.checksum(), c.checksum);
        EXPECT_EQ(extractor.data(), c.data);
        EXPECT_EQ(device.bytesAvailable(), 0);
    }
}

TEST_F(FrameTest, TakesAFrameSplitAtAnyByteOnlyOnceItIsWhole)
{
    const QByteArray first = compose(1, 24, QStringLiteral("{\"enable\":true,\"toggled\":false}"));
    const QByteArray second = compose(2, 3, QString());
    const QByteArray third = compose(3, 32, QStringLiteral("{\"minheight\":240}"));
    const QByteArray stream = first + second + third;

    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        ArrivingBytes device;
        QList<QByteArray> frames;
        QStringList payloads;
        const auto drain = [&] {
            for (;;) {
                BridgeMessageExtractor extractor;
                const qint64 before = device.bytesAvailable();
                if (!extractor.extractMessage(&device)) {
                    EXPECT_TRUE(extractor.isPending());
                    EXPECT_EQ(device.bytesAvailable(), before) << "a partial frame must stay buffered";
                    return;
                }
                frames.append(extractor.getRawMessage());
                payloads.append(extractor.data());
            }
        };
        device.arrive(stream.first(cut));
        drain();
        device.arrive(stream.sliced(cut));
        drain();
        EXPECT_THAT(frames, testing::ElementsAre(first, second, third));
        EXPECT_THAT(payloads, testing::ElementsAre(QStringLiteral("{\"enable\":true,\"toggled\":false}"), QString(),
                                                   QStringLiteral("{\"minheight\":240}")));
    }
}

TEST_F(FrameTest, SixBufferedBytesAreLeftForTheNextRead)
{
    ArrivingBytes device;
    device.arrive(bytes("01 00 03 00 00 00"));
    BridgeMessageExtractor extractor;
    EXPECT_FALSE(extractor.extractMessage(&device));
    EXPECT_TRUE(extractor.isPending());
    EXPECT_FALSE(extractor.isValid());
    EXPECT_EQ(device.bytesAvailable(), 6);
    EXPECT_TRUE(extractor.getRawMessage().isEmpty());
}

TEST_F(FrameTest, GetsBackIntoStepAfterAFrameWithoutTerminator)
{
    ArrivingBytes device;
    const QByteArray good = compose(2, 0, QStringLiteral("{\"identifier\":9}"));
    device.arrive(bytes("01 00 06 00 02 00 00 00 41 00 58 59 5A 0A") + good);

    BridgeMessageExtractor broken;
    EXPECT_FALSE(broken.extractMessage(&device));
    EXPECT_FALSE(broken.isPending());
    EXPECT_EQ(broken.id(), 6) << "the header stays readable for the log";
    EXPECT_EQ(broken.getRawMessage(), bytes("01 00 06 00 02 00 00 00 41 00 58 59 5A 0A"));

    BridgeMessageExtractor next;
    EXPECT_TRUE(next.extractMessage(&device));
    EXPECT_EQ(next.data(), QStringLiteral("{\"identifier\":9}"));

    device.arrive(bytes("01 00 06 00 00 00 00 00 58 59 5A"));
    BridgeMessageExtractor withoutLine;
    EXPECT_FALSE(withoutLine.extractMessage(&device));
    EXPECT_FALSE(withoutLine.isPending());
    EXPECT_EQ(device.bytesAvailable(), 0) << "with no line feed buffered, everything buffered goes";
}

TEST_F(FrameTest, RefusesPayloadsThatTheSizeFieldCannotHold)
{
    const QByteArray longest = compose(1, 21, QString(BridgeMessage::MaximumPayloadCodeUnits, u'x'));
    EXPECT_EQ(longest.size(), 10 + 65534);
    EXPECT_EQ(BridgeMessage::twoBytesToUInt16(longest.sliced(4, 2)), 65534);
    ArrivingBytes device;
    device.arrive(longest);
    BridgeMessageExtractor extractor;
    EXPECT_TRUE(extractor.extractMessage(&device));
    EXPECT_EQ(extractor.data().size(), BridgeMessage::MaximumPayloadCodeUnits);
    EXPECT_TRUE(errors().isEmpty());

    for (const qsizetype units : {32768, 40000}) {
        BridgeMessageComposer composer;
        composer.setId(21);
        composer.setData(QString(units, u'x'));
        EXPECT_FALSE(composer.composeMessage());
        EXPECT_FALSE(composer.isValid());
        EXPECT_FALSE(composer.isComposed());
        EXPECT_TRUE(composer.getRawMessage().isEmpty());
    }
    const QStringList lines = errors();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_THAT(lines[0].toStdString(), HasSubstr("IPC_SEND_LANGUAGE"));
    EXPECT_THAT(lines[0].toStdString(), HasSubstr("32768"));
}

TEST_F(FrameTest, ReportsUnusableDevices)
{
    BridgeMessageExtractor extractor;
    EXPECT_FALSE(extractor.extractMessage(nullptr));
    EXPECT_TRUE(extractor.isExtracted());
    QBuffer closed;
    EXPECT_FALSE(extractor.extractMessage(&closed));
    QBuffer writeOnly;
    writeOnly.open(QIODevice::WriteOnly);
    EXPECT_FALSE(extractor.extractMessage(&writeOnly));
    EXPECT_FALSE(extractor.isPending());
    const QStringList lines = errors();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_THAT(lines[0].toStdString(),
                HasSubstr("BridgeMessageExtractor::extractMessage: NULL inputDevice provided!"));
    EXPECT_THAT(lines[1].toStdString(), HasSubstr("BridgeMessageExtractor::extractMessage: inputDevice Not Opened!"));
    EXPECT_THAT(lines[2].toStdString(), HasSubstr("BridgeMessageExtractor::extractMessage: inputDevice Not Readable!"));
}

TEST_F(FrameTest, NamesEveryIdAndMarksUnknownOnes)
{
    BridgeMessageComposer message;
    const std::pair<quint16, const char*> names[] = {
        {0, "IPC_ACKNOWLEDGEMENT"},
        {13, "IPC_SEND_CLIENT_WINDOW_POSITION"},
        {33, "IPC_REQUEST_LEAVE_AUDIO_VIDEO"},
        {99, "IPC_GENERIC_ERROR"},
        {7, "Unknown command ID: 7"},
        {65535, "Unknown command ID: 65535"},
    };
    for (const auto& [id, name] : names) {
        message.setId(id);
        EXPECT_EQ(message.name(), QString::fromLatin1(name));
    }
}

} // namespace
