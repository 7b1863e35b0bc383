/*
 * Tracks the buffered bytes of each connection as a ticket of the policy and cuts the largest
 * holders when a limit is passed. An account is only an id into the table of holders; `hold`
 * charges the ticket, and a charge over the limit starts `enforce`, which cuts one holder after
 * another. A cut may call back into `hold` or destroy an account, so nothing here relies on a
 * holder still being there after one.
 */
#include "server/BufferBudget.h"

#include "base/Log.h"

#include <utility>

BufferBudget::Account BufferBudget::open(const QHostAddress& peer, quint16 peerPort, std::function<void()> cut)
{
    // Ids are not reused, so an account that was closed cannot reach a later holder.
    const std::uint64_t id = m_nextId++;
    // Asking for 0 is never refused, so the ticket can be taken out unchecked.
    std::optional<AdmissionTicket> ticket = m_policy.admit(Budget::BufferedBytes, m_policy.sourceOf(peer, peerPort), 0);
    m_holders[id] = Holder{std::move(*ticket), std::move(cut)};
    return Account(this, id);
}

void BufferBudget::set(std::uint64_t id, qint64 bytes)
{
    const auto it = m_holders.find(id);
    if (it == m_holders.end())
        return;
    if (!it->second.bytes.charge(bytes)) {
        // A copy, since a cut may erase the holder that owns the source.
        const AdmissionSource source = it->second.bytes.source();
        enforce(source);
    }
}

// With a limit of 100 for a source whose connections hold 60, 30 and 20, the one with 60 is cut
// and the remaining 50 end the loop.
void BufferBudget::enforce(const AdmissionSource& source)
{
    // A cut gives bytes back from inside this loop; it must not start a second one.
    if (m_enforcing)
        return;
    m_enforcing = true;
    const AdmissionPolicy::Limit limit = m_policy.limit(Budget::BufferedBytes);
    // The source goes first: bringing it within its share may already bring the total down, which
    // spares the others.
    while (m_policy.inUse(Budget::BufferedBytes, source) > limit.perSource && cutLargest(&source)) {
    }
    while (m_policy.inUse(Budget::BufferedBytes) > limit.total && cutLargest(nullptr)) {
    }
    m_enforcing = false;
}

bool BufferBudget::cutLargest(const AdmissionSource* source)
{
    auto largest = m_holders.end();
    for (auto it = m_holders.begin(); it != m_holders.end(); ++it) {
        const AdmissionTicket& bytes = it->second.bytes;
        // On a tie the lower id stays, which is the account opened earlier.
        if (bytes.amount() > 0 && (source == nullptr || bytes.source() == *source) &&
            (largest == m_holders.end() || bytes.amount() > largest->second.bytes.amount()))
            largest = it;
    }
    if (largest == m_holders.end())
        return false;
    const AdmissionSource& holder = largest->second.bytes.source();
    logWarning(QStringLiteral("BufferBudget: %1 buffers %2 bytes, all together %3; its connection holding %4 is cut")
                   .arg(holder.name)
                   .arg(m_policy.inUse(Budget::BufferedBytes, holder))
                   .arg(m_policy.inUse(Budget::BufferedBytes))
                   .arg(largest->second.bytes.amount()));
    // Id and function are copied, because the cut may erase the holder while it runs.
    const std::uint64_t id = largest->first;
    const std::function<void()> cut = largest->second.cut;
    if (cut)
        cut();
    // Whatever the holder did, its bytes no longer count.
    const auto again = m_holders.find(id);
    // This also makes `enforce` end: each round leaves one holder fewer with bytes.
    if (again != m_holders.end())
        again->second.bytes.charge(0);
    return true;
}

BufferBudget::Account& BufferBudget::Account::operator=(Account&& other) noexcept
{
    if (this != &other) {
        close();
        m_budget = std::exchange(other.m_budget, nullptr);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void BufferBudget::Account::hold(qint64 bytes)
{
    if (m_budget != nullptr)
        m_budget->set(m_id, bytes);
}

qint64 BufferBudget::Account::held() const
{
    if (m_budget == nullptr)
        return 0;
    const auto it = m_budget->m_holders.find(m_id);
    return it == m_budget->m_holders.end() ? 0 : it->second.bytes.amount();
}

void BufferBudget::Account::close()
{
    if (m_budget == nullptr)
        return;
    // Erasing the holder destroys its ticket, which returns the bytes to the policy.
    m_budget->m_holders.erase(m_id);
    m_budget = nullptr;
}
