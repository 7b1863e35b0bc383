#pragma once

#include "controller/IControllerService.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QTranslator>

class Orv;

namespace controller {

/// The interface language: the table of languages, the choice at start-up (stored, else the system's, else
/// English), switching at run time, and the return to the stored choice when a session ends. GUI thread.
///
/// A choice made inside a session's settings lasts for that session only; the Preferences' choice is stored.
class LanguageService : public IControllerService {
public:
    struct TranslationData {
        /// "<local name> (<English name>)".
        QString displayName;
        QString code;
        QString file;
        QString customFile;
        QString englishName;
    };

    struct State {
        /// A language was chosen for the running session only.
        bool sessionChoice = false;

        bool operator==(const State&) const = default;
    };

    explicit LanguageService(Orv& orv);
    ~LanguageService() override;

    const State& state() const { return m_state; }

    void addRoutes(EventRoutes& routes) override;
    void resetSessionState() override;

    /// Builds the table from the language list (its custom replacement when that one reads); the current index
    /// becomes -1.
    void initializeTranslationData();
    /// Reads a language list; entries in document order. Empty when the text is no language list.
    static QList<TranslationData> readLanguageList(const QByteArray& xml);
    const QList<TranslationData>& languages() const { return m_languages; }

    /// Switches to entry `index`; an index outside the table changes nothing.
    void setLanguage(int index);
    /// A choice inside a session: switches without storing it.
    void setSessionLanguage(int index);
    /// A choice in the Preferences: switches and stores it.
    void setStoredLanguage(int index);
    /// The system's language in the table, as `indexForLocale` finds it.
    int getLanguageIndex() const;
    /// The locale's language in the table, by its code or its whole English name; else English; else -1.
    int indexForLocale(const QLocale& locale) const;
    /// The stored language; a missing or unknown one is replaced by `getLanguageIndex()` and stored.
    int getLanguageIndexFromConfig();
    int getCurrentLanguageIndex();
    /// The current entry's code; empty while none is current.
    QString getCurrentShortLanguage() const;
    /// Returns to the stored language.
    void onSetDefaultLanguage();

private:
    int indexOfCode(const QString& code) const;
    void store(int index);

    Orv& m_orv;
    State m_state;
    QList<TranslationData> m_languages;
    int m_currentIndex = -1;
    QTranslator m_translator;
    QTranslator m_customTranslator;
    /// Qt's own texts in the current language.
    QTranslator m_qtTranslator;
};

} // namespace controller
