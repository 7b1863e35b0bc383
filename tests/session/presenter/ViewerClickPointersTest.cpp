/*
 * Checks the marker that shows where a viewer clicked, first as a painted image and then as a real
 * window on the screen. The second test follows one pointer through its life: named, shown, moved
 * by a second click and cleared. At each stage it compares the window with what the listener was
 * told and with what the curtain ignores.
 */
#include "session/presenter/ViewerClickPointers.h"

#include "session/presenter/CurtainManager.h"
#include "session/presenter/FrameFilter.h"
#include "session/presenter/IProviderEventListener.h"
#include "support/Wait.h"

#include <QApplication>
#include <QWidget>

#include <gmock/gmock.h>

namespace {

using session::view::FrameFilter;
using session::view::cursor::ViewerClickPointers;

class PointerWindows : public session::communicator::IProviderEventListener {
public:
    void onViewerClickPointerCreated(WId window) override { created.append(window); }
    void onViewerClickPointerDeleted(WId window) override { deleted.append(window); }

    QList<WId> created;
    QList<WId> deleted;
};

// Finds the pointer by object name and visibility, so a hidden one counts as none and the result
// is null. With several visible it returns the first one found.
QWidget* shownPointer()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("viewerClickPointer") && widget->isVisible())
            return widget;
    return nullptr;
}

TEST(ViewerClickPointers, TheFaceIsTheViewersDotAndNameAndNothingAroundIt)
{
    QPoint hotSpot;
    const QImage face = FrameFilter::pointerFace(QStringLiteral("Bob"), 0x2060C0, hotSpot);
    ASSERT_FALSE(face.isNull());
    EXPECT_GT(face.width(), 2 * face.height()) << "room for the name";
    // QImage::pixel returns the alpha in the top byte, so the mask leaves only the colour to
    // compare.
    EXPECT_EQ(face.pixel(hotSpot) & 0xFFFFFF, 0x2060C0u);
    EXPECT_EQ(qAlpha(face.pixel(hotSpot)), 255);
    EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0) << "the corner beside the round dot lets the screen through";
}

TEST(ViewerClickPointers, AClickShowsAPointerWindowThatTheCurtainLeavesAlone)
{
    session::view::curtain::CurtainManager curtain;
    PointerWindows listener;
    ViewerClickPointers pointers(curtain);
    pointers.setListener(&listener);
    pointers.setName(4, QStringLiteral("Bob"), 0x2060C0);
    pointers.show(4, QPoint(300, 200));

    QWidget* window = nullptr;
    ASSERT_TRUE(test::waitUntil([&] { return (window = shownPointer()) != nullptr; }));
    QPoint hotSpot;
    // The face is painted again only to learn its hot spot, the offset from the window's corner to
    // the dot.
    FrameFilter::pointerFace(QStringLiteral("Bob"), 0x2060C0, hotSpot);
    EXPECT_EQ(window->pos(), QPoint(300, 200) - hotSpot) << "the dot lies where the viewer pointed";
    EXPECT_TRUE(window->testAttribute(Qt::WA_TransparentForMouseEvents));
    ASSERT_EQ(listener.created.size(), 1);
    const WId id = listener.created.first();
    EXPECT_TRUE(curtain.isIgnored(id));

    // A second click of the same viewer moves the same window.
    pointers.show(4, QPoint(50, 60));
    // No new window may be reported for this click, so the count of created windows stays at 1.
    EXPECT_TRUE(test::waitUntil([&] { return window->pos() == QPoint(50, 60) - hotSpot; }));
    EXPECT_EQ(listener.created.size(), 1);

    pointers.clear();
    // Clearing must undo all three effects: the listener hears of the same window id, the curtain
    // no longer ignores it and no pointer stays visible.
    EXPECT_EQ(listener.deleted, QList<WId>{id});
    EXPECT_FALSE(curtain.isIgnored(id));
    EXPECT_EQ(shownPointer(), nullptr);
}

} // namespace
