#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// A second implementation of the packet format, written straight on OpenSSL, zlib and LZO without any of the
/// program's classes, so that a test can show our packets are what another peer writes and reads.
namespace reference {

using Bytes = std::vector<std::uint8_t>;

enum class Compression { None, Zlib, Lzo };

struct Options {
    Compression compression = Compression::None;
    /// Enciphers with AES-256-ECB when 32 bytes long.
    Bytes key;
    std::uint16_t plainPrefix = 0;
};

/// The whole packet for a message. The prefix of the message stays in the clear; with no compression and no key the
/// flags are 0.
Bytes writePacket(const Bytes& message, const Options& options);

struct Packet {
    std::uint8_t flags = 0;
    std::uint16_t plainPrefix = 0;
    Bytes payload;
    Bytes message;
};

/// Parses one whole packet; nothing when it is malformed in any way.
std::optional<Packet> readPacket(const Bytes& packet, const Bytes& key);

/// MD5(part, ":", text) of each half of the zero-padded key material, as OpenSSL computes it.
Bytes channelKey(const Bytes& material, std::string_view text);

/// A zlib stream of `count` zero bytes, made without holding them.
Bytes zlibOfZeros(std::uint64_t count);
/// An LZO1X stream of `count` zero bytes.
Bytes lzoOfZeros(std::size_t count);

Bytes randomBytes(std::size_t count, unsigned seed);
/// Text that any compressor shortens.
Bytes compressibleBytes(std::size_t count);

} // namespace reference
