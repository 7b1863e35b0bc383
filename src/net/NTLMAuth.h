#pragma once

#include <string>

namespace libntlm {

/// One NTLM proxy handshake: the user name, password and domain, and the next message to send.
///
/// The texts reach the NTLM library as 8-bit text, one byte per character, which the library widens back to UTF-16
/// byte by byte: Latin-1 characters therefore arrive as they were typed, and a character beyond Latin-1 becomes
/// `kUnmappable`. Holds no state between calls; used by the one thread that runs the handshake.
class NTLMAuth {
public:
    /// Stands for a character that one byte cannot hold.
    static constexpr char kUnmappable = '?';

    NTLMAuth(const std::wstring& user, const std::wstring& password, const std::wstring& domain);

    /// With an empty `input`, `output` becomes the type-1 message, built from the domain text given as both its user
    /// and its domain, and the answer is false. Otherwise `input` is the proxy's type-2 message (already decoded from
    /// Base64), `output` becomes the type-3 message for the user and password, and the answer is true. The messages
    /// are bytes and may hold NULs.
    bool proceedAuthentication(const std::string& input, std::string& output) const;

private:
    std::string m_user;
    std::string m_password;
    std::string m_domain;
};

} // namespace libntlm
