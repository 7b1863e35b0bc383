#pragma once

#include "base/String.h"
#include "net/NTLMAuth.h"

#include <QString>

#include <optional>

/// The NTLM scheme's two "Proxy-Authorization" values: the type-1 message that opens a handshake and the type-3
/// message that answers the proxy's challenge.
///
/// A handshake is bound to one connection: both values go out on the connection on which the challenge came. Keeps
/// no state between the two; a value belongs to one thread at a time.
class NTLMAuthentication {
public:
    /// An empty domain is replaced by the user name.
    NTLMAuthentication(const QString& user, const QString& password, const QString& domain);

    /// "NTLM " and the Base64 text of the type-1 message.
    String negotiateAuthorization() const;
    /// "NTLM " and the Base64 text of the type-3 message for the challenge value ("NTLM", a blank and the Base64
    /// type-2 message). Empty when the value carries no challenge.
    std::optional<String> answerAuthorization(const String& challengeValue) const;

private:
    libntlm::NTLMAuth m_auth;
};
