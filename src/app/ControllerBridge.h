#pragma once

#include "app/IAutoJoinController.h"
#include "app/IUpdateHost.h"
#include "ui/shell/IBusyState.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>

class Orv;
class TrayManager;

/// What the auto-join, the update check and the busy guards ask of the session controller and the window. GUI thread,
/// except the busy operations (any thread).
class ControllerBridge : public application::autojoin::IAutoJoinController, public IUpdateHost, public IBusyState {
public:
    /// `orv` must outlive the bridge.
    explicit ControllerBridge(Orv& orv);

    /// The window that update boxes are shown over.
    void setDialogParent(QWidget* parent) { m_dialogParent = parent; }
    /// The overlay and the menus that follow the busy flag. Set once at start-up, before any guard exists.
    void setWaitingDialog(WaitingDialog* dialog) { m_waitingDialog = dialog; }
    void setTray(TrayManager* tray) { m_tray = tray; }

    // IAutoJoinController.
    bool isIdle() const override;
    void joinFromAutoJoin(const application::autojoin::AutoJoinRequest& request) override;
    /// Keeps the values for the join that follows the start-up (`Orv::initialize` is still running).
    void keepForStartup(const application::autojoin::AutoJoinRequest& request);

    // IUpdateHost.
    void requestCheckForUpdates() override;
    QString getVersionNumber() const override;
    /// Makes the Preferences page's "Check for updates" usable again; without one it is a no-op.
    void enableCheckForUpdates() override;
    void setCheckForUpdatesEnabler(std::function<void()> enabler) { m_enableCheckForUpdates = std::move(enabler); }
    void onMenuExit() override;
    QWidget* dialogParent() const override { return m_dialogParent; }

    // IBusyState.
    void setBusy(bool busy, const QString& sender) override;
    WaitingDialog* getWaitingDialog() const override { return m_waitingDialog; }

private:
    Orv& m_orv;
    WaitingDialog* m_waitingDialog = nullptr;
    QPointer<TrayManager> m_tray;
    QPointer<QWidget> m_dialogParent;
    std::function<void()> m_enableCheckForUpdates;
};
