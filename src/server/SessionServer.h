#pragma once

#include "server/BufferBudget.h"
#include "server/ChannelConnection.h"
#include "server/SessionChannelHandler.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <vector>

class SessionRegistry;
class TunnelService;
class WorkerPool;

/// The session server: admits participants to the sessions of the registry through the channel handshake on their
/// CONTROL and SCREEN connections, keeps each session's members and roles, and carries the CONTROL messages between
/// them: the membership notices, organizer and presenter changes, lock, leave, end, and the module messages.
///
/// A party is announced once both of its channels are up. A party whose connection is lost keeps its id and roles
/// for `maxReconnectTime`, during which it may return on fresh connections.
///
/// Lives on the server's one thread; everything it does is driven by the event loop. Only the sending of screen
/// messages to many viewers is spread over further threads, while this one waits for them.
class SessionServer : public QObject, public SessionChannelHandler {
    Q_OBJECT

public:
    struct Settings {
        std::chrono::milliseconds maxReconnectTime{std::chrono::seconds(120)};
        /// A party whose SCREEN channel does not follow its CONTROL channel within this time is dropped.
        std::chrono::milliseconds establishTimeout{std::chrono::seconds(40)};
        /// The time that a connection has for its handshake.
        std::chrono::milliseconds handshakeTimeout{std::chrono::seconds(10)};
        /// A party told to leave that is still there after this time is closed.
        std::chrono::milliseconds kickTimeout{std::chrono::seconds(10)};
        /// Threads that encipher and send a screen message to the viewers, this one included; 0 for one a core.
        int relayThreads = 0;
        /// What an admitted party's packets may carry and inflate to, by channel. The server reads CONTROL
        /// messages whole; of screen data it reads only the first byte, so a SCREEN packet may be large while
        /// what a SCREEN message inflates to stays small.
        ChannelConnection::Limits control{16 * 1024 * 1024, 16 * 1024 * 1024};
        ChannelConnection::Limits screen{64 * 1024 * 1024, 64 * 1024};
        ChannelConnection::Pace pace;
    };

    /// The reason codes of refused handshakes. Clients retry every code on reconnection but the final ones.
    enum RefusalCode {
        RefusedVersion = 101,
        RefusedSessionGone = 102,
        RefusedNotStarted = 103,
        RefusedFull = 104,
        RefusedLocked = 106,
        RefusedAuthentication = 107,
        /// Retried: another connection holds the party, or its CONTROL channel is not back yet.
        RefusedPartyBusy = 108,
        RefusedNameTooLong = 52,
    };

    /// A screen request that has no answer in this time is sent again.
    static constexpr std::chrono::seconds kScreenRequestRepeat{2};
    /// A screen message goes to the viewers on several threads once all its copies together are this large.
    static constexpr qint64 kParallelRelayBytes = 256 * 1024;
    /// Screen data that a viewer may leave unread before it skips to the next full screen.
    static constexpr qint64 kSlowViewerBacklog = 8 * 1024 * 1024;
    /// Hex text of the screen name, four digits a character.
    static constexpr int kMaxNameHexLength = 4 * 256;
    /// Packets of a connection that has not finished its handshake.
    static constexpr int kMaxHandshakePacket = 16 * 1024;

    /// `tunnels` tells the real client address of connections that came through the tunnel; it may be null.
    /// What the channels buffer counts in `admission`'s buffered bytes.
    SessionServer(SessionRegistry& sessions, AdmissionPolicy& admission, const TunnelService* tunnels,
                  Settings settings, QObject* parent = nullptr);
    ~SessionServer() override;

    void takeChannel(QTcpSocket* socket, AdmissionTicket unadmitted) override;

private:
    struct Handshake;
    struct Party;
    struct Room;
    enum Channel { Control = 0, Screen = 1 };

    void onHandshakeMessage(ChannelConnection* connection, const QByteArray& message);
    void onFirstRequest(Handshake& handshake, const QByteArray& message);
    void onSecondRequest(Handshake& handshake, const QByteArray& message);
    void refuse(ChannelConnection* connection, int code, const QString& reason, bool enciphered);
    /// Answers the second request and hands the connection to the party. False when it refuses instead.
    bool admit(Handshake& handshake, Room& room, int partyId, Channel channel, bool reconnecting,
               const QByteArray& name, const QByteArray& features);
    void attach(Room& room, Party& party, Channel channel, ChannelConnection* connection);
    void dropHandshake(ChannelConnection* connection);

    void onControl(int sessionId, int partyId, const QByteArray& message);
    void onScreen(int sessionId, int partyId, const QByteArray& message);
    void onModuleMessage(Room& room, Party& sender, const QByteArray& message);
    /// Mouse and remote control: between the presenter and the viewers, and the remote-control holder.
    /// The message with the sender's own party id written into it (for the messages that carry one), or empty when
    /// it does not parse.
    static QByteArray stampSender(int partyId, const QByteArray& message);
    void onPointerMessage(Room& room, int partyId, const QByteArray& message);

    // The screen relay. The presenter has one encoder, so every screen message goes to every viewer, in order.
    Party* presenterScreen(Room& room);
    void requestScreen(Room& room, Party& viewer, unsigned char command);
    void sendScreenRequest(Room& room);
    /// `form` is how the message came from the presenter, forwarded as it is when given.
    void distributeScreen(Room& room, const QByteArray& message, ChannelConnection::WireForm form);
    /// A new presenter, or the presenter's screen started over: viewers reset and wait for a full screen.
    void restartScreen(Room& room);
    /// Sends the wire form to each of the channels, on the relay's threads when that is worth it.
    void sendToViewers(const std::vector<ChannelConnection*>& channels, const ChannelConnection::WireForm& form);
    void onChannelClosed(int sessionId, int partyId, ChannelConnection* connection);

    void bothChannelsUp(Room& room, Party& party);
    void announceNewcomer(Room& room, Party& party);
    void welcomeBack(Room& room, Party& party);
    void lose(Room& room, Party& party);
    void leave(Room& room, int partyId, bool answer);
    /// Gives up the lost place of a participant that joins again as a newcomer with the same name and address.
    void replaceLost(Room& room, const QString& name, const QHostAddress& address);
    void setPresenter(Room& room, int presenterId);
    void endRemoteControlOf(Room& room, int partyId);
    /// Tells everyone that the session is over (the organizer ended it, or its time ran out).
    void endSession(int sessionId);
    void removeRoomIfEmpty(int sessionId);

    void sendControl(Room& room, int partyId, const QByteArray& message);
    void sendToOthers(Room& room, int exceptId, const QByteArray& message);
    void sendToAll(Room& room, const QByteArray& message);
    bool mayDirect(const Room& room, int partyId) const;

    static QByteArray notice(unsigned char command, unsigned char flags, int number);
    static QByteArray partyNotice(unsigned char command, unsigned char flags, const Party& party);

    Room* findRoom(int sessionId);
    Party* findParty(int sessionId, int partyId);
    Room& roomFor(int sessionId);
    QHostAddress clientAddress(const ChannelConnection& connection) const;

    SessionRegistry& m_sessions;
    const TunnelService* m_tunnels;
    Settings m_settings;
    BufferBudget m_budget;
    std::map<ChannelConnection*, std::unique_ptr<Handshake>> m_handshakes;
    std::map<int, std::unique_ptr<Room>> m_rooms;
    int m_lastPartyId = 0;
    /// Made with the first screen message that is worth it.
    std::unique_ptr<WorkerPool> m_relayWorkers;
    std::vector<ChannelConnection*> m_screenRecipients;
};
