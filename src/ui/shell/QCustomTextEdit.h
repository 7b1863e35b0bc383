#pragma once

#include <QAction>
#include <QMenu>
#include <QTextEdit>

/// A rich-text editor with a context menu of its own, translated with the program's language: Cut, Copy, Paste
/// and Select All, each offered only when it can act. Cut and Copy act on the selection. GUI thread.
class QCustomTextEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit QCustomTextEdit(QWidget* parent = nullptr);

    QMenu* contextMenu() const { return m_menu; }
    /// Sets the menu's texts again; panels call it after a language change as well.
    void retranslate();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

    void onActionCut();
    void onActionCopy();
    void onActionPaste();
    void onActionSelectAll();

private:
    QMenu* m_menu;
    QAction* m_actionCut;
    QAction* m_actionCopy;
    QAction* m_actionPaste;
    QAction* m_actionSelectAll;
};
