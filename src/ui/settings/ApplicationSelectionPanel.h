#pragma once

#include "ui/settings/ApplicationSelectionWidget.h"
#include "ui/settings/ApplicationSelectionWindowWidget.h"
#include "ui/shell/Panel.h"

#include <QPointer>

class Orv;
class QPixmap;

namespace controller {
class SharingSelection;
}

/// The presenter's "Back Monitor" panel: what is shared and a preview of it. It shows the whole-screen page or the
/// single-application page, as the controller chooses with `setApplicationWidgetState`, and forwards previews,
/// monitor refreshes and the number of viewers to them; it draws nothing itself. Each page is made once, on first
/// need, and owned by its Qt parent. Offered only to the presenter of a running session. GUI thread.
class ApplicationSelectionPanel : public Panel {
    Q_OBJECT

public:
    enum WidgetState { WholeScreen = 0, SingleApplication = 1 };

    ApplicationSelectionPanel(IPanelHost& host, controller::SharingSelection& sharing, QObject* parent = nullptr);
    /// The main window's factory for this panel.
    static QSharedPointer<Panel> create(IPanelHost& host, Orv& orv);
    ~ApplicationSelectionPanel() override;

    PanelID getID() const override { return PANEL_APPLICATION_SELECTION; }
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override { return canShowInMainWindow(); }
    /// Passes the number of viewers to both selectors.
    void onUpdateParticipantList() override;
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("application_selection"); }
    IPanelWidget* getWidget() override;
    IPanelWidget* createWidget(QWidget* parent) override;
    bool preshow() override;

    /// Chooses the page; a visible panel is hidden, switched and shown again, so the old page leaves the stack.
    void setApplicationWidgetState(bool singleApplication);
    int widgetState() const { return m_state; }
    /// Null for a picture; borrowed for the call.
    void updateSelectionPreview(QPixmap* picture);
    void updateMonitorCheckboxes();
    /// Either may be null before its first show.
    ApplicationSelectionWidget* screenWidget() const { return m_screen; }
    ApplicationSelectionWindowWidget* windowWidget() const { return m_window; }

private:
    /// The page of the current state, null before it exists; an unknown state is logged with `unknownState`, whose
    /// %1 is the state.
    SharingPreviewWidget* currentPage(const char* unknownState) const;

    controller::SharingSelection& m_sharing;
    int m_state = WholeScreen;
    QPointer<ApplicationSelectionWidget> m_screen;
    QPointer<ApplicationSelectionWindowWidget> m_window;
};
