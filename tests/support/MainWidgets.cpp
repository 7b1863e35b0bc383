/*
 * Runs the linked tests under a QApplication; the offscreen platform, which needs no display, must
 * be chosen before it is constructed.
 */
#include "support/TemporaryHome.h"
#include "support/TestApplication.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const test::TemporaryHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const test::TestApplication<QApplication> application(argc, argv);
    return RUN_ALL_TESTS();
}
