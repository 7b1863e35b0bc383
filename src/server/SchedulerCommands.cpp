/*
 * Answers the requests about an account's planned meetings by reading and changing them in the
 * store. handle() checks the login that the request claims, then passes the request to one method
 * for each command. Changing or deleting first looks the meeting up by its key, then checks its
 * owner, then that no session runs under that key; only after that is the store written. Whether a
 * meeting is running comes from the session registry, not from the store.
 */
#include "server/SchedulerCommands.h"

#include "server/ResultCode.h"
#include "server/SessionKeys.h"
#include "server/SessionRegistry.h"
#include "server/Store.h"
#include "server/XmlFields.h"

namespace {

constexpr char kClaim[] = "uid";
constexpr char kKey[] = "session_key";

} // namespace

SchedulerCommands::SchedulerCommands(Store& store, const SessionRegistry& sessions, const SessionKeys& keys,
                                     int maxReservations)
    : m_store(store)
    , m_sessions(sessions)
    , m_keys(keys)
    , m_maxReservations(maxReservations)
{
}

CommandAnswer SchedulerCommands::handle(const Caller& caller, const XMLItem& request)
{
    const QString command = XmlFields::text(request, "rcmd");
    // Worked out once for all commands: "list" turns a false claim away with BadLogin, the others
    // with ServerError.
    const bool claimed = caller.isClaimedBy(XmlFields::text(request, kClaim));
    if (command == u"list")
        return claimed ? list(caller) : CommandAnswer::refused(BadLogin);
    if (!claimed)
        return CommandAnswer::refused(ServerError);
    if (command == u"new")
        return create(caller, request);
    if (command == u"update")
        return update(caller, request);
    if (command == u"delete")
        return remove(caller, request);
    // Reached only with a true claim and a command that is none of the four.
    return CommandAnswer::of(XmlFields::answer(ServerError));
}

bool SchedulerCommands::isRunning(const QString& key) const
{
    return m_sessions.findByKey(key) != nullptr;
}

CommandAnswer SchedulerCommands::list(const Caller& caller) const
{
    XMLItem answer = XmlFields::answer(Success);
    XMLItem& list = answer.addSubItem(XMLItem("list"));
    for (const Reservation& reservation : m_store.reservations(caller.login)) {
        XMLItem& meeting = list.addSubItem(XMLItem("session"));
        XmlFields::add(meeting, "active", isRunning(reservation.key) ? QStringLiteral("yes") : QStringLiteral("no"));
        XmlFields::add(meeting, "key", reservation.key);
        // values[i] belongs to kFields[i], so the order of kFields is also the order of these
        // elements.
        for (std::size_t i = 0; i < Reservation::kFields.size(); ++i)
            XmlFields::add(meeting, Reservation::kFields[i].answer, reservation.values[i]);
    }
    return CommandAnswer::of(std::move(answer));
}

bool SchedulerCommands::readFields(const XMLItem& request, Reservation& reservation)
{
    // Every field is overwritten, so an update replaces all the texts. The length counts UTF-16
    // units: 16384 pass, 16385 end the loop and leave the meeting half filled, which is why both
    // callers pass an object of their own and drop it on false.
    for (std::size_t i = 0; i < Reservation::kFields.size(); ++i) {
        reservation.values[i] = XmlFields::text(request, Reservation::kFields[i].request);
        if (reservation.values[i].size() > kMaxFieldLength)
            return false;
    }
    return true;
}

CommandAnswer SchedulerCommands::create(const Caller& caller, const XMLItem& request)
{
    if (caller.shared)
        return CommandAnswer::of(XmlFields::answer(ServerError));
    // With a limit of 3, the third meeting is stored at a count of 2 and the fourth refused at 3;
    // a limit of 0 refuses every one.
    if (m_store.reservationCount(caller.login) >= m_maxReservations)
        return CommandAnswer::of(XmlFields::answer(LimitReached));
    Reservation reservation;
    reservation.login = caller.login;
    reservation.key = m_keys.fresh();
    if (!readFields(request, reservation) || !m_store.addReservation(reservation))
        return CommandAnswer::of(XmlFields::answer(ServerError));
    XMLItem answer = XmlFields::answer(Success);
    XmlFields::add(answer.addSubItem(XMLItem("session")), "key", reservation.key);
    return CommandAnswer::of(std::move(answer));
}

CommandAnswer SchedulerCommands::update(const Caller& caller, const XMLItem& request)
{
    const auto stored = m_store.reservation(SessionKeys::normalised(XmlFields::text(request, kKey)));
    // A key of another account gets the same answer as an unknown one, so the answer does not tell
    // which keys are in use.
    if (!stored || stored->login != caller.login)
        return CommandAnswer::of(XmlFields::answer(Gone));
    if (isRunning(stored->key))
        return CommandAnswer::of(XmlFields::answer(SessionRunning));
    // The copy keeps the key and the owner, since readFields() sets the texts alone.
    Reservation reservation = *stored;
    if (!readFields(request, reservation) || !m_store.updateReservation(reservation))
        return CommandAnswer::of(XmlFields::answer(ServerError));
    return CommandAnswer::of(XmlFields::answer(Success));
}

CommandAnswer SchedulerCommands::remove(const Caller& caller, const XMLItem& request)
{
    const auto stored = m_store.reservation(SessionKeys::normalised(XmlFields::text(request, kKey)));
    if (!stored || stored->login != caller.login)
        return CommandAnswer::of(XmlFields::answer(Gone));
    if (isRunning(stored->key))
        return CommandAnswer::of(XmlFields::answer(SessionRunning));
    if (!m_store.deleteReservation(caller.login, stored->key))
        return CommandAnswer::of(XmlFields::answer(ServerError));
    return CommandAnswer::of(XmlFields::answer(Success));
}
