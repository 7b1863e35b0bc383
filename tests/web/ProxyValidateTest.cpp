#include "web/ProxyValidate.h"

#include "base/SocketSystem.h"
#include "net/ProxyClient.h"
#include "net/ScriptedPeer.h"
#include "session/wire/Text.h"
#include "support/Squid.h"
#include "web/ProxyTestSupport.h"
#include "web/SessionRequest.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using proxytest::LocalServer;
using proxytest::record;
using proxytest::ScriptedCredentials;
using Credentials = IProxyCredentialsProvider::Credentials;
using test::Squid;

/// A validator aimed at the local server, signed with its account.
class ValidateTest : public testing::Test {
protected:
    explicit ValidateTest(const QByteArray& serverIni = {})
        : m_server(serverIni)
    {
        SocketSystem::initialize();
        m_validate.setWebDbUrls(m_server.webUrl(), {});
        m_validate.setServer(QStringLiteral("127.0.0.1"), m_server.sessionPort(), m_server.tunnelUrl());
        m_validate.setCredentials(tools::Text::encode(m_server.login()), m_server.token());
    }

    bool validate(const QList<QSharedPointer<ProxyInfo>>& candidates, bool channelCheck)
    {
        return m_validate.validateConnection(candidates, m_result, m_validate.getTestRequest(), m_error, channelCheck);
    }

    LocalServer m_server;
    ProxyValidate m_validate;
    QSharedPointer<ProxyInfo> m_result = QSharedPointer<ProxyInfo>::create();
    int m_error = -1;
};

TEST_F(ValidateTest, WebTestReachesTheServiceAndTriesTheBackupAddressOnce)
{
    const auto direct = record(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT);
    struct Case {
        QString primary;
        QString backup;
        bool works;
        int error;
    };
    const Case cases[] = {
        {m_server.webUrl(), {}, true, ProxyValidate::kWorked},
        {proxytest::deadUrl(), m_server.webUrl(), true, ProxyValidate::kWorked},
        {proxytest::deadUrl(), proxytest::deadUrl(), false, ProxyValidate::kUnreachable},
    };
    for (const Case& c : cases) {
        m_validate.setWebDbUrls(c.primary, c.backup);
        m_error = -1;
        EXPECT_EQ(validate({direct}, false), c.works) << c.primary.toStdString();
        EXPECT_EQ(m_error, c.error);
    }
    const QSharedPointer<SessionRequest> request = m_validate.getTestRequest();
    m_validate.setWebDbUrls(m_server.webUrl(), {});
    ASSERT_TRUE(m_validate.validateConnection({direct}, m_result, request, m_error, false));
    EXPECT_TRUE(QByteArray(reinterpret_cast<const char*>(request->answerData().items()), request->answerData().count())
                    .contains("<err_code>-1</err_code>"))
        << "the account's list came back deciphered";

    // Nothing to try, or nothing to write into: false, the code as it was.
    m_error = -1;
    EXPECT_FALSE(validate({}, false));
    EXPECT_FALSE(m_validate.validateConnection({direct}, {}, request, m_error, false));
    EXPECT_FALSE(m_validate.validateConnection({direct}, m_result, {}, m_error, false));
    EXPECT_EQ(m_error, -1);
}

TEST_F(ValidateTest, ChannelCheckPassesDirectlyAndFallsBackToTheTunnelWhenTheSessionPortIsBlocked)
{
    const auto direct = record(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT);
    const auto tunnel = record(ProxyInfo::PT_TCP_HTTP, ProxyInfo::PS_AUTODETECT);
    EXPECT_TRUE(validate({direct, tunnel}, true));
    EXPECT_EQ(m_result->type(), ProxyInfo::PT_DIRECT);

    m_validate.setServer(QString::fromLatin1(proxytest::kBlockedHost), m_server.sessionPort(), m_server.tunnelUrl());
    m_error = -1;
    EXPECT_TRUE(validate({direct, tunnel}, true));
    EXPECT_EQ(m_result->type(), ProxyInfo::PT_TCP_HTTP);
    EXPECT_EQ(m_error, ProxyValidate::kWorked);

    // Without its tunnel address the tunnel leads nowhere either.
    m_validate.setServer(QString::fromLatin1(proxytest::kBlockedHost), m_server.sessionPort(), {});
    m_error = -1;
    EXPECT_FALSE(validate({direct, tunnel}, true));
    EXPECT_EQ(m_result->type(), ProxyInfo::PT_TCP_HTTP) << "the last candidate tried";
}

TEST_F(ValidateTest, CredentialsAreAskedOnceAgainAfterARefusalAndACancelEnds)
{
    struct Case {
        Squid::Authentication authentication;
        const char* name;
    };
    const QString password = QString::fromUtf8("p\xc3\xa4ss w\xc3\xb6rd");
    for (const Case& c : {Case{Squid::Authentication::Basic, "Basic"}, Case{Squid::Authentication::Digest, "Digest"}}) {
        const Squid squid(c.authentication, {{"alice", password}});
        const auto manual = [&] {
            return record(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, "127.0.0.1", squid.port());
        };
        m_validate.onClearProxyBlacklists();

        ScriptedCredentials once({{"alice", password, {}}});
        m_validate.setCredentialsProvider(&once);
        EXPECT_TRUE(validate({manual()}, false)) << c.name;
        EXPECT_EQ(once.asked(), 1) << c.name;
        EXPECT_FALSE(once.lastWithDomain());
        EXPECT_EQ(m_result->name(), "alice");
        EXPECT_EQ(m_result->password(), password);

        ScriptedCredentials wrongFirst({{"alice", "wrong", {}}, {"alice", password, {}}});
        m_validate.setCredentialsProvider(&wrongFirst);
        EXPECT_TRUE(validate({manual()}, true)) << c.name;
        EXPECT_EQ(wrongFirst.asked(), 2) << c.name;
        EXPECT_EQ(wrongFirst.refusals(), 1) << "the notice comes before the second question";

        ScriptedCredentials cancel;
        m_validate.setCredentialsProvider(&cancel);
        m_error = -1;
        EXPECT_FALSE(validate({manual(), record(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT)}, false)) << c.name;
        EXPECT_EQ(cancel.asked(), 1);
        EXPECT_EQ(m_error, ProxyValidate::kNoCredentials) << "a cancel stops the run: direct was not tried";
        EXPECT_EQ(m_validate.authenticationBlacklist(), ProxyValidate::blacklistKey(*manual(), true, false));

        // The next run passes over the proxy without asking.
        EXPECT_FALSE(validate({manual()}, false));
        EXPECT_EQ(cancel.asked(), 1);
    }
    m_validate.setCredentialsProvider(nullptr);
}

TEST_F(ValidateTest, TunnelThroughAProxyThatWantsCredentialsAsksForThemAndGetsThrough)
{
    m_validate.setServer(QString::fromLatin1(proxytest::kBlockedHost), m_server.sessionPort(), m_server.tunnelUrl());
    for (const Squid::Authentication scheme : {Squid::Authentication::Basic, Squid::Authentication::Digest}) {
        const Squid squid(scheme, {{"alice", "secret"}});
        const auto tunnel = [&] {
            return record(ProxyInfo::PT_TCP_HTTP, ProxyInfo::PS_MANUAL, "127.0.0.1", squid.port());
        };
        m_validate.onClearProxyBlacklists();
        ScriptedCredentials wrongFirst({{"alice", "wrong", {}}, {"alice", "secret", {}}});
        m_validate.setCredentialsProvider(&wrongFirst);
        m_error = -1;
        EXPECT_TRUE(validate({tunnel()}, true));
        EXPECT_EQ(wrongFirst.asked(), 2);
        EXPECT_FALSE(wrongFirst.lastWithDomain());
        EXPECT_EQ(wrongFirst.refusals(), 1);
        EXPECT_EQ(m_result->type(), ProxyInfo::PT_TCP_HTTP);
        EXPECT_EQ(m_result->name(), "alice");
        EXPECT_EQ(m_error, ProxyValidate::kWorked);

        ScriptedCredentials cancel;
        m_validate.setCredentialsProvider(&cancel);
        EXPECT_FALSE(validate({tunnel()}, true));
        EXPECT_EQ(cancel.asked(), 1);
        EXPECT_EQ(m_error, ProxyValidate::kNoCredentials);
        EXPECT_EQ(m_validate.authenticationBlacklist(), ProxyValidate::blacklistKey(*tunnel(), true, false));
    }
    m_validate.setCredentialsProvider(nullptr);
}

TEST_F(ValidateTest, SignalReceiverFillsTheBuffersWhenNoProviderIsSet)
{
    const Squid squid(Squid::Authentication::Basic, {{"bob", "secret"}});
    int asked = 0;
    QObject::connect(&m_validate,
                     qOverload<QString, quint16, ProxyInfo::ProxyType, char*, int, char*, int, char*, int>(
                         &ProxyValidate::askProxyAuthenticationInfo),
                     [&](const QString& host, quint16 port, ProxyInfo::ProxyType type, char* user, int userSize,
                         char* secret, int secretSize, char* domain, int domainSize) {
                         ++asked;
                         EXPECT_EQ(host, "127.0.0.1");
                         EXPECT_EQ(port, squid.port());
                         EXPECT_EQ(type, ProxyInfo::PT_HTTP_WEB);
                         EXPECT_EQ(userSize, ProxyValidate::kCredentialBufferSize);
                         EXPECT_EQ(domain, nullptr);
                         EXPECT_EQ(domainSize, 0);
                         qstrncpy(user, "bob", static_cast<size_t>(userSize) + 1);
                         qstrncpy(secret, "secret", static_cast<size_t>(secretSize) + 1);
                     });
    EXPECT_TRUE(validate({record(ProxyInfo::PT_HTTP_WEB, ProxyInfo::PS_MANUAL, "127.0.0.1", squid.port())}, false));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(m_result->name(), "bob");
}

TEST_F(ValidateTest, NtlmAsksForADomainAndACancelLeavesNoTrace)
{
    const Squid squid(Squid::Authentication::NTLM);
    const auto manual = [&] { return record(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, "127.0.0.1", squid.port()); };
    ScriptedCredentials cancel;
    m_validate.setCredentialsProvider(&cancel);
    EXPECT_FALSE(validate({manual()}, false));
    EXPECT_TRUE(cancel.lastWithDomain());
    EXPECT_EQ(m_error, -1);
    EXPECT_TRUE(m_validate.authenticationBlacklist().isEmpty());

    ScriptedCredentials carol({{"carol", "secret", "CORP"}});
    m_validate.setCredentialsProvider(&carol);
    EXPECT_TRUE(validate({manual()}, true));
    EXPECT_EQ(m_result->domain(), "CORP");
    EXPECT_TRUE(m_result->requiresDomain());
    m_validate.setCredentialsProvider(nullptr);
}

TEST_F(ValidateTest, SilentServiceTimesOutAtBothAddressesAndIsPassedOverUntilTheListsAreCleared)
{
    test::ScriptedPeer silent([](test::PeerConnection& connection, int) { connection.waitForClose(); });
    const QString silentUrl = QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(silent.port());
    const auto direct = record(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT);
    m_validate.setWebDbUrls(silentUrl, silentUrl);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(validate({direct}, false));
    EXPECT_LT(clock.elapsed(), 2 * ProxyClient::kDefaultTimeout) << "each address within the deadline";
    EXPECT_EQ(m_error, ProxyValidate::kUnreachable);
    EXPECT_TRUE(silent.waitForServed(2)) << "the backup address was tried too";
    EXPECT_EQ(m_validate.timeoutBlacklist(), ProxyValidate::blacklistKey(*direct, true, true) + u';');

    // Later runs pass over it at once, channel checks too, until the lists are cleared with the time-outs.
    m_validate.setWebDbUrls(m_server.webUrl(), {});
    EXPECT_FALSE(validate({direct}, true));
    EXPECT_FALSE(validate({direct}, false));
    EXPECT_EQ(silent.connectionCount(), 2);
    m_validate.onClearProxyBlacklists(false);
    EXPECT_FALSE(m_validate.timeoutBlacklist().isEmpty()) << "only a full clearing forgets time-outs";
    m_validate.onClearProxyBlacklists();
    EXPECT_TRUE(m_validate.timeoutBlacklist().isEmpty());
    EXPECT_TRUE(validate({direct}, false));
}

/// The server answers its check service with another word than the client expects.
class WrongAnswerTest : public ValidateTest {
protected:
    WrongAnswerTest()
        : ValidateTest("[check]\nprobe=CHECK\nanswer=OTHER\n")
    {
    }
};

TEST_F(WrongAnswerTest, ServerThatAnswersOtherLettersIsRejectedUntilTheWordsAgree)
{
    const auto direct = record(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT);
    EXPECT_FALSE(validate({direct}, true));
    EXPECT_EQ(m_error, -1) << "a check failure writes no code";

    m_validate.setChannelCheckWords(QStringLiteral("CHECK"), QStringLiteral("OTHER"));
    EXPECT_TRUE(validate({direct}, true));
    m_validate.setChannelCheckWords(QStringLiteral("CHECK"), QStringLiteral("TOOLONG"));
    EXPECT_TRUE(validate({direct}, true)) << "an invalid word keeps the one set before";
}

} // namespace
