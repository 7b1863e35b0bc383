/*
 * Plays the far side of a file transfer in tests. Messages from the engine enter through
 * sendModuleMessage, which puts them in an inbox and their ids in a wire log; next() takes them
 * out again, and deliver() logs an id before handing its message to the engine. One mutex guards
 * inbox and log, so an engine thread and the test's thread may both call in. The static helpers
 * write and read payload text and chunk headers.
 */
#include "ScriptedPeer.h"

#include "filetransfer/FileTransferEngine.h"
#include "support/Wait.h"

#include <QDateTime>
#include <QRegularExpression>

namespace test {

void ScriptedPeer::sendModuleMessage(unsigned char id, int recipient, QByteArrayView payload)
{
    const std::scoped_lock lock(m_mutex);
    m_inbox.push_back({id, recipient, payload.toByteArray()});
    m_wire.push_back(id);
}

std::optional<ScriptedPeer::Message> ScriptedPeer::next()
{
    // pending() takes the mutex itself, so it must not be held during the wait. One thread at a
    // time may take messages, as the inbox is looked at before it is locked again.
    if (!waitUntil([this] { return pending() > 0; }))
        return std::nullopt;
    const std::scoped_lock lock(m_mutex);
    Message message = std::move(m_inbox.front());
    m_inbox.pop_front();
    return message;
}

int ScriptedPeer::pending() const
{
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(m_inbox.size());
}

void ScriptedPeer::deliver(session::communicator::file::FileTransferEngine& engine, unsigned char id,
                           const QByteArray& payload)
{
    {
        // The lock ends before the engine is called: an answer sent from within that call enters
        // sendModuleMessage, which would deadlock on the same mutex.
        const std::scoped_lock lock(m_mutex);
        m_wire.push_back(id);
    }
    engine.onModuleMessage(m_id, id, payload);
}

std::vector<int> ScriptedPeer::wire() const
{
    const std::scoped_lock lock(m_mutex);
    return m_wire;
}

QByteArray ScriptedPeer::hex(const QString& text)
{
    QByteArray digits;
    for (const QChar unit : text)
        digits += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return digits;
}

QString ScriptedPeer::unhex(const QByteArray& digits)
{
    QString text;
    for (qsizetype at = 0; at + 4 <= digits.size(); at += 4)
        text += QChar(static_cast<char16_t>(digits.mid(at, 4).toUShort(nullptr, 16)));
    return text;
}

QByteArray ScriptedPeer::timeText(std::int64_t secondsSince1970)
{
    return QDateTime::fromSecsSinceEpoch(secondsSince1970).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
}

QMap<QByteArray, QByteArray> ScriptedPeer::attributes(const QByteArray& element)
{
    static const QRegularExpression pair(QStringLiteral(R"re(([A-Za-z_]+)="([^"]*)")re"));
    QMap<QByteArray, QByteArray> values;
    for (const QRegularExpressionMatch& match : pair.globalMatch(QString::fromLatin1(element)))
        values.insert(match.captured(1).toLatin1(), match.captured(2).toLatin1());
    return values;
}

QByteArray ScriptedPeer::chunk(std::uint64_t position, const QByteArray& data)
{
    QByteArray payload(8, '\0');
    // Filled from the last byte backwards: 20000 is 0x4E20, so the header ends in 4E 20 after six
    // zero bytes.
    for (int index = 7; index >= 0; --index, position >>= 8)
        payload[index] = static_cast<char>(position & 0xFF);
    return payload + data;
}

} // namespace test
