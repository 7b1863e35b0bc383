#pragma once

#include "app/IAutoJoinController.h"
#include "app/IUpdateHost.h"

#include <QPointer>
#include <QWidget>

class Orv;

/// What the auto-join and the update check ask of the session controller, answered by it. GUI thread.
class ControllerBridge : public application::autojoin::IAutoJoinController, public IUpdateHost {
public:
    /// `orv` must outlive the bridge.
    explicit ControllerBridge(Orv& orv);

    /// The window that update boxes are shown over.
    void setDialogParent(QWidget* parent) { m_dialogParent = parent; }

    // IAutoJoinController.
    bool isIdle() const override;
    void joinFromAutoJoin(const application::autojoin::AutoJoinRequest& request) override;
    /// Keeps the values for the join that follows the start-up (`Orv::initialize` is still running).
    void keepForStartup(const application::autojoin::AutoJoinRequest& request);

    // IUpdateHost.
    void requestCheckForUpdates() override;
    QString getVersionNumber() const override;
    void enableCheckForUpdates() override {}
    void onMenuExit() override;
    QWidget* dialogParent() const override { return m_dialogParent; }

private:
    Orv& m_orv;
    QPointer<QWidget> m_dialogParent;
};
