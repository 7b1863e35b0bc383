#include "net/NTLMAuthentication.h"

#include <QByteArray>

namespace {

constexpr char kSchemeWord[] = "NTLM ";
constexpr char kBlank = ' ';

String withScheme(const std::string& message)
{
    const QByteArray encoded = QByteArray(message.data(), static_cast<qsizetype>(message.size())).toBase64();
    return String(kSchemeWord) + String(QByteArrayView(encoded));
}

} // namespace

NTLMAuthentication::NTLMAuthentication(const QString& user, const QString& password, const QString& domain)
    : m_auth(user.toStdWString(), password.toStdWString(), (domain.isEmpty() ? user : domain).toStdWString())
{
}

String NTLMAuthentication::negotiateAuthorization() const
{
    std::string message;
    m_auth.proceedAuthentication({}, message);
    return withScheme(message);
}

std::optional<String> NTLMAuthentication::answerAuthorization(const String& challengeValue) const
{
    Array<String, int> pieces;
    challengeValue.trimmed().split(kBlank, pieces, true);
    if (pieces.count() < 2 || pieces[1].isEmpty())
        return std::nullopt;
    const QByteArray challenge = QByteArray::fromBase64(pieces[1].toByteArray());
    if (challenge.isEmpty())
        return std::nullopt;
    std::string message;
    m_auth.proceedAuthentication(std::string(challenge.constData(), static_cast<std::size_t>(challenge.size())),
                                 message);
    return withScheme(message);
}
