#pragma once

#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>

namespace test {

/// A test on an X server of its own, which DISPLAY names for the code under test.
class DisplayTest : public testing::Test {
protected:
    explicit DisplayTest(QSize size = {640, 480})
        : m_display(size)
    {
        qputenv("DISPLAY", m_display.name().toLatin1());
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("XDG_SESSION_TYPE");
    }

    VirtualDisplay m_display;
};

} // namespace test
