// A whole session between three programs: each participant's communicator runs in a process of its own, creates or
// joins through the directory of the real nevaro-server, and everything it hears comes back on its output.

#include "base/SocketSystem.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "support/ChildProcess.h"
#include "support/Wait.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// One participant's program, driven through its standard input.
class Participant {
public:
    Participant(const QString& login, const QString& directory)
        : m_login(login)
        , m_program(test::builtProgram(QStringLiteral("communicator_participant")),
                    {login,
                     QString::fromLatin1(servertest::ServiceClient::token(login, login + QStringLiteral("-password"))),
                     directory, m_folder.path()})
    {
    }

    const QString& login() const { return m_login; }
    void send(const QString& command) { m_program.write((command + QLatin1Char('\n')).toUtf8()); }
    /// Waits until the program has written `count` lines that begin with `prefix`.
    [[nodiscard]] bool heard(const QString& prefix, int count = 1)
    {
        return test::waitUntil([&] { return linesBeginning(prefix).size() >= count; });
    }
    QStringList linesBeginning(const QString& prefix)
    {
        return QString::fromUtf8(m_program.output())
            .split(QLatin1Char('\n'))
            .filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(prefix)));
    }
    /// The value of `name` in the latest roles line; -1 before the first.
    int role(const QString& name)
    {
        const QStringList roles = linesBeginning(QStringLiteral("roles "));
        if (roles.isEmpty())
            return -1;
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("\\b%1=(-?\\d+)").arg(name)).match(roles.last());
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    /// Ends the program through its own "quit"; true when it exits with 0.
    bool quit()
    {
        send(QStringLiteral("quit"));
        return m_program.waitForFinished(int(std::chrono::milliseconds(test::kPatience).count())) &&
               m_program.exitStatus() == QProcess::NormalExit && m_program.exitCode() == 0;
    }

private:
    QString m_login;
    /// The program's settings folder. It outlives the program, which the test may kill before it could remove it.
    QTemporaryDir m_folder;
    test::ChildProcess m_program;
};

class SessionProcesses : public testing::Test {
protected:
    void SetUp() override
    {
        SocketSystem::initialize();
        for (const char* login : {"alice", "bob", "carol"})
            server.addAccount(login, QString::fromLatin1(login) + "-password");
        server.start();
        const QString directory = QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(server.webPort());
        for (const char* login : {"alice", "bob", "carol"}) {
            everyone.push_back(std::make_unique<Participant>(QString::fromLatin1(login), directory));
            ASSERT_TRUE(everyone.back()->heard(QStringLiteral("ready")));
        }
    }

    /// Waits until every participant still in the session shows `value` for the role.
    [[nodiscard]] bool allShow(const QString& role, int value)
    {
        return test::waitUntil([&] {
            return std::all_of(everyone.begin(), everyone.end(),
                               [&](const auto& participant) { return participant->role(role) == value; });
        });
    }

    servertest::ServerProcess server;
    std::vector<std::unique_ptr<Participant>> everyone;
};

TEST_F(SessionProcesses, ThreeProgramsShareOneSessionToItsEnd)
{
    Participant& alice = *everyone[0];
    Participant& bob = *everyone[1];
    Participant& carol = *everyone[2];

    alice.send(QStringLiteral("create"));
    ASSERT_TRUE(alice.heard(QStringLiteral("onSessionCreated ")));
    const QString key =
        alice.linesBeginning(QStringLiteral("onSessionCreated ")).first().section(QLatin1Char(' '), 1, 1);
    ASSERT_EQ(key.size(), 9);
    bob.send(QStringLiteral("join ") + key);
    carol.send(QStringLiteral("join ") + key);
    ASSERT_TRUE(bob.heard(QStringLiteral("onJoinSuccess")));
    ASSERT_TRUE(carol.heard(QStringLiteral("onJoinSuccess")));
    for (Participant* one : {&alice, &bob, &carol}) {
        for (Participant* other : {&alice, &bob, &carol}) {
            if (one != other) {
                EXPECT_TRUE(one->heard(QStringLiteral("onPartyJoined ") + other->login()))
                    << one->login().toStdString() << " lists " << other->login().toStdString();
            }
        }
    }

    ASSERT_TRUE(
        test::waitUntil([&] { return alice.role("party") > 0 && bob.role("party") > 0 && carol.role("party") > 0; }));
    const int aliceId = alice.role("party");
    const int bobId = bob.role("party");
    const int carolId = carol.role("party");
    EXPECT_NE(aliceId, bobId);
    EXPECT_NE(bobId, carolId);
    EXPECT_TRUE(allShow("organizer", aliceId));

    alice.send(QStringLiteral("present %1").arg(aliceId));
    EXPECT_TRUE(allShow("presenter", aliceId));
    alice.send(QStringLiteral("lock"));
    EXPECT_TRUE(allShow("locked", 1));

    alice.send(QStringLiteral("organizer %1").arg(bobId));
    ASSERT_TRUE(bob.heard(QStringLiteral("onBecomeOrganizer")));
    EXPECT_TRUE(allShow("organizer", bobId));

    bob.send(QStringLiteral("present %1").arg(carolId));
    ASSERT_TRUE(carol.heard(QStringLiteral("onReqStartPresenter")));
    carol.send(QStringLiteral("accept-presenter"));
    EXPECT_TRUE(allShow("presenter", carolId));

    bob.send(QStringLiteral("disconnect %1").arg(aliceId));
    ASSERT_TRUE(alice.heard(QStringLiteral("onDisconnectedByPresenter")));
    ASSERT_TRUE(alice.heard(QStringLiteral("onSessionLeft")));
    EXPECT_TRUE(carol.heard(QStringLiteral("onPartyLeft alice")));
    EXPECT_TRUE(bob.heard(QStringLiteral("onPartyLeft alice")));
    EXPECT_TRUE(alice.quit()) << "a participant who was sent out quits";
    everyone.erase(everyone.begin());

    bob.send(QStringLiteral("end"));
    ASSERT_TRUE(carol.heard(QStringLiteral("onSessionEnded")));
    EXPECT_TRUE(allShow("state", 0));
    EXPECT_TRUE(bob.quit());
    EXPECT_TRUE(carol.quit());
}

TEST_F(SessionProcesses, AProgramQuitsInTheMiddleOfASessionAndTheOthersSeeItDisconnected)
{
    Participant& alice = *everyone[0];
    Participant& bob = *everyone[1];
    alice.send(QStringLiteral("create"));
    ASSERT_TRUE(alice.heard(QStringLiteral("onSessionCreated ")));
    bob.send(QStringLiteral("join ") +
             alice.linesBeginning(QStringLiteral("onSessionCreated ")).first().section(QLatin1Char(' '), 1, 1));
    ASSERT_TRUE(alice.heard(QStringLiteral("onPartyJoined bob")));
    // A quit drops the channels without leaving: the server keeps the place for a reconnection.
    EXPECT_TRUE(bob.quit());
    EXPECT_TRUE(alice.heard(QStringLiteral("onPartyDisconnected bob")));
    EXPECT_EQ(alice.linesBeginning(QStringLiteral("onPartyLeft")).size(), 0);
    EXPECT_TRUE(alice.quit());
}

} // namespace
