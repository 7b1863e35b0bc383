#pragma once

#include <cstddef>

/// The processor's AES instructions, for `AES` with 16-byte blocks. Internal to the base library.
///
/// Round keys are (rounds + 1) rows of 16 bytes, each in the byte order of the block. Decryption takes the round keys
/// of the equivalent inverse cipher: the encryption keys in reverse order, InvMixColumns applied to all but the outer
/// two. `in` and `out` are the same buffer or do not overlap.
namespace aes_instructions {

/// True when the processor has the instructions and they are allowed.
bool enabled();

/// Lets tests and benchmarks measure the table path on a processor that has the instructions. Takes effect at the
/// next block operation of every `AES` object; safe to call from any thread.
void setAllowed(bool allowed);

void encrypt(const unsigned char* roundKeys, int rounds, const unsigned char* in, unsigned char* out,
             std::size_t blocks);
void decrypt(const unsigned char* roundKeys, int rounds, const unsigned char* in, unsigned char* out,
             std::size_t blocks);

} // namespace aes_instructions
