#pragma once

#include "audio/library/AudioEngine.h"
#include "audio/library/VoiceLibraryApi.h"
#include "audio/protocol/ReliableStream.h"
#include "audio/protocol/VoiceMessage.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace voicelib {

/// One server connection handler: the network thread that speaks with the voice relay, what the relay told of its
/// channels and clients, the own client's values, and the sound of the connection.
///
/// The network thread reports every event through the caller's callbacks; calls only queue requests for it and wait
/// for the relay's answer where the answer is their result. The state lock guards what the relay told; it is never
/// held while a callback runs.
class Connection : public VoiceLink {
public:
    using ChannelId = audio::library::ChannelId;
    using ClientId = audio::library::ClientId;
    using VariableId = audio::library::VariableId;

    explicit Connection(unsigned long long handler);
    /// Stops the connection and the sound, joining their threads.
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    AudioEngine& audio() { return m_audio; }

    unsigned start(const char* identity, const char* host, unsigned port, const char* nickname);
    /// Also stops an attempt that is still connecting. Harmless when there is no connection.
    unsigned stop(const char* message);
    /// The state that the connect-status callback last reported.
    int status() const { return m_status; }

    unsigned ownClientId(ClientId* id) const;
    unsigned channelOfClient(ClientId client, ChannelId* channel) const;
    unsigned channels(std::vector<ChannelId>* channels) const;
    unsigned clientsOf(ChannelId channel, std::vector<ClientId>* clients) const;
    unsigned channelNumber(ChannelId channel, VariableId variable, int* value) const;
    unsigned channelText(ChannelId channel, VariableId variable, std::string* value) const;
    unsigned channelNamed(const std::string& name, ChannelId* channel) const;

    /// Channel 0 collects the variables of the next creation; another channel those of its next update.
    unsigned setChannelNumber(ChannelId channel, VariableId variable, int value);
    unsigned setChannelText(ChannelId channel, VariableId variable, const std::string& value);
    unsigned flushCreation(ChannelId parent);
    unsigned flushUpdates(ChannelId channel);

    unsigned moveClient(ClientId client, ChannelId channel, const char* password);
    unsigned kick(ClientId client, const char* reason, bool fromServer);
    unsigned deleteChannel(ChannelId channel, bool force);

    /// The own variables act on the devices as soon as they are set: 6 and 7 silence playback, 9 at 0 turns the
    /// playback device off, 10 stops sending the microphone. A flush tells the server.
    unsigned selfNumber(VariableId variable, int* value) const;
    unsigned setSelfNumber(VariableId variable, int value);
    unsigned flushSelf();
    unsigned clientNumber(ClientId client, VariableId variable, int* value) const;
    unsigned muteClients(const ClientId* clients, bool muted);

    /// What `getServerVariableAsString` answers.
    std::string serverName() const;

    // VoiceLink, for the capture thread.
    Codec channelCodec() const override;
    bool inVoiceChannel() const override;
    std::uint16_t ownId() const override { return m_ownId; }
    void sendVoice(int codec, std::vector<std::uint8_t> payload, bool last) override;

private:
    using Clock = voice::ReliableStream::Clock;

    struct Target {
        std::string host;
        unsigned port = 0;
        std::string nickname;
        std::string identity;
    };

    void run(const Target& target);
    /// False when the thread is to end.
    bool handle(const voice::Message& message);
    void handleMove(const voice::Message& message);
    void applyChannel(const voice::Message& message);
    void endTalks(Clock::time_point now, bool all);
    void finish(unsigned error);
    void send(const voice::Message& message);
    void wake();
    unsigned request(voice::Message message);
    void refreshOwnCodec();
    /// The value set last, flushed or not; with the state lock held.
    int effectiveSelf(VariableId variable) const;
    void applySelfToAudio();
    std::string nicknameOf(ClientId client) const;

    const unsigned long long m_handler;
    AudioEngine m_audio;

    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    std::string m_quitMessage;
    int m_socket = -1;
    int m_wakeup = -1;
    /// Guards the socket and the wake-up descriptor, which the capture thread and callers use while the network thread
    /// may close them, and keeps the encrypt callback to one packet at a time.
    std::mutex m_sendMutex;

    std::atomic<int> m_status{audio::library::StatusDisconnected};
    std::atomic<ClientId> m_ownId{0};
    std::atomic<ChannelId> m_ownChannel{0};
    std::atomic<ChannelId> m_defaultChannel{0};
    std::atomic<int> m_codec{3};
    std::atomic<int> m_quality{7};
    std::atomic<std::uint16_t> m_voiceSequence{0};

    mutable std::mutex m_stateMutex;
    std::condition_variable m_answered;
    std::map<ChannelId, voice::ChannelVariables> m_channels;
    std::map<ClientId, ChannelId> m_clients;
    std::map<ClientId, std::string> m_nicknames;
    voice::ChannelVariables m_creation;
    std::map<ChannelId, voice::ChannelVariables> m_updates;
    std::map<VariableId, int> m_self;
    std::map<VariableId, int> m_selfPending;
    std::vector<voice::Message> m_outbox;
    std::map<std::uint32_t, std::optional<std::uint32_t>> m_results;
    std::uint32_t m_nextTag = 0;
    std::string m_serverName;

    /// Network thread only.
    voice::ReliableStream m_stream;
    std::map<ClientId, Clock::time_point> m_talking;
};

} // namespace voicelib
