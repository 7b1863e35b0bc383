#include "settings/InternetTools.h"

#include "base/AES.h"
#include "base/Array.h"
#include "base/Base64.h"

#include <QCryptographicHash>
#include <QMutex>

namespace {

constexpr int kKeyLength = 32;

/// The process-wide key and the pass phrases it is made from.
struct CipherKey {
    QMutex mutex;
    QString first{InternetTools::DEFAULT_PASS_PHRASE_1};
    QString second{InternetTools::DEFAULT_PASS_PHRASE_2};
    QByteArray key;

    /// Call with the mutex held.
    void prepare()
    {
        key = QCryptographicHash::hash(first.toUtf8(), QCryptographicHash::Md5) +
              QCryptographicHash::hash(second.toUtf8(), QCryptographicHash::Md5);
    }
};

CipherKey& cipherKey()
{
    static CipherKey instance;
    return instance;
}

/// An ECB cipher under the current key, prepared first if need be.
AES makeCipher()
{
    CipherKey& state = cipherKey();
    const QMutexLocker lock(&state.mutex);
    if (state.key.isEmpty())
        state.prepare();
    AES cipher;
    cipher.makeKey(reinterpret_cast<const unsigned char*>(state.key.constData()), kKeyLength);
    cipher.setMode(AES::ECB);
    return cipher;
}

} // namespace

QString InternetTools::encodePassword(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QByteArray plain = text.toUtf8();
    ByteArray enciphered;
    makeCipher().encrypt(reinterpret_cast<const unsigned char*>(plain.constData()), static_cast<int>(plain.size()),
                         enciphered);
    String encoded;
    Base64::encode(enciphered, encoded);
    return QString::fromLatin1(encoded.data(), encoded.length());
}

QString InternetTools::decodePassword(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QByteArray encoded = text.toLatin1();
    ByteArray enciphered;
    Base64::decode(reinterpret_cast<const unsigned char*>(encoded.constData()), static_cast<int>(encoded.size()),
                   enciphered);
    if (enciphered.count() % AES::StandardBlockLength != 0)
        return {};
    ByteArray plain;
    makeCipher().decrypt(enciphered.items(), enciphered.count(), plain);
    const auto* begin = reinterpret_cast<const char*>(plain.items());
    return QString::fromUtf8(begin, static_cast<qsizetype>(qstrnlen(begin, static_cast<size_t>(plain.count()))));
}

void InternetTools::preparePasswordsKey()
{
    CipherKey& state = cipherKey();
    const QMutexLocker lock(&state.mutex);
    state.prepare();
}

void InternetTools::setPassPhrases(const QString& first, const QString& second)
{
    CipherKey& state = cipherKey();
    const QMutexLocker lock(&state.mutex);
    state.first = first;
    state.second = second;
    state.prepare();
}
