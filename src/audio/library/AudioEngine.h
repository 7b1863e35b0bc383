#pragma once

#include "audio/library/VoiceCodec.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace voicelib {

/// What the sound side of a connection needs of its network side. Called on the capture thread.
class VoiceLink {
public:
    struct Codec {
        int codec = 3;
        int quality = 7;
    };

    virtual ~VoiceLink() = default;
    /// The own channel's codec.
    virtual Codec channelCodec() const = 0;
    /// Whether sound sent now reaches anybody: connected, and in a channel other than the default one.
    virtual bool inVoiceChannel() const = 0;
    virtual std::uint16_t ownId() const = 0;
    /// Sends one encoded frame; an empty `payload` with `last` ends a talk spurt.
    virtual void sendVoice(int codec, std::vector<std::uint8_t> payload, bool last) = 0;
};

/// The sound of one connection: the capture thread (echo cancelling, noise reduction, microphone level, voice
/// activation, encoding) and the playback thread (one jitter buffer and decoder for each speaker, mixing, volume).
/// Frames are 20 ms of mono 16-bit samples at 48 kHz.
///
/// Both threads call the frame callbacks, the talk-status callback of the own client and, at the end of a graceful
/// shutdown, the playback-shutdown callback. Every member may be called from any thread; closing joins the thread.
class AudioEngine {
public:
    AudioEngine(unsigned long long handler, VoiceLink& link);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    /// A null or empty device is the default one. Results are library error codes.
    unsigned openPlayback(const char* device);
    unsigned openCapture(const char* device);
    unsigned closePlayback();
    unsigned closeCapture();
    /// Plays what is buffered, then reports the end through the playback-shutdown callback.
    unsigned shutdownPlayback();
    bool captureOpen() const;
    bool playbackOpen() const;

    unsigned setPreprocessorValue(const std::string& name, const std::string& value);
    unsigned preprocessorValue(const std::string& name, std::string* value) const;
    unsigned setPlaybackValue(const std::string& name, const std::string& value);
    unsigned playbackValue(const std::string& name, float* value) const;

    void setInputMuted(bool muted) { m_inputMuted = muted; }
    void setOutputMuted(bool muted) { m_outputMuted = muted; }

    /// A frame of another client, from the network thread.
    void receive(std::uint16_t client, int codec, std::uint16_t sequence, std::span<const std::uint8_t> payload);
    void setClientMuted(std::uint16_t client, bool muted);
    bool clientMuted(std::uint16_t client) const;
    /// Drops the speakers' buffers, when the connection ends.
    void forgetSpeakers();

private:
    struct Speaker;
    struct Stream {
        std::thread thread;
        std::atomic<bool> running{false};
        std::string device;
    };

    void captureLoop(void* stream);
    void playbackLoop(void* stream);
    void mix(std::vector<std::int16_t>& frame);
    void applyMicrophoneLevel(std::vector<std::int16_t>& frame) const;
    unsigned start(Stream& stream, bool capture, const char* device);
    void stop(Stream& stream);

    const unsigned long long m_handler;
    VoiceLink& m_link;

    mutable std::mutex m_streamMutex;
    Stream m_capture;
    Stream m_playback;
    std::atomic<bool> m_drain{false};
    /// Tells of a shutdown when nothing was playing; guarded by the stream lock.
    std::thread m_shutdownNotice;

    mutable std::mutex m_settingsMutex;
    std::map<std::string, std::string> m_preprocessorValues;
    std::map<std::string, std::string> m_playbackValues;
    std::atomic<bool> m_echo{false};
    std::atomic<bool> m_denoise{false};
    std::atomic<float> m_vadLevel{-20.0F};
    /// The microphone level, 0 (silent) to 30000 (the sound as captured).
    std::atomic<int> m_agcLevel{30000};
    std::atomic<float> m_volumeDb{0.0F};
    std::atomic<bool> m_inputMuted{false};
    std::atomic<bool> m_outputMuted{false};

    mutable std::mutex m_speakerMutex;
    std::map<std::uint16_t, std::unique_ptr<Speaker>> m_speakers;
    std::map<std::uint16_t, bool> m_mutedClients;

    /// What was played, for the echo canceller: the playback thread appends, the capture thread takes.
    std::mutex m_echoMutex;
    std::deque<std::vector<std::int16_t>> m_played;
};

} // namespace voicelib
