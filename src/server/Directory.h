#pragma once

#include "server/AdmissionPolicy.h"
#include "server/Caller.h"
#include "server/CommandAnswer.h"
#include "server/ServerAddresses.h"

#include <QMetaObject>
#include <QString>

#include <map>

class BrandingPictures;
class SessionKeys;
class SessionRegistry;
class Store;
struct Reservation;
struct ServerSession;
struct ServerConfiguration;

/// The session directory: creates sessions ("CREATE_SESSION", and "GET_ANOTHER_SERVER" for a create's retries),
/// finds them for joins ("JOIN_SESSION") and clears unused ones ("CLEAR_SESSION"). Its answers name the session
/// server, which is this server, under the host the client reached it by.
///
/// A planned meeting's key starts that meeting for its owner, whatever the request's "strict_key" says; a join
/// before the meeting has started is told to wait, with the meeting's facts. The shared account may join but not
/// create.
class Directory {
public:
    static constexpr const char* kProtocolVersion = "4.0";
    /// What clients are told to allow for setting up both channels.
    static constexpr int kEstablishmentSeconds = 40;

    /// How many sessions run, and how many and how often an account creates, is `admission`'s.
    Directory(const Store& store, SessionRegistry& sessions, const SessionKeys& keys,
              const ServerConfiguration& configuration, const BrandingPictures& pictures,
              const ServerAddresses& addresses, AdmissionPolicy& admission);
    ~Directory();
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;

    /// Whether the request's "cmd" is one of the directory's.
    static bool handles(const QString& command);
    CommandAnswer handle(const Caller& caller, const XMLItem& request);

private:
    CommandAnswer create(const Caller& caller, const XMLItem& request, bool retry);
    CommandAnswer join(const Caller& caller, const XMLItem& request);
    CommandAnswer clear(const Caller& caller, const XMLItem& request);
    /// The answer that names a session and its server.
    XMLItem sessionAnswer(const ServerSession& session, const Caller& caller, bool forJoin) const;
    /// The facts of a planned meeting that a waiting participant is shown.
    void addMeeting(XMLItem& answer, const Reservation& reservation, const Caller& caller) const;
    /// Registers a new session under the key; answers its id.
    bool reservationOwnedBy(const QString& key, const Caller& caller) const;
    /// `planned` is the meeting that the owner starts, if any.
    int start(const QString& key, const Caller& caller, const XMLItem& request, const Reservation* planned);

    const Store& m_store;
    SessionRegistry& m_sessions;
    const SessionKeys& m_keys;
    const ServerConfiguration& m_configuration;
    const BrandingPictures& m_pictures;
    ServerAddresses m_addresses;
    AdmissionPolicy& m_admission;
    /// Each running session's share of its creator's sessions, by id.
    std::map<int, AdmissionTicket> m_sessionShares;
    QMetaObject::Connection m_removal;
};
