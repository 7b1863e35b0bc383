#include "support/TemporaryHome.h"
#include "support/VirtualDisplay.h"

#include <QApplication>

#include <gmock/gmock.h>

#include <cstring>
#include <optional>

// The viewer window's tests run on an X server of their own, with a window manager, so that what they look at is what
// a person would see.
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const test::TemporaryHome home;
    std::optional<test::VirtualDisplay> display;
    if (testing::GTEST_FLAG(list_tests)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        display.emplace(QSize(1280, 800));
        display->startWindowManager();
        qputenv("DISPLAY", display->name().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("WAYLAND_DISPLAY");
    }
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
