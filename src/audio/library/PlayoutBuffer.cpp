#include "audio/library/PlayoutBuffer.h"

#include "audio/protocol/VoiceMessage.h"

#include <algorithm>
#include <utility>

#include <speex/speex_jitter.h>

namespace voicelib {
namespace {

constexpr int kFrame = voice::kFrameSamples;
constexpr std::size_t kMaxPayload = 1000;

/// The jitter buffer adapts its delay by itself over a memory of many seconds, which keeps a stall's delay long
/// after it; calling the adjustment once by hand turns that off, and with no timings yet it moves nothing.
void takeOverTheDelay(JitterBuffer* jitter)
{
    jitter_buffer_update_delay(jitter, nullptr, nullptr);
}

} // namespace

PlayoutBuffer::PlayoutBuffer()
    : m_jitter(jitter_buffer_init(kFrame))
    , m_scratch(kMaxPayload)
{
    int margin = 0;
    jitter_buffer_ctl(m_jitter, JITTER_BUFFER_SET_MARGIN, &margin);
    takeOverTheDelay(m_jitter);
}

PlayoutBuffer::~PlayoutBuffer()
{
    jitter_buffer_destroy(m_jitter);
}

void PlayoutBuffer::put(std::uint32_t number, int codec, std::span<const std::uint8_t> payload)
{
    if (payload.empty() || payload.size() > kMaxPayload)
        return;
    JitterBufferPacket packet{};
    // The buffer copies the data.
    packet.data = reinterpret_cast<char*>(const_cast<std::uint8_t*>(payload.data()));
    packet.len = static_cast<spx_uint32_t>(payload.size());
    packet.timestamp = number * static_cast<spx_uint32_t>(kFrame);
    packet.span = static_cast<spx_uint32_t>(kFrame);
    packet.sequence = static_cast<spx_uint16_t>(number);
    packet.user_data = static_cast<spx_uint32_t>(codec);
    jitter_buffer_put(m_jitter, &packet);
    m_started = true;
}

void PlayoutBuffer::reset()
{
    jitter_buffer_reset(m_jitter);
    takeOverTheDelay(m_jitter);
    m_started = false;
    m_lowest = 0;
    m_played = 0;
}

int PlayoutBuffer::buffered() const
{
    int count = 0;
    jitter_buffer_ctl(m_jitter, JITTER_BUFFER_GET_AVALIABLE_COUNT, &count);
    return count;
}

PlayoutBuffer::Next PlayoutBuffer::next()
{
    Next next;
    if (!m_started)
        return next;
    next.outcome = Outcome::Lost;
    if (buffered() == 0) {
        // Late, not lost: wait for it without moving on, which deepens the buffer by this frame.
        m_lowest = 0;
        m_played = 0;
        return next;
    }
    if (Frame frame; take(frame)) {
        next.outcome = Outcome::Frame;
        next.codec = frame.codec;
        next.payload = std::move(frame.payload);
    }

    const int left = buffered();
    m_lowest = m_played == 0 ? left : std::min(m_lowest, left);
    if (++m_played == kWindowFrames) {
        if (m_lowest > kSpareFrames)
            skip(m_lowest - kSpareFrames, next.skipped);
        m_played = 0;
    }
    return next;
}

bool PlayoutBuffer::take(Frame& frame)
{
    JitterBufferPacket packet{};
    packet.data = m_scratch.data();
    packet.len = static_cast<spx_uint32_t>(m_scratch.size());
    const int status = jitter_buffer_get(m_jitter, &packet, kFrame, nullptr);
    jitter_buffer_tick(m_jitter);
    if (status != JITTER_BUFFER_OK || packet.len == 0)
        return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(packet.data);
    frame = {static_cast<int>(packet.user_data), {bytes, bytes + packet.len}};
    return true;
}

void PlayoutBuffer::skip(int frames, std::vector<Frame>& skipped)
{
    for (int i = 0; i < frames; ++i)
        if (Frame frame; take(frame))
            skipped.push_back(std::move(frame));
    m_skipped += frames;
}

} // namespace voicelib
