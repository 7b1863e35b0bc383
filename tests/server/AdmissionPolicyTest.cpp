#include "server/AdmissionPolicy.h"

#include "server/BufferBudget.h"

#include <gtest/gtest.h>

#include <map>

namespace {

AdmissionSource source(const char* address)
{
    return AdmissionSource::ofAddress(QHostAddress(QString::fromLatin1(address)));
}

TEST(AdmissionSource, AnIpv6SourceIsItsSlash64AndAnIpv4OneItsAddress)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", true},
        {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
        {"::1", "::2", true},
        {"192.0.2.1", "::ffff:192.0.2.1", true},
        {"192.0.2.1", "192.0.2.2", false},
        {"192.0.2.1", "::ffff:c000:0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(source(c.a) == source(c.b), c.same);
    }
    EXPECT_EQ(source("2001:db8:1:2::1").name, QStringLiteral("2001:db8:1:2::/64"));
    EXPECT_EQ(source("::ffff:192.0.2.1").name, QStringLiteral("192.0.2.1"));
}

/// Buffers of connections from three addresses, with a cap of 10 MiB for all and 4 MiB for each source.
class Buffers : public testing::Test {
protected:
    static constexpr qint64 kMiB = 1024 * 1024;

    static AdmissionLimits limits()
    {
        AdmissionLimits limits;
        limits.maxBufferedMiB = 10;
        limits.maxBufferedMiBPerSource = 4;
        return limits;
    }

    BufferBudget::Account& open(const char* name, const char* address)
    {
        m_accounts[name] = m_budget.open(QHostAddress(QString::fromLatin1(address)), 1, [this, name] {
            m_cut.append(QString::fromLatin1(name));
            m_accounts[name].hold(0);
        });
        return m_accounts[name];
    }

    AdmissionPolicy m_policy{limits()};
    BufferBudget m_budget{m_policy};
    std::map<std::string, BufferBudget::Account> m_accounts;
    QStringList m_cut;
};

TEST_F(Buffers, ASourcePastItsShareLosesItsLargestAndAllPastTheCapTheLargestOfAll)
{
    BufferBudget::Account& a1 = open("a1", "192.0.2.1");
    BufferBudget::Account& a2 = open("a2", "192.0.2.1");
    BufferBudget::Account& b = open("b", "192.0.2.2");
    BufferBudget::Account& c = open("c", "2001:db8::1");
    BufferBudget::Account& c2 = open("c2", "2001:db8::2");
    b.hold(3 * kMiB);
    a1.hold(kMiB);
    a2.hold(3 * kMiB);
    EXPECT_EQ(m_policy.inUse(Budget::BufferedBytes, source("192.0.2.1")), 4 * kMiB);
    // One byte more than the source's share: its largest goes, not the other source's larger one.
    a1.hold(kMiB + 1);
    EXPECT_EQ(m_cut, QStringList{"a2"});
    EXPECT_EQ(b.held(), 3 * kMiB);
    EXPECT_EQ(m_policy.inUse(Budget::BufferedBytes), 4 * kMiB + 1);
    EXPECT_EQ(m_policy.refusals(Budget::BufferedBytes), 1u);

    // One /64 is one source.
    c.hold(2 * kMiB);
    c2.hold(3 * kMiB);
    EXPECT_EQ(m_cut, (QStringList{"a2", "c2"}));

    // Each within its share, together past the cap: the largest of all goes.
    a1.hold(4 * kMiB);
    c.hold(3 * kMiB);
    EXPECT_EQ(m_cut, (QStringList{"a2", "c2"}));
    b.hold(4 * kMiB - 1);
    EXPECT_EQ(m_cut, (QStringList{"a2", "c2", "a1"}));
    EXPECT_EQ(m_policy.inUse(Budget::BufferedBytes), 7 * kMiB - 1);

    // What is given back is no longer counted for anyone.
    m_accounts.clear();
    EXPECT_EQ(m_policy.inUse(Budget::BufferedBytes), 0);
}

} // namespace
