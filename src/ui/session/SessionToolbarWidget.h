#pragma once

#include "ui/shell/IPanelWidget.h"

#include <QPixmap>
#include <QString>

class QAction;
class QLabel;
class QToolBar;

/// The session tool bar's strip: a row of icon buttons on the left and the settings button at the right end, each
/// button an action carrying its id in its data. Laid out at 96 DPI as 250 × 28. A click goes to the listener.
/// GUI thread.
class SessionToolbarWidget : public IPanelWidget {
    Q_OBJECT

public:
    /// Told of every click; must outlive the widget or be replaced.
    class ToolBarListener {
    public:
        virtual ~ToolBarListener() = default;
        virtual void onButtonClick(int id) = 0;
    };

    static constexpr QSize kSize{250, 28};
    static constexpr int kIconSize = 22;

    SessionToolbarWidget(int panelId, QWidget* parent);

    PanelTitle* getWidgetTitle() override { return nullptr; }
    void retranslate() override {}
    void setupObjectsWithScaleFactorDPI() override;

    void setToolBarListener(ToolBarListener* listener) { m_listener = listener; }

    // The main row; the action with an id is the first, from the left, that carries it.
    void addAction(const QPixmap& icon, int id, const QString& tooltip);
    /// Before the action with `beforeId`, or at the end when there is none.
    void insertActionAt(const QPixmap& icon, int id, const QString& tooltip, int beforeId);
    /// Nothing when there is no action with `id`.
    void setAction(const QPixmap& icon, int id, const QString& tooltip);
    void removeAction(int id);
    void removeAllActions();
    QAction* getActionByIndex(int id) const;
    /// The ids of the main row, from the left.
    QList<int> actionIds() const;
    /// The one button of the settings row, replacing the earlier one.
    void setSettingsButtonAction(const QPixmap& icon, int id, const QString& tooltip);
    QAction* settingsAction() const;

    QToolBar* mainToolbar() const { return m_mainToolbar; }

public slots:
    void onActionClicked(QAction* action);

private:
    QAction* makeAction(const QPixmap& icon, int id, const QString& tooltip);

    int m_panelId;
    QLabel* m_lblBackground;
    QToolBar* m_mainToolbar;
    QToolBar* m_settingsToolbar;
    ToolBarListener* m_listener = nullptr;
};
