#pragma once

#include "scheduler/SchedulerSessionsList.h"
#include "ui/shell/Panel.h"

#include <QPointer>

class Orv;

/// The scheduler's panel with its tool-bar button: the account's planned meetings. Offered only while no session
/// runs. Its list is made on the first show and kept. GUI thread.
class SchedulerPanel : public Panel {
    Q_OBJECT

public:
    /// `host` and `orv` must outlive the panel.
    SchedulerPanel(IPanelHost& host, Orv& orv, QObject* parent = nullptr);
    ~SchedulerPanel() override;

    PanelID getID() const override { return PANEL_SCHEDULER; }
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override { return canShowInMainWindow(); }
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("scheduler"); }
    IPanelWidget* getWidget() override;
    /// Made once, under the host's panel parent whatever the argument.
    IPanelWidget* createWidget(QWidget* parent) override;
    /// Makes the list before the first show.
    bool preshow() override;
    bool hasButton() const override { return canShowInMainWindow(); }

    /// Null until the panel was first shown.
    SchedulerSessionsList* schedulerList() const { return m_widget; }

private:
    Orv& m_orv;
    QPointer<SchedulerSessionsList> m_widget;
};
