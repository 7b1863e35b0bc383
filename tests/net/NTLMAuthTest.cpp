#include "net/NTLMAuth.h"

#include "base/Base64.h"
#include "net/NTLMAuthChallenge.h"
#include "net/NTLMAuthRequest.h"
#include "net/NTLMAuthResponse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include <ntlm.h>

namespace {

// The NTLMv1 example of the protocol's documentation: password "Password", server challenge 01 23 45 67 89 ab cd ef.
const std::string kServerChallenge = "\x01\x23\x45\x67\x89\xab\xcd\xef";
const std::string kLmResponse = "98def7b87f88aa5dafe2df779688a172def11c7d5ccdef13";
const std::string kNtResponse = "67c43011f30298a2ad35ece64f16331c44bdbed927841f94";

constexpr std::uint32_t kNegotiateUnicode = 0x00000001;
constexpr std::uint32_t kNegotiateNtlm = 0x00000200;
constexpr std::uint32_t kAlwaysSign = 0x00008000;

void putLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}

std::uint32_t getLittleEndian(const std::string& bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

std::string utf16(const std::string& latin1)
{
    std::string wide;
    for (const char c : latin1) {
        wide += c;
        wide += '\0';
    }
    return wide;
}

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        text += digits[static_cast<unsigned char>(c) >> 4];
        text += digits[static_cast<unsigned char>(c) & 0xf];
    }
    return text;
}

/// A type-2 message as a proxy sends it: signature, type, target name, flags, challenge, context, target info, and
/// the target name in UTF-16LE.
std::string typeTwo(const std::string& domain)
{
    constexpr std::size_t kFixed = 48;
    const std::string name = utf16(domain);
    std::string bytes(kFixed, '\0');
    std::memcpy(bytes.data(), "NTLMSSP", 8);
    putLittleEndian(bytes, 8, 2, 4);
    putLittleEndian(bytes, 12, static_cast<std::uint32_t>(name.size()), 2);
    putLittleEndian(bytes, 14, static_cast<std::uint32_t>(name.size()), 2);
    putLittleEndian(bytes, 16, kFixed, 4);
    putLittleEndian(bytes, 20, kNegotiateUnicode | kNegotiateNtlm | kAlwaysSign, 4);
    bytes.replace(24, 8, kServerChallenge);
    return bytes + name;
}

/// A field of a type-3 message, found through its length and offset at `header`.
std::string field(const std::string& message, std::size_t header)
{
    const std::uint32_t length = getLittleEndian(message, header, 2);
    const std::uint32_t offset = getLittleEndian(message, header + 4, 4);
    return message.substr(offset, length);
}

// The positions of the type-3 message's fields.
constexpr std::size_t kLmField = 12;
constexpr std::size_t kNtField = 20;
constexpr std::size_t kDomainField = 28;
constexpr std::size_t kUserField = 36;
constexpr std::size_t kWorkstationField = 44;

template <typename Message>
std::string libraryBytes(const Message& message)
{
    return {reinterpret_cast<const char*>(&message), static_cast<std::size_t>(SmbLength(&message))};
}

std::string libraryTypeOne(const char* user, const char* domain)
{
    tSmbNtlmAuthRequest request{};
    buildSmbNtlmAuthRequest(&request, user, domain);
    return libraryBytes(request);
}

std::string libraryTypeThree(const std::string& challengeBytes, const char* user, const char* password)
{
    tSmbNtlmAuthChallenge challenge{};
    if (challengeBytes.size() <= offsetof(tSmbNtlmAuthChallenge, buffer) + NTLM_MSG_BUFSIZE)
        std::memcpy(&challenge, challengeBytes.data(), challengeBytes.size());
    tSmbNtlmAuthResponse response{};
    buildSmbNtlmAuthResponse(&challenge, &response, user, password);
    return libraryBytes(response);
}

TEST(NTLMAuthTest, TypeOneCarriesTheDomainAsUserAndDomain)
{
    const libntlm::NTLMAuth auth(L"alice", L"secret", L"CORP");
    std::string message;
    EXPECT_FALSE(auth.proceedAuthentication("", message));
    EXPECT_EQ(message, libraryTypeOne("CORP", "CORP"));
    EXPECT_EQ(message.substr(0, 8), std::string("NTLMSSP\0", 8));
    EXPECT_EQ(getLittleEndian(message, 8, 4), 1U);
    EXPECT_EQ(field(message, 16), "CORP");
    EXPECT_EQ(field(message, 24), "CORP");
}

TEST(NTLMAuthTest, TypeThreeAnswersTheChallengeWithTheKnownResponses)
{
    const libntlm::NTLMAuth auth(L"user", L"Password", L"ignored");
    const std::string challenge = typeTwo("DOMAIN");
    std::string message;
    EXPECT_TRUE(auth.proceedAuthentication(challenge, message));
    EXPECT_EQ(message, libraryTypeThree(challenge, "user", "Password"));

    EXPECT_EQ(message.substr(0, 8), std::string("NTLMSSP\0", 8));
    EXPECT_EQ(getLittleEndian(message, 8, 4), 3U);
    EXPECT_EQ(hex(field(message, kLmField)), kLmResponse);
    EXPECT_EQ(hex(field(message, kNtField)), kNtResponse);
    EXPECT_EQ(field(message, kDomainField), utf16("DOMAIN")) << "the domain comes from the challenge";
    EXPECT_EQ(field(message, kUserField), utf16("user"));
    std::size_t end = 0;
    for (const std::size_t header : {kLmField, kNtField, kDomainField, kUserField, kWorkstationField})
        end = std::max<std::size_t>(end, getLittleEndian(message, header + 4, 4) + getLittleEndian(message, header, 2));
    EXPECT_EQ(message.size(), end) << "the message covers its responses and all its strings";
}

TEST(NTLMAuthTest, AnOversizedChallengeIsAnsweredAsAZeroChallenge)
{
    const libntlm::NTLMAuth auth(L"user", L"Password", L"D");
    std::string oversized = typeTwo("DOMAIN");
    oversized.resize(offsetof(tSmbNtlmAuthChallenge, buffer) + NTLM_MSG_BUFSIZE + 1, 'x');
    std::string message;
    EXPECT_TRUE(auth.proceedAuthentication(oversized, message));
    EXPECT_EQ(message, libraryTypeThree("", "user", "Password"));
    EXPECT_NE(hex(field(message, kNtField)), kNtResponse);
}

TEST(NTLMAuthTest, TextsReachTheLibraryAsOneBytePerCharacter)
{
    const libntlm::NTLMAuth auth(L"j\u00fcrgen", L"p\u00e4ss\u20ac", L"D\u00d6M");
    std::string typeOne;
    auth.proceedAuthentication("", typeOne);
    EXPECT_EQ(typeOne, libraryTypeOne("D\xd6M", "D\xd6M"));

    const std::string challenge = typeTwo("DOMAIN");
    std::string typeThree;
    auth.proceedAuthentication(challenge, typeThree);
    EXPECT_EQ(typeThree, libraryTypeThree(challenge, "j\xfcrgen", "p\xe4ss?"))
        << "a character beyond Latin-1 becomes " << libntlm::NTLMAuth::kUnmappable;
    EXPECT_EQ(field(typeThree, kUserField), utf16("j\xfcrgen"));
}

TEST(NTLMAuthTest, AnEmptyDomainStillGivesATypeOneMessage)
{
    const libntlm::NTLMAuth auth(L"", L"", L"");
    std::string message;
    EXPECT_FALSE(auth.proceedAuthentication("", message));
    EXPECT_EQ(message, libraryTypeOne("", nullptr));
}

TEST(NTLMAuthTest, RawMessagesLoadOnlyWhenTheyFit)
{
    NTLMAuthRequest request;
    request.create("CORP", "CORP");
    const String built = request.getString();

    NTLMAuthRequest copy;
    copy.create(reinterpret_cast<const unsigned char*>(built.data()), built.length());
    EXPECT_EQ(copy.getString(), built);

    String base64;
    Base64::encode(reinterpret_cast<const unsigned char*>(built.data()), built.length(), base64);
    NTLMAuthRequest decoded;
    decoded.create(base64);
    EXPECT_EQ(decoded.getString(), built);

    const std::string tooLong(sizeof(tSmbNtlmAuthRequest) + 1, 'x');
    copy.create(reinterpret_cast<const unsigned char*>(tooLong.data()), static_cast<int>(tooLong.size()));
    EXPECT_EQ(copy.getString(), built) << "bytes that do not fit change nothing";

    NTLMAuthResponse response;
    const String before = response.getString();
    const std::string tooLongForAnyMessage(2 * sizeof(tSmbNtlmAuthResponse), 'x');
    response.create(reinterpret_cast<const unsigned char*>(tooLongForAnyMessage.data()),
                    static_cast<int>(tooLongForAnyMessage.size()));
    EXPECT_EQ(response.getString(), before);

    const std::string challengeBytes = typeTwo("DOMAIN");
    NTLMAuthChallenge challenge;
    challenge.create(challengeBytes.data(), static_cast<unsigned int>(challengeBytes.size()));
    String expected;
    Base64::encode(reinterpret_cast<const unsigned char*>(challengeBytes.data()),
                   static_cast<int>(challengeBytes.size()), expected);
    EXPECT_EQ(challenge.getString(), expected);
}

} // namespace
