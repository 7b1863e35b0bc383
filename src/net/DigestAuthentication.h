#pragma once

#include "base/String.h"

#include <QString>

/// The Digest scheme: the parameters of a proxy's challenge, the response computed from them, and the
/// "Proxy-Authorization" values of the proxy client and of the HTTP client.
///
/// Texts are bytes: user name and password in UTF-8, realm and nonce as the proxy sent them. The nonce count is
/// always 1 and the client nonce fixed, so each challenge is answered once. A value belongs to one thread at a time.
class DigestAuthentication {
public:
    static constexpr char kNonceCount[] = "00000001";
    static constexpr char kClientNonce[] = "0a4f113b86e5bc3a2c1f77d9e68b5d04";
    /// The method and URI of a CONNECT exchange, whatever its target.
    static constexpr char kConnectMethod[] = "CONNECT";
    static constexpr char kConnectUri[] = "/";

    DigestAuthentication() = default;

    /// Reads a "Proxy-Authenticate" value: the scheme word, then name=value pairs separated by commas outside quoted
    /// texts. Quoted values lose their quotes and escapes. A qop list is answered with "auth" when it offers it.
    static DigestAuthentication fromChallenge(const String& value);

    /// The response parameter; empty for a qop other than none, "auth" and "auth-int".
    String response(const QString& user, const QString& password, const String& method, const String& uri) const;
    /// The value of the proxy client's CONNECT: always nine parameters, the URI "/", no algorithm.
    String connectAuthorization(const QString& user, const QString& password) const;
    /// The value of an HTTP client's request: the algorithm when the challenge named one, the opaque value when it
    /// is not empty.
    String requestAuthorization(const QString& user, const QString& password, const String& method,
                                const String& uri) const;

    String realm;
    /// Lower case.
    String qop;
    String nonce;
    String opaque;
    /// Upper case; empty when the challenge names none.
    String algorithm;

private:
    String authorization(const QString& user, const String& uri, const String& response, bool webRequest) const;
};
