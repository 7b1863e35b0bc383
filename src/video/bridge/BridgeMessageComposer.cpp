#include "video/bridge/BridgeMessageComposer.h"

#include "base/Log.h"

#include <QtEndian>

namespace video::bridge::command {

bool BridgeMessageComposer::composeMessage()
{
    m_extracted = false;
    m_valid = false;
    m_composed = false;
    m_raw.clear();

    const QString& payload = m_message.data;
    if (payload.size() > MaximumPayloadCodeUnits) {
        logError("BridgeMessageComposer::composeMessage: Refused %1, payload of %2 UTF-16 code units exceeds %3",
                 name(), static_cast<qint64>(payload.size()), MaximumPayloadCodeUnits);
        return false;
    }

    m_message.size = static_cast<quint16>(payload.size() * 2);
    m_raw.reserve(HeaderLength + m_message.size + 2);
    composeTimestamp();
    composeID();
    composeSize();
    m_valid = true;
    composeChecksum();
    composeData();
    composeEOL();
    m_composed = true;
    return m_valid;
}

bool BridgeMessageComposer::composeTimestamp()
{
    composeUInt16(m_message.timestamp, m_raw);
    return true;
}

bool BridgeMessageComposer::composeID()
{
    composeUInt16(m_message.id, m_raw);
    return true;
}

bool BridgeMessageComposer::composeSize()
{
    composeUInt16(m_message.size, m_raw);
    return true;
}

bool BridgeMessageComposer::composeChecksum()
{
    m_message.checksum = headerChecksum(m_raw);
    composeUInt16(m_message.checksum, m_raw);
    return true;
}

bool BridgeMessageComposer::composeData()
{
    return composeUtf16String(m_message.data, m_raw);
}

bool BridgeMessageComposer::composeEOL()
{
    composeChar(LineFeed, m_raw);
    return true;
}

void BridgeMessageComposer::composeUInt16(quint16 value, QByteArray& bytes)
{
    char field[2];
    qToLittleEndian(value, field);
    bytes.append(field, 2);
}

void BridgeMessageComposer::composeChar(char value, QByteArray& bytes)
{
    bytes.append(value);
}

bool BridgeMessageComposer::composeUtf16String(const QString& text, QByteArray& bytes)
{
    if (text.isEmpty())
        return false;
    for (const QChar unit : text)
        composeUInt16(unit.unicode(), bytes);
    composeChar(PayloadEnd, bytes);
    return true;
}

} // namespace video::bridge::command
