#include "support/TemporaryHome.h"

#include <QApplication>

#include <gmock/gmock.h>

// The pictures of rich texts are checked on a screen of twice the density, as QT_SCALE_FACTOR=2 gives one.
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const test::TemporaryHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
