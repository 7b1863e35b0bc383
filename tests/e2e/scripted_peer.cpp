// A participant without a controller, for the whole-program scripts that check what a client sends its peers and
// how it takes what they send: it joins a meeting with the session layer alone and is driven line by line.
//
//     scripted_peer DIRECTORY_URL KEY NAME LOG_FOLDER [--withhold-settings]
//     scripted_peer --samples
//
// Commands on standard input, one a line:
//     send ID TO HEX     a module message with that payload ("-" for none) from this participant to TO
//     inflate MIB        a second participant joins on connections of its own and sends one CONTROL packet whose
//                        zlib bytes inflate to MIB mebibytes: a chat message to itself, of zeros
//     leave              leaves the meeting; the program ends once it has left
// Lines on standard output, each starting with the milliseconds since the program started:
//     T joined OWN_ID                          the session runs
//     T organizer ID, T presenter ID           the server named them
//     T party ID NAME                          a participant joined
//     T recv SENDER ID HEX                     a module message arrived ("-" for no payload)
//     T inflated closed|open BYTES             the server ended the second participant's CONTROL connection after
//                                              the inflating packet of BYTES bytes, or left it open for 30 s
//     T failed TEXT, T left                    the join failed; the session is over
//
// With --withhold-settings the session layer never hears of the organizer's session settings, so this participant
// never confirms them by itself; it still prints them. A confirmation is then a plain `send 23 ORGANIZER -`.
//
// The session layer's log, and the connection configurations it found, go to LOG_FOLDER.
//
// --samples prints, as "ID HEX" lines, a whole payload of each system module message that carries one, written by
// the session layer's own writers, and ends.

#include "base/LogGlobals.h"
#include "base/LogGroup.h"
#include "filetransfer/FileAnswer.h"
#include "filetransfer/FileCancel.h"
#include "filetransfer/FileChunk.h"
#include "filetransfer/FileOffer.h"
#include "filetransfer/FileResumeResponse.h"
#include "session/communicator/ModuleMessageHandler.h"
#include "session/communicator/NullSessionEventListener.h"
#include "session/communicator/ServerConnector.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "session/wire/MessageIds.h"
#include "session/wire/ModuleMessage.h"
#include "session/wire/PresenterDenial.h"
#include "session/wire/PresenterRequest.h"
#include "session/wire/XPacket.h"
#include "session/wire/XPacketFilterZipAes.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProxyInfo.h"
#include "web/ProxyManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <zlib.h>

namespace {

using namespace session::communicator;
namespace modules = channel::modules;

/// One line on standard output at a time, from whichever thread.
class Output {
public:
    void line(const QString& text)
    {
        const std::lock_guard lock(m_lock);
        std::printf("%lld %s\n", static_cast<long long>(m_clock.elapsed()), qPrintable(text));
        std::fflush(stdout);
    }

private:
    std::mutex m_lock;
    QElapsedTimer m_clock = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
};

QString hexOf(const unsigned char* data, int size)
{
    if (data == nullptr || size <= 0)
        return QStringLiteral("-");
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), size).toHex());
}

/// Prints what the session reports.
class Listener : public NullSessionEventListener {
public:
    Listener(Output& out, SessionCommunicator& communicator)
        : m_out(out)
        , m_communicator(communicator)
    {
    }

    void onJoinSuccess() override { m_out.line(QStringLiteral("joined %1").arg(m_communicator.getPartyId())); }
    void onJoinFailed(int code, const QString& reason) override
    {
        m_out.line(QStringLiteral("failed %1 %2").arg(code).arg(reason));
        finish();
    }
    void onUnableToCommunicate() override { failed(QStringLiteral("unable to communicate")); }
    void onServerUnreachable() override { failed(QStringLiteral("server unreachable")); }
    void onDistributedServersError(int code) override { failed(QStringLiteral("directory error %1").arg(code)); }
    void onJoinCancelled() override { failed(QStringLiteral("cancelled")); }
    void onSessionLeft() override { ended(); }
    void onSessionEnded() override { ended(); }
    void onDisconnectedByPresenter() override { ended(); }
    void onOrganizerInfo(int id, bool) override { m_out.line(QStringLiteral("organizer %1").arg(id)); }
    void onPresenterInfo(int id, bool) override { m_out.line(QStringLiteral("presenter %1").arg(id)); }
    void onPartyJoined(const QString& name, int id, bool, const char*) override
    {
        m_out.line(QStringLiteral("party %1 %2").arg(id).arg(name));
    }
    void onModuleMessage(int sender, unsigned char id, const unsigned char* data, int size) override
    {
        m_out.line(QStringLiteral("recv %1 %2 %3").arg(sender).arg(int(id)).arg(hexOf(data, size)));
    }
    void onSysModuleMessage(int sender, unsigned char id, const unsigned char* data, int size) override
    {
        onModuleMessage(sender, id, data, size);
    }

private:
    void failed(const QString& why)
    {
        m_out.line(QStringLiteral("failed ") + why);
        finish();
    }
    void ended()
    {
        m_out.line(QStringLiteral("left"));
        finish();
    }
    static void finish() { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); }

    Output& m_out;
    SessionCommunicator& m_communicator;
};

/// The session layer's own handler, except that session settings, with it, go straight to the listener: nothing
/// loads or confirms them.
class WithholdingHandler : public IModuleMessageHandler {
public:
    WithholdingHandler(IModuleMessageHandler& inner, ISessionEventListener& listener)
        : m_inner(inner)
        , m_listener(listener)
    {
    }

    void onCommunicatorStarted() override { m_inner.onCommunicatorStarted(); }
    void onCommunicatorFinished() override { m_inner.onCommunicatorFinished(); }
    void onRawModuleMessage(const QSharedPointer<channel::PData>& message) override
    {
        if (!message.isNull() && !message->isEmpty()) {
            const auto read = channel::ModuleMessage::read(message->reader());
            if (read && (read->id == modules::MM_SESSION_SETTINGS || read->id == modules::MM_CHANGE_SESSION_SETTINGS)) {
                m_listener.onModuleMessage(read->sender, read->id,
                                           reinterpret_cast<const unsigned char*>(read->payload.data()),
                                           int(read->payload.size()));
                return;
            }
        }
        m_inner.onRawModuleMessage(message);
    }
    void onParticipantLeft(int partyId) override { m_inner.onParticipantLeft(partyId); }
    void onParticipantReconnected(int partyId) override { m_inner.onParticipantReconnected(partyId); }
    void onSessionReconnected() override { m_inner.onSessionReconnected(); }
    void onSessionEnded() override { m_inner.onSessionEnded(); }

private:
    IModuleMessageHandler& m_inner;
    ISessionEventListener& m_listener;
};

void printSamples()
{
    using namespace file;
    const auto print = [](unsigned char id, const QByteArray& payload) {
        std::printf("%d %s\n", int(id), payload.toHex().constData());
    };
    print(modules::REQ_ASK_BECOME_PRESENTER,
          channel::PresenterRequest{.askerId = 7, .name = QStringLiteral("Arno"), .remoteControl = true}.toBytes());
    print(modules::RESP_BECOME_PRESENTER_DENIED,
          channel::PresenterDenial{.code = channel::PresenterDenial::kDenied,
                                   .description = channel::PresenterDenial::kDeniedText}
              .toBytes());
    FileOffer offer;
    offer.files.append(FileRequestInfo{
        .name = QStringLiteral("notes.txt"), .path = QStringLiteral("/home/arno"), .size = 12, .time = 1'700'000'000});
    print(modules::MM_REQ_FILE_SEND, offer.toBytes());
    const FileAnswer answer{.fileName = QStringLiteral("notes.txt"),
                            .pathFileName = QStringLiteral("/home/arno/notes.txt"),
                            .saveFileName = QStringLiteral("/tmp/notes.txt"),
                            .screenName = QStringLiteral("Arno"),
                            .fileTime = 1'700'000'000};
    print(modules::MM_RESP_FILE_SEND_OK, answer.toBytes());
    print(modules::MM_RESP_FILE_SEND_NO, answer.toBytes());
    QByteArray chunk(FileChunk::kPositionSize, '\0');
    chunk.append("data");
    FileChunk::frame(chunk, 0, 4);
    print(modules::MM_FILE_SEND_DATA, chunk);
    print(modules::MM_FILE_SEND_CANCEL, FileCancel{.type = FileCancel::Type::Receiving}.toBytes());
    print(modules::MM_FILE_SEND_RESUME_RESP,
          FileResumeResponse{
              .progress = 4, .size = 12, .pos = 4, .fileName = QStringLiteral("notes.txt"), .fileTime = 1'700'000'000}
              .toBytes());
}

/// A zlib stream of `message` followed by `zeros` zero bytes, made a piece at a time: the zeros are never held whole.
QByteArray deflatedWithZeros(const QByteArray& message, qint64 zeros)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const QByteArray block(1 << 20, '\0');
    QByteArray output;
    char chunk[65536];
    const auto feed = [&](const QByteArray& input, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
        stream.avail_in = static_cast<uInt>(input.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(chunk);
            stream.avail_out = sizeof chunk;
            deflate(&stream, flush);
            output.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
        } while (stream.avail_out == 0 || stream.avail_in > 0);
    };
    feed(message, Z_NO_FLUSH);
    for (; zeros > block.size(); zeros -= block.size())
        feed(block, Z_NO_FLUSH);
    feed(block.left(zeros), Z_FINISH);
    deflateEnd(&stream);
    return output;
}

/// A participant of its own joins the session and sends one enciphered CONTROL packet of `mebibytes` once inflated,
/// as a hostile client would; tells whether the server ended that connection. Runs on a thread of its own.
void inflate(Output& out, const SessionCommunicator& communicator, int mebibytes)
{
    ServerConnector connector;
    connector.setSessionKey(communicator.getSessionKey());
    connector.setSessionPassword(communicator.getSessionPassword());
    connector.setScreenName(communicator.getScreenName() + QStringLiteral("2"));
    connector.setApplicationId(QStringLiteral("1"));
    try {
        const auto direct = QSharedPointer<ProxyInfo>::create(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT, QString(),
                                                              quint16(0), QString(), QString(), QString(), QString());
        connector.connect(communicator.getServerHost(), communicator.getServerPort(), communicator.getSessionID(),
                          false, true, true, direct);
    } catch (const Exception& error) {
        out.line(QStringLiteral("error inflate: %1").arg(error.getErrorSender()));
        return;
    }
    const int id = connector.getPartyId();
    const QByteArray message = QByteArray(1, char(channel::control::CMD_MODULE_MESSAGE)) +
                               char(modules::MM_CHAT_DATA_SEND) + QByteArray::number(id) + '\0' +
                               QByteArray::number(id) + '\0' + '\0';
    const QByteArray zlib = deflatedWithZeros(message, qint64(mebibytes) * 1024 * 1024);
    XPacketFilterZipAes filter;
    filter.setKey(connector.getKey(ServerConnector::CONTROL_CHANNEL));
    ByteArray enciphered;
    XPacket::Header header;
    header.flags = static_cast<unsigned char>(XPacket::FlagZlib |
                                              filter.encipher(reinterpret_cast<const unsigned char*>(zlib.constData()),
                                                              static_cast<int>(zlib.size()), enciphered));
    header.length = static_cast<std::uint32_t>(enciphered.count());
    QByteArray packet(XPacket::kHeaderLength, '\0');
    header.write(reinterpret_cast<unsigned char*>(packet.data()));
    packet.append(reinterpret_cast<const char*>(enciphered.items()), enciphered.count());
    const int control = connector.getSocket(ServerConnector::CONTROL_CHANNEL);
    for (qsizetype sent = 0; sent < packet.size();) {
        const auto count = ::send(control, packet.constData() + sent, std::size_t(packet.size() - sent), MSG_NOSIGNAL);
        if (count <= 0)
            break;
        sent += count;
    }
    // What the server sends meanwhile is read and dropped; its end of the connection is the answer.
    constexpr qint64 kPatienceMs = 30000;
    bool closed = false;
    QElapsedTimer clock;
    clock.start();
    while (!closed && clock.elapsed() < kPatienceMs) {
        pollfd entry{control, POLLIN, 0};
        char buffer[4096];
        closed = ::poll(&entry, 1, 100) > 0 && ::recv(control, buffer, sizeof buffer, 0) <= 0;
    }
    out.line(QStringLiteral("inflated %1 %2")
                 .arg(closed ? QStringLiteral("closed") : QStringLiteral("open"))
                 .arg(packet.size()));
}

/// Runs one command line; false for one it does not know.
bool run(Output& out, SessionCommunicator& communicator, const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return true;
    if (words[0] == QLatin1String("leave") && words.size() == 1) {
        communicator.leaveSession();
        return true;
    }
    if (words[0] == QLatin1String("inflate") && words.size() == 2 && words[1].toInt() > 0) {
        std::thread([&out, &communicator, mebibytes = words[1].toInt()] {
            inflate(out, communicator, mebibytes);
        }).detach();
        return true;
    }
    if (words[0] != QLatin1String("send") || words.size() != 4)
        return false;
    bool idOk = false;
    bool toOk = false;
    const int id = words[1].toInt(&idOk);
    const int to = words[2].toInt(&toOk);
    if (!idOk || !toOk || id < 0 || id > 255)
        return false;
    const QByteArray payload = words[3] == QLatin1String("-") ? QByteArray() : QByteArray::fromHex(words[3].toLatin1());
    communicator.sendModuleMessage(static_cast<unsigned char>(id), to,
                                   reinterpret_cast<const unsigned char*>(payload.constData()), int(payload.size()),
                                   communicator.getPartyId());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 2 && arguments[1] == QLatin1String("--samples")) {
        printSamples();
        return 0;
    }
    if (arguments.size() < 5 || arguments.size() > 6 ||
        (arguments.size() == 6 && arguments[5] != QLatin1String("--withhold-settings"))) {
        std::fprintf(stderr, "usage: scripted_peer DIRECTORY_URL KEY NAME LOG_FOLDER [--withhold-settings]\n");
        return 2;
    }
    const bool withhold = arguments.size() == 6;
    // The session layer's own account of the meeting, as a client keeps it.
    LogGroup::Instance()->setEnabled(true);
    logglobals::setConnectionLog(true, arguments[4]);

    Output out;
    SessionCommunicatorController controller;
    SessionCommunicator& communicator = *controller.getSessionCommunicator();
    Listener listener(out, communicator);
    WithholdingHandler withholding(*controller.getModuleMessageHandler(), listener);
    if (withhold)
        communicator.setModuleMessageHandler(&withholding);
    communicator.setEventListener(&listener);
    // The connection tests go to the same directory; what they find is remembered in the log folder.
    ProxyManager::Instance()->initializeProxyConfigurationsPool(arguments[4], QStringLiteral("connections.ini"),
                                                                arguments[1], arguments[1]);
    communicator.addServerUrl(arguments[1]);
    controller.start();
    // A guest without an account of its own joins under the shared one.
    const auto account = AccountAuthInfo::fromPlainPassword(ConfigurationManager::DEFAULT_SHARED_ACCOUNT_LOGIN,
                                                            ConfigurationManager::DEFAULT_SHARED_ACCOUNT_PASSWORD);
    communicator.joinSession(account.login(), account.password(), arguments[2], {}, arguments[3], false);

    // Commands are read on a thread of their own and run on this one, in their order.
    std::thread reader([&] {
        std::string line;
        while (std::getline(std::cin, line)) {
            QMetaObject::invokeMethod(&application, [&, text = QString::fromStdString(line)] {
                if (!run(out, communicator, text))
                    out.line(QStringLiteral("error unknown command: ") + text);
            });
        }
        // The script went away: leave as a participant would, and end even when no answer comes.
        QMetaObject::invokeMethod(&application, [&] {
            communicator.leaveSession();
            QTimer::singleShot(5000, &application, &QCoreApplication::quit);
        });
    });
    reader.detach();
    const int status = QCoreApplication::exec();
    controller.stop(true);
    return status;
}
