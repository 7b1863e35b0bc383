#include "video/bridge/BridgeMessageExtractor.h"

#include "base/Log.h"

#include <QIODevice>
#include <QtEndian>

namespace video::bridge::command {

namespace {

/// The 0x00 byte and the line feed that follow a payload; the line feed ends the frame wherever it is among them.
constexpr int TerminatorLength = 2;
/// How far one call looks for the line feed after which reading gets back into step.
constexpr qsizetype LongestLine = BridgeMessage::HeaderLength + 0xFFFF + 0xFFFF;

constexpr char16_t ByteOrderMark = 0xFEFF;
constexpr char16_t SwappedByteOrderMark = 0xFFFE;

/// Whole code units, little-endian unless a byte-order mark says otherwise; the mark is dropped.
QString decodeUtf16(QByteArrayView bytes)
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

void setIf(bool* flag)
{
    if (flag != nullptr)
        *flag = true;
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

    // Only this frame's bytes are looked at, however much is buffered behind it, and nothing is taken before the
    // whole frame is there.
    const QByteArray header = device->peek(HeaderLength);
    if (header.size() < HeaderLength) {
        m_pending = true;
        return false;
    }
    const qsizetype payloadEnd = HeaderLength + twoBytesToUInt16(QByteArrayView(header).sliced(4, 2));
    const QByteArray frame = device->peek(payloadEnd + TerminatorLength);
    const qsizetype lineFeed = frame.indexOf(LineFeed, payloadEnd);
    if (lineFeed < 0 && frame.size() < payloadEnd + TerminatorLength) {
        m_pending = true;
        return false;
    }

    m_raw.reserve(lineFeed < 0 ? frame.size() : lineFeed + 1);
    const bool headerRead =
        extractTimestamp(device) && extractID(device) && extractSize(device) && extractChecksum(device);
    extractData(device);
    extractEOL(device);
    m_extracted = true;
    // Without a line feed where the terminator belongs the frame is broken: its bytes are gone, it is not valid.
    m_valid = headerRead && lineFeed >= 0;
    return m_valid;
}

bool BridgeMessageExtractor::extractField(QIODevice* device, quint16& field)
{
    bool ok = false;
    const quint16 value = extractUInt16(m_raw, device, &ok);
    if (ok)
        field = value;
    return ok;
}

bool BridgeMessageExtractor::extractTimestamp(QIODevice* device)
{
    return extractField(device, m_message.timestamp);
}

bool BridgeMessageExtractor::extractID(QIODevice* device)
{
    return extractField(device, m_message.id);
}

bool BridgeMessageExtractor::extractSize(QIODevice* device)
{
    return extractField(device, m_message.size);
}

bool BridgeMessageExtractor::extractChecksum(QIODevice* device)
{
    return extractField(device, m_message.checksum);
}

bool BridgeMessageExtractor::extractData(QIODevice* device)
{
    bool ok = false;
    const QString text = extractUtf16String(m_raw, m_message.size, device, &ok);
    if (ok)
        m_message.data = text;
    return ok;
}

bool BridgeMessageExtractor::extractEOL(QIODevice* device)
{
    if (device == nullptr)
        return true;
    const QByteArray buffered = device->peek(std::min(device->bytesAvailable(), LongestLine));
    const qsizetype lineFeed = buffered.indexOf(LineFeed);
    m_raw += device->read(lineFeed < 0 ? buffered.size() : lineFeed + 1);
    return true;
}

quint16 BridgeMessageExtractor::extractUInt16(QByteArray& bytes, QIODevice* device, bool* ok)
{
    if (device == nullptr || device->bytesAvailable() < 2)
        return 0;
    const QByteArray field = device->read(2);
    if (field.size() < 2) {
        bytes += field;
        return 0;
    }
    bytes += field;
    setIf(ok);
    return twoBytesToUInt16(field);
}

QString BridgeMessageExtractor::extractUtf16String(QByteArray& bytes, int size, QIODevice* device, bool* ok)
{
    if (device == nullptr || size <= 0 || device->bytesAvailable() < 1)
        return {};
    const QByteArray taken = device->read(size);
    if (taken.isEmpty())
        return {};
    bytes += taken;
    setIf(ok);
    return decodeUtf16(taken);
}

char BridgeMessageExtractor::extractChar(QByteArray& bytes, QIODevice* device, bool* ok)
{
    char value = 0;
    if (device == nullptr || !device->getChar(&value))
        return 0;
    bytes += value;
    setIf(ok);
    return value;
}

} // namespace video::bridge::command
