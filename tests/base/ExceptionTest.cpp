#include "base/Exception.h"

#include <gmock/gmock.h>

#include <cerrno>

TEST(Exception, KindsCarryTheirNameAndTheErrorNumber)
{
    errno = ECONNREFUSED;
    const TimeoutException timeout;
    EXPECT_EQ(timeout.getErrorMessage(), "TimeoutException");
    EXPECT_EQ(timeout.getErrorSender(), excTimeoutSender);
    EXPECT_TRUE(timeout.getReason().isEmpty());
    EXPECT_EQ(timeout.getCode(), 0);
    EXPECT_EQ(timeout.errorNumber(), ECONNREFUSED);

    try {
        throw TimeoutException();
    } catch (const SocketException& caught) {
        EXPECT_EQ(caught.getErrorSender(), excTimeoutSender);
    }
}

TEST(Exception, SettersRefuseEmptyTexts)
{
    ConnectException exception;
    EXPECT_FALSE(exception.setErrorMessage({}));
    EXPECT_FALSE(exception.setReason({}));
    EXPECT_EQ(exception.getErrorMessage(), "ConnectException");
    EXPECT_TRUE(exception.setReason("refused"));
    EXPECT_TRUE(exception.setCode(7));
    EXPECT_EQ(exception.getCode(), 7);
    EXPECT_EQ(exception.getReason(), "refused");
}
