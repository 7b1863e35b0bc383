#include "support/TemporaryHome.h"
#include "support/VirtualDisplay.h"

#include <QApplication>

#include <gmock/gmock.h>

#include <optional>

// The X11 platform of Qt opens the session bus, whose library keeps one buffer for the life of the process. Read by
// the leak sanitizer at exit; other builds never call it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}

// The main window's tests run on an X server of their own with a window manager, so that positions, frames and the
// available area are those a person would get. The screen is short on purpose: a few panels fill it.
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const test::TemporaryHome home;
    // Static, so that the server outlives the process-wide objects that keep a connection of their own to it (the
    // presenter's desktop capturer): those are made later and therefore released first at exit.
    static std::optional<test::VirtualDisplay> display;
    if (testing::GTEST_FLAG(list_tests)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        display.emplace(QSize(1024, 600));
        display->startWindowManager();
        qputenv("DISPLAY", display->name().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("WAYLAND_DISPLAY");
    }
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
