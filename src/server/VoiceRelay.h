#pragma once

#include "audio/protocol/ReliableStream.h"
#include "audio/protocol/VoiceCipher.h"
#include "audio/protocol/VoiceMessage.h"
#include "server/VoiceSocket.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <map>
#include <set>

/// The voice relay on its UDP port: clients that know the relay's password connect, meet in channels and hear the
/// others of their channel. Every packet is enciphered with the key made from that password, so a packet made with
/// another one fails its checksum and is dropped unanswered.
///
/// Each client starts in the default channel, where nothing is relayed. Channels are flat, with unique names; a
/// channel that is neither permanent nor semi-permanent is temporary: its creator is moved in, and it goes when its
/// last member leaves. Runs on the thread that made it.
class VoiceRelay : public QObject {
    Q_OBJECT

public:
    struct Settings {
        QString password;
        /// A client from which nothing came for this long, or that left a control message unacknowledged for
        /// this long, is dropped.
        std::chrono::milliseconds clientTimeout{10'000};
    };

    static constexpr quint64 kDefaultChannel = 1;

    explicit VoiceRelay(Settings settings);
    /// Tells every client that the relay stops.
    ~VoiceRelay() override;

    bool listen(const QHostAddress& address, quint16 port, QString* error);
    quint16 port() const { return m_socket.localPort(); }

private:
    using Clock = voice::ReliableStream::Clock;

    struct Channel {
        quint64 id = 0;
        /// What clients are told: every variable but the password.
        voice::ChannelVariables variables;
        std::string password;
        bool temporary = false;
        std::set<quint16> members;
    };
    struct Client {
        quint16 id = 0;
        QHostAddress address;
        quint16 port = 0;
        /// The relay's address that the client sends to, from which it is answered.
        QHostAddress local;
        std::string nickname;
        quint64 channel = kDefaultChannel;
        voice::ReliableStream stream;
        Clock::time_point lastHeard;
    };
    using Endpoint = std::pair<QString, quint16>;

    void readDatagrams();
    void receive(const QHostAddress& address, quint16 port, const voice::Message& message);
    void handle(Client& client, const voice::Message& message);
    void welcome(const QHostAddress& address, quint16 port, const voice::Message& hello);
    void tick();

    quint32 createChannel(Client& client, const voice::Message& request, std::uint64_t* created);
    quint32 updateChannel(Client& client, const voice::Message& request);
    quint32 moveClient(Client& client, const voice::Message& request);
    quint32 deleteChannel(Client& client, const voice::Message& request);
    quint32 kickClient(Client& client, const voice::Message& request);
    void relayVoice(const Client& speaker, const voice::Message& message);

    /// Moves the client, tells everybody, and removes a temporary channel that it left empty.
    void move(Client& client, quint64 channel, voice::MoveCause cause, quint16 invoker, const std::string& text);
    /// Forgets the client and tells the others why.
    void drop(quint16 id, voice::MoveCause cause, const std::string& text);
    void leaveChannel(quint16 client, quint64 channel, quint16 invoker);

    void sendReliable(Client& client, voice::Message message);
    void broadcast(const voice::Message& message);
    void sendNow(const Client& client, const voice::Message& message);
    voice::Message channelMessage(voice::MessageType type, const Channel& channel, quint16 invoker) const;
    Channel* channelNamed(const std::string& name);
    quint16 freeClientId();

    Settings m_settings;
    voice::VoiceCipher m_cipher;
    VoiceSocket m_socket;
    /// The address that the datagram being handled came to.
    QHostAddress m_arrivedAt;
    QTimer m_timer;
    std::map<quint16, Client> m_clients;
    std::map<Endpoint, quint16> m_endpoints;
    std::map<quint64, Channel> m_channels;
    quint64 m_nextChannel = kDefaultChannel + 1;
    quint16 m_nextClient = 1;
};
