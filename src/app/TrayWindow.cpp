/*
 * Answers the status menu's questions and commands by passing each one on, so no window state is
 * copied here and every answer is current. The viewer window comes from the controller, the rest
 * from the main window.
 */
#include "app/TrayWindow.h"

#include "controller/Orv.h"
#include "session/viewer/ViewerDlg.h"
#include "ui/shell/MainWindow.h"

TrayWindow::TrayWindow(MainWindow& window, Orv& orv)
    : m_window(window)
    , m_orv(orv)
{
}

QSharedPointer<Panel> TrayWindow::getPanel(PanelID id) const
{
    return m_window.getPanel(id);
}

QWidget* TrayWindow::mainWidget() const
{
    // The main window is itself the widget, so this is never null.
    return &m_window;
}

void TrayWindow::activateMainWindow()
{
    m_window.activateMainWindow();
}

void TrayWindow::hideMainWindow()
{
    m_window.hideMainWindow();
}

void TrayWindow::hideAllPanels()
{
    m_window.hideAllPanels();
}

void TrayWindow::checkStateAndHideAllPanels()
{
    m_window.checkStateAndHideAllPanels();
}

bool TrayWindow::isAlwaysOnTop() const
{
    return m_window.isAlwaysOnTop();
}

bool TrayWindow::isShowInSystemTrayEnabled() const
{
    return m_window.isShowInSystemTrayEnabled();
}

WaitingDialog* TrayWindow::waitingDialog() const
{
    return m_window.waitingDialog();
}

QWidget* TrayWindow::viewerWindow() const
{
    return m_orv.viewerWindow();
}
