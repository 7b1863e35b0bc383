/*
 * Runs the built server program the way an operator does and checks its account commands, its
 * backup, the ownership rules for its data folder, its reload on SIGHUP and the addresses it
 * answers from. Commands started through run() are separate processes that meet a running server
 * in the data folder, so a test changes something with one and looks at the effect with the other.
 * Effects are read through ServiceClient on the web port, where error code -1 stands for success,
 * or from the server's own output. The last two tests speak to the voice port directly with an
 * enciphered datagram.
 */
#include "audio/protocol/VoiceCipher.h"
#include "audio/protocol/VoiceMessage.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "support/ChildProcess.h"
#include "support/Wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkDatagram>
#include <QProcess>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <csignal>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace servertest {
namespace {

constexpr int kPatienceMs = static_cast<int>(std::chrono::milliseconds(test::kPatience).count());

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

/// The server's command, with `input` on standard input; its two output streams apart.
Outcome run(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess program;
    program.start(test::builtProgram("nevaro-server"), arguments);
    EXPECT_TRUE(program.waitForStarted(kPatienceMs));
    program.write(input);
    // Closing the channel marks the end of input, so a command that reads on past its password
    // cannot hang.
    program.closeWriteChannel();
    EXPECT_TRUE(program.waitForFinished(kPatienceMs)) << arguments.join(' ').toStdString();
    // The exit code of a crashed program means nothing, so -1 stands in for it, a value that none
    // of the tests expects.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, program.readAllStandardOutput(),
            program.readAllStandardError()};
}

// Gives the permission bits only. A file that stat() cannot find gives 0, which fails a comparison
// with a real mode.
mode_t modeOf(const QString& path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// Doubles as a sign-in check: the tests expect -1 with the right login and password and another
// code without them.
ServiceClient::Fields reservationList(const QString& login)
{
    return {{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", ServiceClient::hexText(login)}};
}

TEST(ServerAdministration, VersionAndHelpGoToStandardOutputWithSuccess)
{
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("--help")}) {
        const Outcome result = run({option});
        EXPECT_EQ(result.exitCode, 0) << option.toStdString();
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        EXPECT_TRUE(result.out.startsWith(option == u"--version" ? "nevaro-server 5." : "usage: nevaro-server"))
            << result.out.toStdString();
    }
    const Outcome help = run({"--help"});
    for (const char* command : {"add-account", "set-password", "remove-account", "list-accounts", "backup", "SIGHUP"})
        EXPECT_TRUE(help.out.contains(command)) << command;
}

TEST(ServerAdministration, AccountsAreListedGivenNewPasswordsAndRemovedWithAllTheyOwn)
{
    ServerProcess server;
    const QString data = server.dataFolder();
    server.addAccount("alice", "alice-1");
    server.addAccount("bob", "bob-password");
    server.start();

    // Bob owns a profile and a planned meeting.
    ServiceClient bob(server.webPort(), "bob", "bob-password");
    // The removal below reports one profile and one planned meeting, so both must exist before the
    // steps run.
    ASSERT_EQ(bob.post({{"name", ServiceClient::hexText("Teaching")},
                        {"standard", "no"},
                        {"options", "<options/>"},
                        {"cmd", "PROFILES"},
                        {"pcmd", "save"},
                        {"uid", ServiceClient::hexText("bob")},
                        {"id", "0"}})
                  .errorCode(),
              -1);
    const ServiceAnswer planned = bob.post(ServiceClient::plannedMeetingRequest("bob", "Bob"));
    ASSERT_EQ(planned.errorCode(), -1) << planned.text.toStdString();
    const QString key = planned.root().firstChildElement("session").firstChildElement("key").text();

    struct Step {
        QStringList command;
        QByteArray input;
        int exitCode;
        QByteArray says;
    };
    // The steps run in this order and build on each other: bob can be removed once, and the second
    // try fails. Exit code 0 means done, 1 refused, 2 a wrong command line. A password arrives as
    // a line of standard input, so a lone line feed is an empty one.
    const Step steps[] = {
        {{"list-accounts"}, {}, 0, "alice\nbob\n"},
        {{"set-password", "alice"}, "alice-2\n", 0, "account alice has a new password"},
        {{"set-password", "nobody"}, "x\n", 1, "there is no account nobody"},
        {{"set-password", "alice"}, "\n", 1, "the password is empty"},
        {{"add-account", "carol"}, "\n", 1, "the password is empty"},
        {{"remove-account", "bob"}, {}, 0, "account bob removed, with 1 profiles and 1 planned meetings"},
        {{"remove-account", "bob"}, {}, 1, "there is no account bob"},
        {{"list-accounts"}, {}, 0, "alice\n"},
        {{"list-accounts", "extra"}, {}, 2, "list-accounts takes no argument"},
        {{"remove-account"}, {}, 2, "remove-account needs one LOGIN"},
    };
    // list-accounts refuses a folder that is not there, while add-account makes one, which the
    // next test uses.
    const Outcome wrongFolder = run({"--data", data + "/elsewhere", "list-accounts"});
    EXPECT_EQ(wrongFolder.exitCode, 1);
    EXPECT_TRUE(wrongFolder.err.contains("is " + (data + "/elsewhere").toUtf8() + " the server's data folder?"));
    EXPECT_FALSE(QFileInfo::exists(data + "/elsewhere")) << "nothing made in a wrong folder";
    for (const Step& step : steps) {
        const Outcome result = run(QStringList{"--data", data} + step.command, step.input);
        EXPECT_EQ(result.exitCode, step.exitCode) << step.command.join(' ').toStdString();
        EXPECT_TRUE((result.out + result.err).contains(step.says))
            << step.command.join(' ').toStdString() << ": " << (result.out + result.err).toStdString();
    }

    // The running server follows at once: the new password signs in, the old one and the removed account do not,
    // and the removed account's meeting key is free again.
    EXPECT_EQ(ServiceClient(server.webPort(), "alice", "alice-2").post(reservationList("alice")).errorCode(), -1);
    EXPECT_NE(ServiceClient(server.webPort(), "alice", "alice-1").post(reservationList("alice")).errorCode(), -1);
    // This client was accepted before the removal; its later request must be refused too.
    EXPECT_NE(bob.post(reservationList("bob")).errorCode(), -1);
    const ServiceAnswer join = ServiceClient(server.webPort(), "alice", "alice-2")
                                   .post({{"cmd", "JOIN_SESSION"},
                                          {"protocol_version", "4.0"},
                                          {"username", ServiceClient::hexText("alice")},
                                          {"session_key", key.toLatin1()}});
    // Joining may still fail for another reason; only code 4 would show that the key is still
    // taken.
    EXPECT_NE(join.errorCode(), 4) << "the removed account's planned meeting waits no longer";

    // A new account of the same login starts with nothing of the old one's.
    server.addAccount("bob", "bob-again");
    ServiceClient again(server.webPort(), "bob", "bob-again");
    const ServiceAnswer profiles = again.post(
        {{"cmd", "PROFILES"}, {"pcmd", "load"}, {"session_key", ""}, {"uid", ServiceClient::hexText("bob")}});
    ASSERT_EQ(profiles.errorCode(), -1) << profiles.text.toStdString();
    EXPECT_FALSE(profiles.text.contains(ServiceClient::hexText("Teaching"))) << profiles.text.toStdString();
    const ServiceAnswer meetings = again.post(reservationList("bob"));
    ASSERT_EQ(meetings.errorCode(), -1) << meetings.text.toStdString();
    EXPECT_FALSE(meetings.text.contains(key.toLatin1())) << meetings.text.toStdString();
}

TEST(ServerAdministration, NothingIsMadeOrOpenedInTheDataFolderOfAnotherUser)
{
    const passwd* other = ::getpwnam("nobody");
    // Giving a folder away takes root, and a nobody that is missing or has user id 0 would leave
    // no foreign owner to refuse.
    if (::geteuid() != 0 || other == nullptr || other->pw_uid == 0)
        GTEST_SKIP() << "takes root, to give a folder to nobody";
    QTemporaryDir parent;
    const QString folder = parent.filePath("data");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), other->pw_uid, other->pw_gid), 0);

    // As the first add-account run by root would: refused, with the fix, and no database of root's left in it.
    const Outcome added = run({"--data", folder, "add-account", "alice"}, "a password\n");
    EXPECT_EQ(added.exitCode, 1);
    EXPECT_TRUE(added.err.contains(folder.toUtf8() + " belongs to nobody, not to root")) << added.err.toStdString();
    EXPECT_TRUE(added.err.contains("chown -R root: " + folder.toUtf8())) << added.err.toStdString();
    // Hidden entries count too, so a dot file left behind would show.
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    // A database of its own user is refused as well, for the server as for the commands.
    const QString database = QDir(folder).filePath("nevaro.db");
    // The database is made in a folder of root's own, since the other one refuses it, then copied
    // in and given away, as the copy belongs to root at first.
    ASSERT_EQ(run({"--data", parent.filePath("made"), "add-account", "alice"}, "a password\n").exitCode, 0);
    ASSERT_TRUE(QFile::copy(parent.filePath("made/nevaro.db"), database));
    ASSERT_EQ(::chown(QFile::encodeName(database).constData(), other->pw_uid, other->pw_gid), 0);
    // The second entry names no command and so starts the server itself. Port 0 lets the system
    // choose free ports, so a port in use cannot be the reason for exit code 1; a server that did
    // start would run until the wait in run() gave up.
    for (const QStringList& command : {QStringList{"list-accounts"}, QStringList{"--web-port", "0"}}) {
        const Outcome refused =
            run(QStringList{"--data", folder, "--session-port", "0", "--voice-port", "0"} + command);
        EXPECT_EQ(refused.exitCode, 1) << command.join(' ').toStdString();
        EXPECT_TRUE(refused.err.contains(database.toUtf8() + " belongs to nobody, not to root"))
            << refused.err.toStdString();
    }
}

TEST(ServerAdministration, BackupWritesAnOwnerOnlyCopyThatAServerRunsOn)
{
    ServerProcess server;
    server.addAccount("alice", "alice-password");
    server.start();
    ASSERT_EQ(ServiceClient(server.webPort(), "alice", "alice-password")
                  .post(ServiceClient::plannedMeetingRequest("alice", "Bob"))
                  .errorCode(),
              -1);

    // Taken while the server runs, with the meeting still in its write-ahead log.
    const QTemporaryDir restored;
    const QString copy = QDir(restored.path()).filePath("nevaro.db");
    const Outcome backup = run({"--data", server.dataFolder(), "backup", copy});
    ASSERT_EQ(backup.exitCode, 0) << backup.err.toStdString();
    EXPECT_EQ(modeOf(copy), 0600u);
    // The copy must stand alone: below, nevaro.db is carried to the second server by itself, so a
    // change left in a log beside it would be lost.
    EXPECT_FALSE(QFile::exists(copy + "-wal"));

    const Outcome missing = run({"--data", restored.path() + "/none", "backup", restored.path() + "/x.db"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("does not exist")) << missing.err.toStdString();

    // A server on the copy alone knows the account and its meeting.
    ServerProcess second;
    // QFile::copy() does not overwrite, so a database already present in the second folder has to
    // go first. Either it was removed or there was none.
    ASSERT_TRUE(QFile::remove(QDir(second.dataFolder()).filePath("nevaro.db")) ||
                !QFile::exists(QDir(second.dataFolder()).filePath("nevaro.db")));
    ASSERT_TRUE(QFile::copy(copy, QDir(second.dataFolder()).filePath("nevaro.db")));
    second.start();
    const ServiceAnswer list =
        ServiceClient(second.webPort(), "alice", "alice-password").post(reservationList("alice"));
    ASSERT_EQ(list.errorCode(), -1) << list.text.toStdString();
    EXPECT_TRUE(list.text.contains(ServiceClient::hexText("Review"))) << list.text.toStdString();
}

TEST(ServerAdministration, SighupReloadsWhatItCanAndTheServerRunsOn)
{
    ServerProcess server;
    server.addAccount("alice", "alice-password");
    server.writeFile("server.ini", "[voice]\naddress = 192.0.2.1\nport = 8472\n");
    server.start();
    // Reads the voice address in force: it signs in anew, creates a session, since the credentials
    // request carries a session id, and takes the address from the answer. The addresses are only
    // compared as text, and their last number tells which content of server.ini applies.
    const auto voiceAddress = [&] {
        ServiceClient alice(server.webPort(), "alice", "alice-password");
        const ServiceAnswer created = alice.post(ServiceClient::createSessionRequest("alice", "Alice"));
        return alice
            .post({{"cmd", "audio"},
                   {"rcmd", "credentials"},
                   {"uid", ServiceClient::hexText("Alice")},
                   {"session_id", created.field("session_id").toLatin1()},
                   {"application_version_number", "5.10.0"},
                   {"retry", "0"}})
            .field("address");
    };
    ASSERT_EQ(voiceAddress(), "192.0.2.1");
    // The server handles the signal in its own time, so the wait for its report has to come before
    // the next check. It must be running here: without a process processId() is 0, and kill() with
    // 0 signals the test's own process group.
    const auto hangUp = [&](const QByteArray& awaited) {
        ASSERT_EQ(::kill(static_cast<pid_t>(server.process().processId()), SIGHUP), 0);
        ASSERT_TRUE(server.process().waitForOutput(awaited)) << server.process().output().toStdString();
    };

    // One file mixes a value that changes while the server runs with two limits that take a
    // restart; the first is applied even though the others wait.
    server.writeFile("server.ini",
                     "[voice]\naddress = 192.0.2.2\nport = 8472\n[limits]\nrequest_timeout = 20\nmax_tunnels = 10\n");
    hangUp("limits/request_timeout, limits/max_tunnels changed, which takes a restart");
    // Looked up without waiting, so this report has to be out by the time the awaited one appears.
    EXPECT_TRUE(server.process().output().contains("now in force: voice/address"));
    EXPECT_EQ(voiceAddress(), "192.0.2.2");

    // A file that would stop a start changes nothing.
    server.writeFile("server.ini", "[voice]\naddress = 192.0.2.3\nport = 70000\n");
    // Port 70000 is beyond 65535, and it holds back the valid new address in the same file as
    // well.
    hangUp("voice/port (allowed: a port number from 0 to 65535); nothing was changed");
    EXPECT_EQ(voiceAddress(), "192.0.2.2");

    // SIGHUP ends a process that does not handle it, so an orderly stop also shows that the server
    // outlived both signals.
    EXPECT_TRUE(server.stop()) << server.process().output().toStdString();
    EXPECT_TRUE(server.process().output().contains("nevaro-server: stopped"));
}

/// The relay's address as a client sees it: the source of the relay's first answer to a hello sent to `relay`.
QHostAddress answeringAddress(const QHostAddress& relay, quint16 port)
{
    // The socket stays unconnected, as a connected one would drop an answer from another address,
    // the very thing to be seen.
    QUdpSocket client;
    const bool ipv6 = relay.protocol() == QAbstractSocket::IPv6Protocol;
    // The family must match the relay's. The IPv4 client address is none of those tested, so the
    // source of an answer cannot be confused with the client's own.
    EXPECT_TRUE(
        client.bind(ipv6 ? QHostAddress(QHostAddress::LocalHostIPv6) : QHostAddress(QStringLiteral("127.0.0.3")), 0));
    voice::Message hello;
    hello.type = voice::MessageType::Hello;
    hello.sequence = 0;
    hello.text = "7";
    voice::VoiceCipher cipher(voice::kDefaultServerPassword);
    const auto packet = cipher.encipher(hello.toBytes());
    client.writeDatagram(reinterpret_cast<const char*>(packet.data()), static_cast<qint64>(packet.size()), relay, port);
    // With no answer in time the null address comes back, which matches no relay address, so the
    // caller's comparison fails.
    if (!test::waitUntil([&] { return client.hasPendingDatagrams(); }))
        return {};
    return client.receiveDatagram().senderAddress();
}

TEST(ServerAdministration, OnEveryAddressTheReadyLineNamesThemAndVoiceAnswersFromTheOneAddressed)
{
    ServerProcess server;
    server.start({"--listen", "any"});
    const QByteArray ready = server.process().output();
    // The wildcard is no address a client could connect to, so the ready line has to name real
    // ones.
    EXPECT_FALSE(ready.contains("0.0.0.0")) << ready.toStdString();
    EXPECT_TRUE(ready.contains("listening on every address, which clients reach as")) << ready.toStdString();
    EXPECT_TRUE(ready.contains("127.0.0.1")) << ready.toStdString();

    // A client's connected socket takes answers only from the address it sent to.
    for (const QString& relay : {QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.1"), QStringLiteral("::1")}) {
        const QHostAddress answered = answeringAddress(QHostAddress(relay), server.voicePort());
        // Counts an IPv4 address and its form mapped into IPv6 as the same.
        EXPECT_TRUE(answered.isEqual(QHostAddress(relay), QHostAddress::ConvertV4MappedToIPv4))
            << relay.toStdString() << " answered from " << answered.toString().toStdString();
    }
}

TEST(ServerAdministration, OnEveryIpv6AddressVoiceListensAndAnswers)
{
    ServerProcess server;
    server.start({"--listen", "::"});
    const QHostAddress answered = answeringAddress(QHostAddress(QHostAddress::LocalHostIPv6), server.voicePort());
    EXPECT_EQ(answered, QHostAddress(QHostAddress::LocalHostIPv6)) << answered.toString().toStdString();
}

} // namespace
} // namespace servertest
