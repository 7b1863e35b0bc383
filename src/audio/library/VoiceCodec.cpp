/*
 * Converts between 48 kHz frames and the payloads of four codecs, with Opus for codec 3 and Speex
 * for the rest. The constructor picks one path and leaves the other's handles null; encoding,
 * decoding and destruction then branch on those handles. On the Speex path a resampler sits before
 * the encoder and after the decoder. Codec and resampler state carries over from frame to frame,
 * so one object should see one stream in order.
 */
#include "audio/library/VoiceCodec.h"

#include "audio/protocol/VoiceMessage.h"

#include <algorithm>

#include <opus/opus.h>
#include <speex/speex.h>
#include <speex/speex_resampler.h>

namespace voicelib {

// The header only forward-declares this type, which keeps the Speex headers out of it. The owning
// classes' destructors must therefore be defined here, where the type is complete.
struct SpeexBitsHolder {
    SpeexBits bits{};
};

namespace {

constexpr int kFullband = 3;
constexpr int kMaxQuality = 10;
constexpr int kResamplerQuality = 5;
constexpr int kMaxEncoded = 400;
/// Bit rates of the full-band codec for qualities 0 to 10.
constexpr int kOpusBaseRate = 8000;
// Quality 0 gives 8000 bit/s, 5 gives 8000 + 5 * 5600 = 36000 and 10 gives 64000.
constexpr int kOpusRateStep = 5600;

int rateOf(int codec)
{
    static constexpr int kRates[] = {8000, 16000, 32000, 48000};
    return kRates[std::clamp(codec, 0, kFullband)];
}

// The constructors return before this for codec 3, so the last case means codec 2.
const SpeexMode* speexMode(int codec)
{
    return speex_lib_get_mode(codec == 0 ? SPEEX_MODEID_NB : codec == 1 ? SPEEX_MODEID_WB : SPEEX_MODEID_UWB);
}

} // namespace

bool isCodec(int codec)
{
    return codec >= 0 && codec <= kFullband;
}

// Out-of-range arguments are clamped, not refused: codec 7 becomes 3 and quality -1 becomes 0. If
// Opus cannot be created, both codec handles stay null and `encode` returns empty.
VoiceEncoder::VoiceEncoder(int codec, int quality)
    : m_codec(std::clamp(codec, 0, kFullband))
    , m_quality(std::clamp(quality, 0, kMaxQuality))
{
    const int rate = rateOf(m_codec);
    // A 20 ms frame has 960 samples at 48 kHz, so codecs 0 to 2 get 160, 320 and 640, the frame
    // sizes of their Speex modes.
    m_codecFrame = voice::kFrameSamples * rate / voice::kSampleRate;
    if (m_codec == kFullband) {
        int error = 0;
        m_opus = opus_encoder_create(rate, 1, OPUS_APPLICATION_VOIP, &error);
        if (m_opus != nullptr)
            opus_encoder_ctl(m_opus, OPUS_SET_BITRATE(kOpusBaseRate + m_quality * kOpusRateStep));
        return;
    }
    m_speex = speex_encoder_init(speexMode(m_codec));
    int speexQuality = m_quality;
    speex_encoder_ctl(m_speex, SPEEX_SET_QUALITY, &speexQuality);
    m_bits = std::make_unique<SpeexBitsHolder>();
    speex_bits_init(&m_bits->bits);
    m_resampler = speex_resampler_init(1, voice::kSampleRate, rate, kResamplerQuality, nullptr);
}

VoiceEncoder::~VoiceEncoder()
{
    if (m_opus != nullptr)
        opus_encoder_destroy(m_opus);
    if (m_speex != nullptr)
        speex_encoder_destroy(m_speex);
    if (m_bits)
        speex_bits_destroy(&m_bits->bits);
    if (m_resampler != nullptr)
        speex_resampler_destroy(m_resampler);
}

std::vector<std::uint8_t> VoiceEncoder::encode(std::span<const std::int16_t> frame)
{
    std::vector<std::uint8_t> out(kMaxEncoded);
    if (frame.size() != static_cast<std::size_t>(voice::kFrameSamples))
        return {};
    if (m_opus != nullptr) {
        const int length = opus_encode(m_opus, frame.data(), voice::kFrameSamples, out.data(), kMaxEncoded);
        // Opus reports errors as negative lengths, which become an empty result here.
        out.resize(static_cast<std::size_t>(std::max(length, 0)));
        return out;
    }
    if (m_speex == nullptr)
        return {};
    std::vector<std::int16_t> resampled(static_cast<std::size_t>(m_codecFrame));
    spx_uint32_t inLength = voice::kFrameSamples;
    spx_uint32_t outLength = static_cast<spx_uint32_t>(m_codecFrame);
    // Both lengths go in as the room available and come back as the samples consumed and produced.
    speex_resampler_process_int(m_resampler, 0, frame.data(), &inLength, resampled.data(), &outLength);
    // `speex_encode_int` reads a whole codec frame, so whatever the resampler did not fill has to
    // be silence.
    std::fill(resampled.begin() + outLength, resampled.end(), 0);
    // Without the reset this frame's bits would be appended to those of the frame before.
    speex_bits_reset(&m_bits->bits);
    speex_encode_int(m_speex, resampled.data(), &m_bits->bits);
    const int length = speex_bits_write(&m_bits->bits, reinterpret_cast<char*>(out.data()), kMaxEncoded);
    out.resize(static_cast<std::size_t>(std::max(length, 0)));
    return out;
}

VoiceDecoder::VoiceDecoder(int codec)
    : m_codec(std::clamp(codec, 0, kFullband))
{
    const int rate = rateOf(m_codec);
    m_codecFrame = voice::kFrameSamples * rate / voice::kSampleRate;
    if (m_codec == kFullband) {
        int error = 0;
        m_opus = opus_decoder_create(rate, 1, &error);
        return;
    }
    m_speex = speex_decoder_init(speexMode(m_codec));
    int enhance = 1;
    speex_decoder_ctl(m_speex, SPEEX_SET_ENH, &enhance);
    m_bits = std::make_unique<SpeexBitsHolder>();
    speex_bits_init(&m_bits->bits);
    m_resampler = speex_resampler_init(1, rate, voice::kSampleRate, kResamplerQuality, nullptr);
}

VoiceDecoder::~VoiceDecoder()
{
    if (m_opus != nullptr)
        opus_decoder_destroy(m_opus);
    if (m_speex != nullptr)
        speex_decoder_destroy(m_speex);
    if (m_bits)
        speex_bits_destroy(&m_bits->bits);
    if (m_resampler != nullptr)
        speex_resampler_destroy(m_resampler);
}

bool VoiceDecoder::decode(std::span<const std::uint8_t> data, std::span<std::int16_t> out)
{
    // Cleared first, so that the Speex failure returns below leave silence in `out`.
    std::fill(out.begin(), out.end(), 0);
    if (out.size() != static_cast<std::size_t>(voice::kFrameSamples))
        return false;
    if (m_opus != nullptr) {
        // Null data makes Opus conceal a loss, and the frame size then tells it how much sound to
        // make up.
        const int samples = opus_decode(m_opus, data.empty() ? nullptr : data.data(),
                                        static_cast<opus_int32>(data.size()), out.data(), voice::kFrameSamples, 0);
        return samples == voice::kFrameSamples;
    }
    if (m_speex == nullptr)
        return false;
    std::vector<std::int16_t> decoded(static_cast<std::size_t>(m_codecFrame));
    int status = 0;
    if (data.empty()) {
        // Null bits make Speex extrapolate the lost frame from its own state.
        status = speex_decode_int(m_speex, nullptr, decoded.data());
    } else {
        speex_bits_read_from(&m_bits->bits, reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
        status = speex_decode_int(m_speex, &m_bits->bits, decoded.data());
    }
    // Returns before the resampler runs, so a frame that failed to decode adds nothing to the
    // resampler's history.
    if (status != 0) {
        std::fill(decoded.begin(), decoded.end(), 0);
        return false;
    }
    // The encoder's conversion in reverse: for codec 0, 160 samples go in and there is room for
    // 960.
    spx_uint32_t inLength = static_cast<spx_uint32_t>(m_codecFrame);
    spx_uint32_t outLength = voice::kFrameSamples;
    speex_resampler_process_int(m_resampler, 0, decoded.data(), &inLength, out.data(), &outLength);
    return true;
}

} // namespace voicelib
