#include "server/HttpLink.h"
#include "server/ServerProcess.h"

#include <gtest/gtest.h>

namespace servertest {
namespace {

class JoinPage : public testing::Test {
protected:
    void SetUp() override { m_server.start(); }

    HttpReply get(const QByteArray& target, const QByteArray& languages = {})
    {
        HttpLink link(m_server.webPort());
        HttpLink::Headers headers;
        if (!languages.isEmpty())
            headers.append({"Accept-Language", languages});
        return link.exchange("GET", target, {}, headers);
    }

    ServerProcess m_server;
};

TEST_F(JoinPage, TheInvitationsLinksOfferTheProgramsLinkForTheKey)
{
    struct Case {
        QByteArray target;
        QByteArray link; // empty: the page offers none
    };
    const Case cases[] = {
        {"/?sp=secret&sid=123456789", "nevaro://session?sid=123456789"},
        {"/?sp=&sid=123-456-789", "nevaro://session?sid=123456789"},
        {"/?sid=12345678", {}},
        {"/?sid=1234567890", {}},
        {"/?sid=12345678x", {}},
        {"/", {}},
        {"/jump/quickguide?uilang=en", {}},
    };
    for (const Case& c : cases) {
        const HttpReply reply = get(c.target);
        SCOPED_TRACE(c.target.toStdString());
        ASSERT_EQ(reply.status, 200);
        EXPECT_TRUE(reply.header("Content-Type").startsWith("text/html")) << reply.header("Content-Type").data();
        EXPECT_FALSE(reply.body.contains("no page of its own"));
        EXPECT_TRUE(reply.body.contains("sudo apt install")) << "says how to get the program";
        EXPECT_EQ(reply.body.contains("href=\"nevaro://"), !c.link.isEmpty());
        if (!c.link.isEmpty()) {
            EXPECT_TRUE(reply.body.contains("href=\"" + c.link + "\"")) << reply.body.toStdString();
            EXPECT_TRUE(reply.body.contains("123-456-789"));
        }
        // The password of the join link is never shown back.
        EXPECT_FALSE(reply.body.contains("secret"));
    }
    // Other paths keep the plain page.
    EXPECT_TRUE(get("/somewhere").body.contains("no page of its own"));
}

TEST_F(JoinPage, TheLanguageFollowsTheBrowserWithEnglishAsTheDefault)
{
    struct Case {
        QByteArray target;
        QByteArray languages;
        QByteArray code;
        QByteArray title;
    };
    const Case cases[] = {
        {"/?sid=123456789", {}, "en", "Join a Nevaro session"},
        {"/?sid=123456789", "de-AT,de;q=0.9,en;q=0.5", "de", "An einer Nevaro-Sitzung teilnehmen"},
        {"/?sid=123456789", "xx,en;q=0.2,fr;q=0.8", "fr", "Rejoindre une session Nevaro"},
        {"/?sid=123456789", "ru;q=0.1, zh-CN;q=0.7", "zh", "加入 Nevaro 会议"},
        {"/?sid=123456789", "ar-EG", "ar", "الانضمام إلى جلسة Nevaro"},
        {"/?sid=123456789", "tlh, de;q=0", "en", "Join a Nevaro session"},
        {"/jump/quickguide?uilang=pl", "de", "pl", "Dołącz do sesji Nevaro"},
        {"/jump/quickguide?uilang=xx", "es", "es", "Unirse a una sesión de Nevaro"},
        {"/jump/quickguide?uilang=ja", {}, "ja", "Nevaro セッションに参加"},
    };
    for (const Case& c : cases) {
        const HttpReply reply = get(c.target, c.languages);
        SCOPED_TRACE(c.target.toStdString() + " / " + c.languages.toStdString());
        EXPECT_EQ(reply.header("Content-Language"), c.code);
        EXPECT_TRUE(reply.body.contains("lang=\"" + c.code + "\"")) << reply.body.toStdString();
        EXPECT_TRUE(reply.body.contains("<h1>" + c.title + "</h1>")) << reply.body.toStdString();
        EXPECT_EQ(reply.body.contains("dir=\"rtl\""), c.code == "ar");
        EXPECT_TRUE(reply.body.contains("<code dir=\"ltr\">sudo apt install ./nevaro_*.deb</code>"))
            << "the command whole and left to right";
    }
}

TEST_F(JoinPage, NothingOfTheRequestReachesThePageUnescaped)
{
    const QByteArray hostile = "%3Cscript%3Ealert(1)%3C%2Fscript%3E%22%27";
    const QList<std::pair<QByteArray, QByteArray>> requests = {
        {"/?sid=" + hostile, {}},
        {"/?sid=123456789%3Cb%3E", {}},
        {"/jump/quickguide?uilang=" + hostile, {}},
        {"/?sid=123456789", "<script>alert(1)</script>,\"de"},
    };
    for (const auto& [target, languages] : requests) {
        const HttpReply reply = get(target, languages);
        SCOPED_TRACE(target.toStdString());
        ASSERT_EQ(reply.status, 200);
        EXPECT_FALSE(reply.body.contains("<script")) << reply.body.toStdString();
        EXPECT_FALSE(reply.body.contains("alert(1)"));
        EXPECT_FALSE(reply.body.contains("<b>123456789")) << "a key with more than digits gives no link";
    }
}

} // namespace
} // namespace servertest
