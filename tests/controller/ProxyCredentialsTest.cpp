#include "controller/ProxyCredentials.h"

#include "OrvFixture.h"
#include "controller/SessionEventPoster.h"
#include "support/Wait.h"

#include <QThread>

#include <array>
#include <atomic>
#include <thread>

using namespace controller;

namespace {

using Credentials = IProxyCredentialsProvider::Credentials;

TEST(ProxyCredentialsCopyTest, CopiesAtMostTheBufferLessOneByteAndNeverHalfACharacter)
{
    struct Case {
        const char* text;
        int size;
        const char* copied;
    };
    const Case cases[] = {
        {"alice", 16, "alice"}, {"alice", 6, "alice"},     {"alice", 5, "alic"},
        {"alice", 1, ""},       {"j\xC3\xBCrgen", 3, "j"}, {"j\xC3\xBCrgen", 4, "j\xC3\xBC"},
    };
    for (const Case& c : cases) {
        std::array<char, 32> buffer;
        buffer.fill('#');
        ProxyCredentials::copyToBuffer(QString::fromUtf8(c.text), buffer.data(), c.size);
        EXPECT_STREQ(buffer.data(), c.copied) << c.text << " " << c.size;
        EXPECT_EQ(buffer[static_cast<std::size_t>(c.size)], '#') << "nothing past the buffer";
    }
    ProxyCredentials::copyToBuffer(QStringLiteral("x"), nullptr, 8);
}

class ProxyPrompt : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        orv->proxyCredentials().setPrompt(
            [this](const ProxyCredentials::Question& question) -> std::optional<Credentials> {
                ++prompts;
                promptedOnGuiThread = QThread::currentThread() == orv->thread();
                if (question.host == QLatin1String("cancel"))
                    return std::nullopt;
                return Credentials{QStringLiteral("user@") + question.host, QStringLiteral("secret"),
                                   question.withDomain ? QStringLiteral("CORP") : QString()};
            });
    }

    std::atomic<int> prompts = 0;
    bool promptedOnGuiThread = false;
};

TEST_F(ProxyPrompt, AWorkerWaitsForTheAnswerGivenOnTheGuiThread)
{
    std::atomic<bool> answered = false;
    Credentials answer;
    std::thread worker([&] {
        answer = orv->proxyCredentials().askProxyAuthenticationInfo(QStringLiteral("proxy"), 3128, ProxyInfo::PT_HTTPS,
                                                                    true);
        answered = true;
    });
    // The worker cannot have its answer before the GUI thread ran the prompt.
    ASSERT_TRUE(test::waitUntil([&] { return answered.load(); }));
    worker.join();
    EXPECT_TRUE(promptedOnGuiThread);
    EXPECT_EQ(answer.name, QStringLiteral("user@proxy"));
    EXPECT_EQ(answer.domain, QStringLiteral("CORP"));
}

TEST_F(ProxyPrompt, OnTheGuiThreadThePromptRunsAtOnce)
{
    const Credentials answer =
        orv->proxyCredentials().askProxyAuthenticationInfo(QStringLiteral("here"), 8080, ProxyInfo::PT_HTTPS, false);
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(answer.name, QStringLiteral("user@here"));
    EXPECT_TRUE(answer.domain.isEmpty());
}

TEST_F(ProxyPrompt, TwoWorkersGetTheirOwnAnswersAndACancelGivesNothing)
{
    Credentials first;
    Credentials second;
    Credentials cancelled;
    std::thread a([&] {
        first = orv->proxyCredentials().askProxyAuthenticationInfo(QStringLiteral("a"), 1, ProxyInfo::PT_HTTPS, false);
    });
    std::thread b([&] {
        second =
            orv->proxyCredentials().askProxyAuthenticationInfo(QStringLiteral("b"), 2, ProxyInfo::PT_SOCKS5, false);
    });
    std::thread c([&] {
        cancelled =
            orv->proxyCredentials().askProxyAuthenticationInfo(QStringLiteral("cancel"), 3, ProxyInfo::PT_HTTPS, false);
    });
    ASSERT_TRUE(test::waitUntil([&] { return prompts == 3; }));
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(first.name, QStringLiteral("user@a"));
    EXPECT_EQ(second.name, QStringLiteral("user@b"));
    EXPECT_TRUE(cancelled.name.isEmpty());
    EXPECT_TRUE(cancelled.password.isEmpty());
}

TEST_F(ProxyPrompt, TheSessionLayersBuffersGetTheAnswer)
{
    std::array<char, 512> user{};
    std::array<char, 512> password{};
    std::array<char, 512> domain{};
    std::thread session([&] {
        orv->sessionEventPoster().onProxyNTLMAuthenticationRequired(QStringLiteral("ntlm"), 8080, ProxyInfo::PT_HTTPS,
                                                                    user.data(), 512, password.data(), 512,
                                                                    domain.data(), 512);
    });
    ASSERT_TRUE(test::waitUntil([&] { return prompts == 1; }));
    session.join();
    EXPECT_STREQ(user.data(), "user@ntlm");
    EXPECT_STREQ(password.data(), "secret");
    EXPECT_STREQ(domain.data(), "CORP");
}

TEST_F(ProxyPrompt, ShuttingDownReleasesAWaitingWorker)
{
    // The GUI thread runs no events here, so the question stays unanswered until the shutdown.
    Credentials answer{QStringLiteral("x"), {}, {}};
    std::thread worker([&] {
        answer = orv->proxyCredentials().askProxyAuthenticationInfo(QStringLiteral("p"), 1, ProxyInfo::PT_HTTPS, false);
    });
    orv->proxyCredentials().shutDown();
    worker.join();
    EXPECT_TRUE(answer.name.isEmpty());
    EXPECT_EQ(prompts, 0);
}

} // namespace
