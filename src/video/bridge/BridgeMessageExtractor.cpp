#include "video/bridge/BridgeMessageExtractor.h"

#include "base/Log.h"

#include <QIODevice>
#include <QtEndian>

namespace video::bridge::command {

namespace {

/// The 0x00 byte and the line feed that follow a payload; the line feed ends the frame wherever it is among them.
constexpr int TerminatorLength = 2;
/// How far a broken frame is searched for the line feed after which reading gets back into step.
constexpr qsizetype LongestLine = BridgeMessage::HeaderLength + 0xFFFF + 0xFFFF;

constexpr char16_t ByteOrderMark = 0xFEFF;
constexpr char16_t SwappedByteOrderMark = 0xFFFE;

/// The first size / 2 code units, little-endian unless a byte-order mark says otherwise; the mark is dropped.
QString decodePayload(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size() / 2);
    bool bigEndian = false;
    for (qsizetype at = 0; at + 1 < bytes.size(); at += 2) {
        const char16_t unit =
            bigEndian ? qFromBigEndian<char16_t>(bytes.data() + at) : qFromLittleEndian<char16_t>(bytes.data() + at);
        if (at == 0 && unit == ByteOrderMark)
            continue;
        if (at == 0 && unit == SwappedByteOrderMark) {
            bigEndian = true;
            continue;
        }
        text += QChar(unit);
    }
    return text;
}

bool deviceUsable(const QIODevice* device)
{
    if (device == nullptr) {
        logError("BridgeMessageExtractor::extractMessage: NULL inputDevice provided!");
        return false;
    }
    if (!device->isOpen()) {
        logError("BridgeMessageExtractor::extractMessage: inputDevice Not Opened!");
        return false;
    }
    if (!device->isReadable()) {
        logError("BridgeMessageExtractor::extractMessage: inputDevice Not Readable!");
        return false;
    }
    return true;
}

} // namespace

bool BridgeMessageExtractor::extractMessage(QIODevice* device)
{
    m_composed = false;
    m_valid = false;
    m_pending = false;
    m_raw.clear();
    m_message.clearHeader();
    m_message.clearData();

    if (!deviceUsable(device)) {
        m_extracted = true;
        return false;
    }

    const QByteArray header = device->peek(HeaderLength);
    if (header.size() < HeaderLength) {
        m_pending = true;
        return false;
    }
    const QByteArrayView fields(header);
    m_message.timestamp = twoBytesToUInt16(fields.sliced(0, 2));
    m_message.id = twoBytesToUInt16(fields.sliced(2, 2));
    m_message.size = twoBytesToUInt16(fields.sliced(4, 2));
    m_message.checksum = twoBytesToUInt16(fields.sliced(6, 2));

    // Only this frame's bytes are looked at, however much is buffered behind it.
    const qsizetype payloadEnd = HeaderLength + m_message.size;
    const QByteArray frame = device->peek(payloadEnd + TerminatorLength);
    const qsizetype lineFeed = frame.indexOf(LineFeed, payloadEnd);
    if (lineFeed < 0 && frame.size() < payloadEnd + TerminatorLength) {
        m_pending = true;
        return false;
    }

    m_extracted = true;
    if (lineFeed < 0) {
        const QByteArray buffered = device->peek(std::min(device->bytesAvailable(), LongestLine));
        const qsizetype nextLine = buffered.indexOf(LineFeed, payloadEnd);
        m_raw = device->read(nextLine < 0 ? buffered.size() : nextLine + 1);
        return false;
    }
    m_raw = device->read(lineFeed + 1);
    m_message.data = decodePayload(QByteArrayView(m_raw).sliced(HeaderLength, m_message.size));
    m_valid = true;
    return true;
}

} // namespace video::bridge::command
