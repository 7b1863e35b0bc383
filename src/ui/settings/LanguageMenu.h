#pragma once

#include <QObject>
#include <QString>

class Orv;
class QCustomComboBox;
class QListWidgetItem;

/// The "Language" drop-down that the Preferences page and both in-session settings pages carry. It lists every
/// interface language the controller knows, by display name and in the order of the language list (each entry's
/// user value is its index in that list), shows the language in use, and switches the interface to the one the
/// user picks. The switch raises the toolkit's language-change event, by which every open page re-applies its texts.
///
/// A pick on the Preferences page (`Scope::Stored`) is stored under "LANGUAGE" for the next start; a pick on an
/// in-session page (`Scope::Session`) lasts until the session ends, when the controller returns to the stored one.
/// Both hand the language's code to the text templates, so invitations and web links follow it.
///
/// The page owns the drop-down and the menu; the menu fills the drop-down once, at construction. GUI thread.
class LanguageMenu : public QObject {
    Q_OBJECT

public:
    enum class Scope { Stored, Session };

    /// `combo` and `orv` must outlive the menu; the page is the usual parent.
    LanguageMenu(QCustomComboBox& combo, Orv& orv, Scope scope, QObject* parent = nullptr);
    ~LanguageMenu() override;

    /// Empties the drop-down and lists the controller's languages again; nothing when it knows none.
    void createLanguageMenu();
    /// Shows the language in use; what a page calls each time it loads its settings.
    void showCurrentLanguage();
    /// Shows the language with that index; nothing for an index outside the list.
    void updateLanguageIndex(int index);
    /// Switches the interface to the language with that index.
    void onMenuLanguage(int index);

    /// The language's code; "en" for an index outside the list.
    QString findLanguageName(int index) const;
    /// The index of the first language with exactly that code; 0 when there is none.
    int findLanguageIndex(const QString& code) const;
    /// The index last shown; 0 before any.
    int currentLanguageIndex() const { return m_currentIndex; }

private:
    void onComboLanguageItemClicked(QListWidgetItem* item);
    int languageCount() const;

    QCustomComboBox& m_combo;
    Orv& m_orv;
    Scope m_scope;
    int m_currentIndex = 0;
};
