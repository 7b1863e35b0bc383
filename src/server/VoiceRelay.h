#pragma once

#include "audio/protocol/ReliableStream.h"
#include "audio/protocol/VoiceCipher.h"
#include "audio/protocol/VoiceMessage.h"
#include "server/AdmissionPolicy.h"
#include "server/VoiceSocket.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <map>
#include <set>

/// The voice relay on its UDP port: clients that know the relay's password connect, meet in channels and hear the
/// others of their channel. Every packet is enciphered with the key made from that password, so a packet made with
/// another one fails its checksum and is dropped unanswered.
///
/// Each client starts in the default channel, where nothing is relayed. Channels are flat, with unique names; a
/// channel that is neither permanent nor semi-permanent is temporary: its creator is moved in, and it goes when its
/// last member leaves. Runs on the thread that made it.
///
/// A Hello makes no client yet: the relay first asks the address to prove that it receives there. It answers a Hello
/// with a challenge, a Hello of its own whose sequence number is random and lies in the half of the numbers behind
/// the client's first, so that the client takes it for a repeat and acknowledges it without handling it. Only the
/// acknowledgement of that number makes the client, with its welcome, and only then are the others told of it.
/// Until then an address gets at most `kAmplification` times the bytes it sent, and each source (an address, or a
/// /64 for IPv6) may send `helloRate` Hellos a second after a burst of `helloBurst`; what is beyond is dropped
/// unanswered. A proven address becomes a client only within the admission policy's voice peers, in all and for its
/// source; one beyond them is not answered, and may prove itself again later.
class VoiceRelay : public QObject {
    Q_OBJECT

public:
    struct Settings {
        QString password;
        /// A client from which nothing came for this long, or that left a control message unacknowledged for
        /// this long, is dropped.
        std::chrono::milliseconds clientTimeout{10'000};
        /// Hellos that one source may send a second, and at once.
        int helloRate = 5;
        int helloBurst = 20;
        /// Counts the proven clients in all and of each source, and may refuse one; null for no bound. Must outlive
        /// the relay.
        AdmissionPolicy* admission = nullptr;
    };

    /// What an address that has not proven that it receives gets, at most, for each byte it sent.
    static constexpr int kAmplification = 3;
    /// How long a challenge waits for its acknowledgement, and how many wrong ones it takes.
    static constexpr std::chrono::seconds kChallengeLifetime{5};
    static constexpr int kMaxWrongAnswers = 3;
    /// Challenges that wait at a time, all sources together; the oldest makes room for a new one.
    static constexpr std::size_t kMaxChallenges = 4096;
    /// Sources whose Hellos are counted at a time; past it, Hellos from a new source wait until one is forgotten.
    static constexpr std::size_t kMaxSources = 16384;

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
        /// Its share of the voice peers, once it is a client.
        AdmissionTicket peer;
    };
    using Endpoint = std::pair<QString, quint16>;
    /// An address that sent a Hello and has not yet acknowledged its challenge. `client` holds what the welcome
    /// needs; it has no id yet.
    struct Challenge {
        Client client;
        std::uint16_t sequence = 0;
        std::uint64_t serial = 0;
        qint64 received = 0;
        qint64 sent = 0;
        int wrongAnswers = 0;
        Clock::time_point since;
    };
    /// The Hellos a source may still send now.
    struct HelloBucket {
        double tokens = 0;
        Clock::time_point updated;
    };

    void readDatagrams();
    void receive(const QHostAddress& address, quint16 port, const voice::Message& message);
    /// A Hello from an address that is no client: a challenge, within the rate and amplification bounds.
    void challenge(const QHostAddress& address, quint16 port, const voice::Message& hello);
    /// An acknowledgement from an address that is no client: the right one welcomes it.
    void answer(const QHostAddress& address, quint16 port, std::uint16_t sequence);
    bool takeHelloToken(const QHostAddress& address, Clock::time_point now);
    void forgetOldChallenges(Clock::time_point now);
    void handle(Client& client, const voice::Message& message);
    void welcome(Client proven);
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
    std::map<Endpoint, Challenge> m_challenges;
    /// The challenges' endpoints and serials, oldest first; an entry whose serial no longer matches is stale.
    std::deque<std::pair<std::uint64_t, Endpoint>> m_challengeOrder;
    std::uint64_t m_nextSerial = 1;
    std::map<QByteArray, HelloBucket> m_helloBuckets;
    quint64 m_nextChannel = kDefaultChannel + 1;
    quint16 m_nextClient = 1;
};
