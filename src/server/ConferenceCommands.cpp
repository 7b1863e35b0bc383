/*
 * Answers the voice and telephone requests by checking `rcmd` first and then filling an `XMLItem`
 * that opens with a `reason` field. Every outcome, failures included, goes out through
 * `CommandAnswer::of`, so none is marked plain. Both methods are const and read the configuration,
 * dial-in list and session registry afresh on each call.
 */
#include "server/ConferenceCommands.h"

#include "server/DialInList.h"
#include "server/ServerConfiguration.h"
#include "server/SessionRegistry.h"
#include "server/XmlFields.h"

#include <QCryptographicHash>

namespace {

constexpr char kSuccess[] = "Success";

XMLItem reason(const char* text)
{
    XMLItem answer;
    XmlFields::add(answer, "reason", QLatin1StringView(text));
    return answer;
}

} // namespace

// Keeps references only, so all three arguments must outlive this object.
ConferenceCommands::ConferenceCommands(const ServerConfiguration& configuration, const DialInList& dialIn,
                                       const SessionRegistry& sessions)
    : m_configuration(configuration)
    , m_dialIn(dialIn)
    , m_sessions(sessions)
{
}

CommandAnswer ConferenceCommands::voice(const Caller&, const XMLItem& request) const
{
    if (XmlFields::text(request, "rcmd") != u"credentials")
        return CommandAnswer::of(reason("Unknown request"));
    // An empty address tells the client that there is no voice conference.
    if (m_configuration.voiceAddress.isEmpty())
        return CommandAnswer::of(reason(kSuccess));
    // `toInt` yields 0 for text such as "abc", so `ok` is what tells a malformed id from a real 0.
    bool ok = false;
    const int sessionId = XmlFields::text(request, "session_id").toInt(&ok);
    if (!ok || m_sessions.find(sessionId) == nullptr)
        return CommandAnswer::of(reason("Unknown session"));

    XMLItem answer = reason(kSuccess);
    XmlFields::add(answer, "address", m_configuration.voiceAddress);
    XmlFields::add(answer, "port", m_configuration.voicePort);
    XmlFields::add(answer, "maximum", m_configuration.voiceMaximum);
    // Clients hand the voice library the digest, never the password itself.
    const QByteArray digest =
        QCryptographicHash::hash(m_configuration.voicePassword.toUtf8(), QCryptographicHash::Md5).toHex();
    XmlFields::add(answer, "password", QString::fromLatin1(digest));
    return CommandAnswer::of(std::move(answer));
}

CommandAnswer ConferenceCommands::telephone(const Caller&, const XMLItem& request) const
{
    const QString command = XmlFields::text(request, "rcmd");
    // The command is only checked, not used to choose: all three names get the same full list.
    if (command != u"credentials" && command != u"offlineList" && command != u"waitingLoungeList")
        return CommandAnswer::of(reason("Unknown request"));
    XMLItem answer = reason(kSuccess);
    m_dialIn.appendTo(answer);
    return CommandAnswer::of(std::move(answer));
}
