/*
 * Builds a fixed-size strip from a background label and two tool bars, one for the main row and
 * one for the settings button. The buttons of both bars come from makeAction, which stores the
 * caller's id in the action's data; lookups, the id list and click reports read it back from
 * there, so no separate table has to be kept in step. A click on either bar ends in
 * onActionClicked, which passes the id to the one listener. Edits by id search the main bar only,
 * so the settings button changes through setSettingsButtonAction alone.
 */
#include "ui/session/SessionToolbarWidget.h"

#include "ui/shell/DPI.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>

namespace {

QString objectNameFor(int id)
{
    return QStringLiteral("sessionToolbarAction%1").arg(id);
}

} // namespace

SessionToolbarWidget::SessionToolbarWidget(int panelId, QWidget* parent)
    : IPanelWidget(parent)
    , m_panelId(panelId)
    , m_lblBackground(new QLabel(this))
    , m_mainToolbar(new QToolBar(this))
    , m_settingsToolbar(new QToolBar(this))
{
    setObjectName(QStringLiteral("SessionToolbarWidget"));
    setProperty("class", QStringLiteral("session_toolbar"));
    m_lblBackground->setObjectName(QStringLiteral("m_lblBackground"));
    m_mainToolbar->setObjectName(QStringLiteral("sessionMainToolbar"));
    m_settingsToolbar->setObjectName(QStringLiteral("sessionSettingsToolbar"));
    for (QToolBar* bar : {m_mainToolbar, m_settingsToolbar}) {
        bar->setProperty("class", QStringLiteral("session_toolbar"));
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        // Both bars share this slot and only the id is passed on, so an id used on both would
        // reach the listener as the same number.
        connect(bar, &QToolBar::actionTriggered, this, &SessionToolbarWidget::onActionClicked);
    }
    setupObjectsWithScaleFactorDPI();
    m_lblBackground->setPixmap(QPixmap(QStringLiteral(":/images/session_toolbar/background.svg")));
    m_lblBackground->lower();
}

// The settings bar is a square as wide as the strip is high, and the main bar gets the rest.
// Without scaling, 250 × 28 puts the settings bar at x = 222 and leaves the main bar 222 wide.
void SessionToolbarWidget::setupObjectsWithScaleFactorDPI()
{
    const QSize size = tools::DPI::scaled(kSize);
    const int side = tools::DPI::scaledHeight(kSize.height());
    const int icon = tools::DPI::scaledWidth(kIconSize);
    setFixedSize(size);
    m_settingsToolbar->setGeometry(size.width() - side, 0, side, side);
    m_settingsToolbar->setIconSize({icon, icon});
    m_mainToolbar->setGeometry(0, 0, size.width() - side, side);
    m_mainToolbar->setIconSize({icon, icon});
    m_lblBackground->setGeometry(0, 0, size.width(), side);
    m_lblBackground->setScaledContents(true);
    // Read after setFixedSize, so both recorded heights are the scaled one.
    setOriginalHeight(height());
    setCurrentHeight(height());
}

// The widget, not a tool bar, is the parent. Taking an action off its bar therefore does not
// delete it, and each place that removes one must also call deleteLater.
QAction* SessionToolbarWidget::makeAction(const QPixmap& icon, int id, const QString& tooltip)
{
    auto* action = new QAction(QIcon(icon), tooltip, this);
    action->setObjectName(objectNameFor(id));
    action->setData(id);
    action->setToolTip(tooltip);
    return action;
}

void SessionToolbarWidget::addAction(const QPixmap& icon, int id, const QString& tooltip)
{
    m_mainToolbar->addAction(makeAction(icon, id, tooltip));
}

void SessionToolbarWidget::insertActionAt(const QPixmap& icon, int id, const QString& tooltip, int beforeId)
{
    QAction* action = makeAction(icon, id, tooltip);
    // The new action is not on the bar yet, so the search cannot find it even when id equals
    // beforeId. With 1, 2, 3 on the bar, inserting 9 before 2 gives 1, 9, 2, 3, and before an
    // absent 7 gives 1, 2, 3, 9.
    if (QAction* before = getActionByIndex(beforeId))
        m_mainToolbar->insertAction(before, action);
    else
        m_mainToolbar->addAction(action);
}

void SessionToolbarWidget::setAction(const QPixmap& icon, int id, const QString& tooltip)
{
    if (QAction* action = getActionByIndex(id)) {
        action->setIcon(QIcon(icon));
        action->setText(tooltip);
        action->setToolTip(tooltip);
    }
}

void SessionToolbarWidget::removeAction(int id)
{
    if (QAction* action = getActionByIndex(id)) {
        m_mainToolbar->removeAction(action);
        // Deferred because a listener may remove the very button whose click is still being
        // delivered; deleting it at once would destroy the signal's sender.
        action->deleteLater();
    }
}

void SessionToolbarWidget::removeAllActions()
{
    // actions() returns a list by value, so taking actions off the bar does not disturb the loop.
    for (QAction* action : m_mainToolbar->actions()) {
        m_mainToolbar->removeAction(action);
        action->deleteLater();
    }
}

QAction* SessionToolbarWidget::getActionByIndex(int id) const
{
    for (QAction* action : m_mainToolbar->actions())
        if (action->data().toInt() == id)
            return action;
    return nullptr;
}

QList<int> SessionToolbarWidget::actionIds() const
{
    QList<int> ids;
    for (QAction* action : m_mainToolbar->actions())
        ids << action->data().toInt();
    return ids;
}

void SessionToolbarWidget::setSettingsButtonAction(const QPixmap& icon, int id, const QString& tooltip)
{
    // Emptying the bar first keeps at most one action on it, which is why settingsAction can
    // answer with the first.
    for (QAction* action : m_settingsToolbar->actions()) {
        m_settingsToolbar->removeAction(action);
        action->deleteLater();
    }
    m_settingsToolbar->addAction(makeAction(icon, id, tooltip));
}

QAction* SessionToolbarWidget::settingsAction() const
{
    const auto actions = m_settingsToolbar->actions();
    return actions.isEmpty() ? nullptr : actions.first();
}

void SessionToolbarWidget::onActionClicked(QAction* action)
{
    if (m_listener && action)
        m_listener->onButtonClick(action->data().toInt());
}
