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
    m_raw += UInt16To2Bytes(m_message.timestamp);
    m_raw += UInt16To2Bytes(m_message.id);
    m_raw += UInt16To2Bytes(m_message.size);
    m_message.checksum = headerChecksum(m_raw);
    m_raw += UInt16To2Bytes(m_message.checksum);
    m_valid = true;

    if (!payload.isEmpty()) {
        for (const QChar unit : payload) {
            char bytes[2];
            qToLittleEndian(unit.unicode(), bytes);
            m_raw.append(bytes, 2);
        }
        m_raw += PayloadEnd;
    }
    m_raw += LineFeed;
    m_composed = true;
    return m_valid;
}

} // namespace video::bridge::command
