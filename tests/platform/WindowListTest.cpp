/*
 * Compares the platform's window list with windows the tests make themselves, under a window
 * manager and without one. Each lookup goes by window id in a snapshot of the list. A window
 * manager frames, stacks and minimises some time after it is asked, so the tests that depend on
 * this poll with fresh snapshots until the expected state appears.
 */
#include "platform/DisplayTest.h"
#include "platform/Platform.h"
#include "platform/TestWindow.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using platform::WindowInfo;
using platform::WindowType;

std::optional<WindowInfo> find(const QList<WindowInfo>& windows, WId id)
{
    for (const WindowInfo& each : windows)
        if (each.id == id)
            return each;
    return std::nullopt;
}

qsizetype indexOf(const QList<WindowInfo>& windows, WId id)
{
    for (qsizetype i = 0; i < windows.size(); ++i)
        if (windows[i].id == id)
            return i;
    // Less than any real index, so a caller comparing two positions must first rule it out for the
    // lower one.
    return -1;
}

QImage filledIcon(int size, QRgb colour)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(colour);
    return icon;
}

class ManagedWindowListTest : public test::DisplayTest {
protected:
    // Members are initialised before this body runs, so the list is opened while there is no
    // window manager yet and has to notice the one that starts here.
    ManagedWindowListTest() { m_display.startWindowManager(); }

    const std::unique_ptr<platform::WindowList> m_list = platform::openWindowList();
};

TEST_F(ManagedWindowListTest, tellsWhatTheHintsSayOfAWindow)
{
    const QString title = QStringLiteral("Grüße \u2603");
    const test::TestWindow window({.geometry = QRect(100, 80, 200, 150),
                                   .title = title,
                                   .instanceName = "notes",
                                   .className = "Notes",
                                   .processId = 4242});

    std::optional<WindowInfo> info;
    // The assignment leaves the matching entry in `info` for the checks below; the assertion ends
    // the test before an empty one could be read.
    ASSERT_TRUE(test::waitUntil([&] { return (info = find(m_list->windows(), window.id())) && info->viewable; }));
    EXPECT_EQ(info->title, title);
    // The class is expected, not the instance name "notes".
    EXPECT_EQ(info->application, "Notes");
    EXPECT_EQ(info->processId, 4242);
    EXPECT_EQ(info->type, WindowType::Normal);
    EXPECT_FALSE(info->minimised);
    // Only the size is compared, since the frame may shift the content from the place asked for.
    EXPECT_EQ(info->geometry.size(), QSize(200, 150));
    // The window manager's frame surrounds the content.
    EXPECT_TRUE(info->frameGeometry.contains(info->geometry));
    // contains() also holds for two equal rectangles, so this is what proves that there is a
    // frame.
    EXPECT_GT(info->frameGeometry.height(), info->geometry.height());
}

TEST_F(ManagedWindowListTest, givesTheIconClosestInSizeFromAbove)
{
    const test::TestWindow window(
        {.icons = {filledIcon(16, qRgba(255, 0, 0, 255)), filledIcon(48, qRgba(0, 0, 255, 128))}});

    // For 8 both icons are large enough and 16 is closer; for 24 only 48 is large enough; for 64
    // neither is, and the largest is expected.
    const QImage small = m_list->icon(window.id(), 8);
    EXPECT_EQ(small.size(), QSize(16, 16));
    EXPECT_EQ(small.pixel(3, 3), qRgba(255, 0, 0, 255));
    EXPECT_EQ(m_list->icon(window.id(), 24).size(), QSize(48, 48));
    const QImage large = m_list->icon(window.id(), 64);
    EXPECT_EQ(large.size(), QSize(48, 48));
    // The last pixel of the icon, half transparent: a wrong offset or a lost alpha would show
    // here.
    EXPECT_EQ(large.pixel(47, 47), qRgba(0, 0, 255, 128));
}

TEST_F(ManagedWindowListTest, followsTheStackingOrder)
{
    test::TestWindow lower({.title = QStringLiteral("lower")});
    test::TestWindow upper({.title = QStringLiteral("upper")});
    // The starting order has to be seen first, or the second wait could succeed without the raise
    // having done anything.
    ASSERT_TRUE(test::waitUntil([&] {
        const QList<WindowInfo> windows = m_list->windows();
        return indexOf(windows, lower.id()) >= 0 && indexOf(windows, lower.id()) < indexOf(windows, upper.id());
    }));

    lower.raise();

    EXPECT_TRUE(test::waitUntil([&] {
        const QList<WindowInfo> windows = m_list->windows();
        return indexOf(windows, upper.id()) >= 0 && indexOf(windows, upper.id()) < indexOf(windows, lower.id());
    }));
}

TEST_F(ManagedWindowListTest, knowsAMinimisedWindow)
{
    // The constructor waits until the window is shown, so its minimised state can only come later.
    test::TestWindow window({});
    window.iconify();

    // The window manager marks the window before it takes it off the screen.
    std::optional<WindowInfo> info;
    EXPECT_TRUE(test::waitUntil(
        [&] { return (info = find(m_list->windows(), window.id())) && info->minimised && !info->viewable; }));
}

TEST_F(ManagedWindowListTest, tellsTheDesktopAndThePanelsFromPopups)
{
    const test::TestWindow desktop({.geometry = QRect(0, 0, 640, 480), .type = "DESKTOP"});
    const test::TestWindow dock({.geometry = QRect(0, 450, 640, 30), .type = "DOCK"});
    const test::TestWindow dialog({.type = "DIALOG"});
    // Sets no window type, so override-redirect has to be enough to make it a pop-up.
    const test::TestWindow menu({.geometry = QRect(200, 200, 80, 120), .overrideRedirect = true});

    QList<WindowInfo> windows;
    // Looks in `windows` by reference and so sees the snapshot of each new try. A window not
    // listed yet gives nullopt, which equals no type and keeps the wait going.
    const auto typeOf = [&](const test::TestWindow& window) {
        const std::optional<WindowInfo> info = find(windows, window.id());
        return info ? std::optional(info->type) : std::nullopt;
    };
    EXPECT_TRUE(test::waitUntil([&] {
        windows = m_list->windows();
        return typeOf(desktop) == WindowType::Desktop && typeOf(dock) == WindowType::Dock &&
               typeOf(dialog) == WindowType::Dialog && typeOf(menu) == WindowType::Popup;
    }));
    // The pop-up is not framed.
    const WindowInfo popup = *find(windows, menu.id());
    EXPECT_EQ(popup.geometry, QRect(200, 200, 80, 120));
    EXPECT_EQ(popup.frameGeometry, popup.geometry);
}

using UnmanagedWindowListTest = test::DisplayTest;

TEST_F(UnmanagedWindowListTest, listsTheShownWindowsWithoutAWindowManager)
{
    const test::TestWindow shown({.geometry = QRect(10, 20, 100, 50), .title = QStringLiteral("shown")});
    // Created but not mapped, so it must be absent from the list.
    const test::TestWindow hidden({.title = QStringLiteral("hidden"), .show = false});

    const auto list = platform::openWindowList();
    // One snapshot is enough: the window is already shown when its constructor returns, and no
    // window manager changes it afterwards.
    const QList<WindowInfo> windows = list->windows();

    const std::optional<WindowInfo> info = find(windows, shown.id());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->title, "shown");
    EXPECT_EQ(info->geometry, QRect(10, 20, 100, 50));
    EXPECT_EQ(info->frameGeometry, info->geometry);
    EXPECT_TRUE(info->viewable);
    EXPECT_FALSE(find(windows, hidden.id()));
    // Nothing sets an icon here, as a window manager might.
    EXPECT_TRUE(list->icon(shown.id(), 16).isNull());
    // An id that belongs to no window here is expected to give a null image too.
    EXPECT_TRUE(list->icon(0x7FFFFF, 16).isNull());
}

} // namespace
