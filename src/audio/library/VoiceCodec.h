#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct OpusDecoder;
struct OpusEncoder;
struct SpeexResamplerState_;

namespace voicelib {

/// One speaker's frames in one of the four channel codecs: 0 to 2 the narrow-, wide- and ultra-wide-band voice
/// codec at 8, 16 and 32 kHz, 3 the full-band codec at 48 kHz. Frames are 20 ms of mono 16-bit samples at 48 kHz on
/// both sides; the narrower codecs resample. Not thread-safe: one per thread.
class VoiceEncoder {
public:
    VoiceEncoder(int codec, int quality);
    ~VoiceEncoder();
    VoiceEncoder(const VoiceEncoder&) = delete;
    VoiceEncoder& operator=(const VoiceEncoder&) = delete;

    int codec() const { return m_codec; }
    int quality() const { return m_quality; }
    /// Empty when the codec failed.
    std::vector<std::uint8_t> encode(std::span<const std::int16_t> frame);

private:
    int m_codec;
    int m_quality;
    void* m_speex = nullptr;
    std::unique_ptr<struct SpeexBitsHolder> m_bits;
    OpusEncoder* m_opus = nullptr;
    SpeexResamplerState_* m_resampler = nullptr;
    int m_codecFrame = 0;
};

class VoiceDecoder {
public:
    explicit VoiceDecoder(int codec);
    ~VoiceDecoder();
    VoiceDecoder(const VoiceDecoder&) = delete;
    VoiceDecoder& operator=(const VoiceDecoder&) = delete;

    int codec() const { return m_codec; }
    /// One frame at 48 kHz into `out`; empty `data` conceals a lost frame. False when the data could not be decoded:
    /// `out` is then silence.
    bool decode(std::span<const std::uint8_t> data, std::span<std::int16_t> out);

private:
    int m_codec;
    void* m_speex = nullptr;
    std::unique_ptr<struct SpeexBitsHolder> m_bits;
    OpusDecoder* m_opus = nullptr;
    SpeexResamplerState_* m_resampler = nullptr;
    int m_codecFrame = 0;
};

/// Whether the number names one of the four codecs.
bool isCodec(int codec);

} // namespace voicelib
