#include "base/AESInstructions.h"

#include <array>
#include <atomic>

#if defined(__x86_64__) || defined(__i386__)
#define NEVARO_AES_INSTRUCTIONS 1
#include <emmintrin.h>
#include <wmmintrin.h>
#endif

namespace aes_instructions {
namespace {

std::atomic<bool> allowedByCaller{true};

#if NEVARO_AES_INSTRUCTIONS

constexpr std::size_t BlockLength = 16;
constexpr int MaxRounds = 14;
/// Blocks in flight at once. One instruction takes several cycles but a new one can start every cycle, so independent
/// blocks side by side keep the unit busy; eight fill the pipeline of current processors.
constexpr std::size_t Lanes = 8;

bool processorHasInstructions()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse2");
}

struct RoundKeys {
    __m128i rows[MaxRounds + 1];
};

[[gnu::target("aes,sse2")]] inline __m128i load(const unsigned char* bytes)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

[[gnu::target("aes,sse2")]] inline void store(unsigned char* bytes, __m128i value)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), value);
}

[[gnu::target("aes,sse2")]] inline RoundKeys loadKeys(const unsigned char* roundKeys, int rounds)
{
    RoundKeys keys{};
    for (int round = 0; round <= rounds; ++round)
        keys.rows[round] = load(roundKeys + BlockLength * round);
    return keys;
}

struct Encryption {
    [[gnu::target("aes,sse2")]] static __m128i round(__m128i state, __m128i key)
    {
        return _mm_aesenc_si128(state, key);
    }
    [[gnu::target("aes,sse2")]] static __m128i last(__m128i state, __m128i key)
    {
        return _mm_aesenclast_si128(state, key);
    }
};

struct Decryption {
    [[gnu::target("aes,sse2")]] static __m128i round(__m128i state, __m128i key)
    {
        return _mm_aesdec_si128(state, key);
    }
    [[gnu::target("aes,sse2")]] static __m128i last(__m128i state, __m128i key)
    {
        return _mm_aesdeclast_si128(state, key);
    }
};

/// `Count` blocks side by side.
template <typename Direction, std::size_t Count>
[[gnu::target("aes,sse2")]] inline void cipherLanes(const RoundKeys& keys, int rounds, const unsigned char* in,
                                                    unsigned char* out)
{
    __m128i state[Count];
#pragma GCC unroll 8
    for (std::size_t lane = 0; lane < Count; ++lane)
        state[lane] = _mm_xor_si128(load(in + BlockLength * lane), keys.rows[0]);
    for (int round = 1; round < rounds; ++round) {
#pragma GCC unroll 8
        for (std::size_t lane = 0; lane < Count; ++lane)
            state[lane] = Direction::round(state[lane], keys.rows[round]);
    }
#pragma GCC unroll 8
    for (std::size_t lane = 0; lane < Count; ++lane)
        store(out + BlockLength * lane, Direction::last(state[lane], keys.rows[rounds]));
}

template <typename Direction>
[[gnu::target("aes,sse2")]] void cipher(const unsigned char* roundKeys, int rounds, const unsigned char* in,
                                        unsigned char* out, std::size_t blocks)
{
    const RoundKeys keys = loadKeys(roundKeys, rounds);
    std::size_t done = 0;
    for (; done + Lanes <= blocks; done += Lanes)
        cipherLanes<Direction, Lanes>(keys, rounds, in + BlockLength * done, out + BlockLength * done);
    for (; done < blocks; ++done)
        cipherLanes<Direction, 1>(keys, rounds, in + BlockLength * done, out + BlockLength * done);
}

#else

bool processorHasInstructions()
{
    return false;
}

#endif

} // namespace

bool enabled()
{
    static const bool present = processorHasInstructions();
    return present && allowedByCaller.load(std::memory_order_relaxed);
}

void setAllowed(bool allowed)
{
    allowedByCaller.store(allowed, std::memory_order_relaxed);
}

#if NEVARO_AES_INSTRUCTIONS

void encrypt(const unsigned char* roundKeys, int rounds, const unsigned char* in, unsigned char* out,
             std::size_t blocks)
{
    cipher<Encryption>(roundKeys, rounds, in, out, blocks);
}

void decrypt(const unsigned char* roundKeys, int rounds, const unsigned char* in, unsigned char* out,
             std::size_t blocks)
{
    cipher<Decryption>(roundKeys, rounds, in, out, blocks);
}

#else

// Never called: `enabled()` answers false where the instructions cannot exist.
void encrypt(const unsigned char*, int, const unsigned char*, unsigned char*, std::size_t) {}
void decrypt(const unsigned char*, int, const unsigned char*, unsigned char*, std::size_t) {}

#endif

} // namespace aes_instructions
