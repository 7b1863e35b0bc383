#pragma once

#include "server/Caller.h"
#include "server/CommandAnswer.h"
#include "server/Reservation.h"

class SessionKeys;
class SessionRegistry;
class Store;

/// The planned meetings of an account: the requests "reservations" with "rcmd" "list", "new", "update" and
/// "delete". Every meeting belongs to the account that made it; the others neither see nor change it, whatever their
/// requests claim. The server sends no reminder mails.
///
/// "list" is also how clients test that the web service answers at all.
class SchedulerCommands {
public:
    /// The longest text of one field of a meeting.
    static constexpr int kMaxFieldLength = 16 * 1024;

    SchedulerCommands(Store& store, const SessionRegistry& sessions, const SessionKeys& keys, int maxReservations);

    CommandAnswer handle(const Caller& caller, const XMLItem& request);

private:
    CommandAnswer list(const Caller& caller) const;
    CommandAnswer create(const Caller& caller, const XMLItem& request);
    CommandAnswer update(const Caller& caller, const XMLItem& request);
    CommandAnswer remove(const Caller& caller, const XMLItem& request);
    /// Fills the meeting's texts from a "new" or "update" request; false when one is too long.
    static bool readFields(const XMLItem& request, Reservation& reservation);
    bool isRunning(const QString& key) const;

    Store& m_store;
    const SessionRegistry& m_sessions;
    const SessionKeys& m_keys;
    int m_maxReservations;
};
