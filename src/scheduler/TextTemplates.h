#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

/// The translatable texts from which invitations and dial-in information are built, and the interface language that
/// links to the maker's web pages carry.
///
/// The texts keep their placeholders ("<app_name>", "<session_key>", "<url_telco>", ...): every caller fills them
/// with its own values. All texts are built anew on each call, so a language change shows in the next text. Texts are
/// translated in the context "QObject"; their English forms are the translation keys.
///
/// GUI thread only; `Instance()` is not safe against a first call from two threads.
class TextTemplates : public QObject {
public:
    TextTemplates();
    ~TextTemplates() override;

    /// The process-wide instance, created on the first call and released at exit.
    static QSharedPointer<TextTemplates> Instance();

    /// The dial-in text, with "<session_key>" and "<url_telco>" unfilled. `withNumbers` adds one line per row of the
    /// telephone dial-in list, in alphabet order; `deliveredNames` names the countries as the web service spelt them
    /// instead of by their translated names.
    QString getCallInfo(bool withNumbers, bool deliveredNames) const;
    /// The invitation to a planned meeting; `untranslated` as `getInvitationEmailJoiningSteps` sets it.
    QString getInvitationTemplate(bool& untranslated) const;
    /// The joining steps, also used by the in-session e-mail. `untranslated` becomes true when the block is still in
    /// English; callers pass it on as `deliveredNames` of `getCallInfo`. The first argument has no effect.
    QString getInvitationEmailJoiningSteps(bool unused, bool& untranslated) const;

    /// One sort key per string, in input order: three decimal digits per character, its rank in the alphabet (900 to
    /// 910 for "0"-"9" and "+", 999 for anything else). Empty when the language has no alphabet.
    QStringList computeSortableList(const QStringList& strings) const;
    /// The lines ordered by their keys, stably; unchanged when the counts differ.
    static QStringList sortListAccordingToAlphabet(const QStringList& lines, const QStringList& keys);
    /// A blank followed by the translated alphabet; empty when there is no translation and the language is not
    /// English.
    QString getAlphabeticalOrder() const;

    /// The address followed by "?uilang=" and the current language code, whatever the address holds already.
    QString appendUilangToURL(const QString& url) const;
    /// Stores the two-letter code of the interface language, such as "en".
    void setCurrentLanguage(const QString& code);
    /// The stored language code; empty until one is set.
    const QString& currentLanguage() const { return m_currentLanguage; }

private:
    QString m_currentLanguage;

    static QSharedPointer<TextTemplates> singleton;
};
