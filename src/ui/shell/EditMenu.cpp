/*
 * Builds the standard entries of edit menus. The text is looked up by key both when an entry is
 * made and when the language changes, so the two cannot differ.
 */
#include "ui/shell/EditMenu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

namespace {

const char* textOf(QKeySequence::StandardKey key)
{
    // The macro only marks the words for translation and returns them in English; `retranslate`
    // does the lookup.
    switch (key) {
    case QKeySequence::Cut:
        return QT_TRANSLATE_NOOP("QObject", "Cut");
    case QKeySequence::Copy:
        return QT_TRANSLATE_NOOP("QObject", "Copy");
    case QKeySequence::Paste:
        return QT_TRANSLATE_NOOP("QObject", "Paste");
    case QKeySequence::SelectAll:
        return QT_TRANSLATE_NOOP("QObject", "Select All");
    default:
        return "";
    }
}

} // namespace

QAction* EditMenu::addAction(QMenu& menu, QKeySequence::StandardKey key)
{
    QAction* action = menu.addAction(QString());
    action->setShortcut(key);
    // The fields handle the keys themselves; in the menu they only show and work while it is open.
    action->setShortcutContext(Qt::WidgetShortcut);
    retranslate(*action, key);
    return action;
}

void EditMenu::retranslate(QAction& action, QKeySequence::StandardKey key)
{
    action.setText(QCoreApplication::translate("QObject", textOf(key)));
}

bool EditMenu::clipboardHasText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The clipboard may give no data at all, and an empty text counts as none.
    return data && data->hasText() && !data->text().isEmpty();
}
