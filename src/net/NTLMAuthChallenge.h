#pragma once

#include "base/String.h"

#include <memory>

/// The type-2 (challenge) message that a proxy answers an NTLM type-1 message with.
class NTLMAuthChallenge {
public:
    NTLMAuthChallenge();
    NTLMAuthChallenge(const NTLMAuthChallenge&) = delete;
    NTLMAuthChallenge& operator=(const NTLMAuthChallenge&) = delete;
    ~NTLMAuthChallenge();

    /// Loads the received message bytes. Bytes that do not fit into the message are ignored, leaving an all-zero
    /// challenge, which the proxy then refuses.
    void create(const char* bytes, unsigned int length);
    /// The Base64 text of the message bytes.
    String getString() const;

private:
    /// Builds its answer from the challenge's structure.
    friend class NTLMAuthResponse;
    struct Data;

    std::unique_ptr<Data> m_data;
};
