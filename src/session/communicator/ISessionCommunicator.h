#pragma once

#include "base/Array.h"
#include "session/communicator/ISession.h"
#include "session/wire/PData.h"

#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <chrono>
#include <stop_token>

class XMLItem;

namespace session::communicator {

class ISessionEventListener;

/// The running session as the presenter's and the viewer's communicators see it: the descriptor, the listener that
/// hears of everything that happens, and the channels through which they exchange messages.
///
/// Every operation may be called from any thread. Sending only queues: the communicator's relay thread writes the
/// queues to the network. Receiving takes the oldest message of a channel's receive queue, waiting 10 ms at most.
class ISessionCommunicator : public ISession {
    Q_OBJECT

public:
    explicit ISessionCommunicator(QObject* parent = nullptr);
    ~ISessionCommunicator() override;

    /// Not owned; may be null until a role attaches. Set before a create or join, it stays until another is set.
    void setEventListener(ISessionEventListener* listener) { m_listener = listener; }
    ISessionEventListener* getEventListener() const { return m_listener; }

    /// The participant's display name.
    QString getScreenName() const { return m_screenName.get(); }
    void setScreenName(const QString& name) { m_screenName.set(name); }
    /// The participant's own party id, given by the server in the channel handshake; 0 until connected.
    int getPartyId() const { return m_partyId; }
    void setPartyId(int id) { m_partyId = id; }
    /// Sent to the directory and the server: product name, version, platform and build date.
    QString getApplicationId() const { return m_applicationId.get(); }
    void setApplicationId(const QString& id) { m_applicationId.set(id); }

    /// Takes over the values of a successful directory reply.
    virtual bool initSession(int sessionId, XMLItem& reply) = 0;
    /// Sends a module message to one participant.
    virtual void sendModuleMessage(unsigned char id, int to, const unsigned char* data, int size, int sender) = 0;
    /// Sends one module message to several participants, in list order.
    virtual void sendModuleMessage(unsigned char id, const Array<int, int>& to, const unsigned char* data, int size,
                                   int sender) = 0;
    virtual void sendControl(const QSharedPointer<channel::PData>& message) = 0;
    /// A message from raw bytes whose first byte is the command.
    virtual void sendControl(const unsigned char* data, int size) = 0;
    virtual void sendScreen(const QSharedPointer<channel::PData>& message) = 0;
    virtual void sendScreen(const unsigned char* data, int size) = 0;
    /// The oldest received CONTROL message. None within 10 ms: false, `out` unchanged; an empty one: false, `out`
    /// null; else true with the message in `out`.
    virtual bool receiveControl(QSharedPointer<channel::PData>& out) = 0;
    virtual bool receiveScreen(QSharedPointer<channel::PData>& out) = 0;
    /// As `receiveControl` and `receiveScreen`, but waiting up to `limit` for a message and returning false at once
    /// when `stop` is requested. By default they wait as those do.
    virtual bool awaitControl(QSharedPointer<channel::PData>& out, std::chrono::milliseconds limit,
                              std::stop_token stop)
    {
        Q_UNUSED(limit);
        Q_UNUSED(stop);
        return receiveControl(out);
    }
    virtual bool awaitScreen(QSharedPointer<channel::PData>& out, std::chrono::milliseconds limit, std::stop_token stop)
    {
        Q_UNUSED(limit);
        Q_UNUSED(stop);
        return receiveScreen(out);
    }
    /// Drops what waits on the SCREEN channel, to be sent or received.
    virtual void flush() = 0;

private:
    std::atomic<ISessionEventListener*> m_listener = nullptr;
    LockedValue<QString> m_screenName;
    std::atomic<int> m_partyId = 0;
    LockedValue<QString> m_applicationId;
};

} // namespace session::communicator
