#include "server/BufferBudget.h"

#include "base/Log.h"

#include <utility>

BufferBudget::Account BufferBudget::open(std::function<void()> cut)
{
    const std::uint64_t id = m_nextId++;
    m_holders[id] = Holder{0, std::move(cut)};
    return Account(this, id);
}

void BufferBudget::set(std::uint64_t id, qint64 bytes)
{
    const auto it = m_holders.find(id);
    if (it == m_holders.end())
        return;
    m_total += bytes - it->second.bytes;
    it->second.bytes = bytes;
    if (m_total > m_cap)
        enforce();
}

void BufferBudget::enforce()
{
    // A cut gives bytes back from inside this loop; it must not start a second one.
    if (m_enforcing)
        return;
    m_enforcing = true;
    while (m_total > m_cap) {
        auto largest = m_holders.end();
        for (auto it = m_holders.begin(); it != m_holders.end(); ++it) {
            if (it->second.bytes > 0 && (largest == m_holders.end() || it->second.bytes > largest->second.bytes))
                largest = it;
        }
        if (largest == m_holders.end())
            break;
        logWarning("BufferBudget: %1 bytes buffered, above the cap of %2; the connection holding %3 is cut", m_total,
                   m_cap, largest->second.bytes);
        const std::uint64_t id = largest->first;
        const std::function<void()> cut = largest->second.cut;
        if (cut)
            cut();
        // Whatever the holder did, its bytes no longer count.
        const auto again = m_holders.find(id);
        if (again != m_holders.end()) {
            m_total -= again->second.bytes;
            again->second.bytes = 0;
        }
    }
    m_enforcing = false;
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
    return it == m_budget->m_holders.end() ? 0 : it->second.bytes;
}

void BufferBudget::Account::close()
{
    if (m_budget == nullptr)
        return;
    const auto it = m_budget->m_holders.find(m_id);
    if (it != m_budget->m_holders.end()) {
        m_budget->m_total -= it->second.bytes;
        m_budget->m_holders.erase(it);
    }
    m_budget = nullptr;
}
