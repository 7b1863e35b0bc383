#pragma once

#include <QAction>
#include <QLineEdit>
#include <QMenu>

/// A line edit with a context menu of its own, translated with the program's language: Cut, Copy and Paste, each
/// offered only when it can act. Cut and Copy act on the selection; a password field offers neither. GUI thread.
class QCustomLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit QCustomLineEdit(QWidget* parent = nullptr);

    QMenu* contextMenu() const { return m_menu; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

    void onActionCut();
    void onActionCopy();
    void onActionPaste();

private:
    void retranslate();

    QMenu* m_menu;
    QAction* m_actionCut;
    QAction* m_actionCopy;
    QAction* m_actionPaste;
};
