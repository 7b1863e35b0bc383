/*
 * Enables the menu's actions from the edit's state at each opening and passes a triggered action
 * to the edit's own `cut`, `copy` or `paste`. A language change renews the texts of the same
 * actions.
 */
#include "ui/shell/QCustomLineEdit.h"

#include "ui/shell/EditMenu.h"

#include <QContextMenuEvent>

// The actions are added to `m_menu` in the initialiser list, so the menu must stay declared before
// them.
QCustomLineEdit::QCustomLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_menu(new QMenu(this))
    , m_actionCut(EditMenu::addAction(*m_menu, QKeySequence::Cut))
    , m_actionCopy(EditMenu::addAction(*m_menu, QKeySequence::Copy))
    , m_actionPaste(EditMenu::addAction(*m_menu, QKeySequence::Paste))
{
    connect(m_actionCut, &QAction::triggered, this, &QCustomLineEdit::onActionCut);
    connect(m_actionCopy, &QAction::triggered, this, &QCustomLineEdit::onActionCopy);
    connect(m_actionPaste, &QAction::triggered, this, &QCustomLineEdit::onActionPaste);
}

void QCustomLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // A selection in any echo mode but `Normal` is not copyable, which keeps a hidden text off the
    // clipboard.
    const bool copyable = hasSelectedText() && echoMode() == QLineEdit::Normal;
    m_actionCut->setEnabled(copyable && !isReadOnly());
    m_actionCopy->setEnabled(copyable);
    m_actionPaste->setEnabled(!isReadOnly() && EditMenu::clipboardHasText());
    // `popup` returns at once; the choice arrives later through `triggered`.
    m_menu->popup(event->globalPos());
    event->accept();
}

void QCustomLineEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QLineEdit::changeEvent(event);
}

void QCustomLineEdit::onActionCut()
{
    cut();
}

void QCustomLineEdit::onActionCopy()
{
    copy();
}

void QCustomLineEdit::onActionPaste()
{
    paste();
}

void QCustomLineEdit::retranslate()
{
    EditMenu::retranslate(*m_actionCut, QKeySequence::Cut);
    EditMenu::retranslate(*m_actionCopy, QKeySequence::Copy);
    EditMenu::retranslate(*m_actionPaste, QKeySequence::Paste);
}
