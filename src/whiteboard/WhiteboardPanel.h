#pragma once

#include "ui/shell/Panel.h"

#include <memory>

class AnnotationTool;
class Orv;
class WhiteboardWidget;

/// The whiteboard's panel in the main window. Its button opens and closes the whiteboard; its content is the
/// whiteboard's tool bar. The presenter may always draw while the session's presenter features allow the whiteboard;
/// a viewer only while the presenter grants it the right.
///
/// It also keeps the presenter's annotation highlighter, made anew each time the local user starts presenting.
/// GUI thread.
class WhiteboardPanel : public Panel {
    Q_OBJECT

public:
    static constexpr int kBlinkMs = 3000;

    WhiteboardPanel(IPanelHost& host, Orv& orv, QObject* parent = nullptr);
    ~WhiteboardPanel() override;

    PanelID getID() const override { return PANEL_WHITEBOARD; }
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("whiteboard"); }
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override { return canShowInMainWindow(); }
    IPanelWidget* getWidget() override;
    IPanelWidget* createWidget(QWidget* parent) override;
    void showPanel() override;
    void hidePanel() override;
    /// The button's checked state is the whiteboard's open state: rolling the panel up closes the whiteboard, rolling
    /// it down opens it again.
    void rollUpPanel() override;
    void rollDownPanel() override;
    void onParticipantAdded(QSharedPointer<ParticipantInfo> participant) override;
    void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) override;
    void getActiveIcon(QPixmap& picture) override;
    void getInactiveIcon(QPixmap& picture) override;

    WhiteboardWidget* whiteboard() const { return m_widget.get(); }
    AnnotationTool* annotationTool() const { return m_annotation.get(); }
    /// Whether the local viewer holds the right to draw.
    bool showFlag() const { return m_showFlag; }

private:
    void connectController();
    /// Rebuilds the whiteboard when the local role is not the one it was built for.
    void followRole();
    /// The tool bar's title strip closes and rolls this panel.
    void connectToolbar();
    void restartAnnotationTool();
    void dropAnnotationTool();
    void onGranted();
    void onRevoked();

    Orv& m_orv;
    std::unique_ptr<WhiteboardWidget> m_widget;
    QWidget* m_parent = nullptr;
    bool m_showFlag = false;
    std::unique_ptr<AnnotationTool> m_annotation;
};
