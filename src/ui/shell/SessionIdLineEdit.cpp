#include "ui/shell/SessionIdLineEdit.h"

#include "ui/shell/EditMenu.h"
#include "ui/shell/ValidationMessage.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

constexpr int kGroupDigits = 3;
constexpr QChar kSeparator = u'-';
/// The cursor positions just before a separator: a digit typed there goes behind it.
constexpr int kFirstSeparator = 3;
constexpr int kSecondSeparator = 7;

bool isBeforeSeparator(int position)
{
    return position == kFirstSeparator || position == kSecondSeparator;
}

bool isDigitKey(const QKeyEvent& event)
{
    const QString text = event.text();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return text.size() == 1 && text[0] >= u'0' && text[0] <= u'9' && modifiers == Qt::NoModifier;
}

bool isPassedToLineEdit(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Left ||
           key == Qt::Key_Right;
}

} // namespace

SessionIdLineEdit::SessionIdLineEdit(QWidget* parent)
    : QCustomLineEdit(parent)
    , m_menu(new QMenu(this))
    , m_actionCopy(EditMenu::addAction(*m_menu, QKeySequence::Copy))
    , m_actionPaste(EditMenu::addAction(*m_menu, QKeySequence::Paste))
{
    retranslate();
    setMaxLength(kMaxLength);
    connect(m_actionCopy, &QAction::triggered, this, &SessionIdLineEdit::onActionCopy);
    connect(m_actionPaste, &QAction::triggered, this, &SessionIdLineEdit::onActionPaste);
    connect(this, &QLineEdit::textEdited, this, &SessionIdLineEdit::onTextEdited);
}

QString SessionIdLineEdit::filter(const QString& text)
{
    QString digits;
    for (const QChar character : text) {
        if (character >= u'0' && character <= u'9' && digits.size() < kKeyDigits)
            digits += character;
    }
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        grouped += digits[i];
        // A full group gets its separator at once, so the next digit is typed behind it.
        if ((i + 1) % kGroupDigits == 0 && i + 1 < kKeyDigits)
            grouped += kSeparator;
    }
    return grouped;
}

void SessionIdLineEdit::setText(const QString& text)
{
    QLineEdit::setText(filter(text));
}

QString SessionIdLineEdit::validationMessage(const QString& text)
{
    const qsizetype length = QString(text).remove(kSeparator).size();
    if (length == 0)
        return tr("Please enter a session ID.");
    if (length < kKeyDigits)
        return tr("Please enter a 9-digit session ID.");
    return {};
}

void SessionIdLineEdit::validate(QWidget* parent, bool& ok) const
{
    const QString message = validationMessage(text());
    ok = message.isEmpty();
    if (!ok)
        ValidationMessage::show(parent, message, true);
}

void SessionIdLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (isDigitKey(*event)) {
        typeDigit(event->text()[0]);
        event->accept();
    } else if (isPassedToLineEdit(event->key())) {
        QLineEdit::keyPressEvent(event);
    } else if (event->key() == Qt::Key_Backspace) {
        eraseBackwards();
        event->accept();
    } else if (event->key() == Qt::Key_Delete) {
        eraseForwards();
        event->accept();
    } else {
        event->ignore();
    }
    if (event->matches(QKeySequence::Paste)) {
        onActionPaste();
        event->accept();
    } else if (event->matches(QKeySequence::Copy)) {
        QLineEdit::copy();
        event->accept();
    }
}

void SessionIdLineEdit::typeDigit(QChar digit)
{
    if (hasSelectedText())
        del();
    int at = cursorPosition();
    if (isBeforeSeparator(at))
        ++at;
    QString edited = text();
    if (at >= edited.size()) {
        setTextAndCursor(edited + digit, kMaxLength);
    } else {
        edited.insert(at, digit);
        setTextAndCursor(edited, at + 1);
    }
    reportWhenComplete();
}

void SessionIdLineEdit::eraseBackwards()
{
    QString edited = text();
    int position = cursorPosition();
    if (hasSelectedText()) {
        position = selectionStart();
        edited.remove(position, selectedText().size());
    } else if (position > 0) {
        // A separator goes together with the digit before it.
        const int count = std::min(position, edited[position - 1] == kSeparator ? 2 : 1);
        position -= count;
        edited.remove(position, count);
    } else {
        return;
    }
    if (isBeforeSeparator(position))
        --position;
    setTextAndCursor(edited, position);
}

void SessionIdLineEdit::eraseForwards()
{
    QString edited = text();
    int position = cursorPosition();
    if (hasSelectedText()) {
        position = selectionStart();
        edited.remove(position, selectedText().size());
    } else if (position < edited.size()) {
        edited.remove(position, edited[position] == kSeparator ? 2 : 1);
    } else {
        return;
    }
    const QString grouped = filter(edited);
    // A trailing separator at the cursor is skipped, so that the next digit lands after it.
    if (position == grouped.size() - 1 && grouped[position] == kSeparator)
        position = static_cast<int>(grouped.size());
    setTextAndCursor(grouped, position);
}

void SessionIdLineEdit::setTextAndCursor(const QString& text, int position)
{
    setText(text);
    setCursorPosition(std::min(position, static_cast<int>(this->text().size())));
}

void SessionIdLineEdit::reportWhenComplete()
{
    if (cursorPosition() >= kMaxLength)
        emit textEdited(text());
}

void SessionIdLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    m_actionCopy->setEnabled(true);
    m_actionPaste->setEnabled(true);
    m_menu->popup(event->globalPos());
    event->accept();
}

void SessionIdLineEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QCustomLineEdit::changeEvent(event);
}

void SessionIdLineEdit::onActionCopy()
{
    QGuiApplication::clipboard()->setText(text());
}

void SessionIdLineEdit::onActionPaste()
{
    if (hasSelectedText())
        del();
    const QString pasted = filter(QGuiApplication::clipboard()->text());
    const int at = cursorPosition();
    setTextAndCursor(text().insert(at, pasted), at + static_cast<int>(pasted.size()));
    reportWhenComplete();
}

void SessionIdLineEdit::onTextEdited(const QString& text)
{
    // Edits that bypass the keys above, such as a middle-button paste or a drop, are grouped as well.
    const QString grouped = filter(text);
    if (grouped != this->text())
        setText(grouped);
}

void SessionIdLineEdit::retranslate()
{
    m_actionCopy->setText(tr("Copy"));
    m_actionPaste->setText(tr("Paste"));
}
