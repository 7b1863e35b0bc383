#include "net/NTLMAuthResponse.h"

#include "base/Array.h"
#include "base/Base64.h"
#include "net/NTLMMessage.h"

#include <string>

NTLMAuthResponse::NTLMAuthResponse()
    : m_data(std::make_unique<Data>())
{
}

NTLMAuthResponse::~NTLMAuthResponse() = default;

void NTLMAuthResponse::create(const NTLMAuthChallenge& challenge, const char* user, const char* password)
{
    // The library takes the challenge as writable; it gets a copy, so the challenge stays as it was received.
    tSmbNtlmAuthChallenge received = challenge.m_data->message;
    const std::string userText = user != nullptr ? user : "";
    const std::string passwordText = password != nullptr ? password : "";
    m_data->message = {};
    buildSmbNtlmAuthResponse(&received, &m_data->message, userText.c_str(), passwordText.c_str());
}

void NTLMAuthResponse::create(const unsigned char* bytes, int length)
{
    ntlmmessage::load(m_data->message, bytes, length);
}

void NTLMAuthResponse::create(const String& base64)
{
    ByteArray bytes;
    Base64::decode(base64.c_str(), bytes);
    create(bytes.items(), bytes.count());
}

String NTLMAuthResponse::getString() const
{
    return ntlmmessage::bytes(m_data->message);
}
