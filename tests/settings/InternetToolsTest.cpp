#include "settings/InternetTools.h"

#include "settings/ConfigurationManager.h"
#include "settings/StoreFiles.h"

#include <QCryptographicHash>
#include <QSettings>

#include <gmock/gmock.h>

#include <memory>

#include <openssl/evp.h>

namespace {

/// The stored form computed with another AES: ECB under MD5(first) + MD5(second), zero padding, Base64.
QString referenceEncoding(const QByteArray& plain, const QString& first, const QString& second)
{
    const QByteArray key = QCryptographicHash::hash(first.toUtf8(), QCryptographicHash::Md5) +
                           QCryptographicHash::hash(second.toUtf8(), QCryptographicHash::Md5);
    QByteArray padded = plain;
    padded.append((16 - padded.size() % 16) % 16, '\0');
    QByteArray out(padded.size(), '\0');
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    EVP_EncryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr,
                       reinterpret_cast<const unsigned char*>(key.constData()), nullptr);
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    int written = 0;
    EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                      reinterpret_cast<const unsigned char*>(padded.constData()), static_cast<int>(padded.size()));
    return QString::fromLatin1(out.left(written).toBase64());
}

TEST(InternetTools, CredentialsRoundTripInTheStoredForm)
{
    const QString cases[] = {"a", "0123456789abcdef", "0123456789abcdefX", "Jürgen Müller", "日本語のパスワード"};
    for (const QString& text : cases) {
        const QString stored = InternetTools::encodePassword(text);
        EXPECT_EQ(stored, referenceEncoding(text.toUtf8(), InternetTools::DEFAULT_PASS_PHRASE_1,
                                            InternetTools::DEFAULT_PASS_PHRASE_2));
        EXPECT_EQ(InternetTools::decodePassword(stored), text);
    }
    EXPECT_EQ(InternetTools::encodePassword("0123456789abcdef").size(), 24) << "a whole block gets no padding";
    EXPECT_EQ(InternetTools::encodePassword(""), "");
    EXPECT_EQ(InternetTools::decodePassword(""), "");
}

TEST(InternetTools, TextsThatAreNoWholeBlocksDecodeAsEmpty)
{
    for (const char* stored : {"QUJD", "plaintext", "QUJDREVGR0hJSktMTU5PUFE="})
        EXPECT_EQ(InternetTools::decodePassword(stored), "") << stored;
}

TEST(InternetTools, OtherPassPhrasesMakeAnotherKey)
{
    const QString stored = InternetTools::encodePassword("secret");
    InternetTools::setPassPhrases("one", "two");
    EXPECT_EQ(InternetTools::encodePassword("secret"), referenceEncoding("secret", "one", "two"));
    EXPECT_NE(InternetTools::decodePassword(stored), "secret");
}

TEST(InternetTools, TheStoreTakesThePassPhrasesFromItsSettings)
{
    test::StoreFiles::nameTheOrganisation();
    test::StoreFiles::writeConfig("[APPLICATION_SETTINGS]\nCREDENTIALS_PASS_PHRASE_1=first phrase\n");
    ConfigurationManager store;
    store.setProxyInfo(QSharedPointer<ProxyInfo>::create(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, "proxy", 3128, "",
                                                         "proxy-secret", "", ""));

    const QSettings file(test::StoreFiles::configPath(), QSettings::IniFormat);
    EXPECT_EQ(file.value("APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS/WEB_PROXY_PASSWORD"),
              referenceEncoding("proxy-secret", "first phrase", InternetTools::DEFAULT_PASS_PHRASE_2));
    EXPECT_EQ(store.getProxyInfo()->password(), "proxy-secret");
}

} // namespace
