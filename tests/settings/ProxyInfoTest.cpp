#include "settings/ProxyInfo.h"

#include <gmock/gmock.h>

TEST(ProxyInfo, NewAndResetRecordsAreNull)
{
    ProxyInfo info;
    EXPECT_EQ(info.type(), ProxyInfo::PT_NONE);
    EXPECT_TRUE(info.isNull());
    info.set(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, "proxy", 3128, "u", "p", "CORP", "");
    EXPECT_FALSE(info.isNull());
    EXPECT_TRUE(info.requiresDomain());
    info.reset();
    EXPECT_EQ(info.type(), ProxyInfo::PT_DIRECT);
    EXPECT_TRUE(info.isNull());
    EXPECT_FALSE(info.requiresDomain());
}

TEST(ProxyInfo, EqualityIgnoresTheFlagsButNotTheSource)
{
    const ProxyInfo a(ProxyInfo::PT_SOCKS5, ProxyInfo::PS_MANUAL, "h", 1080, "u", "p", "", "");
    ProxyInfo b(a);
    b.setRequiresDomain(true);
    EXPECT_TRUE(a.isEqual(b));
    b.setSource(ProxyInfo::PS_OS_SETTINGS);
    EXPECT_FALSE(a.isEqual(b));
    EXPECT_TRUE(a.hasEqualHostPort(b));
    EXPECT_FALSE(a.isEqual(QSharedPointer<ProxyInfo>()));
}

TEST(ProxyInfo, CredentialsCarryOverBetweenRelatedTypesOneWay)
{
    const auto of = [](ProxyInfo::ProxyType type) {
        return ProxyInfo(type, ProxyInfo::PS_MANUAL, "h", 8080, {}, {}, {}, {});
    };
    EXPECT_TRUE(of(ProxyInfo::PT_HTTPS).hasBasiclySameType(of(ProxyInfo::PT_TCP_HTTP)));
    EXPECT_FALSE(of(ProxyInfo::PT_TCP_HTTP).hasBasiclySameType(of(ProxyInfo::PT_HTTPS)));
    EXPECT_TRUE(of(ProxyInfo::PT_HTTP_WEB).hasBasiclySameType(of(ProxyInfo::PT_HTTPS)));
    EXPECT_FALSE(of(ProxyInfo::PT_SOCKS4).hasBasiclySameType(of(ProxyInfo::PT_SOCKS5)));
    EXPECT_TRUE(of(ProxyInfo::PT_SOCKS4).hasBasiclySameType(of(ProxyInfo::PT_SOCKS4)));
}

TEST(ProxyInfo, CredentialsNeedNameAndPassword)
{
    ProxyInfo info;
    info.setName("user");
    EXPECT_FALSE(info.hasCredentials());
    info.setPassword("secret");
    EXPECT_TRUE(info.hasCredentials());
}

TEST(ProxyInfo, PacksAndUnpacksHostAndPort)
{
    ProxyInfo info;
    info.unpack("proxy.example:3128");
    EXPECT_EQ(info.host(), "proxy.example");
    EXPECT_EQ(info.port(), 3128);
    EXPECT_EQ(info.pack(), "proxy.example:3128");
    info.unpack("other");
    EXPECT_EQ(info.host(), "other");
    EXPECT_EQ(info.port(), 3128);
    info.unpack("h:abc");
    EXPECT_EQ(info.port(), 80);
    info.unpack(":1");
    EXPECT_EQ(info.host(), "");
    info.unpack("h:65537");
    EXPECT_EQ(info.port(), 1);
}

TEST(ProxyInfo, PropertiesKeepTheDomainFlagInStep)
{
    ProxyInfo info;
    info.setProperty("domain", QStringLiteral("CORP"));
    EXPECT_TRUE(info.requiresDomain());
    info.setProperty("domain", QString());
    EXPECT_FALSE(info.requiresDomain());
    EXPECT_EQ(info.property("type").toInt(), -1);
}

TEST(ProxyInfo, MapsToQtProxyTypes)
{
    ProxyInfo info;
    const std::pair<ProxyInfo::ProxyType, QNetworkProxy::ProxyType> cases[] = {
        {ProxyInfo::PT_NONE, QNetworkProxy::NoProxy},          {ProxyInfo::PT_DIRECT, QNetworkProxy::NoProxy},
        {ProxyInfo::PT_HTTPS, QNetworkProxy::HttpProxy},       {ProxyInfo::PT_HTTP_WEB, QNetworkProxy::HttpProxy},
        {ProxyInfo::PT_SOCKS4, QNetworkProxy::Socks5Proxy},    {ProxyInfo::PT_SOCKS5, QNetworkProxy::Socks5Proxy},
        {ProxyInfo::PT_TCP_HTTP, QNetworkProxy::DefaultProxy}, {ProxyInfo::PT_AUTO, QNetworkProxy::DefaultProxy},
    };
    for (const auto& [type, qtType] : cases) {
        info.setType(type);
        EXPECT_EQ(info.getQtType(), qtType) << type;
    }
}
