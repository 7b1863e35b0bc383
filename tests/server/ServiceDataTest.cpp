#include "server/HttpLink.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"

#include <QCryptographicHash>
#include <QDomElement>

#include <gtest/gtest.h>

namespace servertest {
namespace {

using Fields = ServiceClient::Fields;

/// A server with every data file of its folder.
class ServiceData : public testing::Test {
protected:
    void SetUp() override
    {
        m_server.writeFile("server.ini", "[voice]\naddress = voice.example.org\nport = 9987\nmaximum = 25\n"
                                         "password = open sesame\n"
                                         "[service]\nvideo = url=https://video.example.org;Audio=On\n"
                                         "[branding]\nwelcome_seconds = 9\n"
                                         "[session]\nmax_duration = 90\n");
        m_server.writeFile("dialin.txt", "# country; name; number\nDE; Germany; +49 30 1234 5678\n"
                                         "DE; Germany; +49 89 8765 4321\nUS; United States; +1 212 555 0100\n");
        m_server.writeFile("update.ini", "version = 5.11.0\nurl = http://downloads.example.org/nevaro.tar.gz\n"
                                         "viewer_url = http://downloads.example.org/viewer.tar.gz\nmandatory = no\n");
        m_server.writeFile("branding/companylogo.png", "\x89PNG logo bytes");
        m_server.writeFile("branding/welcomescreen.jpg", "JPEG welcome bytes");
        m_server.addAccount("alice", "alice-password");
        m_server.start();
    }

    ServiceClient alice() const { return {m_server.webPort(), "alice", "alice-password"}; }
    QString webUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.webPort()); }

    ServerProcess m_server;
};

TEST_F(ServiceData, TheProfilesAnswerCarriesServiceDataAndPictureAddresses)
{
    const ServiceAnswer loaded = alice().post(
        {{"cmd", "PROFILES"}, {"pcmd", "load"}, {"session_key", ""}, {"uid", ServiceClient::hexText("alice")}});
    ASSERT_EQ(loaded.errorCode(), -1);
    QMap<QString, QString> features;
    const QDomElement list = loaded.root().firstChildElement("features");
    for (QDomElement item = list.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
        features.insert(item.firstChildElement("name").text(), item.firstChildElement("data").text());
    const QMap<QString, QString> expected{
        {"video", "url=https://video.example.org;Audio=On"},
        {"allow_company_logo_customization", webUrl() + "/branding/companylogo.png"},
        {"allow_welcome_screen_customization", webUrl() + "/branding/welcomescreen.jpg?show:9"},
        {"allow_session_login_url_customization", webUrl()},
        // Who is signed in, in the hexadecimal form of every free text.
        {"account_holder", ServiceClient::hexText("alice")},
    };
    EXPECT_EQ(features, expected);

    HttpLink link(m_server.webPort());
    const HttpReply logo = link.exchange("GET", "/branding/companylogo.png");
    EXPECT_EQ(logo.body, "\x89PNG logo bytes");
    EXPECT_EQ(logo.header("Content-Type"), "image/png");
    EXPECT_EQ(link.exchange("GET", "/branding/welcomescreen.jpg?show:9").body, "JPEG welcome bytes");
    HttpLink other(m_server.webPort());
    EXPECT_EQ(other.exchange("GET", "/branding/../nevaro.db").status, 404);
}

TEST_F(ServiceData, VoiceAccessGoesToParticipantsOfARunningSession)
{
    const ServiceAnswer created = alice().post({{"cmd", "CREATE_SESSION"},
                                                {"protocol_version", "4.0"},
                                                {"username", ServiceClient::hexText("alice")},
                                                {"session_key", ""},
                                                {"strict_key", "no"}});
    ASSERT_EQ(created.errorCode(), -1);
    EXPECT_EQ(created.field("max_session_time"), "5400");
    EXPECT_FALSE(created.field("videokey").isEmpty());

    const auto voice = [this](const QByteArray& sessionId) {
        return alice().post({{"cmd", "audio"},
                             {"rcmd", "credentials"},
                             {"uid", ServiceClient::hexText("Alice")},
                             {"session_id", sessionId},
                             {"application_version_number", "5.10.0"},
                             {"retry", "0"}});
    };
    const ServiceAnswer granted = voice(created.field("session_id").toLatin1());
    EXPECT_EQ(granted.field("reason"), "Success");
    EXPECT_EQ(granted.field("address"), "voice.example.org");
    EXPECT_EQ(granted.field("port"), "9987");
    EXPECT_EQ(granted.field("maximum"), "25");
    EXPECT_EQ(granted.field("password"), QCryptographicHash::hash("open sesame", QCryptographicHash::Md5).toHex());

    const ServiceAnswer refused = voice("12345");
    EXPECT_NE(refused.field("reason"), "Success");
    EXPECT_TRUE(refused.field("password").isEmpty());
}

TEST_F(ServiceData, EveryDialInRequestGetsTheWholeList)
{
    const Fields requests[] = {
        {{"cmd", "telco"}, {"rcmd", "credentials"}, {"uid", "3"}, {"session_id", "812"}, {"retry", "0"}},
        {{"cmd", "telco"}, {"rcmd", "offlineList"}, {"uid", ServiceClient::hexText("alice")}, {"retry", "0"}},
        {{"cmd", "telco"}, {"rcmd", "waitingLoungeList"}, {"session_key", "123456789"}, {"retry", "0"}},
    };
    for (const Fields& request : requests) {
        const ServiceAnswer answer = alice().post(request);
        EXPECT_EQ(answer.field("reason"), "Success");
        const QDomNodeList entries = answer.document.elementsByTagName("entry");
        ASSERT_EQ(entries.size(), 3);
        EXPECT_EQ(entries.at(1).firstChildElement("num").text(), "+49 89 8765 4321");
        EXPECT_EQ(entries.at(2).firstChildElement("abb").text(), "US");
        EXPECT_EQ(entries.at(2).firstChildElement("name").text(), "United States");
    }
}

TEST_F(ServiceData, TheUpdateManifestAndTheLinkedPagesAnswer)
{
    HttpLink link(m_server.webPort());
    const HttpReply manifest = link.exchange("GET", "/5_10_0/version_mac.xml");
    EXPECT_EQ(manifest.status, 200);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(manifest.body));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), "auto_update");
    QStringList names;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        names.append(e.tagName());
        EXPECT_FALSE(e.text().isEmpty()) << e.tagName().toStdString();
    }
    EXPECT_EQ(names, QStringList({"mandatory", "version", "url", "viewer_url"}));
    EXPECT_EQ(root.firstChildElement("version").text(), "5.11.0");

    for (const QByteArray page : {"/", "/jump/telco?uilang=en", "/join?sp=x&sid=123456789"}) {
        const HttpReply reply = link.exchange("GET", page);
        EXPECT_EQ(reply.status, 200) << page.toStdString();
        EXPECT_TRUE(reply.header("Content-Type").startsWith("text/html"));
    }
}

TEST(ServiceDataMissing, WithoutFilesThereIsNoVoiceNoDialInAndNoManifest)
{
    ServerProcess server;
    server.addAccount("alice", "alice-password");
    server.start();
    ServiceClient alice(server.webPort(), "alice", "alice-password");
    const ServiceAnswer voice = alice.post({{"cmd", "audio"}, {"rcmd", "credentials"}, {"session_id", "1"}});
    EXPECT_EQ(voice.field("reason"), "Success");
    EXPECT_TRUE(voice.field("address").isEmpty());
    const ServiceAnswer dialIn = alice.post({{"cmd", "telco"}, {"rcmd", "offlineList"}});
    EXPECT_EQ(dialIn.field("reason"), "Success");
    EXPECT_EQ(dialIn.document.elementsByTagName("entry").size(), 0);
    HttpLink link(server.webPort());
    EXPECT_NE(link.exchange("GET", "/5_10_0/version_mac.xml").status, 200);
}

} // namespace
} // namespace servertest
