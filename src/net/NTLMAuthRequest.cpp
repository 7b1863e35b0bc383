#include "net/NTLMAuthRequest.h"

#include "base/Array.h"
#include "base/Base64.h"
#include "net/NTLMMessage.h"

#include <string>

NTLMAuthRequest::NTLMAuthRequest()
    : m_data(std::make_unique<Data>())
{
}

NTLMAuthRequest::~NTLMAuthRequest() = default;

void NTLMAuthRequest::create(const char* user, const char* domain)
{
    const std::string userText = user != nullptr ? user : "";
    const std::string domainText = domain != nullptr ? domain : "";
    m_data->message = {};
    // The library takes a missing domain, but no missing user: an empty user goes as an empty text.
    buildSmbNtlmAuthRequest(&m_data->message, userText.c_str(), domainText.empty() ? nullptr : domainText.c_str());
}

void NTLMAuthRequest::create(const unsigned char* bytes, int length)
{
    ntlmmessage::load(m_data->message, bytes, length);
}

void NTLMAuthRequest::create(const String& base64)
{
    ByteArray bytes;
    Base64::decode(base64.c_str(), bytes);
    create(bytes.items(), bytes.count());
}

String NTLMAuthRequest::getString() const
{
    return ntlmmessage::bytes(m_data->message);
}
