#pragma once

#include "base/String.h"

#include <memory>

class NTLMAuthChallenge;

/// The type-3 (authenticate) message that answers an NTLM challenge, as the NTLM library builds it.
class NTLMAuthResponse {
public:
    NTLMAuthResponse();
    NTLMAuthResponse(const NTLMAuthResponse&) = delete;
    NTLMAuthResponse& operator=(const NTLMAuthResponse&) = delete;
    ~NTLMAuthResponse();

    /// Builds the answer to `challenge` for the user and password texts, both taken byte by byte. The domain it
    /// names is the challenge's, or the part of `user` after an "@".
    void create(const NTLMAuthChallenge& challenge, const char* user, const char* password);
    /// Loads message bytes; bytes that do not fit into the message change nothing.
    void create(const unsigned char* bytes, int length);
    /// Loads the message from its Base64 text, as the previous form.
    void create(const String& base64);
    /// The message bytes, which may hold NUL bytes.
    String getString() const;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};
