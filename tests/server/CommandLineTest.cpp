#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "support/ChildProcess.h"
#include "support/Wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace servertest {
namespace {

TEST(ServerCommandLine, ReportsReadyWithItsPortsAndEndsCleanlyOnSigterm)
{
    ServerProcess server;
    server.start();
    const QByteArray output = server.process().output();
    EXPECT_TRUE(output.contains(":" + QByteArray::number(server.webPort()) + "/getServer.aspx"));
    EXPECT_TRUE(output.contains(":" + QByteArray::number(server.sessionPort())));
    EXPECT_TRUE(server.stop()) << server.process().output().toStdString();
}

TEST(ServerCommandLine, SaysPlainlyWhyItCannotStart)
{
    ServerProcess server;
    QTcpServer occupant;
    ASSERT_TRUE(occupant.listen(QHostAddress::LocalHost, server.webPort()));
    server.writeFile("bad/server.ini", "[session]\nmax_participants = many\n");
    server.writeFile("badflag/server.ini", "[session]\nend_planned_meetings = sometimes\n");
    server.writeFile("badlimits/server.ini", "[limits]\nmax_connections_per_source = 0\n");
    // A packet limit that the channels' first messages would not fit in.
    server.writeFile("badlimit/server.ini", "[limits]\nmax_control_message = 100\n");
    server.writeFile("baddial/dialin.txt", "DE; Germany; +49 30 1234\nGermany +49\n");
    server.writeFile("badupdate/update.ini", "version = 5.11.0\nurl = http://host/n.tar\nviewer_url = \n");
    server.writeFile("badreconnect/server.ini", "[session]\nmax_reconnect_time = 0\n");

    struct Case {
        QStringList arguments;
        int exitCode;
        QByteArray says;
    };
    const QString data = server.dataFolder();
    const QString bad = QDir(data).filePath("bad");
    const Case cases[] = {
        {{"--data", data, "--web-port", QString::number(server.webPort()), "--session-port",
          QString::number(server.sessionPort())},
         1,
         "cannot listen on 127.0.0.1 port " + QByteArray::number(server.webPort())},
        {{"--web-port", "8470"}, 2, "--data names no folder"},
        {{"--data", data, "--listen", "nowhere"}, 2, "nowhere is no IP address"},
        {{"--data", data, "--web-port", "70000"}, 2, "70000 is no port number"},
        // An unknown option is named as such, last or not, and takes no value away from the options after it.
        {{"--data", data, "--bogus"}, 2, "unknown option --bogus"},
        {{"--bogus", "--data", data}, 2, "unknown option --bogus"},
        {{"--data", data, "--web-port"}, 2, "--web-port needs a value"},
        {{"--data", bad}, 1, "unusable value of session/max_participants"},
        {{"--data", QDir(data).filePath("badflag")}, 1, "unusable value of session/end_planned_meetings"},
        {{"--data", QDir(data).filePath("badlimits")}, 1, "unusable value of limits/max_connections_per_source"},
        {{"--data", QDir(data).filePath("badlimit")}, 1, "unusable value of limits/max_control_message"},
        {{"--data", QDir(data).filePath("baddial")}, 1, "line 2: expected"},
        {{"--data", QDir(data).filePath("badupdate")}, 1, "gives viewer_url an empty value"},
        {{"--data", QDir(data).filePath("badreconnect")},
         1,
         "unusable value of session/max_reconnect_time (allowed: seconds, from 1 to 86400)"},
        {{"--data", bad}, 1, "session/max_participants (allowed: a whole number from 0 to 1000000, 0 for no limit)"},
    };
    for (const Case& c : cases) {
        test::ChildProcess program(test::builtProgram("nevaro-server"), c.arguments);
        ASSERT_TRUE(program.waitForFinished(static_cast<int>(std::chrono::milliseconds(test::kPatience).count())));
        EXPECT_EQ(program.exitCode(), c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(program.output().contains(c.says)) << program.output().toStdString();
    }
}

TEST(ServerCommandLine, AddAccountReadsThePasswordAndStoresOnlyItsToken)
{
    ServerProcess server;
    const QString password = QStringLiteral("correct horse battery");
    EXPECT_TRUE(server.addAccount("alice", password).contains("account alice added"));
    EXPECT_TRUE(server.addAccount("alice", password + "!").contains("account alice has a new password"));

    const QString database = QDir(server.dataFolder()).filePath("nevaro.db");
    QByteArray stored;
    for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
        QFile file(database + suffix);
        if (file.open(QIODevice::ReadOnly))
            stored += file.readAll();
    }
    EXPECT_FALSE(stored.contains(password.toUtf8()));
    EXPECT_TRUE(stored.contains(ServiceClient::token("alice", password + "!")));
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(database).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // The account works, with the newer password only.
    server.start();
    EXPECT_EQ(ServiceClient(server.webPort(), "alice", password + "!")
                  .post({{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", ServiceClient::hexText("alice")}})
                  .errorCode(),
              -1);
    EXPECT_TRUE(ServiceClient(server.webPort(), "alice", password)
                    .post({{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", ServiceClient::hexText("alice")}})
                    .plain);

    // An account added while the server runs works at once.
    EXPECT_TRUE(server.addAccount("carol", "carol-password").contains("account carol added"));
    EXPECT_EQ(ServiceClient(server.webPort(), "carol", "carol-password")
                  .post({{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", ServiceClient::hexText("carol")}})
                  .errorCode(),
              -1);
}

TEST(ServerCommandLine, AddAccountRefusesAnEmptyPasswordAndTheSharedLogin)
{
    ServerProcess server;
    for (const auto& [login, password] :
         {std::pair<QString, QString>{"bob", ""}, std::pair<QString, QString>{"Tn4wkZoLd7fGyRc1pHm9s", "x"}}) {
        test::ChildProcess adder(test::builtProgram("nevaro-server"),
                                 {"--data", server.dataFolder(), "add-account", login});
        adder.write(password.toUtf8() + '\n');
        adder.closeWriteChannel();
        ASSERT_TRUE(adder.waitForFinished(static_cast<int>(std::chrono::milliseconds(test::kPatience).count())));
        EXPECT_NE(adder.exitCode(), 0) << login.toStdString();
    }

    // Refused, it leaves nothing behind: no folder that was not there, no database in it.
    const QString fresh = QDir(server.dataFolder()).filePath("fresh");
    test::ChildProcess adder(test::builtProgram("nevaro-server"), {"--data", fresh, "add-account", "bob"});
    adder.write("\n");
    adder.closeWriteChannel();
    ASSERT_TRUE(adder.waitForFinished(static_cast<int>(std::chrono::milliseconds(test::kPatience).count())));
    EXPECT_EQ(adder.exitCode(), 1);
    EXPECT_TRUE(adder.output().contains("the password is empty")) << adder.output().toStdString();
    EXPECT_FALSE(QFileInfo::exists(fresh));
}

} // namespace
} // namespace servertest
