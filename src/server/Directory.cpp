/*
 * Answers the commands that create, find, retry and clear sessions. `handle` checks the request
 * and passes it to `create`, `join` or `clear`, which look the key up among the running sessions
 * of the registry and the planned meetings of the store. `create` also needs a share of the
 * account's session budget; the share stays in `m_sessionShares` until the registry reports the
 * session removed. Both creating and joining end in `sessionAnswer`, which tells the client where
 * to connect and for how long.
 */
#include "server/Directory.h"

#include "base/Convert.h"
#include "base/Log.h"
#include "server/BrandingPictures.h"
#include "server/ResultCode.h"
#include "server/ServerConfiguration.h"
#include "server/SessionKeys.h"
#include "server/SessionRegistry.h"
#include "server/Store.h"
#include "server/XmlFields.h"
#include "session/wire/Text.h"

#include <QRandomGenerator>
#include <QTimeZone>

namespace {

constexpr char kCreate[] = "CREATE_SESSION";
constexpr char kJoin[] = "JOIN_SESSION";
constexpr char kRetry[] = "GET_ANOTHER_SERVER";
constexpr char kClear[] = "CLEAR_SESSION";
constexpr int kSecondsPerMinute = 60;
constexpr int kVideoKeyBytes = 16;

/// The facts of a planned meeting that its waiting participants are shown; never its password.
constexpr const char* kMeetingFacts[] = {"topic",
                                         "organizer",
                                         "duration",
                                         "start_local_time",
                                         "start_time",
                                         "include_call_info",
                                         "use_external_call_info",
                                         "call_info"};

bool flag(const XMLItem& request, const char* name)
{
    return Convert::str2bool(XmlFields::text(request, name).toLower().toLatin1().constData());
}

QString decodedText(const XMLItem& request, const char* name)
{
    return tools::Text::decode(XmlFields::text(request, name));
}

CommandAnswer failure(int code, const char* reason)
{
    XMLItem answer = XmlFields::answer(code);
    XmlFields::add(answer, "reason", QLatin1StringView(reason));
    return CommandAnswer::of(std::move(answer));
}

/// The end of a one-time meeting, if it is still to come: its start ("yyyyMMddHHmmss" in UTC, perhaps followed by
/// more) plus its duration in minutes. A repeating meeting has no single end, and one whose end has passed, or that
/// has no duration, gets none.
QDateTime plannedEnd(const Reservation& meeting, const QDateTime& now)
{
    constexpr qsizetype kStartLength = 14;
    // An empty or non-numeric recurrence reads as 0, so such a meeting counts as a one-time one.
    if (meeting.value("recurrence").toInt() != 0)
        return {};
    QDateTime start =
        QDateTime::fromString(meeting.value("start_time").left(kStartLength), QStringLiteral("yyyyMMddHHmmss"));
    bool ok = false;
    const int minutes = meeting.value("duration").toInt(&ok);
    if (!start.isValid() || !ok || minutes <= 0)
        return {};
    // Parsing yields the digits as local time. Setting the zone keeps the digits and only changes
    // what they mean, where a conversion would shift the hour. A start of "20300105140000" with a
    // duration of 90 thus ends at 15:30 UTC.
    start.setTimeZone(QTimeZone::utc());
    const QDateTime end = start.addSecs(qint64(minutes) * kSecondsPerMinute);
    return end > now ? end : QDateTime();
}

} // namespace

// Everything but `addresses`, which is copied, is held by reference and must outlive the
// directory.
Directory::Directory(const Store& store, SessionRegistry& sessions, const SessionKeys& keys,
                     const ServerConfiguration& configuration, const BrandingPictures& pictures,
                     const ServerAddresses& addresses, AdmissionPolicy& admission)
    : m_store(store)
    , m_sessions(sessions)
    , m_keys(keys)
    , m_configuration(configuration)
    , m_pictures(pictures)
    , m_addresses(addresses)
    , m_admission(admission)
{
    // However a session ends, its creator may create another.
    m_removal = QObject::connect(&m_sessions, &SessionRegistry::sessionRemoved, &m_sessions,
                                 [this](int id) { m_sessionShares.erase(id); });
}

Directory::~Directory()
{
    // The connection's context is the registry, not this object, so it would outlive the directory
    // and its lambda would then erase from a map that is gone.
    QObject::disconnect(m_removal);
}

bool Directory::handles(const QString& command)
{
    // Keep this list in step with `handle`, which takes every command other than clear, join and
    // retry for a create.
    return command == QLatin1StringView(kCreate) || command == QLatin1StringView(kJoin) ||
           command == QLatin1StringView(kRetry) || command == QLatin1StringView(kClear);
}

CommandAnswer Directory::handle(const Caller& caller, const XMLItem& request)
{
    const QString command = XmlFields::text(request, "cmd");
    // Clearing passes by the version and user name checks below; `clear` compares the signed-in
    // login with the session's owner itself.
    if (command == QLatin1StringView(kClear))
        return clear(caller, request);
    if (XmlFields::text(request, "protocol_version") != QLatin1StringView(kProtocolVersion))
        return failure(UnsupportedProtocol, "Unsupported protocol version");
    // The claimed account must be the one that signed; the shared one may claim none.
    if (!caller.isClaimedBy(XmlFields::text(request, "username")))
        return CommandAnswer::refused(AuthenticationFailed);
    if (command == QLatin1StringView(kJoin))
        return join(caller, request);
    // A retry repeats the whole create request; a join's would carry no creation fields.
    const bool retry = command == QLatin1StringView(kRetry);
    if (retry && request.getSubItem("strict_key") == nullptr)
        return join(caller, request);
    return create(caller, request, retry);
}

// Works in a fixed order: settle the key, get admission, then start the session. An asked-for key
// that is malformed or taken is quietly replaced by a fresh one, unless "strict_key" is set, in
// which case the request fails.
CommandAnswer Directory::create(const Caller& caller, const XMLItem& request, bool retry)
{
    if (caller.shared)
        return CommandAnswer::refused(AuthenticationFailed);
    // Dashes are only for reading: "123-456" is looked up as "123456", and a field of nothing but
    // dashes counts as no wish at all.
    const QString asked = decodedText(request, "session_key").trimmed().remove(u'-');
    const bool strict = flag(request, "strict_key");

    QString key;
    if (!asked.isEmpty()) {
        // An empty result marks a key that cannot be used; both lookups are then skipped, and the
        // branches below treat it as malformed.
        const QString wanted = SessionKeys::normalised(asked);
        const auto reservation = wanted.isEmpty() ? std::nullopt : m_store.reservation(wanted);
        const ServerSession* running = wanted.isEmpty() ? nullptr : m_sessions.findByKey(wanted);
        const bool ownReservation = reservation && reservation->login == caller.login;
        const bool ownRunning = running != nullptr && running->ownerLogin == caller.login;
        // Must come before the reservation check, or repeating the start of a planned meeting
        // would be told that it has already started. Returning the same session also spends no
        // second share and no further create.
        if (running != nullptr && ownRunning && retry && !running->used)
            return CommandAnswer::of(sessionAnswer(*running, caller, false)); // an earlier attempt made it
        if (ownReservation) {
            if (running != nullptr)
                return failure(AlreadyStarted, "The session has already started");
            key = wanted; // the owner starts the planned meeting
        } else if (!wanted.isEmpty() && !reservation && running == nullptr) {
            // The key is free: nobody has reserved it and no session runs under it.
            key = wanted;
        } else if (strict) {
            // What is left here is a malformed key, one reserved by another account, or one
            // already running without a reservation of the caller's. Without "strict_key" the same
            // cases leave `key` empty, and a fresh one is drawn below.
            if (wanted.isEmpty())
                return failure(UnknownSession, "Incorrect session id");
            return ownRunning ? failure(AlreadyStarted, "The session has already started")
                              : failure(KeyUnavailable, "The session id is not available");
        }
    }
    // Decided before a fresh key is drawn, so that only a key the caller asked for can start a
    // planned meeting.
    const bool planned = key.isEmpty() ? false : reservationOwnedBy(key, caller);
    if (key.isEmpty())
        key = m_keys.fresh();
    const AdmissionSource account = AdmissionSource::ofAccount(caller.login);
    std::optional<AdmissionTicket> share = m_admission.admit(Budget::Sessions, account);
    // The share is asked for first, so a create refused for want of one does not also use up the
    // account's rate. If the rate refuses, the share goes out of scope with the return.
    if (!share || !m_admission.take(Rate::Creates, account))
        return failure(CannotStart, "No session can be started right now");
    // `start` receives a pointer into this local, which is good for the length of that call only.
    const auto reservation = planned ? m_store.reservation(key) : std::nullopt;
    const int id = start(key, caller, request, reservation ? &*reservation : nullptr);
    // From here on the share lasts as long as the session; the removal handler set up in the
    // constructor erases it by this id.
    m_sessionShares.emplace(id, std::move(*share));
    return CommandAnswer::of(sessionAnswer(*m_sessions.find(id), caller, false));
}

bool Directory::reservationOwnedBy(const QString& key, const Caller& caller) const
{
    const auto reservation = m_store.reservation(key);
    return reservation && reservation->login == caller.login;
}

// Fills in the session from the request and the configured limits, then moves it into the
// registry, which gives it its id. The key must have been settled by `create`, as nothing here
// checks whether it is taken.
int Directory::start(const QString& key, const Caller& caller, const XMLItem& request, const Reservation* planned)
{
    ServerSession session;
    session.key = key;
    session.password = decodedText(request, "session_password");
    session.ownerLogin = caller.login;
    session.showParticipants = flag(request, "show_participants");
    session.maxParticipants = m_configuration.maxParticipants;
    // A limit of 120 minutes becomes 7200 seconds; with 0, `sessionAnswer` reports a time only if
    // there is a planned end.
    session.maxDurationSeconds = m_configuration.maxSessionMinutes * kSecondsPerMinute;
    if (planned != nullptr && m_configuration.endPlannedMeetings)
        session.plannedEnd = plannedEnd(*planned, QDateTime::currentDateTimeUtc());
    if (!m_configuration.videoServiceData.isEmpty()) {
        // The 16 random bytes become 32 hexadecimal digits. Without a video service the key stays
        // empty and `sessionAnswer` leaves it out. The array may start uninitialised because the
        // system's generator overwrites every byte of it.
        QByteArray videoKey(kVideoKeyBytes, Qt::Uninitialized);
        QRandomGenerator::system()->generate(videoKey.begin(), videoKey.end());
        session.videoKey = QString::fromLatin1(videoKey.toHex());
    }
    const int id = m_sessions.add(std::move(session));
    logInfo("%1 created by %2%3", m_sessions.meetingName(id), caller.login,
            planned != nullptr ? QStringLiteral(", as planned") : QString());
    return id;
}

CommandAnswer Directory::join(const Caller& caller, const XMLItem& request)
{
    const QString key = SessionKeys::normalised(decodedText(request, "session_key"));
    if (key.isEmpty())
        return failure(UnknownSession, "Incorrect session id");
    // Running sessions are looked up before reservations: a planned meeting that has started is in
    // both places, and its participants must get the session, not be told to wait.
    if (const ServerSession* session = m_sessions.findByKey(key))
        return CommandAnswer::of(sessionAnswer(*session, caller, true));
    if (const auto reservation = m_store.reservation(key)) {
        XMLItem answer = XmlFields::answer(WaitingForPresenter);
        addMeeting(answer, *reservation, caller);
        return CommandAnswer::of(std::move(answer));
    }
    return failure(UnknownSession, "No session has this id");
}

CommandAnswer Directory::clear(const Caller& caller, const XMLItem& request)
{
    bool ok = false;
    const int id = XmlFields::text(request, "session_id").toInt(&ok);
    // Text that is not a number takes the same path as an unknown id, and all the cases below
    // share one answer, so a caller does not learn which of them applied.
    const ServerSession* session = ok ? m_sessions.find(id) : nullptr;
    // Only the creator clears, and only a session that nobody has entered; a stale id names someone else's session
    // or one in use, which stays.
    if (session == nullptr || session->ownerLogin != caller.login || session->used)
        return failure(UnknownSession, "No unused session of this account has this id");
    // Logged before the removal, since the meeting's name is looked up by its id; `session` must
    // not be used after it either.
    logInfo("%1 cleared by %2 before anyone entered it", m_sessions.meetingName(id), caller.login);
    m_sessions.remove(id);
    return CommandAnswer::of(XmlFields::answer(Success));
}

// Builds the answer for creators and joiners alike. Only a joiner is told whether a password is
// set, and the password itself is not sent to either.
XMLItem Directory::sessionAnswer(const ServerSession& session, const Caller& caller, bool forJoin) const
{
    XMLItem answer = XmlFields::answer(Success);
    XmlFields::add(answer, "session_id", session.id);
    XmlFields::add(answer, "session_key", session.key);
    XMLItem& server = answer.addSubItem(XMLItem("server_info"));
    XmlFields::add(server, "host", ServerAddresses::sessionHost(caller.clientHost));
    XmlFields::add(server, "port", m_addresses.sessionPort);
    XmlFields::add(server, "tcp_http_url", m_addresses.tunnelUrl(caller.clientHost));
    if (!session.videoKey.isEmpty())
        XmlFields::add(answer, "videokey", session.videoKey);
    if (session.maxDurationSeconds > 0 || session.plannedEnd.isValid()) {
        // Counted from now for a session that nobody has entered yet; the session server tells the rest at entry.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // An end that has already passed would give a negative number of seconds; it is sent as 0.
        XmlFields::add(answer, "max_session_time", int(std::max<qint64>(0, now.secsTo(session.endFor(now)))));
    }
    XmlFields::add(answer, "max_reconnect_time", m_configuration.maxReconnectSeconds);
    XmlFields::add(answer, "session_establishment_timeout", kEstablishmentSeconds);
    if (forJoin)
        XmlFields::add(answer, "password_protected",
                       session.password.isEmpty() ? QStringLiteral("no") : QStringLiteral("yes"));
    return answer;
}

// Copies a fixed list of facts instead of the whole reservation, so a field added to reservations
// stays hidden from waiting participants until it is named in `kMeetingFacts`.
void Directory::addMeeting(XMLItem& answer, const Reservation& reservation, const Caller& caller) const
{
    XMLItem& meeting = answer.addSubItem(XMLItem("session"));
    for (const char* fact : kMeetingFacts)
        XmlFields::add(meeting, fact, reservation.value(fact));
    XmlFields::add(meeting, "key", reservation.key);
    const QString picture = m_pictures.url(BrandingPictures::WaitingLounge, m_addresses.webUrl(caller.clientHost));
    if (!picture.isEmpty())
        XmlFields::add(meeting, "wl_url", picture);
}
