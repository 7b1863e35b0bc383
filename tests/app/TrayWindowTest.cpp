/*
 * Triggers the tray menu's window-to-front entry and checks that a hidden viewing window, reached
 * through TrayWindow, becomes visible again.
 */
#include "app/TrayWindow.h"

#include "controller/OrvFixture.h"
#include "session/viewer/ViewerDlg.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/tray/ORVTray.h"
#include "ui/shell/tray/TrayManager.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TrayWindowTest : public test::OrvFixture {};

TEST_F(TrayWindowTest, TheViewerMenusWindowToFrontEntryBringsUpTheViewingWindow)
{
    MainWindow window(*orv);
    TrayWindow trayWindow(window, *orv);
    TrayManager tray(*orv, &trayWindow);
    tray.createTrayManager();

    std::unique_ptr<session::view::ViewerDlg> own;
    enterSession(5, false);
    if (!orv->viewerWindow()) {
        // Entering the session may not have set a viewing window; then the test supplies one and
        // keeps ownership in `own`.
        own = std::make_unique<session::view::ViewerDlg>();
        orv->setViewerWindow(own.get());
    }
    QWidget* viewer = orv->viewerWindow();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(trayWindow.viewerWindow(), viewer);
    // Hidden first, so that only the triggered entry can make it visible.
    viewer->hide();

    tray.customizeMenu();
    QAction* toFront = tray.action(TrayManager::ViewerWindowToFront);
    ASSERT_TRUE(toFront);
    EXPECT_TRUE(toFront->isVisible());
    toFront->trigger();
    EXPECT_TRUE(viewer->isVisible());
    viewer->hide();
    orv->setViewer(false);
}

} // namespace
