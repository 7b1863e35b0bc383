#pragma once

#include "base/Array.h"

#include <array>
#include <cstdint>

/// The Rijndael block cipher: AES for 16-byte blocks, and Rijndael's 24- and 32-byte blocks, with 16-, 24- or
/// 32-byte keys, in ECB, CBC or CFB mode.
///
/// `encrypt` pads a last partial block with zero bytes and records no length: the output is the input rounded up to
/// whole blocks, and `decrypt` gives back whole blocks, padding included. A caller that needs the exact length carries
/// it itself.
///
/// With 16-byte blocks the processor's AES instructions do the work where it has them; everything else takes the
/// table-driven path. Both give the same bytes.
///
/// Until a key is set (and after `makeKey` is given lengths other than 16, 24 and 32) the object has no key: the block
/// operations write zero bytes and `encrypt` and `decrypt` give an empty array, so nothing passes in the clear.
///
/// Holds the running chain of CBC and CFB, so one object serves one thread at a time. Input and output buffers are
/// either the same or do not overlap.
class AES {
public:
    /// The chaining modes. Any other value passed as a mode works as ECB.
    enum Mode { ECB = 0, CBC = 1, CFB = 2 };

    /// The block length of AES proper.
    static constexpr int StandardBlockLength = 16;
    static constexpr int MaxBlockLength = 32;

    AES();
    AES(const AES&) = default;
    AES& operator=(const AES&) = default;
    virtual ~AES();

    /// Sets the key and the chain. `keyLength` and `blockLength` are 16, 24 or 32; `chain`, when not null, holds
    /// `blockLength` bytes, else the chain is all zero.
    void makeKey(const unsigned char* key, int keyLength, int blockLength = StandardBlockLength,
                 const unsigned char* chain = nullptr);
    bool hasKey() const { return m_hasKey; }

    /// The mode of `encrypt` and `decrypt`; ECB after construction.
    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }

    /// Starts CBC and CFB over from the chain given to `makeKey`.
    void resetChain();

    /// One block, without chaining.
    void encryptBlock(const char* in, char* out);
    void decryptBlock(const char* in, char* out);

    /// One block in `mode`; both cursors then move on by the block length.
    void encryptBlockMode(unsigned char*& in, unsigned char*& out, int mode);
    void decryptBlockMode(unsigned char*& in, unsigned char*& out, int mode);

    /// The whole blocks of `length` bytes in `mode`; a remainder shorter than a block is left alone.
    void encryptBlocks(const char* in, char* out, int length, int mode);
    void decryptBlocks(const char* in, char* out, int length, int mode);

    /// The whole buffer in this object's mode, the last partial block padded with zeros. `out` holds `length`
    /// rounded up to whole blocks (so 0 stays 0 and a whole block gets no extra one). `data` may lie inside `out`.
    void encrypt(const unsigned char* data, int length, Array<unsigned char, int>& out);
    /// The whole buffer in this object's mode; `out` holds `length` bytes. A length that is not a whole number of
    /// blocks deciphers nothing and gives that many zero bytes. `data` may lie inside `out`.
    void decrypt(const unsigned char* data, int length, Array<unsigned char, int>& out);

private:
    static constexpr int MaxRounds = 14;
    static constexpr int MaxColumns = MaxBlockLength / 4;
    static constexpr int InstructionBlockLength = 16;

    using Block = std::array<unsigned char, MaxBlockLength>;
    using WordKeys = std::array<std::array<std::uint32_t, MaxColumns>, MaxRounds + 1>;
    /// Round keys in the byte order of the processor's instructions, for 16-byte blocks.
    using ByteKeys = std::array<unsigned char, InstructionBlockLength*(MaxRounds + 1)>;

    void forgetKey();
    void expandKey(const unsigned char* key, int keyColumns);
    void deriveInstructionKeys();
    bool usesInstructions() const;

    /// ECB over `blocks` whole blocks: the core that every mode calls.
    void encipher(const unsigned char* in, unsigned char* out, int blocks) const;
    void decipher(const unsigned char* in, unsigned char* out, int blocks) const;
    void encryptInMode(const unsigned char* in, unsigned char* out, int mode);
    void decryptInMode(const unsigned char* in, unsigned char* out, int mode);
    void encryptRun(const unsigned char* in, unsigned char* out, int blocks, int mode);
    void decryptRun(const unsigned char* in, unsigned char* out, int blocks, int mode);

    bool m_hasKey = false;
    int m_mode = ECB;
    int m_blockLength = StandardBlockLength;
    int m_rounds = 0;
    WordKeys m_encryptKeys{};
    WordKeys m_decryptKeys{};
    alignas(16) ByteKeys m_encryptKeyBytes{};
    alignas(16) ByteKeys m_decryptKeyBytes{};
    Block m_initialChain{};
    Block m_chain{};
};
