#pragma once

#include "base/String.h"

#include <memory>

/// The type-1 (negotiate) message that opens an NTLM handshake, as the NTLM library builds it.
class NTLMAuthRequest {
public:
    NTLMAuthRequest();
    NTLMAuthRequest(const NTLMAuthRequest&) = delete;
    NTLMAuthRequest& operator=(const NTLMAuthRequest&) = delete;
    virtual ~NTLMAuthRequest();

    /// Builds the message for the user and domain texts, both taken byte by byte. An empty domain is left out.
    void create(const char* user, const char* domain);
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
