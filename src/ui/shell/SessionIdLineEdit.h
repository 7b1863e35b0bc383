#pragma once

#include "ui/shell/QCustomLineEdit.h"

/// The session-key entry: it takes only digits, nine at most, and shows them in three groups of three joined by
/// "-" (123-456-789) however they arrive: typed, pasted or set. When the key is complete it emits `textEdited`,
/// on which the join form moves on to the next field. Its context menu offers Copy (the whole key) and Paste.
/// Keys it does not use, Return and Up and Down among them, go on to the form. GUI thread.
class SessionIdLineEdit : public QCustomLineEdit {
    Q_OBJECT

public:
    /// Nine digits and two separators.
    static constexpr int kMaxLength = 11;
    static constexpr int kKeyDigits = 9;

    explicit SessionIdLineEdit(QWidget* parent = nullptr);

    /// The digits of `text`, at most nine, grouped: "12" stays, "123" becomes "123-", "1234567" "123-456-7".
    static QString filter(const QString& text);

    /// Shows the text grouped.
    void setText(const QString& text);

    /// True when the key has nine digits; otherwise tells the user what is missing in a modal box over `parent`.
    void validate(QWidget* parent, bool& ok) const;
    /// The message `validate` shows for `text`; empty for a complete key.
    static QString validationMessage(const QString& text);

    QMenu* ownContextMenu() const { return m_menu; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

    /// The whole key, not only a selection, to the clipboard.
    void onActionCopy();
    /// The clipboard's digits, grouped, in place of the selection or at the cursor.
    void onActionPaste();
    void onTextEdited(const QString& text);

private:
    void retranslate();
    void typeDigit(QChar digit);
    void eraseBackwards();
    void eraseForwards();
    /// Sets `text` grouped and puts the cursor at `position`, or at the end when it is shorter.
    void setTextAndCursor(const QString& text, int position);
    /// Announces a complete key once the cursor has reached its end.
    void reportWhenComplete();

    QMenu* m_menu;
    QAction* m_actionCopy;
    QAction* m_actionPaste;
};
