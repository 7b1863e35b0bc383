#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>

/// The entries of the edit fields' own context menus: Cut, Copy, Paste and Select All, with their translated texts
/// (context "QObject") and their standard shortcuts. GUI thread.
class EditMenu {
public:
    EditMenu() = delete;

    /// Appends the entry for one of the four standard keys; its shortcut acts only while the menu is open.
    static QAction* addAction(QMenu& menu, QKeySequence::StandardKey key);
    /// Sets the entry's text again in the current language.
    static void retranslate(QAction& action, QKeySequence::StandardKey key);
    static bool clipboardHasText();
};
