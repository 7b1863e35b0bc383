/*
 * Encrypts and decrypts with Rijndael for keys and blocks of 16, 24 or 32 bytes, either through
 * lookup tables built at compile time or, for one block length, through processor instructions.
 * `makeKey` comes first: it expands the key into one schedule per direction and sets the chain.
 * The public calls then go through the run and mode functions down to `encipher` and `decipher`,
 * which choose the implementation. CBC and CFB carry state in `m_chain` from one call to the next,
 * in both directions alike. Without a key, output is zeroed or emptied.
 */
#include "base/AES.h"

#include "base/AESInstructions.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

using Word = std::uint32_t;
using Byte = unsigned char;

constexpr int ByteCount = 256;
// The longest expansion, a 16-byte key with a 32-byte block, makes 8 * 15 = 120 words; its last
// constant has index 116 / 4 - 1 = 28, so 30 entries suffice.
constexpr int RoundConstantCount = 30;
constexpr int WordLength = 4;
constexpr Word ByteMask = 0xff;

/// The tables of the table-driven cipher, all derived from GF(2^8) arithmetic at compile time.
struct Tables {
    std::array<Byte, ByteCount> sbox{};
    std::array<Byte, ByteCount> inverseSbox{};
    /// SubBytes, ShiftRows and MixColumns of one state byte, one table per row it lands in.
    std::array<std::array<Word, ByteCount>, WordLength> encryptRound{};
    /// InvSubBytes, InvShiftRows and InvMixColumns of one state byte, one table per row.
    std::array<std::array<Word, ByteCount>, WordLength> decryptRound{};
    /// InvMixColumns of one round-key byte, one table per row.
    std::array<std::array<Word, ByteCount>, WordLength> invMixColumns{};
    /// 01, 02, 04, ...: x to the power i in GF(2^8).
    std::array<Byte, RoundConstantCount> roundConstants{};
};

// Doubles a field element: the cast drops the bit shifted out and the reduction makes up for it,
// so 0x57 gives 0xae and 0x80 gives 0x1b.
constexpr Byte timesX(Byte value)
{
    constexpr Byte reduction = 0x1b; // x^8 = x^4 + x^3 + x + 1
    return static_cast<Byte>((value << 1) ^ ((value & 0x80) != 0 ? reduction : 0));
}

// Row 0 goes into the highest byte, the order `byteOf` reads back. Widening to Word before the
// shift keeps a byte of 0x80 or more from being shifted into the sign bit of an int.
constexpr Word columnWord(Byte row0, Byte row1, Byte row2, Byte row3)
{
    return Word{row0} << 24 | Word{row1} << 16 | Word{row2} << 8 | Word{row3};
}

/// Fills the tables of one direction: the word for row 0, and its rotations for the rows below.
constexpr void fillRotations(std::array<std::array<Word, ByteCount>, WordLength>& table, int index, Word row0)
{
    for (int row = 0; row < WordLength; ++row)
        table[row][index] = std::rotr(row0, 8 * row);
}

constexpr Tables makeTables()
{
    // Powers of the generator 3, and their logarithms.
    std::array<Byte, ByteCount> antilog{};
    // Zero has no logarithm, so `multiply` and the inverse below treat it apart. The loop that
    // fills this stops before index 255, where the powers return to 1; otherwise log[1] would
    // become 255 instead of 0.
    std::array<int, ByteCount> log{};
    antilog[0] = 1;
    for (int i = 1; i < ByteCount; ++i)
        antilog[i] = static_cast<Byte>(antilog[i - 1] ^ timesX(antilog[i - 1]));
    for (int i = 0; i < ByteCount - 1; ++i)
        log[antilog[i]] = i;
    // Multiplies by adding logarithms modulo 255: 3 and 5 have logarithms 1 and 2, and antilog[3]
    // is 0x0f.
    const auto multiply = [&](Byte a, Byte b) -> Byte {
        return a == 0 || b == 0 ? 0 : antilog[(log[a] + log[b]) % (ByteCount - 1)];
    };

    Tables tables;
    for (int x = 0; x < ByteCount; ++x) {
        // The inverse has the negated logarithm. Zero stands in as its own inverse, which makes
        // sbox[0] equal 0x63.
        const Byte inverse = x == 0 ? 0 : antilog[(ByteCount - 1 - log[x]) % (ByteCount - 1)];
        const auto rotated = [inverse](int by) { return std::rotl(inverse, by); };
        const Byte substituted = inverse ^ rotated(1) ^ rotated(2) ^ rotated(3) ^ rotated(4) ^ 0x63;
        tables.sbox[x] = substituted;
        tables.inverseSbox[substituted] = static_cast<Byte>(x);
    }
    for (int x = 0; x < ByteCount; ++x) {
        const Byte s = tables.sbox[x];
        // The factors 2, 1, 1, 3 are the MixColumns column that a row 0 byte meets. For x = 0, s
        // is 0x63 and the word is 0xc66363a5; the rows below use the same word rotated.
        fillRotations(tables.encryptRound, x, columnWord(multiply(s, 2), s, s, multiply(s, 3)));
        const Byte si = tables.inverseSbox[x];
        fillRotations(tables.decryptRound, x,
                      columnWord(multiply(si, 0x0e), multiply(si, 0x09), multiply(si, 0x0d), multiply(si, 0x0b)));
        const auto b = static_cast<Byte>(x);
        // Indexed by the plain byte, not its substitute, because round keys pass through
        // InvMixColumns alone.
        fillRotations(tables.invMixColumns, x,
                      columnWord(multiply(b, 0x0e), multiply(b, 0x09), multiply(b, 0x0d), multiply(b, 0x0b)));
    }
    tables.roundConstants[0] = 1;
    for (int i = 1; i < RoundConstantCount; ++i)
        tables.roundConstants[i] = timesX(tables.roundConstants[i - 1]);
    return tables;
}

constexpr Tables tables = makeTables();

// Known S-box values, so a slip in the field arithmetic above stops the build.
static_assert(tables.sbox[0x00] == 0x63 && tables.sbox[0x53] == 0xed && tables.inverseSbox[0x63] == 0x00);

constexpr Byte byteOf(Word word, int row)
{
    return static_cast<Byte>((word >> (24 - 8 * row)) & ByteMask);
}

// Assembles the word byte by byte, so the result does not depend on the machine's byte order or on
// the alignment of `bytes`.
Word readWord(const Byte* bytes)
{
    return columnWord(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void writeWord(Byte* bytes, Word word)
{
    for (int row = 0; row < WordLength; ++row)
        bytes[row] = byteOf(word, row);
}

Word substituteWord(Word word)
{
    const auto& s = tables.sbox;
    return columnWord(s[byteOf(word, 0)], s[byteOf(word, 1)], s[byteOf(word, 2)], s[byteOf(word, 3)]);
}

Word invMixColumn(Word word)
{
    const auto& u = tables.invMixColumns;
    return u[0][byteOf(word, 0)] ^ u[1][byteOf(word, 1)] ^ u[2][byteOf(word, 2)] ^ u[3][byteOf(word, 3)];
}

/// The ShiftRows offset of each row for a block of `Columns` columns.
template <int Columns>
constexpr std::array<int, WordLength> rowShifts = {0, 1, Columns == 8 ? 3 : 2, Columns == 8 ? 4 : 3};

// `Encryption` and `Decryption` hand the shared round templates their tables, their S-box for the
// last round and the direction in which rows shift.
struct Encryption {
    static constexpr const auto& round = tables.encryptRound;
    static constexpr const auto& sbox = tables.sbox;
    /// The column a row's byte comes from: ShiftRows moves rows left, so they come from the right.
    template <int Columns>
    static constexpr int source(int column, int row)
    {
        // With four columns, output column 3 takes its row 2 byte from column (3 + 2) % 4 = 1.
        return (column + rowShifts<Columns>[row]) % Columns;
    }
};

struct Decryption {
    static constexpr const auto& round = tables.decryptRound;
    static constexpr const auto& sbox = tables.inverseSbox;
    template <int Columns>
    static constexpr int source(int column, int row)
    {
        // Adding `Columns` first keeps the operand of % from going negative: column 0, row 1 of
        // four gives 3, not -1.
        return (column + Columns - rowShifts<Columns>[row]) % Columns;
    }
};

template <int Columns>
using State = std::array<Word, Columns>;

/// One full round's output column, before its round key.
template <typename Direction, int Columns, int Column>
Word roundColumn(const State<Columns>& state)
{
    const auto& t = Direction::round;
    constexpr auto from = [](int row) { return Direction::template source<Columns>(Column, row); };
    // Each lookup gives one byte's share of all four output rows; XOR is addition in this field,
    // so it sums the shares into the mixed column.
    return t[0][byteOf(state[from(0)], 0)] ^ t[1][byteOf(state[from(1)], 1)] ^ t[2][byteOf(state[from(2)], 2)] ^
           t[3][byteOf(state[from(3)], 3)];
}

/// The last round's output column, before its round key: no MixColumns.
template <typename Direction, int Columns, int Column>
Word lastRoundColumn(const State<Columns>& state)
{
    const auto& s = Direction::sbox;
    constexpr auto from = [](int row) { return Direction::template source<Columns>(Column, row); };
    return columnWord(s[byteOf(state[from(0)], 0)], s[byteOf(state[from(1)], 1)], s[byteOf(state[from(2)], 2)],
                      s[byteOf(state[from(3)], 3)]);
}

/// One block through every round. The columns are spelt out at compile time, so no loop runs over them. Reads the
/// whole input before it writes, so `in` may equal `out`.
template <typename Direction, int Columns, typename Keys, int... Column>
void cipherBlock(const Keys& keys, int rounds, const Byte* in, Byte* out, std::integer_sequence<int, Column...>)
{
    State<Columns> state{(readWord(in + WordLength * Column) ^ keys[0][Column])...};
    // Key 0 was added on loading and key `rounds` belongs to the last round, so ten rounds mean
    // nine passes here.
    for (int round = 1; round < rounds; ++round) {
        // The new state needs its own array, since each output column reads bytes from several
        // columns of the old one.
        const State<Columns> mixed{(roundColumn<Direction, Columns, Column>(state) ^ keys[round][Column])...};
        state = mixed;
    }
    (writeWord(out + WordLength * Column, lastRoundColumn<Direction, Columns, Column>(state) ^ keys[rounds][Column]),
     ...);
}

template <typename Direction, int Columns, typename Keys>
void cipherBlocks(const Keys& keys, int rounds, const Byte* in, Byte* out, int blocks)
{
    constexpr int blockLength = WordLength * Columns;
    for (int block = 0; block < blocks; ++block)
        cipherBlock<Direction, Columns>(keys, rounds, in + blockLength * block, out + blockLength * block,
                                        std::make_integer_sequence<int, Columns>());
}

template <typename Direction, typename Keys>
void cipherWithTables(const Keys& keys, int rounds, int blockLength, const Byte* in, Byte* out, int blocks)
{
    switch (blockLength / WordLength) {
    case 4:
        cipherBlocks<Direction, 4>(keys, rounds, in, out, blocks);
        break;
    case 6:
        cipherBlocks<Direction, 6>(keys, rounds, in, out, blocks);
        break;
    // Only 32-byte blocks arrive here, as `makeKey` refuses lengths other than 16, 24 and 32.
    default:
        cipherBlocks<Direction, 8>(keys, rounds, in, out, blocks);
        break;
    }
}

constexpr bool isValidLength(int length)
{
    return length == 16 || length == 24 || length == 32;
}

// Any other mode value is handled as independent blocks, without an error.
bool isChained(int mode)
{
    return mode == AES::CBC || mode == AES::CFB;
}

const Byte* asBytes(const char* bytes)
{
    return reinterpret_cast<const Byte*>(bytes);
}
Byte* asBytes(char* bytes)
{
    return reinterpret_cast<Byte*>(bytes);
}

/// The bytes that `encrypt` or `decrypt` reads, taken aside when they lie inside the output array and would move
/// when it grows, or be overwritten before they are read.
class Source {
public:
    Source(const Array<Byte, int>& out, const Byte* data, int length, int outLength)
        : m_bytes(data)
    {
        const Byte* first = out.items();
        const Byte* end = first + out.capacity();
        // The pointers may belong to different arrays, where the built-in < and >= have no
        // specified result; the std function objects give a total order.
        const bool inside = std::greater_equal<const Byte*>()(data, first) && std::less<const Byte*>()(data, end);
        // Working in place needs no copy when the data starts exactly at the output and the result
        // fits the capacity, because each block is read before it is written. Encrypting 20 bytes
        // in place with a capacity of 20 needs 32 with 16-byte blocks, so the input is copied
        // first.
        const bool inPlace = data == first && out.capacity() >= outLength;
        if (inside && !inPlace) {
            m_held.assign(data, data + length);
            m_bytes = m_held.data();
        }
    }
    const Byte* bytes() const { return m_bytes; }

private:
    const Byte* m_bytes;
    std::vector<Byte> m_held;
};

} // namespace

AES::AES() = default;

AES::~AES() = default;

void AES::makeKey(const unsigned char* key, int keyLength, int blockLength, const unsigned char* chain)
{
    // Invalid arguments also drop the earlier key, so later calls cannot go on working with it.
    if (key == nullptr || !isValidLength(keyLength) || !isValidLength(blockLength)) {
        forgetKey();
        return;
    }
    // Block length and round count must be set before `expandKey`, which sizes the schedule from
    // them. The longer of key and block decides the rounds: 16 and 16 bytes give 10, a 32-byte
    // length in either gives 14.
    m_blockLength = blockLength;
    m_rounds = 6 + std::max(keyLength, blockLength) / WordLength;
    expandKey(key, keyLength / WordLength);
    if (blockLength == InstructionBlockLength)
        deriveInstructionKeys();
    // Clearing first gives a null `chain` a zero start and leaves no bytes of an earlier, longer
    // chain behind. `chain` must hold `blockLength` bytes.
    m_initialChain.fill(0);
    if (chain != nullptr)
        std::copy_n(chain, blockLength, m_initialChain.begin());
    m_chain = m_initialChain;
    m_hasKey = true;
}

void AES::forgetKey()
{
    m_hasKey = false;
    // The block length stays usable without a key: the block functions still divide by it, zero
    // that many bytes and advance pointers by it.
    m_blockLength = StandardBlockLength;
    m_rounds = 0;
    m_encryptKeys = {};
    m_decryptKeys = {};
    m_encryptKeyBytes = {};
    m_decryptKeyBytes = {};
    m_initialChain = {};
    m_chain = {};
}

// The key expansion of FIPS-197 section 5.2, with as many columns per round key as the block has.
void AES::expandKey(const unsigned char* key, int keyColumns)
{
    const int columns = m_blockLength / WordLength;
    // One round key more than there are rounds: a 16-byte key and block give 4 * 11 = 44 words.
    const int total = columns * (m_rounds + 1);
    std::array<Word, MaxColumns*(MaxRounds + 1)> words{};
    for (int i = 0; i < keyColumns; ++i)
        words[i] = readWord(key + WordLength * i);
    // The first word of each key-length group is rotated, substituted and given a round constant;
    // with 16-byte keys, word 4 is the first and takes constant 0. Keys of 32 bytes substitute
    // once more in the middle of each group.
    for (int i = keyColumns; i < total; ++i) {
        Word word = words[i - 1];
        if (i % keyColumns == 0)
            word = substituteWord(std::rotl(word, 8)) ^ Word { tables.roundConstants[i / keyColumns - 1] } << 24;
        else if (keyColumns > 6 && i % keyColumns == 4)
            word = substituteWord(word);
        words[i] = words[i - keyColumns] ^ word;
    }
    for (int round = 0; round <= m_rounds; ++round)
        std::copy_n(words.begin() + columns * round, columns, m_encryptKeys[round].begin());

    // The equivalent inverse cipher (section 5.3.5): the same keys backwards, the inner ones through InvMixColumns.
    for (int round = 0; round <= m_rounds; ++round) {
        // The decryption tables apply InvMixColumns before the key is added, so the inner keys
        // need the same transform. The first and last keys are added where no mixing follows and
        // stay as they are.
        const auto& source = m_encryptKeys[m_rounds - round];
        const bool outer = round == 0 || round == m_rounds;
        for (int column = 0; column < columns; ++column)
            m_decryptKeys[round][column] = outer ? source[column] : invMixColumn(source[column]);
    }
}

// Writes both schedules as bytes, high byte first, for the instruction code. It reads what
// `expandKey` produced, so it has to run after it.
void AES::deriveInstructionKeys()
{
    constexpr int columns = InstructionBlockLength / WordLength;
    for (int round = 0; round <= m_rounds; ++round) {
        for (int column = 0; column < columns; ++column) {
            const int offset = InstructionBlockLength * round + WordLength * column;
            writeWord(m_encryptKeyBytes.data() + offset, m_encryptKeys[round][column]);
            writeWord(m_decryptKeyBytes.data() + offset, m_decryptKeys[round][column]);
        }
    }
}

bool AES::usesInstructions() const
{
    // The schedules in byte form are derived only for this block length; with other lengths they
    // may be left from an earlier key and must not be used.
    return m_blockLength == InstructionBlockLength && aes_instructions::enabled();
}

// `encrypt` and `decrypt` do not do this themselves: a chained call continues where the last one
// stopped. Call it before starting a new message, or before decrypting with the object that just
// encrypted.
void AES::resetChain()
{
    m_chain = m_initialChain;
}

void AES::encipher(const unsigned char* in, unsigned char* out, int blocks) const
{
    if (usesInstructions())
        aes_instructions::encrypt(m_encryptKeyBytes.data(), m_rounds, in, out, static_cast<std::size_t>(blocks));
    else
        cipherWithTables<Encryption>(m_encryptKeys, m_rounds, m_blockLength, in, out, blocks);
}

void AES::decipher(const unsigned char* in, unsigned char* out, int blocks) const
{
    if (usesInstructions())
        aes_instructions::decrypt(m_decryptKeyBytes.data(), m_rounds, in, out, static_cast<std::size_t>(blocks));
    else
        cipherWithTables<Decryption>(m_decryptKeys, m_rounds, m_blockLength, in, out, blocks);
}

void AES::encryptInMode(const unsigned char* in, unsigned char* out, int mode)
{
    const int length = m_blockLength;
    if (mode == CBC) {
        // The chain doubles as the work buffer: it takes in the plain text, is enciphered into
        // `out`, then receives the cipher text for the next block. As `in` is used up before `out`
        // is written, both may be the same.
        std::transform(m_chain.begin(), m_chain.begin() + length, in, m_chain.begin(), std::bit_xor<>());
        encipher(m_chain.data(), out, 1);
        std::copy_n(out, length, m_chain.begin());
    } else if (mode == CFB) {
        Block stream;
        // CFB enciphers the chain and XORs the result with the text; the cipher text becomes the
        // next chain.
        encipher(m_chain.data(), stream.data(), 1);
        std::transform(stream.begin(), stream.begin() + length, in, out, std::bit_xor<>());
        std::copy_n(out, length, m_chain.begin());
    } else {
        encipher(in, out, 1);
    }
}

void AES::decryptInMode(const unsigned char* in, unsigned char* out, int mode)
{
    const int length = m_blockLength;
    if (!isChained(mode)) {
        decipher(in, out, 1);
        return;
    }
    Block cipherText; // the next chain; `out` may be `in`
    std::copy_n(in, length, cipherText.begin());
    if (mode == CBC) {
        decipher(in, out, 1);
        // `m_chain` still holds the previous cipher block here; it may be replaced only after this
        // XOR.
        std::transform(out, out + length, m_chain.begin(), out, std::bit_xor<>());
    } else {
        Block stream;
        // CFB decryption enciphers as well, because it needs the same stream that encryption made.
        encipher(m_chain.data(), stream.data(), 1);
        std::transform(stream.begin(), stream.begin() + length, cipherText.begin(), out, std::bit_xor<>());
    }
    m_chain = cipherText;
}

void AES::encryptRun(const unsigned char* in, unsigned char* out, int blocks, int mode)
{
    // Independent blocks go down in one call; chained ones must go singly and in order, as each
    // depends on the cipher text before it.
    if (!isChained(mode)) {
        encipher(in, out, blocks);
        return;
    }
    for (int block = 0; block < blocks; ++block)
        encryptInMode(in + m_blockLength * block, out + m_blockLength * block, mode);
}

void AES::decryptRun(const unsigned char* in, unsigned char* out, int blocks, int mode)
{
    if (!isChained(mode)) {
        decipher(in, out, blocks);
        return;
    }
    for (int block = 0; block < blocks; ++block)
        decryptInMode(in + m_blockLength * block, out + m_blockLength * block, mode);
}

// Handles one block on its own: neither the chain nor `m_mode` plays a part.
void AES::encryptBlock(const char* in, char* out)
{
    if (m_hasKey)
        encipher(asBytes(in), asBytes(out), 1);
    else
        std::fill_n(out, m_blockLength, 0);
}

void AES::decryptBlock(const char* in, char* out)
{
    if (m_hasKey)
        decipher(asBytes(in), asBytes(out), 1);
    else
        std::fill_n(out, m_blockLength, 0);
}

// Moves both of the caller's pointers on by one block, even without a key, so a loop over them
// still advances.
void AES::encryptBlockMode(unsigned char*& in, unsigned char*& out, int mode)
{
    if (m_hasKey)
        encryptInMode(in, out, mode);
    else
        std::fill_n(out, m_blockLength, 0);
    in += m_blockLength;
    out += m_blockLength;
}

void AES::decryptBlockMode(unsigned char*& in, unsigned char*& out, int mode)
{
    if (m_hasKey)
        decryptInMode(in, out, mode);
    else
        std::fill_n(out, m_blockLength, 0);
    in += m_blockLength;
    out += m_blockLength;
}

void AES::encryptBlocks(const char* in, char* out, int length, int mode)
{
    // Only whole blocks count: with 16-byte blocks, a length of 40 processes 32 bytes and leaves
    // the last 8 of `out` untouched. A negative length does nothing.
    const int blocks = std::max(length, 0) / m_blockLength;
    if (m_hasKey)
        encryptRun(asBytes(in), asBytes(out), blocks, mode);
    else
        std::fill_n(out, m_blockLength * blocks, 0);
}

void AES::decryptBlocks(const char* in, char* out, int length, int mode)
{
    const int blocks = std::max(length, 0) / m_blockLength;
    if (m_hasKey)
        decryptRun(asBytes(in), asBytes(out), blocks, mode);
    else
        std::fill_n(out, m_blockLength * blocks, 0);
}

void AES::encrypt(const unsigned char* data, int length, Array<unsigned char, int>& out)
{
    const int blockLength = m_blockLength;
    // The output must still fit an int once rounded up.
    if (!m_hasKey || data == nullptr || length <= 0 || length > std::numeric_limits<int>::max() - blockLength) {
        out.setCount(0);
        return;
    }
    // With 16-byte blocks, 40 bytes are two whole blocks and a remainder of 8, so the output has
    // 48.
    const int wholeBlocks = length / blockLength;
    const int remainder = length % blockLength;
    const int outLength = (wholeBlocks + (remainder > 0 ? 1 : 0)) * blockLength;
    // Must come before `setCount`, which may move or overwrite input lying in `out`.
    const Source source(out, data, length, outLength);
    out.setCount(outLength);
    encryptRun(source.bytes(), out.items(), wholeBlocks, m_mode);
    if (remainder > 0) {
        // The short last block is filled up with zeros. The length is not stored, so `decrypt`
        // returns the filling too and the caller has to know where the data ends.
        Block last{};
        const int offset = wholeBlocks * blockLength;
        std::copy_n(source.bytes() + offset, remainder, last.begin());
        encryptInMode(last.data(), out.items() + offset, m_mode);
    }
}

void AES::decrypt(const unsigned char* data, int length, Array<unsigned char, int>& out)
{
    if (!m_hasKey || data == nullptr || length <= 0) {
        out.setCount(0);
        return;
    }
    const Source source(out, data, length, length);
    out.setCount(length);
    // A length that is not a multiple of the block yields zeros of the same length, not an empty
    // array, and the chain does not move.
    if (length % m_blockLength != 0) {
        std::fill_n(out.items(), length, 0);
        return;
    }
    decryptRun(source.bytes(), out.items(), length / m_blockLength, m_mode);
}
