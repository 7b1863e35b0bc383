/*
 * Carries module messages between engines that live in one process. A message leaves an engine
 * through sendModuleMessage, is logged by route, waits there if its sender's link is down, meets
 * the fault rule in deliver and lands in the recipient's inbox, from which that participant's own
 * thread runs it. The link's mutex guards the routing state, a participant's mutex its inbox and
 * held flag; where both are needed, the link's is taken first. Items run with neither lock held,
 * because a handler may send again.
 */
#include "TestLink.h"

#include <algorithm>

namespace test {

TestLink::Party::Party(TestLink& link, int id)
    : m_link(link)
    , m_id(id)
    , m_engine(*this)
    , m_random(static_cast<unsigned>(id))
{
    m_engine.setFileSendListener(&m_recorder.sendListener());
    m_engine.setFileReceiveListener(&m_recorder.receiveListener());
    m_engine.start();
    m_thread = std::jthread([this](std::stop_token stop) { work(std::move(stop)); });
}

TestLink::Party::~Party() = default;

void TestLink::Party::sendModuleMessage(unsigned char id, int recipient, QByteArrayView payload)
{
    m_link.route({m_id, recipient, id, payload.toByteArray()});
}

void TestLink::Party::post(Item item)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_inbox.push_back(std::move(item));
    }
    m_wake.notify_all();
}

void TestLink::Party::work(std::stop_token stop)
{
    while (true) {
        Item item;
        {
            std::unique_lock lock(m_mutex);
            // After a stop request the wait returns the predicate's current value: a participant
            // that is not held first works off its inbox, while a held one leaves its items unrun.
            if (!m_wake.wait(lock, stop, [this] { return !m_held && !m_inbox.empty(); }))
                return;
            const auto next = pick();
            item = std::move(*next);
            m_inbox.erase(next);
        }
        item.run();
        if (item.holdAfter) {
            const std::scoped_lock lock(m_mutex);
            m_held = true;
        }
    }
}

// Needs m_mutex held and a non-empty inbox. With interleaving, the draw is among senders, not
// items: for items from 11, 11 and 22 the sources are 11 and 22, and drawing 11 gives the first of
// its two. Session events share the source -1.
std::deque<TestLink::Party::Item>::iterator TestLink::Party::pick()
{
    if (!m_link.m_interleaving)
        return m_inbox.begin();
    std::vector<int> sources;
    for (const Item& item : m_inbox) {
        if (std::find(sources.begin(), sources.end(), item.from) == sources.end())
            sources.push_back(item.from);
    }
    const int source = sources[std::uniform_int_distribution<std::size_t>(0, sources.size() - 1)(m_random)];
    return std::find_if(m_inbox.begin(), m_inbox.end(), [&](const Item& item) { return item.from == source; });
}

TestLink::TestLink()
{
    // With TZ unset the C library reloads the zone's name on every mktime(), freeing and copying it under a lock of
    // its own that the thread sanitizer cannot see; naming the default zone keeps the participants' threads from
    // looking as if they raced. Done once, before the first participant's threads start.
    static const bool zoneNamed = [] {
        if (qEnvironmentVariableIsEmpty("TZ"))
            qputenv("TZ", ":/etc/localtime");
        return true;
    }();
    static_cast<void>(zoneNamed);
}

TestLink::~TestLink()
{
    {
        // Closed first, so that messages sent while the participants stop are dropped. The lock is
        // let go before the joins, since a thread that is still in route needs it to finish.
        const std::scoped_lock lock(m_mutex);
        m_closed = true;
    }
    for (auto& [id, party] : m_parties) {
        party->m_engine.stop();
        party->m_thread.request_stop();
        party->m_thread.join();
    }
    m_parties.clear();
}

TestLink::Party& TestLink::addParty(int id)
{
    // Built outside the lock, as its engine and thread start here. If the id is taken, emplace
    // keeps the first participant and returns that one.
    auto party = std::make_unique<Party>(*this, id);
    const std::scoped_lock lock(m_mutex);
    return *m_parties.emplace(id, std::move(party)).first->second;
}

void TestLink::setRule(std::function<Fate(const LinkMessage&)> rule)
{
    // deliver calls the rule under this lock, so the old rule is no longer running once this
    // returns. An empty function makes Deliver the fate.
    const std::scoped_lock lock(m_mutex);
    m_rule = std::move(rule);
}

void TestLink::setInterleaving(bool on)
{
    m_interleaving = on;
}

void TestLink::hold(int id)
{
    const std::scoped_lock lock(m_mutex);
    setHeld(id, true);
}

void TestLink::release(int id)
{
    const std::scoped_lock lock(m_mutex);
    // An unknown id throws here. The link's lock spans both steps, so deliver cannot queue another
    // holding message between clearing the flags and lifting the hold.
    Party& target = *m_parties.at(id);
    {
        const std::scoped_lock partyLock(target.m_mutex);
        for (Party::Item& item : target.m_inbox)
            item.holdAfter = false;
    }
    setHeld(id, false);
}

bool TestLink::isHeld(int id) const
{
    const std::scoped_lock lock(m_mutex);
    const Party& target = *m_parties.at(id);
    const std::scoped_lock partyLock(target.m_mutex);
    return target.m_held;
}

void TestLink::setHeld(int id, bool held)
{
    Party& target = *m_parties.at(id);
    {
        const std::scoped_lock lock(target.m_mutex);
        target.m_held = held;
    }
    target.m_wake.notify_all();
}

void TestLink::cut(int id)
{
    const std::scoped_lock lock(m_mutex);
    takeDown(id);
}

void TestLink::restore(int id)
{
    const std::scoped_lock lock(m_mutex);
    // The order matters: the link is up first, then the reconnect events are queued, and the
    // messages that waited follow behind them. Those meet the rule now, not when they were sent,
    // so it can still drop one or cut a link again.
    std::erase(m_down, id);
    for (auto& [other, party] : m_parties) {
        session::communicator::file::FileTransferEngine& engine = party->m_engine;
        if (other == id)
            party->post({-1, [&engine] { engine.onSessionReconnected(); }});
        else
            party->post({-1, [&engine, id] { engine.onParticipantReconnected(id); }});
    }
    std::vector<LinkMessage> waiting;
    waiting.swap(m_waiting[id]);
    for (LinkMessage& message : waiting)
        deliver(std::move(message));
}

int TestLink::cutCount() const
{
    const std::scoped_lock lock(m_mutex);
    return m_cuts;
}

bool TestLink::isCut(int id) const
{
    const std::scoped_lock lock(m_mutex);
    return isDown(id);
}

bool TestLink::isDown(int id) const
{
    return std::find(m_down.begin(), m_down.end(), id) != m_down.end();
}

void TestLink::takeDown(int id)
{
    if (isDown(id))
        return;
    m_down.push_back(id);
    ++m_cuts;
}

std::vector<LinkMessage> TestLink::traffic() const
{
    const std::scoped_lock lock(m_mutex);
    return m_traffic;
}

std::vector<int> TestLink::idsBetween(int first, int second) const
{
    const std::scoped_lock lock(m_mutex);
    std::vector<int> ids;
    for (const LinkMessage& message : m_traffic) {
        if ((message.from == first && message.to == second) || (message.from == second && message.to == first))
            ids.push_back(message.id);
    }
    return ids;
}

void TestLink::route(LinkMessage message)
{
    const std::scoped_lock lock(m_mutex);
    if (m_closed)
        return;
    // Logged once, before its fate is known; restore hands waiting messages to deliver and so does
    // not log them twice.
    m_traffic.push_back(message);
    if (isDown(message.from)) {
        m_waiting[message.from].push_back(std::move(message));
        return;
    }
    deliver(std::move(message));
}

void TestLink::deliver(LinkMessage message)
{
    const auto recipient = m_parties.find(message.to);
    // A message to nobody or to a link that is down is lost before the rule sees it, so a rule
    // that counts messages does not count this one.
    if (recipient == m_parties.end() || isDown(message.to))
        return;
    const Fate fate = m_rule ? m_rule(message) : Fate::Deliver;
    switch (fate) {
    case Fate::Deliver:
    case Fate::HoldSender:
    case Fate::HoldRecipient:
        break;
    case Fate::Drop:
        return;
    case Fate::CutSender:
    case Fate::CutRecipient:
        takeDown(fate == Fate::CutSender ? message.from : message.to);
        return;
    }
    session::communicator::file::FileTransferEngine& engine = recipient->second->m_engine;
    const int from = message.from;
    recipient->second->post({from,
                             [&engine, message] { engine.onModuleMessage(message.from, message.id, message.payload); },
                             fate == Fate::HoldRecipient});
    // The sender may be in the middle of the item that sent this message; that one still finishes,
    // and the hold stops the next.
    if (fate == Fate::HoldSender)
        setHeld(from, true);
}

} // namespace test
