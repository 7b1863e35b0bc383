#include "settings/AccountAuthInfo.h"

#include "settings/ConfigurationManager.h"
#include "settings/StoreFiles.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

using test::StoreFiles;

namespace {

struct TokenCase {
    const char* login;
    const char* password;
    const char* token;
};

// Computed independently: upper-case hex SHA-256 of upper(MD5 hex of login) + upper(MD5 hex of password).
const TokenCase kTokens[] = {
    {"alice", "secret", "39A11175C2B8B565CE1F8FE3A557686D4432D13F18244A9C54D665A7D123C138"},
    {"Alice", "secret", "B44FF5E77F5B2969DA1C781AE552E6076AB60D6419E41B2DE58DA37971BDEB60"},
    {"J\xC3\xBCrgen", "p\xC3\xA4ssw\xC3\xB6rd", "EFB95CA0D35BA04BD249A5D5A9E86091C0C6C827335F2EEDB7836DCD92190E3F"},
};

TEST(AccountAuthInfo, TheTokenIsTheDigestOfBothDigests)
{
    for (const TokenCase& c : kTokens) {
        const auto info = AccountAuthInfo::fromPlainPassword(QString::fromUtf8(c.login), QString::fromUtf8(c.password));
        EXPECT_TRUE(info.isValid());
        EXPECT_EQ(info.login(), QString::fromUtf8(c.login)) << "kept as entered";
        EXPECT_EQ(info.password(), c.token) << c.login;
    }
}

TEST(AccountAuthInfo, TheMd5FormGivesTheSameTokenInEitherCase)
{
    const char* md5OfSecret = "5ebe2294ecd0e0f08eab7690d2a6ee69";
    EXPECT_EQ(AccountAuthInfo::fromMd5Password("alice", md5OfSecret).password(), kTokens[0].token);
    EXPECT_EQ(AccountAuthInfo::fromMd5Password("alice", QString(md5OfSecret).toUpper()).password(), kTokens[0].token);
}

TEST(AccountAuthInfo, AnEmptyLoginOrPasswordGivesTheInvalidRecord)
{
    for (const auto& [login, password] : {std::pair("", "secret"), std::pair("alice", ""), std::pair("", "")}) {
        for (const AccountAuthInfo& info :
             {AccountAuthInfo::fromPlainPassword(login, password), AccountAuthInfo::fromMd5Password(login, password)}) {
            EXPECT_FALSE(info.isValid());
            EXPECT_TRUE(info.login().isEmpty());
            EXPECT_TRUE(info.password().isEmpty());
        }
    }
}

class AccountStoreTest : public testing::Test {
protected:
    void SetUp() override { StoreFiles::nameTheOrganisation(); }

    static void storeAccount(const QByteArray& username, const QByteArray& password)
    {
        StoreFiles::writeConfig("[ACCOUNT_INFORMATION]\nusername=" + username + "\npassword=" + password + "\n");
    }
};

TEST_F(AccountStoreTest, CredentialsRoundTripAsLoginAndToken)
{
    ConfigurationManager store;
    EXPECT_FALSE(store.getAccountAuthInfo().isValid());

    const auto typed = AccountAuthInfo::fromPlainPassword("alice", "secret");
    store.setAccountAuthInfo(typed);
    EXPECT_EQ(store.getAccountAuthInfo(), typed);
    EXPECT_THAT(StoreFiles::readConfig().toStdString(), testing::HasSubstr(kTokens[0].token));
}

TEST_F(AccountStoreTest, ALegacyMd5ValueReadsAsItsTokenAndStaysInTheFile)
{
    storeAccount("alice", "5ebe2294ecd0e0f08eab7690d2a6ee69");
    const QByteArray before = StoreFiles::readConfig();
    const ConfigurationManager store;

    EXPECT_EQ(store.getAccountAuthInfo(), AccountAuthInfo::fromPlainPassword("alice", "secret"));
    EXPECT_EQ(StoreFiles::readConfig(), before);
}

TEST_F(AccountStoreTest, OtherStoredPasswordsComeBackUnchanged)
{
    for (const QByteArray& password : {QByteArray(kTokens[1].token), QByteArray("short"), QByteArray(33, 'a')}) {
        storeAccount("alice", password);
        const ConfigurationManager store;
        EXPECT_EQ(store.getAccountAuthInfo().password(), password);
    }
    storeAccount("alice", "");
    EXPECT_FALSE(ConfigurationManager().getAccountAuthInfo().isValid());
}

TEST_F(AccountStoreTest, TheDisplayNameIsStoredWholeAndReadBackShortened)
{
    ConfigurationManager store;
    QSignalSpy screenName(&store, &ConfigurationManager::screenNameChanged);
    const QString name = QString(30, QLatin1Char('n'));

    store.setAccountDisplayName(name);

    EXPECT_EQ(store.getAccountDisplayName(), name.left(25));
    EXPECT_THAT(StoreFiles::readConfig().toStdString(), testing::HasSubstr(name.toStdString()));
    ASSERT_EQ(screenName.count(), 1);
    EXPECT_EQ(screenName.at(0).at(0), name);
}

TEST_F(AccountStoreTest, NothingOfTheAccountIsStoredWhileSavingIsOff)
{
    ConfigurationManager store;
    store.setSaveAccountInfo(false);
    const QByteArray before = StoreFiles::readConfig();
    QSignalSpy screenName(&store, &ConfigurationManager::screenNameChanged);

    store.setAccountAuthInfo(AccountAuthInfo::fromPlainPassword("alice", "secret"));
    store.setAccountDisplayName("Alice");

    EXPECT_EQ(StoreFiles::readConfig(), before);
    EXPECT_EQ(screenName.count(), 0);
    EXPECT_FALSE(store.getSaveAccountInfo());
}

TEST_F(AccountStoreTest, NoTypedPasswordReachesTheFile)
{
    ConfigurationManager store;
    store.setAccountAuthInfo(AccountAuthInfo::fromPlainPassword("alice", "account-secret"));
    store.setProxyInfo(QSharedPointer<ProxyInfo>::create(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, "proxy.test", 3128,
                                                         "proxy-user", "proxy-secret", "PROXY-DOMAIN", ""));

    const std::string file = StoreFiles::readConfig().toStdString();
    for (const char* secret : {"account-secret", "proxy-user", "proxy-secret", "PROXY-DOMAIN"})
        EXPECT_THAT(file, testing::Not(testing::HasSubstr(secret))) << file;
    EXPECT_EQ(store.getProxyInfo()->password(), "proxy-secret");
}

TEST_F(AccountStoreTest, TheSharedAccountIsASettingWithItsBuiltInDefault)
{
    const auto builtIn = AccountAuthInfo::fromPlainPassword("Tn4wkZoLd7fGyRc1pHm9s", "WulT2q9fok");
    EXPECT_EQ(ConfigurationManager().getSharedAccountAuthInfo(), builtIn);

    StoreFiles::writeConfig("[APPLICATION_SETTINGS]\nSHARED_ACCOUNT_LOGIN=guest\nSHARED_ACCOUNT_PASSWORD=open\n");
    EXPECT_EQ(ConfigurationManager().getSharedAccountAuthInfo(), AccountAuthInfo::fromPlainPassword("guest", "open"));
}

} // namespace
