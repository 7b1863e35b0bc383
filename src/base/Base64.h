#pragma once

#include "base/Array.h"
#include "base/String.h"

/// Base64 with the standard alphabet and "=" padding, without line breaks.
///
/// Stateless: every operation may run on any thread at the same time. Decoding validates nothing: each character is
/// taken by its low seven bits, characters outside the alphabet decode as 0, decoding stops after the first group
/// whose fourth character is "=", and one to three characters left over at the end are ignored.
class Base64 {
public:
    /// The stream adapters, which put this coding between two byte streams, have headers of their own.
    class InputStream;
    class OutputStream;

    Base64() = delete;

    /// Characters in the encoding of `n` bytes, plus two for every whole `lineLength` characters of the full groups
    /// when `lineLength` is positive (room for line ends, which no encoder here writes).
    static int encodeSize(int n, int lineLength);
    /// Bytes in the decoding of `n` characters without padding: 3 for every whole group of 4. `lineLength` is
    /// ignored.
    static int decodeSize(int n, int lineLength);

    /// Encodes `count` (1 to 3) bytes as one group of 4 characters, padded with "="; another count writes nothing.
    static void encode3to4(const unsigned char* bytes, int count, unsigned char* characters);
    /// Decodes one group of 4 characters and answers the number of bytes written to `bytes`: 1 when the third
    /// character is "=", 2 when only the fourth is, else 3.
    static int decode4to3(const unsigned char* characters, unsigned char* bytes);

    /// Writes the whole groups that fit into `outSize` characters; the output has no terminator.
    static void encode(const unsigned char* bytes, int count, unsigned char* out, int outSize);
    static void encode(const unsigned char* bytes, int count, ByteArray& out);
    static void encode(const unsigned char* bytes, int count, String& out);
    static void encode(const ByteArray& bytes, ByteArray& out);
    static void encode(const ByteArray& bytes, String& out);
    /// Encodes the text's bytes up to its NUL; a null text gives an empty output.
    static void encode(const char* text, ByteArray& out);
    static void encode(const char* text, String& out);

    static void decode(const unsigned char* characters, int count, ByteArray& out);
    static void decode(const ByteArray& characters, ByteArray& out);
    /// Decodes the text up to its NUL; a null text gives an empty output.
    static void decode(const char* text, ByteArray& out);
    /// The decoded bytes as a text of exactly their length, NUL bytes included.
    static void decode(const unsigned char* characters, int count, String& out);
    static void decode(const ByteArray& characters, String& out);
    static void decode(const char* text, String& out);
};
