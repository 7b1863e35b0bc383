/*
 * Checks the parts of proxy detection that need no network: the candidate list and its cursor,
 * duplicate removal, blacklist keys, the request used to test a proxy, and the plausibility check
 * on typed addresses. Candidates are shared pointers, so several tests tell equal values apart
 * from identical objects. The detector test is one running sequence in which each step depends on
 * the list and cursor left by the one before.
 */
#include "web/ProxyDetect.h"

#include "base/XMLItem.h"
#include "web/ProxyManager.h"
#include "web/ProxyValidate.h"
#include "web/SessionRequest.h"

#include <gtest/gtest.h>

namespace {

QSharedPointer<ProxyInfo> proxy(ProxyInfo::ProxyType type, const QString& host, quint16 port)
{
    auto info = QSharedPointer<ProxyInfo>::create();
    info->set(type, ProxyInfo::PS_MANUAL, host, port, {}, {}, {}, {});
    return info;
}

TEST(ProxyDetect, YieldsDirectThenTunnelOnceHoweverOftenFilled)
{
    ProxyDetect detect;
    // No fill is called beforehand: asking for the next candidate is enough to have the two
    // standard ones listed.
    const QSharedPointer<ProxyInfo> direct = detect.nextConfiguration();
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->type(), ProxyInfo::PT_DIRECT);
    const QSharedPointer<ProxyInfo> tunnel = detect.nextConfiguration();
    ASSERT_TRUE(tunnel);
    EXPECT_EQ(tunnel->type(), ProxyInfo::PT_TCP_HTTP);
    EXPECT_TRUE(tunnel->host().isEmpty());
    EXPECT_FALSE(detect.nextConfiguration());

    detect.fillConfigurations();
    EXPECT_EQ(detect.size(), 2);
    EXPECT_EQ(detect.nextConfiguration()->type(), ProxyInfo::PT_DIRECT) << "filling moves back to the first";

    // An equal direct entry is already listed, so this one is refused and the size stays at 2.
    EXPECT_FALSE(detect.addConfiguration(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT, {}, 0, {}, {}, {}, {}));
    const QSharedPointer<ProxyInfo> added = proxy(ProxyInfo::PT_HTTPS, "proxy.example", 3128);
    detect.addConfiguration(added);
    detect.addConfiguration(added);
    detect.addConfiguration(QSharedPointer<ProxyInfo>());
    // Two standard entries plus one: the repeated pointer and the null one are both ignored.
    EXPECT_EQ(detect.size(), 3);
    // Membership goes by value, since the stored object is a different one from `added`.
    EXPECT_TRUE(detect.contains(added));
    EXPECT_NE(detect.configurations().last(), added) << "the detector keeps a copy of its own";

    // The hooks for the system's settings and scripts add nothing here.
    detect.fillOSManualSettings();
    detect.fillAutoProxy();
    detect.fillProxyPacFile(QStringLiteral("http://wpad.example/proxy.pac"), ProxyInfo::PS_SCRIPT);
    EXPECT_EQ(detect.size(), 3);

    detect.initialize();
    EXPECT_TRUE(detect.isEmpty());
}

TEST(ProxyValidate, RemovesOneLaterCopyOfEachCandidate)
{
    const auto a = proxy(ProxyInfo::PT_HTTPS, "a", 1);
    const auto b = proxy(ProxyInfo::PT_HTTPS, "b", 1);
    QList<QSharedPointer<ProxyInfo>> twice{a, b, QSharedPointer<ProxyInfo>::create(*a)};
    ProxyValidate::infoListRemoveDuplicates(twice);
    // Lists of pointers compare by identity, so this also proves that the earlier object is kept
    // and the later copy dropped.
    EXPECT_EQ(twice, (QList<QSharedPointer<ProxyInfo>>{a, b}));

    QList<QSharedPointer<ProxyInfo>> thrice{a, QSharedPointer<ProxyInfo>::create(*a),
                                            QSharedPointer<ProxyInfo>::create(*a)};
    ProxyValidate::infoListRemoveDuplicates(thrice);
    // Three equal entries leave two: the first removes a single later copy, and the one that
    // remains has no copy behind it.
    EXPECT_EQ(thrice.size(), 2);
}

TEST(ProxyValidate, BlacklistKeysHoldPortAndTypeAsOneCharacterEach)
{
    const auto info = proxy(ProxyInfo::PT_SOCKS5, "proxy", 1080);
    const QString withType = QStringLiteral("proxy:") + QChar(char16_t(1080)) + u':' + QChar(char16_t(3));
    EXPECT_EQ(ProxyValidate::blacklistKey(*info, true, false), withType);
    // Seven characters are the six of "proxy:" and the port packed into one; the separator and the
    // type are left out.
    EXPECT_EQ(ProxyValidate::blacklistKey(*info, false, false), withType.left(7));
    const auto direct = proxy(ProxyInfo::PT_DIRECT, {}, 0);
    EXPECT_EQ(ProxyValidate::blacklistKey(*direct, false, true), QStringLiteral("empty:") + QChar(char16_t(0)));
}

TEST(ProxyValidate, TestRequestListsTheAccountsMeetings)
{
    ProxyValidate validate;
    validate.setCredentials(QStringLiteral("0061"), QStringLiteral("token"));
    const QSharedPointer<SessionRequest> request = validate.getTestRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->requestCode(), 0);
    EXPECT_EQ(request->callerTag(), 0u);
    EXPECT_TRUE(request->address().isEmpty());
    XMLItem xml;
    // Building the array with an explicit length copies the body and adds the terminating zero,
    // which matters because parse receives a bare pointer without a length.
    const QByteArray text(reinterpret_cast<const char*>(request->requestData().items()),
                          request->requestData().count());
    ASSERT_TRUE(xml.parse(text.constData()));
    ASSERT_EQ(xml.subItemCount(), 3);
    EXPECT_EQ(xml.subItem(0).m_name, "cmd");
    EXPECT_EQ(xml.subItem(0).m_value, "reservations");
    EXPECT_EQ(xml.subItem(1).m_value, "list");
    EXPECT_EQ(xml.subItem(2).m_name, "uid");
    EXPECT_EQ(xml.subItem(2).m_value, "0061");
}

TEST(ProxyManager, PlausibleAddressesAreFourNumbersUpTo255OrAName)
{
    struct Case {
        const char* text;
        bool plausible;
    };
    // The empty text passes, while 3com.example is refused although it is a name, because it
    // begins with a digit.
    const Case cases[] = {
        {"", true},           {"proxy.example", true}, {"10.0.0.1", true},    {"255.255.255.255", true},
        {"0.0.0.0", true},    {"10.0.1", false},       {"10.0.0.256", false}, {"10..0.1", false},
        {"1.2.3.4.5", false}, {"1.2.3.x", false},      {"1.2.3.", false},     {"3com.example", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProxyManager::isPlausibleIPv4(QString::fromLatin1(c.text)), c.plausible) << c.text;
}

} // namespace
