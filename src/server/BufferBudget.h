#pragma once

#include "server/AdmissionPolicy.h"

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <map>

/// The bytes that the server's connections hold in their buffers, below the admission policy's buffered-bytes
/// budget for the whole server and for each source: what arrived of a packet, what a packet inflated to, and what
/// waits to be sent. Each connection holds an `Account` and tells it what it holds now, which the policy counts;
/// when a source passes its share, its account that holds the most is cut (its connection ends and gives its bytes
/// back), then the next; when all together pass the cap, the account that holds the most of all. So a peer that
/// makes the server buffer much loses its own connection, and neither the server nor the others lose theirs.
///
/// Lives on the server's thread, as do its accounts.
class BufferBudget {
public:
    class Account;

    explicit BufferBudget(AdmissionPolicy& policy)
        : m_policy(policy)
    {
    }
    BufferBudget(const BufferBudget&) = delete;
    BufferBudget& operator=(const BufferBudget&) = delete;

    /// A new account, holding nothing, for a connection from `peer`. `cut` ends its holder; it must give the bytes
    /// back (set them to 0) at once.
    Account open(const QHostAddress& peer, quint16 peerPort, std::function<void()> cut);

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
        AdmissionTicket bytes;
        std::function<void()> cut;
    };

    void set(std::uint64_t id, qint64 bytes);
    /// Cuts the largest holders until the source of `id` and the whole server are within their budget.
    void enforce(const AdmissionSource& source);
    /// Cuts the largest holder, of `source` or of all; false when none holds anything.
    bool cutLargest(const AdmissionSource* source);

    AdmissionPolicy& m_policy;
    std::uint64_t m_nextId = 1;
    std::map<std::uint64_t, Holder> m_holders;
    bool m_enforcing = false;
};
