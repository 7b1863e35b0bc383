/*
 * Runs a connection's sound on two threads. The capture thread reads a frame, takes out echo and
 * noise, scales it, decides whether it counts as speech, then encodes it and hands it to the voice
 * link. The playback thread asks for one frame per speaker, mixes them and writes the result to
 * the device. Received packets enter through receive(), which files them per client for the mixer.
 * While echo cancelling is on, mixed frames also go into a short queue that capture uses as its
 * echo reference. Separate mutexes guard streams, speakers, that queue and the setting texts.
 */
#include "audio/library/AudioEngine.h"

#include "audio/library/Library.h"
#include "audio/library/PlayoutBuffer.h"
#include "audio/library/SoundBackend.h"
#include "audio/protocol/VoiceMessage.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>

using namespace audio::library;

namespace voicelib {
namespace {

constexpr std::size_t kFrame = voice::kFrameSamples;
constexpr std::size_t kFrameBytes = kFrame * sizeof(std::int16_t);
/// The echo canceller's filter covers this much of the room's echo.
constexpr int kEchoTail = voice::kSampleRate / 5;
/// Played frames kept for the echo canceller; older ones are dropped.
constexpr std::size_t kMaxPlayedFrames = 10;
/// Sound goes on this many frames after the level fell below the activation level.
constexpr int kVoiceHangover = 15;
/// The activation level counts from this level (dB below full scale): sound below origin plus level is not sent.
constexpr float kVoiceLevelOrigin = -40.0F;
/// The microphone level that leaves the captured sound as it is; lower levels scale it down in proportion.
constexpr int kFullMicrophoneLevel = 30000;
// Serves two ends: after a longer gap receive() starts the speaker afresh, and mix() stops filling
// in lost frames.
constexpr std::chrono::milliseconds kSpeakerSilence{500};
// Limit in bytes for one encoded frame, applied both to what is sent and to what is accepted.
constexpr std::size_t kMaxPayload = 1000;
// Volume bounds in dB: -60 multiplies samples by 0.001, 30 by about 31.6.
constexpr float kMinVolumeDb = -60.0F;
constexpr float kMaxVolumeDb = 30.0F;

const char kTrue[] = "true";
const char kFalse[] = "false";

// Takes the whole text or nothing: "12x" fails because parsing stops before the end, empty text
// fails in from_chars, and "inf" or "nan" parse but are turned away by the finite check.
std::optional<float> numberIn(const std::string& text)
{
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Only the exact words count; "1" or "True" gives no value.
std::optional<bool> switchIn(const std::string& text)
{
    if (text == kTrue)
        return true;
    if (text == kFalse)
        return false;
    return std::nullopt;
}

// Root mean square of the frame in dB below full scale. A constant sample of 328 is about 0.01 of
// 32768 and so gives about -40. Digital silence has no logarithm and is reported as -200, under
// every activation level that can be set.
float levelOf(std::span<const std::int16_t> frame)
{
    double sum = 0;
    for (const std::int16_t sample : frame)
        sum += static_cast<double>(sample) * sample;
    const double rms = std::sqrt(sum / static_cast<double>(frame.size())) / 32768.0;
    return rms > 0 ? static_cast<float>(20.0 * std::log10(rms)) : -200.0F;
}

// Dereferences the library's backend pointer, so a backend has to be in place before a stream is
// opened.
const SoundBackend& backend()
{
    return *Library::instance().backend();
}

} // namespace

/// One other client's frames: the network thread puts them, the playback thread decodes them.
struct AudioEngine::Speaker {
    PlayoutBuffer playout;
    // Empty until the first frame is played, and replaced when a frame arrives in another codec.
    std::unique_ptr<VoiceDecoder> decoder;
    /// Frame numbers counted on past 65535.
    std::uint32_t lastSequence = 0;
    bool started = false;
    std::chrono::steady_clock::time_point lastHeard;

    // Widens the 16-bit packet number by taking the signed distance to the newest one. With 65534
    // as the newest, packet 1 is 3 ahead and becomes 65537. If 65535 then arrives late, it is 2
    // behind and becomes 65535 again, and the newest number stays at 65537. The first packet after
    // a restart is taken as it is.
    std::uint32_t unwrap(std::uint16_t sequence)
    {
        if (!started) {
            started = true;
            lastSequence = sequence;
            return lastSequence;
        }
        const auto step = static_cast<std::int16_t>(static_cast<std::uint16_t>(sequence - lastSequence));
        const std::uint32_t unwrapped = lastSequence + static_cast<std::uint32_t>(static_cast<std::int32_t>(step));
        if (step > 0)
            lastSequence = unwrapped;
        return unwrapped;
    }
};

AudioEngine::AudioEngine(unsigned long long handler, VoiceLink& link)
    : m_handler(handler)
    , m_link(link)
{
}

AudioEngine::~AudioEngine()
{
    // Stops both loops first. The joins below then collect what stop() may have left, along with
    // the shutdown notice, since destroying a joinable std::thread terminates the program.
    closeCapture();
    closePlayback();
    for (std::thread* thread : {&m_capture.thread, &m_playback.thread, &m_shutdownNotice}) {
        if (thread->joinable())
            thread->join();
    }
}

// Opens the device on the caller's thread so that a failure can be returned. On success the handle
// passes to the loop, which closes it when it ends.
unsigned AudioEngine::start(Stream& stream, bool capture, const char* device)
{
    std::lock_guard lock(m_streamMutex);
    if (stream.running)
        return Error::Failed;
    // A loop that ended by itself, for example on a device error, leaves its thread joinable, and
    // assigning a new thread over it would terminate the program.
    if (stream.thread.joinable())
        stream.thread.join();
    stream.device = device != nullptr ? device : "";
    int result = SoundOk;
    void* opened = backend().openStream(capture ? SoundCapture : SoundPlayback, stream.device.c_str(), &result);
    if (opened == nullptr) {
        log(LogLevelWarning, "cannot open the sound device " + stream.device);
        return result == SoundNoServer ? Error::SoundServerUnavailable : Error::DeviceOpenFailed;
    }
    // Set before the thread exists, because the loop tests it first and would otherwise end at
    // once.
    stream.running = true;
    if (!capture)
        m_drain = false;
    stream.thread = std::thread([this, capture, opened] { capture ? captureLoop(opened) : playbackLoop(opened); });
    return Error::Ok;
}

void AudioEngine::stop(Stream& stream)
{
    std::unique_lock lock(m_streamMutex);
    stream.running = false;
    // A stream closed from its own thread (inside a frame callback) is joined by the next open or the destructor.
    if (!stream.thread.joinable() || stream.thread.get_id() == std::this_thread::get_id())
        return;
    // The thread is moved out and the lock released before the join. A callback still running in
    // the loop may call captureOpen() or playbackOpen(), which need this mutex, and would
    // otherwise block forever.
    std::thread thread = std::move(stream.thread);
    lock.unlock();
    thread.join();
}

unsigned AudioEngine::openPlayback(const char* device)
{
    return start(m_playback, false, device);
}

unsigned AudioEngine::openCapture(const char* device)
{
    return start(m_capture, true, device);
}

unsigned AudioEngine::closePlayback()
{
    stop(m_playback);
    return Error::Ok;
}

unsigned AudioEngine::closeCapture()
{
    // The loop has to be stopped before its echo reference is cleared, so that the next capture
    // does not begin with old playback.
    stop(m_capture);
    std::lock_guard lock(m_echoMutex);
    m_played.clear();
    return Error::Ok;
}

unsigned AudioEngine::shutdownPlayback()
{
    std::lock_guard lock(m_streamMutex);
    if (!m_playback.running) {
        // Nothing plays, so the shutdown is complete at once, though not inside this call.
        if (m_shutdownNotice.joinable())
            m_shutdownNotice.join();
        // The lambda carries the handler and not this, so the notice does not touch the engine.
        m_shutdownNotice =
            std::thread([handler = m_handler] { notify<&Callbacks::onPlaybackShutdownCompleteEvent>(handler); });
        return Error::Ok;
    }
    // Only a request: the playback loop sees it before its next frame, drains the device, closes
    // it and then sends the notification.
    m_drain = true;
    return Error::Ok;
}

bool AudioEngine::captureOpen() const
{
    std::lock_guard lock(m_streamMutex);
    return m_capture.running;
}

bool AudioEngine::playbackOpen() const
{
    std::lock_guard lock(m_streamMutex);
    return m_playback.running;
}

unsigned AudioEngine::setPreprocessorValue(const std::string& name, const std::string& value)
{
    const auto flag = switchIn(value);
    const auto number = numberIn(value);
    if (name == kEchoCanceling || name == kDenoise) {
        if (!flag)
            return Error::InvalidArgument;
        (name == kEchoCanceling ? m_echo : m_denoise) = *flag;
    } else if (name == kVoiceActivationLevel) {
        // The gate opens at -40 dB plus this value, so 10 means -30 dB. Above 40 the threshold
        // lies over full scale and no sound opens the gate.
        if (!number || *number < -50 || *number > 50)
            return Error::InvalidArgument;
        m_vadLevel = *number;
    } else if (name == kAgcLevel) {
        if (!number || *number < 0 || *number > kFullMicrophoneLevel)
            return Error::InvalidArgument;
        // A fraction is cut off for use, so "100.7" works as 100, while the text stored below
        // keeps it.
        m_agcLevel = static_cast<int>(*number);
    } else {
        return Error::InvalidArgument;
    }
    std::lock_guard lock(m_settingsMutex);
    m_preprocessorValues[name] = value;
    return Error::Ok;
}

// Returns the text as it was set, if it was; otherwise the default is put into words. An unknown
// name leaves the output untouched.
unsigned AudioEngine::preprocessorValue(const std::string& name, std::string* value) const
{
    std::lock_guard lock(m_settingsMutex);
    if (const auto it = m_preprocessorValues.find(name); it != m_preprocessorValues.end()) {
        *value = it->second;
        return Error::Ok;
    }
    if (name == kEchoCanceling || name == kDenoise)
        *value = kFalse;
    else if (name == kVoiceActivationLevel)
        *value = std::to_string(static_cast<int>(m_vadLevel.load()));
    else if (name == kAgcLevel)
        *value = std::to_string(m_agcLevel.load());
    else
        return Error::InvalidArgument;
    return Error::Ok;
}

unsigned AudioEngine::setPlaybackValue(const std::string& name, const std::string& value)
{
    const auto number = numberIn(value);
    if (name != kVolumeModifier)
        return Error::InvalidArgument;
    if (!number || *number < kMinVolumeDb || *number > kMaxVolumeDb)
        return Error::InvalidArgument;
    // The mixer reads this for each frame, so a new volume takes effect without reopening the
    // device.
    m_volumeDb = *number;
    std::lock_guard lock(m_settingsMutex);
    m_playbackValues[name] = value;
    return Error::Ok;
}

unsigned AudioEngine::playbackValue(const std::string& name, float* value) const
{
    if (name != kVolumeModifier)
        return Error::InvalidArgument;
    *value = m_volumeDb;
    return Error::Ok;
}

void AudioEngine::captureLoop(void* handle)
{
    void* stream = handle;
    SpeexPreprocessState* preprocess = speex_preprocess_state_init(static_cast<int>(kFrame), voice::kSampleRate);
    SpeexEchoState* echo = speex_echo_state_init(static_cast<int>(kFrame), kEchoTail);
    int rate = voice::kSampleRate;
    speex_echo_ctl(echo, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    std::unique_ptr<VoiceEncoder> encoder;
    std::vector<std::int16_t> frame(kFrame);
    std::vector<std::int16_t> cleaned(kFrame);
    std::vector<std::int16_t> far(kFrame);
    int hangover = 0;
    bool talking = false;
    bool echoWasOn = false;

    while (m_capture.running) {
        if (backend().readStream(stream, frame.data(), kFrameBytes) != 0) {
            log(LogLevelError, "the capture device stopped");
            break;
        }
        const bool echoOn = m_echo;
        const bool denoiseOn = m_denoise;
        if (echoOn) {
            {
                std::lock_guard lock(m_echoMutex);
                // With nothing played, silence is the reference, which leaves the canceller no
                // echo to look for.
                if (m_played.empty()) {
                    std::fill(far.begin(), far.end(), 0);
                } else {
                    far = std::move(m_played.front());
                    m_played.pop_front();
                }
            }
            speex_echo_cancellation(echo, frame.data(), far.data(), cleaned.data());
            frame.swap(cleaned);
        } else if (echoWasOn) {
            // Runs once after echo cancelling is switched off, so that switching it on again does
            // not start from a filter adapted to earlier sound.
            speex_echo_state_reset(echo);
        }
        echoWasOn = echoOn;
        if (echoOn || denoiseOn) {
            int on = denoiseOn ? 1 : 0;
            speex_preprocess_ctl(preprocess, SPEEX_PREPROCESS_SET_DENOISE, &on);
            // Linking the echo state lets the preprocessor suppress what echo remains; null
            // unlinks it when only noise removal is on.
            speex_preprocess_ctl(preprocess, SPEEX_PREPROCESS_SET_ECHO_STATE, echoOn ? echo : nullptr);
            speex_preprocess_run(preprocess, frame.data());
        }
        // Comes before the level is measured, so a lower microphone level also makes the gate
        // harder to open.
        applyMicrophoneLevel(frame);

        // Voice activation: sound at or above the level opens the gate, which stays open a little after it; below
        // it nothing is sent and the own client does not count as talking.
        if (levelOf(frame) >= kVoiceLevelOrigin + m_vadLevel)
            hangover = kVoiceHangover;
        else if (hangover > 0)
            --hangover;
        // Called for each captured frame, sent or not. The gate has already been decided, so
        // changes made here alter the sound that is encoded but not whether it is sent.
        int edited = 0;
        notify<&Callbacks::onEditCapturedVoiceDataEvent>(m_handler, frame.data(), static_cast<int>(kFrame), 1, &edited);

        const bool sending = hangover > 0 && !m_inputMuted && m_link.inVoiceChannel();
        // Acts only on a change. When speech ends, an empty payload with the last flag set tells
        // the link so.
        if (sending != talking) {
            talking = sending;
            notify<&Callbacks::onTalkStatusChangeEvent>(m_handler, talking ? TalkStatusTalking : TalkStatusNotTalking,
                                                        0, m_link.ownId());
            if (!talking)
                m_link.sendVoice(encoder ? encoder->codec() : 0, {}, true);
        }
        if (!sending)
            continue;
        // Asked for each frame sent, so moving to a channel with another codec or quality rebuilds
        // the encoder in mid-speech.
        const VoiceLink::Codec codec = m_link.channelCodec();
        if (!encoder || encoder->codec() != codec.codec || encoder->quality() != codec.quality)
            encoder = std::make_unique<VoiceEncoder>(codec.codec, codec.quality);
        auto payload = encoder->encode(frame);
        if (!payload.empty() && payload.size() <= kMaxPayload)
            m_link.sendVoice(encoder->codec(), std::move(payload), false);
    }
    // The loop can end in the middle of speech; without this the client would still count as
    // talking.
    if (talking) {
        notify<&Callbacks::onTalkStatusChangeEvent>(m_handler, TalkStatusNotTalking, 0, m_link.ownId());
        m_link.sendVoice(encoder ? encoder->codec() : 0, {}, true);
    }
    speex_echo_state_destroy(echo);
    speex_preprocess_state_destroy(preprocess);
    backend().closeStream(stream);
    // Cleared after the device is closed, so that after a device error start() refuses a new
    // stream until the old handle is gone.
    m_capture.running = false;
}

void AudioEngine::applyMicrophoneLevel(std::vector<std::int16_t>& frame) const
{
    const int level = m_agcLevel;
    if (level >= kFullMicrophoneLevel)
        return;
    // A level of 15000 gives a gain of 0.5, so a sample of 1000 becomes 500. The gain stays below
    // 1 here, so the result fits 16 bits.
    const float gain = static_cast<float>(level) / static_cast<float>(kFullMicrophoneLevel);
    for (std::int16_t& sample : frame)
        sample = static_cast<std::int16_t>(std::lround(static_cast<float>(sample) * gain));
}

void AudioEngine::playbackLoop(void* handle)
{
    void* stream = handle;
    std::vector<std::int16_t> frame(kFrame);
    bool drained = false;
    while (m_playback.running) {
        if (m_drain) {
            backend().drainStream(stream);
            drained = true;
            break;
        }
        mix(frame);
        unsigned int fillMask = 1;
        notify<&Callbacks::onEditMixedPlaybackVoiceDataEvent>(m_handler, frame.data(), static_cast<int>(kFrame), 1,
                                                              nullptr, &fillMask);
        {
            // Recorded after the callback's edits, so the canceller compares the microphone with
            // what the device really receives.
            std::lock_guard lock(m_echoMutex);
            if (m_echo) {
                m_played.push_back(frame);
                while (m_played.size() > kMaxPlayedFrames)
                    m_played.pop_front();
            }
        }
        if (backend().writeStream(stream, frame.data(), kFrameBytes) != 0) {
            log(LogLevelError, "the playback device stopped");
            break;
        }
    }
    backend().closeStream(stream);
    m_playback.running = false;
    // Sent only after a requested drain, not after closePlayback() or a device error. The stream
    // already counts as closed, so playbackOpen() is false inside the callback.
    if (drained)
        notify<&Callbacks::onPlaybackShutdownCompleteEvent>(m_handler);
}

void AudioEngine::mix(std::vector<std::int16_t>& frame)
{
    // Summed in 32 bits because speakers together can exceed 16. Two samples of 30000 make 60000,
    // which is clamped to 32767 at 0 dB but fits as about 30071 at -6 dB.
    std::vector<std::int32_t> sum(kFrame, 0);
    std::vector<std::int16_t> decoded(kFrame);
    std::vector<std::int16_t> unheard(kFrame);
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(m_speakerMutex);
        for (auto& [client, speaker] : m_speakers) {
            const PlayoutBuffer::Next next = speaker->playout.next();
            const bool recent = now - speaker->lastHeard < kSpeakerSilence;
            if (next.outcome == PlayoutBuffer::Outcome::Frame) {
                if (!speaker->decoder || speaker->decoder->codec() != next.codec)
                    speaker->decoder = std::make_unique<VoiceDecoder>(next.codec);
                speaker->decoder->decode(next.payload, decoded);
                // Skipped frames are decoded into a buffer that is not mixed, so that the
                // decoder's state still takes them in. Frames in another codec mean nothing to
                // this decoder and are left out.
                for (const PlayoutBuffer::Frame& skipped : next.skipped) {
                    if (skipped.codec == next.codec)
                        speaker->decoder->decode(skipped.payload, unheard);
                }
            } else if (next.outcome == PlayoutBuffer::Outcome::Lost && recent && speaker->decoder) {
                // An empty payload asks the decoder to fill the gap. This stops once nothing has
                // arrived for the silence time.
                speaker->decoder->decode({}, decoded);
            } else {
                continue;
            }
            // Checked after decoding, so a muted speaker's buffer and decoder keep pace and
            // unmuting resumes at the current sound.
            if (m_mutedClients.contains(client))
                continue;
            for (std::size_t i = 0; i < kFrame; ++i)
                sum[i] += decoded[i];
        }
    }
    const bool muted = m_outputMuted;
    const float gain = std::pow(10.0F, m_volumeDb / 20.0F);
    for (std::size_t i = 0; i < kFrame; ++i) {
        const float scaled = muted ? 0.0F : static_cast<float>(sum[i]) * gain;
        frame[i] = static_cast<std::int16_t>(std::clamp(scaled, -32768.0F, 32767.0F));
    }
}

void AudioEngine::receive(std::uint16_t client, int codec, std::uint16_t sequence,
                          std::span<const std::uint8_t> payload)
{
    // Turns away unknown codecs and empty or oversized payloads before a speaker entry is created
    // for them.
    if (!isCodec(codec) || payload.empty() || payload.size() > kMaxPayload)
        return;
    std::lock_guard lock(m_speakerMutex);
    auto& speaker = m_speakers[client];
    if (!speaker)
        speaker = std::make_unique<Speaker>();
    const auto now = std::chrono::steady_clock::now();
    // After a long pause the old numbering no longer helps, so buffered frames are dropped and the
    // next packet number becomes the new base. A new speaker has nothing to lose by this.
    if (now - speaker->lastHeard > kSpeakerSilence) {
        speaker->playout.reset();
        speaker->started = false;
    }
    speaker->lastHeard = now;
    speaker->playout.put(speaker->unwrap(sequence), codec, payload);
}

// Being in the map is what mutes a client, so unmuting erases the entry. A client can be muted
// before it has ever spoken.
void AudioEngine::setClientMuted(std::uint16_t client, bool muted)
{
    std::lock_guard lock(m_speakerMutex);
    if (muted)
        m_mutedClients[client] = true;
    else
        m_mutedClients.erase(client);
}

bool AudioEngine::clientMuted(std::uint16_t client) const
{
    std::lock_guard lock(m_speakerMutex);
    return m_mutedClients.contains(client);
}

// Drops buffers and decoders but keeps the mutes, which apply again if the same client number is
// heard later.
void AudioEngine::forgetSpeakers()
{
    std::lock_guard lock(m_speakerMutex);
    m_speakers.clear();
}

} // namespace voicelib
