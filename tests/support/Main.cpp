/*
 * Runs the linked tests under a QCoreApplication, created after the temporary home so that it
 * starts in that environment.
 */
#include "support/TemporaryHome.h"
#include "support/TestApplication.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const test::TemporaryHome home;
    const test::TestApplication<QCoreApplication> application(argc, argv);
    return RUN_ALL_TESTS();
}
