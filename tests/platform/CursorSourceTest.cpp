#include "platform/DisplayTest.h"
#include "platform/Platform.h"
#include "platform/TestWindow.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <X11/cursorfont.h>

namespace {

using CursorSourceTest = test::DisplayTest;

TEST_F(CursorSourceTest, followsThePointerAndItsShape)
{
    test::TestWindow window({.geometry = QRect(100, 100, 200, 200)});
    window.setCursorShape(XC_crosshair);
    const auto cursor = platform::openCursorSource();
    const auto input = platform::openInputInjector();
    input->movePointer(QPoint(10, 10));
    ASSERT_TRUE(test::waitUntil([&] { return cursor->position() == QPoint(10, 10); }));
    const std::uint32_t outside = cursor->shapeSerial();
    EXPECT_EQ(cursor->image().serial, outside);

    input->movePointer(QPoint(150, 160));

    ASSERT_TRUE(test::waitUntil([&] { return cursor->shapeSerial() != outside; }));
    EXPECT_EQ(cursor->position(), QPoint(150, 160));
    const platform::CursorImage crosshair = cursor->image();
    EXPECT_EQ(crosshair.serial, cursor->shapeSerial());
    EXPECT_GT(crosshair.size.width(), 0);
    EXPECT_EQ(crosshair.pixels.size(), std::size_t(crosshair.size.width()) * crosshair.size.height());
    EXPECT_TRUE(QRect(QPoint(), crosshair.size).contains(crosshair.hotSpot));
    // Some pixel of the shape is opaque.
    EXPECT_TRUE(std::any_of(crosshair.pixels.begin(), crosshair.pixels.end(),
                            [](std::uint32_t pixel) { return (pixel >> 24) == 0xFF; }));

    // The shape outside comes back with the serial it had.
    input->movePointer(QPoint(10, 10));
    EXPECT_TRUE(test::waitUntil([&] { return cursor->shapeSerial() == outside; }));
}

} // namespace
