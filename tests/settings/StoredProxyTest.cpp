#include "settings/ConfigurationManager.h"
#include "settings/StoreFiles.h"

#include <gmock/gmock.h>

using test::StoreFiles;

namespace {

struct Record {
    ProxyInfo::ProxyType type;
    ProxyInfo::ProxySource source;
    QString host;
    quint16 port;
    QString name;
    QString password;
    QString domain;
    QString script;

    static Record of(const ProxyInfo& info)
    {
        return {info.type(), info.source(),   info.host(),   info.port(),
                info.name(), info.password(), info.domain(), info.script()};
    }
    QSharedPointer<ProxyInfo> toInfo() const
    {
        return QSharedPointer<ProxyInfo>::create(type, source, host, port, name, password, domain, script);
    }
    bool operator==(const Record&) const = default;
    friend void PrintTo(const Record& r, std::ostream* out)
    {
        *out << r.type << '/' << r.source << ' ' << r.host.toStdString() << ':' << r.port << ' ' << r.name.toStdString()
             << ' ' << r.password.toStdString() << ' ' << r.domain.toStdString() << ' ' << r.script.toStdString();
    }
};

class StoredProxyTest : public testing::Test {
protected:
    void SetUp() override { StoreFiles::nameTheOrganisation(); }

    Record read() const
    {
        const auto info = ConfigurationManager().getProxyInfo();
        EXPECT_FALSE(info->isNull());
        return Record::of(*info);
    }
};

TEST_F(StoredProxyTest, AnEmptyFileMeansAutomaticDetection)
{
    ConfigurationManager store;
    const auto info = store.getProxyInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(Record::of(*info), (Record{ProxyInfo::PT_NONE, ProxyInfo::PS_AUTODETECT, "", 0, "", "", "", ""}));
    EXPECT_TRUE(store.isProxySourceIsAuto());
}

TEST_F(StoredProxyTest, EachSourceRoundTripsWithWhatItNeeds)
{
    struct Case {
        Record written;
        Record read;
        bool automatic;
    };
    const QString u = "user", p = "pass\xC3\xA9", d = "CORP";
    const Case cases[] = {
        {{ProxyInfo::PT_NONE, ProxyInfo::PS_AUTODETECT, "h", 1, u, p, d, "s"},
         {ProxyInfo::PT_NONE, ProxyInfo::PS_AUTODETECT, "", 0, "", "", "", ""},
         true},
        {{ProxyInfo::PT_HTTPS, ProxyInfo::PS_SCRIPT, "h", 1, u, p, d, "http://wpad/proxy.pac"},
         {ProxyInfo::PT_NONE, ProxyInfo::PS_SCRIPT, "", 0, "", "", "", "http://wpad/proxy.pac"},
         false},
        {{ProxyInfo::PT_SOCKS5, ProxyInfo::PS_OS_SETTINGS, "h", 1, u, p, d, "s"},
         {ProxyInfo::PT_NONE, ProxyInfo::PS_OS_SETTINGS, "", 0, "", "", "", ""},
         true},
        {{ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, "proxy", 3128, u, p, d, ""},
         {ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, "proxy", 3128, u, p, d, ""},
         false},
        {{ProxyInfo::PT_SOCKS4, ProxyInfo::PS_MANUAL, "socks", 1080, "", "", "", ""},
         {ProxyInfo::PT_SOCKS4, ProxyInfo::PS_MANUAL, "socks", 1080, "", "", "", ""},
         false},
        {{ProxyInfo::PT_HTTP_WEB, ProxyInfo::PS_MANUAL, "web", 65535, u, p, "", ""},
         {ProxyInfo::PT_HTTP_WEB, ProxyInfo::PS_MANUAL, "web", 65535, u, p, "", ""},
         false},
        {{ProxyInfo::PT_AUTO, ProxyInfo::PS_MANUAL, "any", 8080, u, p, d, ""},
         {ProxyInfo::PT_AUTO, ProxyInfo::PS_MANUAL, "any", 8080, u, p, d, ""},
         false},
    };
    for (const Case& c : cases) {
        StoreFiles::writeConfig("[APPLICATION_SETTINGS]");
        ConfigurationManager store;
        store.setProxyInfo(c.written.toInfo());
        EXPECT_EQ(read(), c.read);
        EXPECT_EQ(store.isProxySourceIsAuto(), c.automatic) << c.read.source;
        EXPECT_EQ(store.getProxyInfo()->requiresDomain(), !c.read.domain.isEmpty());
    }
}

TEST_F(StoredProxyTest, ATypeWithoutASourceReadsAsAProxyGivenByHand)
{
    for (int type = -1; type <= 6; ++type) {
        StoreFiles::writeConfig(
            "[APPLICATION_SETTINGS]\nLAST_CONFIG_SETTINGS\\WEB_PROXY_TYPE=" + QByteArray::number(type) +
            "\nLAST_CONFIG_SETTINGS\\WEB_PROXY_HOST=old\nLAST_CONFIG_SETTINGS\\WEB_PROXY_PORT=8080\n");
        const bool proxyType = type >= 1 && type <= 4;
        const Record expected =
            proxyType ? Record{ProxyInfo::ProxyType(type), ProxyInfo::PS_MANUAL, "old", 8080, "", "", "", ""}
                      : Record{ProxyInfo::PT_NONE, ProxyInfo::PS_AUTODETECT, "", 0, "", "", "", ""};
        EXPECT_EQ(read(), expected) << type;
    }
}

TEST_F(StoredProxyTest, AScriptRecordLeavesTheProxyKeysButHidesThem)
{
    ConfigurationManager store;
    store.setProxyInfo(Record{ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, "proxy", 3128, "u", "p", "", ""}.toInfo());
    store.setProxyInfo(Record{ProxyInfo::PT_NONE, ProxyInfo::PS_SCRIPT, "", 0, "", "", "", "http://pac"}.toInfo());

    EXPECT_EQ(read(), (Record{ProxyInfo::PT_NONE, ProxyInfo::PS_SCRIPT, "", 0, "", "", "", "http://pac"}));
    EXPECT_EQ(store.getAppSettingString(ConfigurationManager::ApplicationSettings::ITEM_WEB_PROXY_HOST, "",
                                        ConfigurationManager::ApplicationSettings::GROUP_LAST_CONFIG_SETTINGS),
              "proxy");
}

TEST_F(StoredProxyTest, WhileSavingIsOffAManualProxyIsStoredWithoutCredentials)
{
    ConfigurationManager store;
    store.setSaveAccountInfo(false);
    store.setProxyInfo(Record{ProxyInfo::PT_SOCKS5, ProxyInfo::PS_MANUAL, "socks", 1080, "u", "p", "D", ""}.toInfo());
    EXPECT_EQ(read(), (Record{ProxyInfo::PT_SOCKS5, ProxyInfo::PS_MANUAL, "socks", 1080, "", "", "", ""}));
}

TEST_F(StoredProxyTest, APortWrittenAsTextAndUnreadableCredentialsStillGiveARecord)
{
    StoreFiles::writeConfig("[APPLICATION_SETTINGS]\nLAST_CONFIG_SETTINGS\\WEB_PROXY_TYPE=1\n"
                            "LAST_CONFIG_SETTINGS\\WEB_PROXY_SOURCE=3\nLAST_CONFIG_SETTINGS\\WEB_PROXY_HOST=h\n"
                            "LAST_CONFIG_SETTINGS\\WEB_PROXY_PORT=\"8080\"\n"
                            "LAST_CONFIG_SETTINGS\\WEB_PROXY_PASSWORD=notenciphered\n");
    EXPECT_EQ(read(), (Record{ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, "h", 8080, "", "", "", ""}));
}

TEST_F(StoredProxyTest, ANullRecordStoresNothing)
{
    ConfigurationManager store;
    store.setProxyInfo({});
    EXPECT_EQ(StoreFiles::readConfig(), "[APPLICATION_SETTINGS]");
    EXPECT_FALSE(store.isProxySettingsChanged());
}

} // namespace
