#include "session/communicator/ISession.h"
#include "session/communicator/ISessionEventListener.h"
#include "session/communicator/NullSessionEventListener.h"

#include <gmock/gmock.h>

#include <ctime>

namespace {

using session::ISession;

TEST(SessionTest, ExpiresOnlyAfterItsSecond)
{
    ISession session;
    EXPECT_FALSE(session.isExpired()) << "no expiry set";
    const qint64 now = std::time(nullptr);
    session.setSessionExpireTime(now + 5);
    EXPECT_FALSE(session.isExpired());
    session.setSessionExpireTime(now - 1);
    EXPECT_TRUE(session.isExpired());
    session.setExpireTime(ISession::ExpireFlagBit1, -2);
    EXPECT_TRUE(session.isExpired());
    EXPECT_EQ(session.getSessionExpireType(), ISession::ExpireFlagBit1);
    session.setExpireTime(ISession::ExpireFlagNone, 60);
    EXPECT_FALSE(session.isExpired());
}

TEST(SessionTest, PropertiesStartAsDescribed)
{
    ISession session;
    EXPECT_EQ(session.property("maxIdleParticipantTime").toInt(), 30);
    EXPECT_EQ(session.property("pingTimeout").toInt(), 10);
    EXPECT_TRUE(session.property("showParticipants").toBool());
    EXPECT_EQ(session.getMaxReconnectTime(), 120);
    EXPECT_TRUE(session.property("sessionStartTime").toDateTime().isValid());
    EXPECT_TRUE(session.property("sessionKey").toString().isEmpty());
}

TEST(SessionTest, APasswordWrittenAsPropertyCountsAsSupplied)
{
    ISession session;
    session.setSessionPassword(QStringLiteral("stored"));
    EXPECT_FALSE(session.isPasswordSupplied());
    session.setProperty("sessionPassword", QStringLiteral("typed"));
    EXPECT_TRUE(session.isPasswordSupplied());
    EXPECT_EQ(session.getSessionPassword(), QStringLiteral("typed"));
}

/// Only the pure callbacks are overridden, and by the do-nothing listener.
TEST(SessionTest, DefaultCallbacksDoNothing)
{
    session::communicator::NullSessionEventListener listener;
    session::communicator::ISessionEventListener& base = listener;
    base.onAskBecomePresenter(3, QStringLiteral("Ann"), true);
    base.onCancelBecomePresenter();
    base.onBecomePresenterOK();
    base.onBecomePresenterDenied(2, QStringLiteral("Deny"));
    SUCCEED();
}

} // namespace
