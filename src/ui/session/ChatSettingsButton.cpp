/*
 * Keeps one checkable menu entry in step with the group-chat state and reports only the user's own
 * toggles. A click opens the menu, a toggle leaves through the signal, and a state set from code
 * goes into the same entry with its signals blocked. The menu has no parent widget: the smart
 * pointer owns it, and the action dies with it as its child.
 */
#include "ui/session/ChatSettingsButton.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QSignalBlocker>

ChatSettingsButton::ChatSettingsButton(QWidget* parent)
    : QPushButton(parent)
    , m_menu(std::make_unique<QMenu>())
    , m_groupChatAction(new QAction(m_menu.get()))
{
    setObjectName(QStringLiteral("m_btnChatSettings"));
    m_menu->setObjectName(QStringLiteral("chatSettingsMenu"));
    m_menu->setWindowOpacity(0.99);
    m_menu->installEventFilter(this);
    m_groupChatAction->setObjectName(QStringLiteral("groupChatAction"));
    m_groupChatAction->setCheckable(true);
    m_groupChatAction->setChecked(true);
    m_groupChatAction->setText(tr("Group Chat"));
    m_menu->addAction(m_groupChatAction);
    connect(m_groupChatAction, &QAction::toggled, this, &ChatSettingsButton::groupChatToggled);
    connect(this, &QPushButton::clicked, this, &ChatSettingsButton::onClicked);
}

// Defined here because the header only forward-declares QMenu, and the smart pointer needs the
// complete type to delete it.
ChatSettingsButton::~ChatSettingsButton() = default;

void ChatSettingsButton::setIsGroupChatAllowed(bool allowed)
{
    const QSignalBlocker blocker(m_groupChatAction);
    m_groupChatAction->setChecked(allowed);
}

void ChatSettingsButton::setUserCanAllowAndDisallowGroupChat(bool can)
{
    m_groupChatAction->setEnabled(can);
}

bool ChatSettingsButton::isGroupChatChecked() const
{
    return m_groupChatAction->isChecked();
}

void ChatSettingsButton::onClicked()
{
    m_menu->popup(QCursor::pos());
    m_menu->raise();
}

bool ChatSettingsButton::eventFilter(QObject* watched, QEvent* event)
{
    // The menu closes once the pointer leaves it, without waiting for a click elsewhere.
    if (watched == m_menu.get() && event->type() == QEvent::Leave)
        m_menu->hide();
    return QPushButton::eventFilter(watched, event);
}

void ChatSettingsButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_groupChatAction->setText(tr("Group Chat"));
    QPushButton::changeEvent(event);
}
