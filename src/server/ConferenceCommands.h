#pragma once

#include "server/Caller.h"
#include "server/CommandAnswer.h"

class DialInList;
class SessionRegistry;
struct ServerConfiguration;

/// The access data of the voice conference ("audio" / "credentials") and the telephone dial-in lists ("telco" /
/// "credentials", "offlineList", "waitingLoungeList"). Clients read "reason", which is "Success" unless the request
/// cannot be served; they ask again after any other reason.
///
/// The voice password goes only to participants of a running session, named by its id; the dial-in list is the
/// same for everyone.
class ConferenceCommands {
public:
    ConferenceCommands(const ServerConfiguration& configuration, const DialInList& dialIn,
                       const SessionRegistry& sessions);

    CommandAnswer voice(const Caller& caller, const XMLItem& request) const;
    CommandAnswer telephone(const Caller& caller, const XMLItem& request) const;

private:
    const ServerConfiguration& m_configuration;
    const DialInList& m_dialIn;
    const SessionRegistry& m_sessions;
};
