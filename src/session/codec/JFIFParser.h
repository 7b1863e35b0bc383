#pragma once

#include "session/codec/FrameParameters.h"

#include <cstddef>
#include <cstdint>

namespace jpeg {

/// Reads the segments of a JFIF file up to its first scan into `frame` and answers where the scan's data begins.
/// Throws `JPEGDecoder::DecoderException`, with a text that says why, for anything the decoder cannot read: a
/// missing or unusual JFIF header, a progressive or non-8-bit frame, components other than Y, Cb and Cr, sampling
/// other than Y 1–2 with Cb and Cr 1 × 1, table ids above 3, invalid tables, and segments that pass the data's end.
std::size_t parseJFIF(const std::uint8_t* data, std::size_t length, FrameParameters& frame);

} // namespace jpeg
