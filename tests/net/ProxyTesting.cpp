#include "ProxyTesting.h"

#include "base/Exception.h"
#include "base/SocketSystem.h"

#include <array>
#include <vector>

#include <openssl/evp.h>

namespace test {
namespace {

constexpr int kTotal = 256 * 1024;
constexpr int kPiece = 16 * 1024;
constexpr int kWait = 10000;

} // namespace

ProxyInfo proxyAt(ProxyInfo::ProxyType type, std::uint16_t port, const QString& name, const QString& password,
                  const QString& domain)
{
    return {type, ProxyInfo::PS_MANUAL, "127.0.0.1", port, name, password, domain, {}};
}

testing::AssertionResult echoes(const TCPSocket& socket)
{
    std::vector<unsigned char> piece(kPiece);
    std::vector<unsigned char> back(kPiece);
    unsigned value = 12345;
    for (int sent = 0; sent < kTotal; sent += kPiece) {
        for (unsigned char& byte : piece) {
            value = value * 1103515245U + 12345U;
            byte = static_cast<unsigned char>(value >> 16);
        }
        try {
            SocketSystem::send(socket.descriptor, piece.data(), kPiece);
            for (int got = 0; got < kPiece;) {
                const int count = SocketSystem::receive(socket.descriptor, back.data() + got, kPiece - got, kWait);
                if (count == 0)
                    return testing::AssertionFailure() << "no echo after " << sent + got << " bytes";
                got += count;
            }
        } catch (const Exception& exception) {
            return testing::AssertionFailure()
                   << exception.getErrorSender().toStdString() << " after " << sent << " bytes";
        }
        if (back != piece)
            return testing::AssertionFailure() << "the echo differs from what was sent at " << sent;
    }
    if (SocketSystem::canRead(socket.descriptor, 0) && SocketSystem::availableData(socket.descriptor) > 0)
        return testing::AssertionFailure() << "bytes follow the echo";
    return testing::AssertionSuccess();
}

QByteArray md5Hex(const QByteArray& bytes)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(bytes.constData(), static_cast<std::size_t>(bytes.size()), digest.data(), &length, EVP_md5(), nullptr);
    return QByteArray(reinterpret_cast<const char*>(digest.data()), length).toHex();
}

QByteArray ntlmChallenge()
{
    // Signature, type 2, an empty target name at offset 48, flags (Unicode, NTLM, always sign), the challenge and
    // an empty context and target information.
    QByteArray message("NTLMSSP\0", 8);
    message += QByteArray::fromHex("02000000"
                                   "00000000"
                                   "30000000"
                                   "01820000"
                                   "0123456789abcdef");
    message += QByteArray(16, '\0');
    return message;
}

} // namespace test
