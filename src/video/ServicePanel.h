#pragma once

#include "ui/shell/Panel.h"

class Orv;

/// A tool-bar button through which the user joins one conference service of the video application. It has no
/// widget: a press asks the application to join, and the checked state shows that the local user takes part in the
/// service or has asked to. It shows only in a session, while the application is linked and the session offers the
/// service. `ServiceAudioPanel` and `ServiceVideoPanel` are the two services. GUI thread.
class ServicePanel : public Panel {
    Q_OBJECT

public:
    bool canShowInTrayMenu() const override { return canShowInMainWindow(); }
    /// Joins the own service, and the other one with it while its button shows and is checked.
    void showPanel() override;
    IPanelWidget* getWidget() override { return nullptr; }
    IPanelWidget* createWidget(QWidget*) override { return nullptr; }
    /// Unchecks the button when the session is over.
    void onApplicationStateChanged(unsigned state) override;

protected:
    /// `host` and `orv` must outlive the panel.
    ServicePanel(IPanelHost& host, Orv& orv, QObject* parent);

    /// In a session, with the video application linked.
    bool linkedInSession() const;
    /// The other service's panel.
    virtual PanelID otherService() const = 0;
    /// Asks the video application to join, with `other` the other service's wish.
    virtual void join(bool other) = 0;

    Orv& m_orv;
};
