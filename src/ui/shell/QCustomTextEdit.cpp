/*
 * Enables the menu's actions from the selection, the read-only flag, the clipboard and the
 * document just before the menu opens, and passes a triggered action to the editor's own
 * operation. A language change, or a direct call of `retranslate`, sets the texts of the same
 * actions again.
 */
#include "ui/shell/QCustomTextEdit.h"

#include "ui/shell/EditMenu.h"

#include <QContextMenuEvent>

QCustomTextEdit::QCustomTextEdit(QWidget* parent)
    : QTextEdit(parent)
    , m_menu(new QMenu(this))
    , m_actionCut(EditMenu::addAction(*m_menu, QKeySequence::Cut))
    , m_actionCopy(EditMenu::addAction(*m_menu, QKeySequence::Copy))
    , m_actionPaste(EditMenu::addAction(*m_menu, QKeySequence::Paste))
    , m_actionSelectAll(nullptr)
{
    // Actions stand in the order they are added, so Select All is made here, after the separator,
    // and is null until then.
    m_menu->addSeparator();
    m_actionSelectAll = EditMenu::addAction(*m_menu, QKeySequence::SelectAll);
    connect(m_actionCut, &QAction::triggered, this, &QCustomTextEdit::onActionCut);
    connect(m_actionCopy, &QAction::triggered, this, &QCustomTextEdit::onActionCopy);
    connect(m_actionPaste, &QAction::triggered, this, &QCustomTextEdit::onActionPaste);
    connect(m_actionSelectAll, &QAction::triggered, this, &QCustomTextEdit::onActionSelectAll);
}

void QCustomTextEdit::retranslate()
{
    EditMenu::retranslate(*m_actionCut, QKeySequence::Cut);
    EditMenu::retranslate(*m_actionCopy, QKeySequence::Copy);
    EditMenu::retranslate(*m_actionPaste, QKeySequence::Paste);
    EditMenu::retranslate(*m_actionSelectAll, QKeySequence::SelectAll);
}

void QCustomTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    const bool selected = textCursor().hasSelection();
    m_actionCut->setEnabled(selected && !isReadOnly());
    m_actionCopy->setEnabled(selected);
    // `canPaste` asks whether the editor can take the clipboard's content, which for rich text may
    // be more than plain text.
    m_actionPaste->setEnabled(!isReadOnly() && canPaste());
    // Selecting changes nothing in the document, so a read-only editor offers it too.
    m_actionSelectAll->setEnabled(!document()->isEmpty());
    m_menu->popup(event->globalPos());
    event->accept();
}

void QCustomTextEdit::changeEvent(QEvent* event)
{
    // Renews the texts first, then lets the base class handle the event as usual.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QTextEdit::changeEvent(event);
}

void QCustomTextEdit::onActionCut()
{
    cut();
}

void QCustomTextEdit::onActionCopy()
{
    copy();
}

void QCustomTextEdit::onActionPaste()
{
    paste();
}

void QCustomTextEdit::onActionSelectAll()
{
    selectAll();
}
