#include "server/ServerProcess.h"
#include "server/ServiceClient.h"

#include <QDateTime>
#include <QDomElement>

#include <gtest/gtest.h>

#include <vector>

namespace servertest {
namespace {

using Fields = ServiceClient::Fields;

class Directory : public testing::Test {
protected:
    void SetUp() override
    {
        m_server.addAccount("alice", "alice-password");
        m_server.addAccount("bob", "bob-password");
        m_server.start();
    }

    ServiceClient client(const QString& login) const { return {m_server.webPort(), login, login + "-password"}; }

    static Fields create(const QString& login, const QString& key, bool strict, const QString& password = {})
    {
        return ServiceClient::createSessionRequest(login, login, password, key, strict);
    }
    static Fields join(const QString& login, const QString& key)
    {
        return {{"cmd", "JOIN_SESSION"},
                {"protocol_version", "4.0"},
                {"application_id", "1"},
                {"session_key", ServiceClient::hexText(key)},
                {"username", ServiceClient::hexText(login)}};
    }
    static Fields retry(Fields request, int number)
    {
        request[0].second = "GET_ANOTHER_SERVER";
        request += Fields{{"retry_number", QByteArray::number(number)},
                          {"failed_server", "127.0.0.1:1"},
                          {"proxy_info", ":0 0"},
                          {"proxy_authentication", "no authentication"}};
        return request;
    }
    static Fields clear(int sessionId)
    {
        return {{"cmd", "CLEAR_SESSION"},
                {"protocol_version", "4.0"},
                {"application_id", "1"},
                {"session_id", QByteArray::number(sessionId)}};
    }
    static QString keyOf(const ServiceAnswer& answer) { return answer.field("session_key"); }
    static int idOf(const ServiceAnswer& answer) { return answer.field("session_id").toInt(); }

    ServerProcess m_server;
};

TEST_F(Directory, CreateNamesTheSessionServerThatJoinsFind)
{
    const ServiceAnswer created = client("alice").post(create("alice", "", false, "secret"));
    ASSERT_EQ(created.errorCode(), -1) << created.text.toStdString();
    EXPECT_GT(idOf(created), 0);
    EXPECT_EQ(keyOf(created).size(), 9);
    const QDomElement server = created.root().firstChildElement("server_info");
    EXPECT_EQ(server.firstChildElement("host").text(), "127.0.0.1");
    EXPECT_EQ(server.firstChildElement("port").text().toInt(), m_server.sessionPort());
    EXPECT_EQ(server.firstChildElement("tcp_http_url").text(),
              QStringLiteral("http://127.0.0.1:%1/tcp").arg(m_server.webPort()));
    EXPECT_EQ(created.field("max_reconnect_time"), "120");

    const ServiceAnswer joined = client("bob").post(join("bob", keyOf(created)));
    ASSERT_EQ(joined.errorCode(), -1) << joined.text.toStdString();
    EXPECT_EQ(idOf(joined), idOf(created));
    EXPECT_EQ(joined.field("password_protected"), "yes");
    // The password reaches the session server only; no answer carries it.
    EXPECT_FALSE(joined.text.contains("secret") || created.text.contains(ServiceClient::hexText("secret")));

    EXPECT_EQ(client("bob").post(join("bob", "111111111")).errorCode(), 3);
    EXPECT_EQ(client("bob").post(join("bob", "12-34")).errorCode(), 3);
}

TEST_F(Directory, AddressesAreBuiltOnTheHostTheClientReachedTheServerBy)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"localhost", "localhost"},
        {"[::1]", "::1"},
        {"bad host!", "127.0.0.1"},
    };
    for (const auto& [host, expected] : cases) {
        ServiceClient alice = client("alice");
        alice.setHostHeader(host + ':' + QByteArray::number(m_server.webPort()));
        const ServiceAnswer created = alice.post(create("alice", "", false));
        ASSERT_EQ(created.errorCode(), -1) << host.toStdString();
        const QDomElement server = created.root().firstChildElement("server_info");
        EXPECT_EQ(server.firstChildElement("host").text(), expected);
        const QString urlHost = expected.contains(u':') ? u'[' + expected + u']' : expected;
        EXPECT_EQ(server.firstChildElement("tcp_http_url").text(),
                  QStringLiteral("http://%1:%2/tcp").arg(urlHost).arg(m_server.webPort()));
    }
}

TEST_F(Directory, TakenKeysFollowTheStrictFlag)
{
    const ServiceAnswer first = client("alice").post(create("alice", "123456789", true));
    ASSERT_EQ(first.errorCode(), -1);
    EXPECT_EQ(keyOf(first), "123456789");

    EXPECT_EQ(client("alice").post(create("alice", "123-456-789", true)).errorCode(), 14);
    EXPECT_EQ(client("bob").post(create("bob", "123456789", true)).errorCode(), 9);
    const ServiceAnswer fresh = client("bob").post(create("bob", "123456789", false));
    ASSERT_EQ(fresh.errorCode(), -1);
    EXPECT_NE(keyOf(fresh), "123456789");
    EXPECT_EQ(keyOf(fresh).size(), 9);
}

TEST_F(Directory, RetriesOfACreateGetTheSameSessionAndOnlyItsCreatorClearsIt)
{
    const Fields request = create("alice", "", false);
    const ServiceAnswer created = client("alice").post(request);
    ASSERT_EQ(created.errorCode(), -1);
    Fields again = request;
    again[4].second = ServiceClient::hexText(keyOf(created)); // the retry carries the key of the first answer
    const ServiceAnswer retried = client("alice").post(retry(again, 1));
    ASSERT_EQ(retried.errorCode(), -1) << retried.text.toStdString();
    EXPECT_EQ(idOf(retried), idOf(created));

    EXPECT_EQ(client("bob").post(clear(idOf(created))).errorCode(), 3);
    EXPECT_EQ(client("alice").post(clear(idOf(created))).errorCode(), -1);
    EXPECT_EQ(client("bob").post(join("bob", keyOf(created))).errorCode(), 3);
    EXPECT_EQ(client("alice").post(clear(idOf(created))).errorCode(), 3);
}

TEST_F(Directory, APlannedMeetingWaitsForItsOwnerWhateverStrictKeySays)
{
    const ServiceAnswer planned = client("alice").post(ServiceClient::plannedMeetingRequest("alice", "Alice"));
    const QString key = planned.root().firstChildElement("session").firstChildElement("key").text();
    ASSERT_EQ(key.size(), 9) << planned.text.toStdString();

    const ServiceAnswer early = client("bob").post(join("bob", key));
    EXPECT_EQ(early.errorCode(), 4);
    const QDomElement meeting = early.root().firstChildElement("session");
    EXPECT_EQ(meeting.firstChildElement("key").text(), key);
    EXPECT_EQ(meeting.firstChildElement("topic").text().toLatin1(), ServiceClient::hexText("Review"));
    EXPECT_EQ(meeting.firstChildElement("duration").text(), "30");
    EXPECT_EQ(meeting.firstChildElement("start_local_time").text(), "20300514120000 (UTC+00:00)");
    EXPECT_FALSE(early.text.contains(ServiceClient::hexText("pw")));

    EXPECT_EQ(client("bob").post(create("bob", key, true)).errorCode(), 9);
    const ServiceAnswer started = client("alice").post(create("alice", key, false, "pw"));
    ASSERT_EQ(started.errorCode(), -1);
    EXPECT_EQ(keyOf(started), key);
    EXPECT_EQ(client("alice").post(create("alice", key, false)).errorCode(), 14);
    EXPECT_EQ(client("bob").post(join("bob", key)).errorCode(), -1);

    const ServiceAnswer listed =
        client("alice").post({{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", ServiceClient::hexText("alice")}});
    EXPECT_EQ(listed.root().firstChildElement("list").firstChildElement().firstChildElement("active").text(), "yes");
    const Fields remove{{"cmd", "reservations"},
                        {"rcmd", "delete"},
                        {"uid", ServiceClient::hexText("alice")},
                        {"session_key", key.toLatin1()}};
    EXPECT_EQ(client("alice").post(remove).errorCode(), 14);
}

TEST_F(Directory, TheClaimedUsernameMustBeTheSigner)
{
    const ServiceAnswer answer = client("alice").post(create("bob", "", false));
    EXPECT_TRUE(answer.plain);
    EXPECT_EQ(answer.errorCode(), 6);
    Fields oldProtocol = join("alice", "123456789");
    oldProtocol[1].second = "3.0";
    EXPECT_EQ(client("alice").post(oldProtocol).errorCode(), 2);
}

/// A server that ends planned meetings on time, and any session after twenty minutes.
class BusyAccount : public Directory {
protected:
    void SetUp() override
    {
        m_server.writeFile("server.ini",
                           "[limits]\nmax_sessions_per_account = 2\ncreates_per_minute = 1\ncreate_burst = 4\n");
        Directory::SetUp();
    }
};

TEST_F(BusyAccount, AnAccountRunsItsShareOfTheSessionsAndCreatesAtItsRate)
{
    constexpr int kCannotStart = 10;
    const auto created = [this](const QString& login) { return client(login).post(create(login, "", false)); };
    std::vector<int> running;
    for (int i = 0; i < 2; ++i) {
        const ServiceAnswer answer = created("alice");
        ASSERT_EQ(answer.errorCode(), -1);
        running.push_back(idOf(answer));
    }
    EXPECT_EQ(created("alice").errorCode(), kCannotStart) << "her share is taken";
    EXPECT_EQ(created("bob").errorCode(), -1) << "another account has its own";
    EXPECT_TRUE(m_server.process().output().contains("account alice refused a session"));
    // A session that ends gives its share back, as long as the rate allows: four at once, then one a minute.
    for (int expected : {-1, -1, kCannotStart}) {
        ASSERT_EQ(client("alice").post(clear(running.back())).errorCode(), -1);
        running.pop_back();
        const ServiceAnswer answer = created("alice");
        EXPECT_EQ(answer.errorCode(), expected);
        if (answer.errorCode() == -1)
            running.push_back(idOf(answer));
    }
    EXPECT_TRUE(m_server.process().output().contains("account alice refused a session create"));
}

class PlannedEnd : public Directory {
protected:
    void SetUp() override
    {
        m_server.writeFile("server.ini", "[session]\nmax_duration = 20\nend_planned_meetings = true\n");
        Directory::SetUp();
    }

    /// Plans a meeting of alice's and starts it; the seconds that the start's answer gives the session.
    int startPlanned(qint64 startFromNowSeconds, int minutes, int recurrence)
    {
        const QByteArray start =
            QDateTime::currentDateTimeUtc().addSecs(startFromNowSeconds).toString("yyyyMMddHHmmss").toLatin1();
        const ServiceAnswer planned = client("alice").post({{"cmd", "reservations"},
                                                            {"rcmd", "new"},
                                                            {"uid", ServiceClient::hexText("alice")},
                                                            {"session_key", ""},
                                                            {"start_time", start},
                                                            {"start_local_time", start + " (UTC+00:00)"},
                                                            {"topic", ServiceClient::hexText("Review")},
                                                            {"duration", QByteArray::number(minutes)},
                                                            {"recurrence", QByteArray::number(recurrence)}});
        const QString key = planned.root().firstChildElement("session").firstChildElement("key").text();
        const ServiceAnswer started = client("alice").post(create("alice", key, true));
        EXPECT_EQ(started.errorCode(), -1) << started.text.toStdString();
        return started.field("max_session_time").toInt();
    }
};

TEST_F(PlannedEnd, AOneTimeMeetingEndsAtItsPlannedEndOrTheLongestDurationIfThatComesFirst)
{
    constexpr int kMinute = 60;
    const struct {
        qint64 startFromNow;
        int minutes;
        int recurrence;
        int expectedSeconds;
    } cases[] = {
        {-5 * kMinute, 15, 0, 10 * kMinute},  // started late: what is left of the plan
        {0, 60, 0, 20 * kMinute},             // planned longer than any session may last
        {-5 * kMinute, 15, 2, 20 * kMinute},  // a weekly meeting has no single end
        {-60 * kMinute, 30, 0, 20 * kMinute}, // its planned end has passed: it is not ended at once
    };
    for (const auto& c : cases) {
        const int seconds = startPlanned(c.startFromNow, c.minutes, c.recurrence);
        EXPECT_NEAR(seconds, c.expectedSeconds, 5) << c.startFromNow << " " << c.minutes << " " << c.recurrence;
    }
}

} // namespace
} // namespace servertest
