#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class Orv;

namespace controller {

/// The two dialogs through which the connection code reaches the user: the proxy-credentials prompt and the
/// connection-failure dialog. Made once the main window exists; while it lives, the controller's credential
/// questions (`ProxyCredentials`) and the web-service worker's failure dialog (`WebServiceHost`) show these dialogs,
/// and without it they decline.
///
/// The failure dialog is offered only while the main window (the parent's window) is on the screen and the program
/// is not quitting. Only one failure dialog is shown at a time: a request while one is open is declined at once. GUI
/// thread, except `showConnectionFailureDialog`.
class ConnectionDialogs : public QObject {
    Q_OBJECT

public:
    /// `dialogParent` (the main window's central widget) parents the failure dialog; `hideAllPanels` runs when the
    /// user declines to give credentials. Both may be empty.
    ConnectionDialogs(Orv& orv, QWidget* dialogParent, std::function<void()> hideAllPanels);
    ~ConnectionDialogs() override;

    /// Runs the failure dialog on the GUI thread; a caller on another thread waits until it closes. 1 when the user
    /// accepted (retry with the settings as they are now), 0 otherwise. Any thread.
    int showConnectionFailureDialog();
    bool isConnectionFailureDialogOpen() const { return m_failureDialogOpen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int onConnectionFailureDialog();

    Orv& m_orv;
    QPointer<QWidget> m_dialogParent;
    std::function<void()> m_hideAllPanels;
    bool m_failureDialogOpen = false;
    /// The answer to the last dialog that closed: 1 to try again, 0 to give up; 0 before the first.
    int m_lastFailureAnswer = 0;
};

} // namespace controller
