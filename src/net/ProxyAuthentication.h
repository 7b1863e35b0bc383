#pragma once

#include "base/String.h"

class HttpHeaders;

/// The proxy-authentication schemes that the program speaks, and the choice among the challenges of a 407 answer.
///
/// Shared by the proxy client, which answers with repeated CONNECT requests, and the HTTP client, which repeats its
/// web request. Stateless; any thread.
class ProxyAuthentication {
public:
    enum class Scheme {
        None,
        Basic,
        Digest,
        NTLM,
    };

    /// One "Proxy-Authenticate" header of an answer.
    struct Challenge {
        Scheme scheme = Scheme::None;
        /// Its position among the answer's headers; -1 when there is none.
        int headerIndex = -1;
        String value;
    };

    static constexpr char kChallengeHeader[] = "Proxy-Authenticate";
    static constexpr char kAuthorizationHeader[] = "Proxy-Authorization";

    ProxyAuthentication() = delete;

    /// The scheme that a challenge value names by its first letters ("ntlm", "basic", "digest", any ASCII case).
    /// Others, such as Negotiate, are `None`.
    static Scheme schemeOf(const String& value);
    /// The first challenge, at or after header `from`, that names a scheme of ours. The proxy's order is its
    /// preference, so there is no ranking of our own. `None` when there is no such challenge.
    static Challenge choose(const HttpHeaders& headers, int from = 0);
    /// The first challenge of `scheme`; `None` when the answer has none. The parameters of a scheme are read from
    /// its own challenge, never from one that another scheme chose.
    static Challenge find(const HttpHeaders& headers, Scheme scheme);
};
