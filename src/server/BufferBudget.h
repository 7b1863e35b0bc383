#pragma once

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <map>

/// The bytes that the server's connections hold in their buffers, together, below one cap: what arrived of a packet,
/// what a packet inflated to, and what waits to be sent. Each connection holds an `Account` and tells it what it
/// holds now; when the total passes the cap, the account that holds the most is cut (its connection ends and gives
/// its bytes back), then the next, until the total is under the cap again. So a peer that makes the server buffer
/// much loses its own connection, and the server keeps its memory.
///
/// Lives on the server's thread, as do its accounts.
class BufferBudget {
public:
    class Account;

    explicit BufferBudget(qint64 cap)
        : m_cap(cap)
    {
    }
    BufferBudget(const BufferBudget&) = delete;
    BufferBudget& operator=(const BufferBudget&) = delete;

    qint64 cap() const { return m_cap; }
    qint64 total() const { return m_total; }

    /// A new account, holding nothing. `cut` ends its holder; it must give the bytes back (set them to 0) at once.
    Account open(std::function<void()> cut);

    /// One holder's share. Move-only; gives its bytes back when destroyed.
    class Account {
    public:
        Account() = default;
        Account(Account&& other) noexcept { *this = std::move(other); }
        Account& operator=(Account&& other) noexcept;
        Account(const Account&) = delete;
        Account& operator=(const Account&) = delete;
        ~Account() { close(); }

        /// Sets what the holder holds now. The cap may cut this holder or others on the way.
        void hold(qint64 bytes);
        qint64 held() const;

    private:
        friend class BufferBudget;
        Account(BufferBudget* budget, std::uint64_t id)
            : m_budget(budget)
            , m_id(id)
        {
        }
        void close();

        BufferBudget* m_budget = nullptr;
        std::uint64_t m_id = 0;
    };

private:
    struct Holder {
        qint64 bytes = 0;
        std::function<void()> cut;
    };

    void set(std::uint64_t id, qint64 bytes);
    /// Cuts the largest holders until the total is under the cap.
    void enforce();

    qint64 m_cap;
    qint64 m_total = 0;
    std::uint64_t m_nextId = 1;
    std::map<std::uint64_t, Holder> m_holders;
    bool m_enforcing = false;
};
