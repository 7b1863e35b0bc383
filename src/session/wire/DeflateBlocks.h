#pragma once

#include <cstdint>
#include <optional>

/// Reads a raw deflate stream block by block without producing its bytes: where its final block starts, where the
/// stream ends and how many bytes it holds.
///
/// The channel's compression joins streams made apart into one, and must clear each one's final flag; deflate does
/// not say where its last block begins. Inflating each stream to learn it wrote bytes that nobody reads: the walk
/// takes about three quarters of that time. Input is read within its bounds only; anything that is not one whole
/// stream gives nothing.
class DeflateBlocks {
public:
    struct Walk {
        /// Bit offsets from the first byte's lowest bit: the final block's header and the bit after its end code.
        std::int64_t finalBlock = 0;
        std::int64_t end = 0;
        /// The bytes that the stream inflates to.
        std::int64_t produced = 0;
    };

    DeflateBlocks() = delete;

    /// The walk of a stream that takes up exactly `length` bytes (its last byte padded), or nothing.
    static std::optional<Walk> walk(const unsigned char* data, std::int64_t length);
};
