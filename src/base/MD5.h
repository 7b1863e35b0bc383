#pragma once

#include "base/Array.h"
#include "base/String.h"

#include <array>
#include <cstdint>

/// The MD5 message digest, fed in pieces of any size.
///
/// An object belongs to one thread at a time; the static `calculate` operations keep no shared state and may run on
/// any thread. The digest-as-text forms give 32 lower-case hexadecimal digits, or with `hex` false the 24 Base64
/// characters of the 16 digest bytes.
class MD5 {
public:
    static constexpr int kDigestSize = 16;

    MD5();

    /// Restarts the object for a new digest.
    void init();

    /// Adds `length` bytes. Ignored once the digest is finalised.
    void update(const unsigned char* data, int length);
    /// Adds `length` bytes of `text`, or its bytes up to the NUL when `length` is -1.
    void update(const char* text, int length);
    void update(const ByteArray& data);

    /// Pads the input and writes the digest. A second call does nothing.
    void finalize();

    /// The digest bytes; all zero before `finalize`.
    const std::array<unsigned char, kDigestSize>& digest() const { return m_digest; }
    /// The digest as 32 lower-case hexadecimal digits, first byte first; 32 zeros before `finalize`.
    String getDigestAsciiHex() const;

    /// Writes the digest to the first 16 elements of `out`, raising its count to 16 when it holds fewer.
    static void calculate(const unsigned char* data, int length, ByteArray& out);
    /// Replaces `out` with the digest as text.
    static void calculate(const unsigned char* data, int length, String& out, bool hex);
    static String calculate(const unsigned char* data, int length, bool hex);

    static void calculate(const ByteArray& data, ByteArray& out);
    static void calculate(const ByteArray& data, String& out, bool hex);
    static String calculate(const ByteArray& data, bool hex);

    /// The bytes of `text` up to its NUL; a null text counts as empty.
    static void calculate(const char* text, ByteArray& out);
    static void calculate(const char* text, String& out, bool hex);
    static String calculate(const char* text, bool hex);

private:
    static constexpr int kBlockSize = 64;

    void transform(const unsigned char* block);
    String digestText(bool hex) const;

    std::array<std::uint32_t, 4> m_state{};
    /// The number of input bits, modulo 2^64.
    std::uint64_t m_bitCount = 0;
    /// The input not yet transformed: the first (bit count / 8) modulo 64 bytes.
    std::array<unsigned char, kBlockSize> m_buffer{};
    std::array<unsigned char, kDigestSize> m_digest{};
    bool m_finalized = false;
};
