#include "net/NTLMAuthChallenge.h"

#include "base/Base64.h"
#include "net/NTLMMessage.h"

NTLMAuthChallenge::NTLMAuthChallenge()
    : m_data(std::make_unique<Data>())
{
}

NTLMAuthChallenge::~NTLMAuthChallenge() = default;

void NTLMAuthChallenge::create(const char* bytes, unsigned int length)
{
    m_data->message = {};
    if (length <= static_cast<unsigned int>(ntlmmessage::maximumSize<tSmbNtlmAuthChallenge>()))
        ntlmmessage::load(m_data->message, bytes, static_cast<int>(length));
}

String NTLMAuthChallenge::getString() const
{
    const String message = ntlmmessage::bytes(m_data->message);
    String base64;
    Base64::encode(reinterpret_cast<const unsigned char*>(message.data()), message.length(), base64);
    return base64;
}
