#include "net/ProxyAuthentication.h"

#include "ProxyTesting.h"
#include "net/DigestAuthentication.h"
#include "net/HttpHeaders.h"
#include "net/NTLMAuthentication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Scheme = ProxyAuthentication::Scheme;
using test::md5Hex;

QByteArray bytes(const String& text)
{
    return text.toByteArray();
}

HttpHeaders challenges(const std::vector<const char*>& values)
{
    HttpHeaders headers;
    headers.add("Content-Type", "text/html");
    for (const char* value : values)
        headers.add("proxy-authenticate", value);
    return headers;
}

TEST(ProxyAuthenticationTest, TheProxysOrderOfChallengesChoosesTheScheme)
{
    struct Case {
        std::vector<const char*> values;
        Scheme scheme;
        int headerIndex;
    };
    const Case cases[] = {
        {{"Negotiate", "NTLM"}, Scheme::NTLM, 2},
        {{"Basic realm=\"a\"", "Digest realm=\"a\""}, Scheme::Basic, 1},
        {{"Negotiate", "Digest realm=\"a\"", "Basic realm=\"a\""}, Scheme::Digest, 2},
        {{"DIGESTIVE realm=\"a\""}, Scheme::Digest, 1},
        {{"Negotiate"}, Scheme::None, -1},
        {{}, Scheme::None, -1},
    };
    for (const Case& c : cases) {
        const auto chosen = ProxyAuthentication::choose(challenges(c.values));
        EXPECT_EQ(chosen.scheme, c.scheme) << c.values.size();
        EXPECT_EQ(chosen.headerIndex, c.headerIndex) << c.values.size();
    }
    const auto digest = ProxyAuthentication::find(challenges({"Negotiate", "Digest nonce=\"x\""}), Scheme::Digest);
    EXPECT_EQ(digest.value, "Digest nonce=\"x\"");
}

TEST(ProxyAuthenticationTest, DigestChallengesSplitOnlyOutsideQuotedTexts)
{
    const auto digest = DigestAuthentication::fromChallenge(
        R"(Digest realm="Nevaro, \"test\" proxy", qop="auth-int, auth", nonce="n=1,2", )"
        R"(opaque="op", algorithm=md5-sess, stale=false)");
    EXPECT_EQ(digest.realm, R"(Nevaro, "test" proxy)");
    EXPECT_EQ(digest.qop, "auth");
    EXPECT_EQ(digest.nonce, "n=1,2");
    EXPECT_EQ(digest.opaque, "op");
    EXPECT_EQ(digest.algorithm, "MD5-SESS");

    // The realm goes back as the proxy wrote it.
    const String value = digest.connectAuthorization("bob", "pw");
    EXPECT_NE(bytes(value).indexOf(R"(realm="Nevaro, \"test\" proxy")"), -1) << value.c_str();
}

TEST(ProxyAuthenticationTest, DigestResponsesMatchAnIndependentComputation)
{
    const QByteArray user = "bob";
    const QByteArray password = "h\xc3\xbcnter 2"; // "hünter 2" in UTF-8
    const QByteArray realm = "Nevaro, test";
    const QByteArray nonce = "dcd98b7102dd2f0e8b11d0f600bfb0c093";
    const QByteArray method = "GET";
    const QByteArray uri = "/dir/index.html";
    const QByteArray nc = DigestAuthentication::kNonceCount;
    const QByteArray cnonce = DigestAuthentication::kClientNonce;
    const QByteArray secret = md5Hex(user + ':' + realm + ':' + password);
    const QByteArray request = md5Hex(method + ':' + uri);

    struct Case {
        const char* algorithm;
        const char* qop;
        QByteArray response;
    };
    const Case cases[] = {
        {"MD5", "auth", md5Hex(secret + ':' + nonce + ':' + nc + ':' + cnonce + ":auth:" + request)},
        {"", "auth", md5Hex(secret + ':' + nonce + ':' + nc + ':' + cnonce + ":auth:" + request)},
        {"MD5-sess", "auth",
         md5Hex(md5Hex(secret + ':' + nonce + ':' + cnonce) + ':' + nonce + ':' + nc + ':' + cnonce +
                ":auth:" + request)},
        {"MD5", "auth-int",
         md5Hex(secret + ':' + nonce + ':' + nc + ':' + cnonce +
                ":auth-int:" + md5Hex(method + ':' + uri + ':' + md5Hex({})))},
        {"MD5", "", md5Hex(secret + ':' + nonce + ':' + request)},
        // An algorithm of no kind we know hashes an empty secret; an unknown qop gives no response at all.
        {"SHA-256", "auth", md5Hex(md5Hex({}) + ':' + nonce + ':' + nc + ':' + cnonce + ":auth:" + request)},
        {"MD5", "auth-conf", {}},
    };
    for (const Case& c : cases) {
        QByteArray challenge = "Digest realm=\"" + realm + "\", nonce=\"" + nonce + "\"";
        if (*c.algorithm != '\0')
            challenge += QByteArray(", algorithm=") + c.algorithm;
        if (*c.qop != '\0')
            challenge += QByteArray(", qop=\"") + c.qop + '"';
        const auto digest = DigestAuthentication::fromChallenge(String(QByteArrayView(challenge)));
        EXPECT_EQ(bytes(digest.response("bob", QString::fromUtf8(password), "GET", "/dir/index.html")), c.response)
            << c.algorithm << " " << c.qop;
    }
}

TEST(ProxyAuthenticationTest, DigestValuesOfTheTwoClientsDifferOnlyInUriAndOptionalParameters)
{
    const auto plain = DigestAuthentication::fromChallenge(R"(Digest realm="r", nonce="n", qop="auth")");
    const QByteArray response = bytes(plain.response("u", "p", "CONNECT", "/"));
    EXPECT_EQ(bytes(plain.connectAuthorization("u", "p")),
              R"(Digest username="u", realm="r", nonce="n", uri="/", qop="auth", nc=00000001, cnonce=")" +
                  QByteArray(DigestAuthentication::kClientNonce) + R"(", response=")" + response + R"(", opaque="")");
    EXPECT_EQ(bytes(plain.requestAuthorization("u", "p", "CONNECT", "/")).indexOf("opaque"), -1);

    const auto named =
        DigestAuthentication::fromChallenge(R"(Digest realm="r", nonce="n", opaque="o", algorithm="md5")");
    const QByteArray value = bytes(named.requestAuthorization("u", "p", "POST", "/web?a=1"));
    EXPECT_TRUE(value.contains(R"(uri="/web?a=1")")) << value.constData();
    EXPECT_TRUE(value.endsWith(R"(, algorithm="MD5", opaque="o")")) << value.constData();
    EXPECT_TRUE(value.contains(R"(qop="", nc=00000001)")) << value.constData();
}

TEST(ProxyAuthenticationTest, AnNtlmAnswerNeedsAChallenge)
{
    const NTLMAuthentication ntlm("alice", "secret", {});
    EXPECT_TRUE(bytes(ntlm.negotiateAuthorization()).startsWith("NTLM TlRMTVNTUAAB")); // "NTLMSSP\0" and type 1
    EXPECT_FALSE(ntlm.answerAuthorization("NTLM").has_value());
    EXPECT_FALSE(ntlm.answerAuthorization("NTLM ").has_value());
    const auto answer = ntlm.answerAuthorization(String(QByteArrayView("NTLM " + test::ntlmChallenge().toBase64())));
    ASSERT_TRUE(answer.has_value());
    const QByteArray message = QByteArray::fromBase64(bytes(*answer).mid(5));
    EXPECT_TRUE(message.startsWith(QByteArray("NTLMSSP\0\x03", 9)));
}

} // namespace
