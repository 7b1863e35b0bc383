// A stand-in for the video application, for the tests: it plays the application's side of the link.
//
// It is started by the client with one argument, "--port,<port> --lang,<code>", connects back to that port, and
// reports to the test over a second loopback connection, whose port is in the environment variable
// NEVARO_STANDIN_CONTROL. Everything it reads on the link it decodes itself, independently of the client's code:
// header fields, checksum, numbering from 1, UTF-16 payload and terminator, and the payload as strict JSON.
// Every valid frame except an acknowledgement is acknowledged, as the application does.
//
// Lines to the test (tab-separated): "args <process id> <count> <argument>...", "linked", "frame <time stamp> <id>
// <payload>", "fault <what>". Lines from the test: "send <id> <payload>" sends a frame, one byte at a time.

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTcpSocket>
#include <QTimer>

#include <deque>

namespace {

constexpr int HeaderLength = 8;
constexpr int AcknowledgementId = 0;
constexpr int ByteIntervalMs = 2;

/// CRC-16 of ISO 3309: reflected polynomial 0x8408, initial 0xFFFF, final complement.
quint16 crc16(const QByteArray& bytes)
{
    quint16 crc = 0xFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<quint16>((crc >> 1) ^ 0x8408) : static_cast<quint16>(crc >> 1);
    }
    return static_cast<quint16>(~crc);
}

quint16 field(const QByteArray& bytes, int at)
{
    return static_cast<quint16>(static_cast<quint8>(bytes[at]) | (static_cast<quint8>(bytes[at + 1]) << 8));
}

void putField(QByteArray& bytes, quint16 value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8));
}

class StandIn : public QObject {
public:
    StandIn(quint16 bridgePort, quint16 controlPort)
    {
        connect(&m_control, &QTcpSocket::readyRead, this, &StandIn::readControl);
        connect(&m_control, &QTcpSocket::disconnected, qApp, &QCoreApplication::quit);
        m_control.connectToHost(QStringLiteral("127.0.0.1"), controlPort);
        m_control.waitForConnected(5000);

        connect(&m_link, &QTcpSocket::connected, this, [this] { report({QStringLiteral("linked")}); });
        connect(&m_link, &QTcpSocket::readyRead, this, &StandIn::readLink);
        connect(&m_link, &QTcpSocket::disconnected, qApp, &QCoreApplication::quit);
        m_link.connectToHost(QStringLiteral("127.0.0.1"), bridgePort);

        m_pacer.setInterval(ByteIntervalMs);
        connect(&m_pacer, &QTimer::timeout, this, &StandIn::sendNextByte);
    }

    void report(const QStringList& fields)
    {
        m_control.write(fields.join(u'\t').toUtf8() + '\n');
        m_control.flush();
    }

private:
    void readControl()
    {
        while (m_control.canReadLine()) {
            const QStringList fields = QString::fromUtf8(m_control.readLine()).chopped(1).split(u'\t');
            if (fields.size() == 3 && fields[0] == u"send")
                queueFrame(static_cast<quint16>(fields[1].toUInt()), fields[2]);
        }
    }

    /// Frames go out one byte at a time, so that the client must put them together.
    void queueFrame(quint16 id, const QString& payload)
    {
        QByteArray frame;
        putField(frame, ++m_sent);
        putField(frame, id);
        putField(frame, static_cast<quint16>(payload.size() * 2));
        putField(frame, crc16(frame));
        for (const QChar unit : payload)
            putField(frame, unit.unicode());
        if (!payload.isEmpty())
            frame.append('\0');
        frame.append('\n');
        for (const char byte : frame)
            m_outgoing.push_back(byte);
        if (!m_pacer.isActive())
            m_pacer.start();
    }

    void sendNextByte()
    {
        if (m_outgoing.empty()) {
            m_pacer.stop();
            return;
        }
        m_link.write(&m_outgoing.front(), 1);
        m_link.flush();
        m_outgoing.pop_front();
    }

    void readLink()
    {
        m_buffer += m_link.readAll();
        while (m_buffer.size() >= HeaderLength) {
            const quint16 size = field(m_buffer, 4);
            const int length = HeaderLength + size + (size > 0 ? 1 : 0) + 1;
            if (m_buffer.size() < length)
                return;
            const QByteArray frame = m_buffer.left(length);
            m_buffer.remove(0, length);
            handleFrame(frame, size);
        }
    }

    void handleFrame(const QByteArray& frame, quint16 size)
    {
        const quint16 timestamp = field(frame, 0);
        const quint16 id = field(frame, 2);
        if (field(frame, 6) != crc16(frame.left(6)))
            report({QStringLiteral("fault"), QStringLiteral("checksum of frame %1").arg(timestamp)});
        if (timestamp != static_cast<quint16>(m_received + 1))
            report({QStringLiteral("fault"), QStringLiteral("frame %1 after %2").arg(timestamp).arg(m_received)});
        m_received = timestamp;
        if (frame.back() != '\n' || (size > 0 && frame[frame.size() - 2] != '\0') || size % 2 != 0)
            report({QStringLiteral("fault"), QStringLiteral("terminator of frame %1").arg(timestamp)});
        QString payload;
        for (int at = HeaderLength; at + 1 < HeaderLength + size; at += 2)
            payload += QChar(field(frame, at));
        if (!payload.isEmpty()) {
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(payload.toUtf8(), &error);
            if (error.error != QJsonParseError::NoError || !document.isObject())
                report({QStringLiteral("fault"), QStringLiteral("JSON of frame %1: %2").arg(timestamp).arg(payload)});
            else
                payload = QString::fromUtf8(document.toJson(QJsonDocument::Compact));
        }
        report({QStringLiteral("frame"), QString::number(timestamp), QString::number(id), payload});
        if (id != AcknowledgementId)
            queueFrame(AcknowledgementId, QStringLiteral("{\"identifier\":%1}").arg(timestamp));
    }

    QTcpSocket m_control;
    QTcpSocket m_link;
    QByteArray m_buffer;
    std::deque<char> m_outgoing;
    QTimer m_pacer;
    quint16 m_sent = 0;
    quint16 m_received = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    quint16 port = 0;
    if (arguments.size() == 1) {
        const QStringList parts = arguments[0].split(u' ');
        if (!parts.isEmpty() && parts[0].startsWith(u"--port,"))
            port = static_cast<quint16>(parts[0].mid(7).toUInt());
    }
    StandIn standIn(port, static_cast<quint16>(qEnvironmentVariableIntValue("NEVARO_STANDIN_CONTROL")));
    QStringList line{QStringLiteral("args"), QString::number(QCoreApplication::applicationPid()),
                     QString::number(arguments.size())};
    standIn.report(line + arguments);
    return application.exec();
}
