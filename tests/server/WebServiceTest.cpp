#include "server/HttpLink.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"

#include <QDomElement>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace servertest {
namespace {

using Fields = ServiceClient::Fields;

class WebService : public testing::Test {
protected:
    void SetUp() override
    {
        m_server.addAccount("alice", "alice-password");
        m_server.addAccount("bob", "bob-password");
        m_server.start();
    }

    ServiceClient alice() const { return {m_server.webPort(), "alice", "alice-password"}; }
    ServiceClient bob() const { return {m_server.webPort(), "bob", "bob-password"}; }

    static QByteArray uid(const QString& login) { return ServiceClient::hexText(login); }

    static Fields profileSave(const QString& login, int id, const QByteArray& name, const QByteArray& options)
    {
        return {{"name", ServiceClient::hexText(name)},
                {"standard", "no"},
                {"options", options},
                {"cmd", "PROFILES"},
                {"pcmd", "save"},
                {"uid", uid(login)},
                {"id", QByteArray::number(id)}};
    }
    static Fields profileLoad(const QString& login)
    {
        return {{"cmd", "PROFILES"}, {"pcmd", "load"}, {"session_key", ""}, {"uid", uid(login)}};
    }
    static Fields meeting(const QString& login, const QByteArray& command, const QByteArray& key, const QString& topic)
    {
        return {{"cmd", "reservations"},
                {"rcmd", command},
                {"uid", uid(login)},
                {"session_key", key},
                {"session_password", ServiceClient::hexText("pw")},
                {"start_time", "20300514100000"},
                {"start_local_time", "20300514120000 (UTC+02:00)_Europe/BerlinUTC+02"},
                {"topic", ServiceClient::hexText(topic)},
                {"organizer", ServiceClient::hexText("Alice")},
                {"duration", "45"},
                {"recurrence", "0"},
                {"profile", "0"},
                {"include_call_info", "1"},
                {"use_external_call_info", "0"},
                {"call_info", ""},
                {"remind_me", "0"},
                {"remind_email", ""}};
    }

    /// The profiles of a load answer, by id.
    static QMap<int, QDomElement> profilesOf(const ServiceAnswer& answer)
    {
        QMap<int, QDomElement> profiles;
        const QDomElement list = answer.root().firstChildElement("profiles_list");
        for (QDomElement p = list.firstChildElement(); !p.isNull(); p = p.nextSiblingElement())
            profiles.insert(p.firstChildElement("id").text().toInt(), p);
        return profiles;
    }

    ServerProcess m_server;
};

TEST_F(WebService, KeyAnswersAreBareBase64UnderAFreshCookieForEveryUid)
{
    HttpLink link(m_server.webPort());
    QSet<QByteArray> cookies;
    QSet<QByteArray> keys;
    for (const QByteArray& claimed : {QByteArray(), uid("alice"), uid("nobody"), QByteArray("%ZZ&x")}) {
        const ServiceClient::Key key = alice().fetchKey(link, claimed);
        EXPECT_EQ(key.reply.status, 200);
        EXPECT_EQ(key.randomKey.size(), 32) << key.reply.body.toStdString();
        EXPECT_EQ(key.reply.body, key.randomKey.toBase64()) << "no line end, nothing else";
        const QByteArray setCookie = key.reply.header("Set-Cookie");
        EXPECT_TRUE(setCookie.endsWith("; Path=/")) << setCookie.toStdString();
        EXPECT_FALSE(setCookie.toLower().contains("domain"));
        cookies.insert(key.cookie);
        keys.insert(key.randomKey);
    }
    EXPECT_EQ(cookies.size(), 4);
    EXPECT_EQ(keys.size(), 4);
}

TEST_F(WebService, EnvelopeTravelsBothWaysAndItsKeyServesOneRequest)
{
    ServiceClient client = alice();
    HttpLink link(m_server.webPort()); // one kept-alive connection for key, request and repeat
    const ServiceClient::Key key = client.fetchKey(link, uid("alice"));
    const QByteArray list =
        ServiceClient::requestXml({{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", uid("alice")}});

    const ServiceAnswer first = client.send(link, key, list);
    EXPECT_FALSE(first.plain);
    EXPECT_EQ(first.errorCode(), -1) << first.text.toStdString();
    EXPECT_FALSE(first.root().firstChildElement("list").isNull());

    const ServiceAnswer repeated = client.send(link, key, list);
    EXPECT_EQ(repeated.status, 200);
    EXPECT_TRUE(repeated.plain);
    EXPECT_NE(repeated.errorCode(), -1);
}

TEST_F(WebService, WrongPasswordAndUnknownUserGetPlainXml)
{
    const ServiceClient cases[] = {
        {m_server.webPort(), "alice", "not-her-password"},
        {m_server.webPort(), "mallory", "anything"},
    };
    for (ServiceClient client : cases) {
        const ServiceAnswer answer =
            client.post({{"cmd", "PROFILES"}, {"pcmd", "load"}, {"session_key", ""}, {"uid", uid(client.login())}});
        EXPECT_EQ(answer.status, 200);
        ASSERT_TRUE(answer.plain) << client.login().toStdString();
        EXPECT_EQ(answer.text.at(0), '<');
        EXPECT_FALSE(answer.root().firstChildElement("err_code").isNull());
        EXPECT_NE(answer.errorCode(), -1);
    }
}

TEST_F(WebService, AccountsProfilesAndPlannedMeetingsSurviveAKilledServer)
{
    ServiceClient client = alice();
    const ServiceAnswer planned = client.post(meeting("alice", "new", "", "Retrospective"));
    ASSERT_EQ(planned.errorCode(), -1) << planned.text.toStdString();
    const QString key = planned.root().firstChildElement("session").firstChildElement("key").text();
    const QByteArray options = "<options>\n\t<picture_quality value=\"2\"/>\n</options>";
    const ServiceAnswer saved = client.post(profileSave("alice", 0, "Teaching", options));
    ASSERT_EQ(saved.errorCode(), -1) << saved.text.toStdString();
    const int id = saved.root().firstChildElement("profile").firstChildElement("id").text().toInt();
    EXPECT_GT(id, 0);
    const int second = client.post(profileSave("alice", 0, "Spare", "<options/>"))
                           .root()
                           .firstChildElement("profile")
                           .firstChildElement("id")
                           .text()
                           .toInt();
    EXPECT_NE(second, id);
    EXPECT_EQ(client.post(profileSave("alice", id, "Teaching 2", options)).errorCode(), -1);
    EXPECT_EQ(
        client
            .post({{"cmd", "PROFILES"}, {"pcmd", "delete"}, {"uid", uid("alice")}, {"id", QByteArray::number(second)}})
            .errorCode(),
        -1);

    m_server.kill();
    m_server.start();

    const ServiceAnswer loaded = client.post(profileLoad("alice"));
    ASSERT_EQ(loaded.errorCode(), -1);
    const QMap<int, QDomElement> profiles = profilesOf(loaded);
    ASSERT_EQ(profiles.size(), 1);
    const QDomElement profile = profiles.value(id);
    EXPECT_EQ(profile.firstChildElement("name").text().toLatin1(), ServiceClient::hexText("Teaching 2"));
    EXPECT_EQ(profile.firstChildElement("standard").text(), "no");
    EXPECT_EQ(profile.firstChildElement("options").text().toLatin1(), options);
    EXPECT_FALSE(loaded.text.contains("CDATA"));
    EXPECT_FALSE(loaded.text.contains("&#"));

    // The planned meeting is still there under its key, and a new one gets another key.
    const ServiceAnswer listed = client.post({{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", uid("alice")}});
    const QDomElement entry = listed.root().firstChildElement("list").firstChildElement();
    EXPECT_EQ(entry.firstChildElement("key").text(), key);
    EXPECT_EQ(entry.firstChildElement("topic").text().toLatin1(), ServiceClient::hexText("Retrospective"));
    const ServiceAnswer next = client.post(meeting("alice", "new", "", "Planning"));
    EXPECT_NE(next.root().firstChildElement("session").firstChildElement("key").text(), key);
}

TEST_F(WebService, OneAccountNeverReadsOrChangesAnothers)
{
    const int aliceProfile = alice()
                                 .post(profileSave("alice", 0, "Private", "<options/>"))
                                 .root()
                                 .firstChildElement("profile")
                                 .firstChildElement("id")
                                 .text()
                                 .toInt();
    const ServiceAnswer created = alice().post(meeting("alice", "new", "", "Board meeting"));
    const QByteArray aliceKey = created.root().firstChildElement("session").firstChildElement("key").text().toLatin1();
    ASSERT_EQ(aliceKey.size(), 9);

    // Bob's own requests see and change nothing of Alice's.
    EXPECT_TRUE(profilesOf(bob().post(profileLoad("bob"))).isEmpty());
    EXPECT_NE(bob().post(profileSave("bob", aliceProfile, "Mine now", "<options/>")).errorCode(), -1);
    EXPECT_NE(bob()
                  .post({{"cmd", "PROFILES"},
                         {"pcmd", "delete"},
                         {"uid", uid("bob")},
                         {"id", QByteArray::number(aliceProfile)}})
                  .errorCode(),
              -1);
    EXPECT_EQ(bob().post(meeting("bob", "update", aliceKey, "Taken over")).errorCode(), 3);
    EXPECT_EQ(bob()
                  .post({{"cmd", "reservations"}, {"rcmd", "delete"}, {"uid", uid("bob")}, {"session_key", aliceKey}})
                  .errorCode(),
              3);
    const ServiceAnswer bobsList = bob().post({{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", uid("bob")}});
    EXPECT_FALSE(bobsList.text.contains(aliceKey));

    // Claiming to be Alice inside Bob's envelope is refused in the clear.
    for (const Fields& claim : {profileLoad("alice"), profileSave("alice", aliceProfile, "X", "<options/>"),
                                Fields{{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", uid("alice")}},
                                meeting("alice", "delete", aliceKey, "")}) {
        const ServiceAnswer answer = bob().post(claim);
        EXPECT_TRUE(answer.plain) << answer.text.toStdString();
        EXPECT_NE(answer.errorCode(), -1);
    }

    // Alice's data is as she left it.
    const ServiceAnswer aliceProfiles = alice().post(profileLoad("alice"));
    EXPECT_EQ(profilesOf(aliceProfiles).value(aliceProfile).firstChildElement("name").text().toLatin1(),
              ServiceClient::hexText("Private"));
    const ServiceAnswer aliceList = alice().post({{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", uid("alice")}});
    EXPECT_TRUE(aliceList.text.contains(aliceKey));
    EXPECT_TRUE(aliceList.text.contains(ServiceClient::hexText("Board meeting")));
}

TEST_F(WebService, PlannedMeetingsEchoTheirTextsAndFollowTheSchedulerCodes)
{
    ServiceClient client = alice();
    const ServiceAnswer created = client.post(meeting("alice", "new", "", "Kick-off"));
    ASSERT_EQ(created.errorCode(), -1) << created.text.toStdString();
    const QByteArray key = created.root().firstChildElement("session").firstChildElement("key").text().toLatin1();
    EXPECT_TRUE(QRegularExpression("^[1-9][0-9]{8}$").match(QString::fromLatin1(key)).hasMatch());

    EXPECT_EQ(client.post(meeting("alice", "update", key, "Kick-off, moved")).errorCode(), -1);
    const ServiceAnswer listed = client.post({{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", uid("alice")}});
    const QDomElement entry = listed.root().firstChildElement("list").firstChildElement();
    EXPECT_EQ(entry.firstChildElement("key").text().toLatin1(), key);
    EXPECT_EQ(entry.firstChildElement("active").text(), "no");
    EXPECT_EQ(entry.firstChildElement("topic").text().toLatin1(), ServiceClient::hexText("Kick-off, moved"));
    EXPECT_EQ(entry.firstChildElement("pass").text().toLatin1(), ServiceClient::hexText("pw"));
    EXPECT_EQ(entry.firstChildElement("start_local_time").text(), "20300514120000 (UTC+02:00)_Europe/BerlinUTC+02");
    EXPECT_EQ(entry.firstChildElement("duration").text(), "45");

    EXPECT_EQ(client.post(meeting("alice", "update", "987654321", "Nothing")).errorCode(), 3);
    const Fields remove{{"cmd", "reservations"}, {"rcmd", "delete"}, {"uid", uid("alice")}, {"session_key", key}};
    EXPECT_EQ(client.post(remove).errorCode(), -1);
    EXPECT_EQ(client.post(remove).errorCode(), 3);
}

TEST_F(WebService, ARepeatedRequestStoresNothingTwice)
{
    // A client whose request timed out sends it again; the first may have arrived all the same.
    const ServiceAnswer first = alice().post(meeting("alice", "new", "", "Weekly"));
    const ServiceAnswer repeat = alice().post(meeting("alice", "new", "", "Weekly"));
    const ServiceAnswer other = alice().post(meeting("alice", "new", "", "Monthly"));
    const auto keyOf = [](const ServiceAnswer& a) {
        return a.root().firstChildElement("session").firstChildElement("key").text();
    };
    EXPECT_EQ(keyOf(repeat), keyOf(first));
    EXPECT_NE(keyOf(other), keyOf(first));
    EXPECT_EQ(alice()
                  .post({{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", uid("alice")}})
                  .document.elementsByTagName("topic")
                  .size(),
              2);

    const auto idOf = [](const ServiceAnswer& a) {
        return a.root().firstChildElement("profile").firstChildElement("id").text();
    };
    const ServiceAnswer saved = alice().post(profileSave("alice", 0, "Once", "<options/>"));
    EXPECT_EQ(idOf(alice().post(profileSave("alice", 0, "Once", "<options/>"))), idOf(saved));
    EXPECT_EQ(profilesOf(alice().post(profileLoad("alice"))).size(), 1);
}

TEST(WebServiceLimits, APlannedMeetingBeyondTheLimitIsRefused)
{
    ServerProcess server;
    server.writeFile("server.ini", "[limits]\nmax_reservations = 2\n");
    server.addAccount("carol", "carol-password");
    server.start();
    ServiceClient carol(server.webPort(), "carol", "carol-password");
    const auto create = [](const QString& topic) {
        return Fields{{"cmd", "reservations"},
                      {"rcmd", "new"},
                      {"uid", ServiceClient::hexText("carol")},
                      {"session_key", ""},
                      {"topic", ServiceClient::hexText(topic)}};
    };
    EXPECT_EQ(carol.post(create("one")).errorCode(), -1);
    EXPECT_EQ(carol.post(create("two")).errorCode(), -1);
    EXPECT_EQ(carol.post(create("three")).errorCode(), 5);
}

TEST_F(WebService, TheSharedAccountReadsButChangesNothing)
{
    ServiceClient shared(m_server.webPort(), "Tn4wkZoLd7fGyRc1pHm9s", "WulT2q9fok");
    // A client without an account claims the shared login when it loads, and no login at all otherwise.
    const ServiceAnswer loaded = shared.post(profileLoad("Tn4wkZoLd7fGyRc1pHm9s"));
    ASSERT_EQ(loaded.errorCode(), -1) << loaded.text.toStdString();
    const QMap<int, QDomElement> profiles = profilesOf(loaded);
    ASSERT_EQ(profiles.size(), 1);
    EXPECT_EQ(profiles.first().firstChildElement("standard").text(), "yes");
    // The shared account is nobody's: no holder's name for the start page.
    const QDomElement features = loaded.root().firstChildElement("features");
    for (QDomElement item = features.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
        EXPECT_NE(item.firstChildElement("name").text(), "account_holder");
    EXPECT_EQ(shared.post({{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", ""}}).errorCode(), -1);

    EXPECT_NE(shared.post(profileSave("", 0, "Mine", "<options/>")).errorCode(), -1);
    EXPECT_NE(shared.post(profileSave("", profiles.firstKey(), "Renamed", "<options/>")).errorCode(), -1);
    EXPECT_NE(shared.post(meeting("", "new", "", "Meeting")).errorCode(), -1);
    const ServiceAnswer create = shared.post({{"cmd", "CREATE_SESSION"},
                                              {"protocol_version", "4.0"},
                                              {"application_id", "1"},
                                              {"username", ""},
                                              {"session_key", ""},
                                              {"session_password", ""},
                                              {"strict_key", "no"},
                                              {"show_participants", "1"}});
    EXPECT_TRUE(create.plain);
    EXPECT_EQ(create.errorCode(), 6);
    EXPECT_EQ(profilesOf(shared.post(profileLoad("Tn4wkZoLd7fGyRc1pHm9s"))).size(), 1);
}

} // namespace
} // namespace servertest
