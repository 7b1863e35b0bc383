#pragma once

#include "ui/shell/IPanelHost.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelsManager.h"

#include <QFrame>
#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

namespace test {

/// A small main window of the tests' own, in which the panel framework can be watched at work: a tool bar strip
/// with the panels' buttons on top, and below it the shown panels' widgets, the newest first. It is 250 wide and
/// exactly as high as what it stacks. A tool-bar button shows its panel, rolls it up or rolls it down; while the
/// application state is idle, showing a panel first hides the one shown before.
///
/// Every call the framework makes of it is written to `calls()`.
class PanelStackWindow : public QWidget, public IPanelHost {
    Q_OBJECT

public:
    static constexpr int kToolbarHeight = 44;

    PanelStackWindow();
    ~PanelStackWindow() override;

    PanelsManager& registry() { return m_registry; }
    /// Registers the panel and puts its button into the tool bar.
    void addPanel(const QSharedPointer<Panel>& panel);
    /// What a click on the panel's tool-bar button does.
    void onPanelAction(PanelID id);
    void setApplicationState(unsigned state);

    QStringList& calls() { return m_calls; }
    QWidget* toolbar() const { return m_toolbar; }
    /// The widgets in the stack, from the top, the tool bar included.
    QList<QWidget*> stack() const;
    int contentHeight() const { return m_contentHeight; }

    QSharedPointer<Panel> getPanel(PanelID id) const override;
    QWidget* panelParent() const override { return const_cast<PanelStackWindow*>(this); }
    void setLastShownPanel(QSharedPointer<Panel> panel) override;
    QSharedPointer<Panel> getLastShownPanel() const override { return m_lastShownPanel; }
    void activateMainWindow() override;
    void showInstant(QSharedPointer<Panel> panel, IPanelWidget* widget) override;
    void hideInstant(QSharedPointer<Panel> panel, IPanelWidget* widget, bool remove) override;
    void hidePanel(PanelID id) override;
    void hideAllPanels() override;
    void onPanelHeightChanged(PanelID id, int oldHeight, int newHeight) override;
    void correctHeight(int delta) override;
    /// The room a page may take; 0, the default, for no limit.
    int panelHeightLimit() const override { return m_heightLimit; }
    void setPanelHeightLimit(int limit) { m_heightLimit = limit; }
    QObject* toolbarButtonFilter() override { return this; }
    void subscribeApplicationState(QObject* receiver, std::function<void(unsigned)> slot) override;

signals:
    void applicationStateChanged(unsigned state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyHeight();
    void note(const QString& call, const QSharedPointer<Panel>& panel = nullptr);

    QVBoxLayout* m_layout;
    QFrame* m_toolbar;
    QHBoxLayout* m_toolbarLayout;
    PanelsManager m_registry;
    QSharedPointer<Panel> m_lastShownPanel;
    unsigned m_state = 0;
    int m_contentHeight = 0;
    int m_heightLimit = 0;
    QStringList m_calls;
};

} // namespace test
