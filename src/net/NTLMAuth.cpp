#include "net/NTLMAuth.h"

#include "net/NTLMAuthChallenge.h"
#include "net/NTLMAuthRequest.h"
#include "net/NTLMAuthResponse.h"

namespace libntlm {

namespace {

constexpr wchar_t kLastOneByteCharacter = 0xFF;

std::string narrowed(const std::wstring& text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const wchar_t character : text) {
        const bool fits = character >= 0 && character <= kLastOneByteCharacter;
        bytes += fits ? static_cast<char>(static_cast<unsigned char>(character)) : NTLMAuth::kUnmappable;
    }
    return bytes;
}

} // namespace

NTLMAuth::NTLMAuth(const std::wstring& user, const std::wstring& password, const std::wstring& domain)
    : m_user(narrowed(user))
    , m_password(narrowed(password))
    , m_domain(narrowed(domain))
{
}

bool NTLMAuth::proceedAuthentication(const std::string& input, std::string& output) const
{
    if (input.empty()) {
        NTLMAuthRequest request;
        request.create(m_domain.c_str(), m_domain.c_str());
        output = request.getString().toStdString();
        return false;
    }
    NTLMAuthChallenge challenge;
    challenge.create(input.data(), static_cast<unsigned int>(input.size()));
    NTLMAuthResponse response;
    response.create(challenge, m_user.c_str(), m_password.c_str());
    output = response.getString().toStdString();
    return true;
}

} // namespace libntlm
