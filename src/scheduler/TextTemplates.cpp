/*
 * Assembles invitation and dial-in texts from separately translated pieces and orders the dial-in
 * lines by the alphabet of the interface language. For that order each line is turned into a
 * string of fixed-width ranks, and the lines are sorted by comparing those strings. The alphabet
 * is itself a translatable text; without one the key list is empty and the lines stay in the order
 * of the dial-in list.
 */
#include "scheduler/TextTemplates.h"

#include "audio/ui/TelcoList.h"

namespace {

// The macro only marks the text for translation and leaves it in English, which lets the code
// below compare it with what tr() returns.
constexpr auto kEnglishAlphabet = QT_TRANSLATE_NOOP("QObject", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
constexpr auto kFirstJoiningSentence =
    QT_TRANSLATE_NOOP("QObject", "Please click on the link below to join my <app_name> session");
const QLatin1String kDigits("0123456789+");
// Digits and "+" rank from 900 to 910, behind the letters as long as an alphabet has fewer than
// 900 characters.
constexpr int kDigitRank = 900;
constexpr int kUnknownRank = 999;
constexpr int kRankWidth = 3;

} // namespace

QSharedPointer<TextTemplates> TextTemplates::singleton;

TextTemplates::TextTemplates() = default;

TextTemplates::~TextTemplates() = default;

QSharedPointer<TextTemplates> TextTemplates::Instance()
{
    if (!singleton)
        singleton = QSharedPointer<TextTemplates>::create();
    return singleton;
}

QString TextTemplates::getCallInfo(bool withNumbers, bool deliveredNames) const
{
    QString text =
        QObject::tr("To join the conference call, dial one of the phone numbers below and enter the following "
                    "access code when prompted:\n<session_key>");
    text += QLatin1String("\n\n");
    if (withNumbers) {
        const QSharedPointer<TelcoList> telco = TelcoList::Instance();
        // Names and numbers are matched by index; value() gives an empty string where a name has
        // no number.
        const QStringList& names = deliveredNames ? telco->m_entryNames : telco->m_countryNames;
        QStringList lines;
        for (int index = 0; index < names.size(); ++index)
            lines.append(names[index] + QLatin1Char(' ') + telco->m_dialInNumbers.value(index));
        for (const QString& line : sortListAccordingToAlphabet(lines, computeSortableList(lines)))
            text += line + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    text +=
        QObject::tr("Additional dial-in numbers and more information about the audio conferencing service can be found "
                    "at ");
    text += QLatin1String("\n<url_telco>");
    return text;
}

QString TextTemplates::getInvitationTemplate(bool& untranslated) const
{
    QString text = QObject::tr("You have been invited to a <app_name> session.");
    text += QLatin1String("\n\n");
    text += QObject::tr("Topic: <topic>");
    text += QLatin1Char('\n');
    text += QObject::tr("Date & Time: <year>-<month>-<day> at <hour>:<minute>");
    text += QLatin1Char('\n');
    text += QObject::tr("Duration: <duration>");
    text += QLatin1String("\n\n");
    text += getInvitationEmailJoiningSteps(false, untranslated);
    text += QObject::tr("Click on the following link to download a quick reference guide for participants:");
    text += QLatin1String("\n<url_dowload_guide>\n\n");
    text += QObject::tr("Find out more about <app_name> at <url_product> .");
    return text;
}

QString TextTemplates::getInvitationEmailJoiningSteps(bool /*unused*/, bool& untranslated) const
{
    QString text = QObject::tr(kFirstJoiningSentence);
    text += QLatin1String("\n<url_join_session>\n\n");
    text += QObject::tr("If the above link does not work, you can follow these steps instead to join a session:");
    text += QLatin1Char('\n');
    text += QObject::tr("1. Go to <url_session_login>");
    text += QLatin1Char('\n');
    text += QObject::tr("2. Enter the Session ID: <session_key>");
    text += QLatin1Char('\n');
    text += QObject::tr("3. Enter your name");
    text += QLatin1Char('\n');
    text += QObject::tr("4. Click \"Join Session\"");
    text += QLatin1Char('\n');
    text += QObject::tr("<pwd_line_beg>5. Enter the Session Password: <session_password>");
    text += QLatin1Char('\n');
    text += QObject::tr("6. Click \"Join Session\"<pwd_line_end>");
    text += QLatin1String("\n<call_info>\n\n");
    // Without a translation tr() returns its source text, so an English interface counts as
    // untranslated too unless a translation rewords the sentence.
    untranslated = text.contains(QLatin1String(kFirstJoiningSentence));
    return text;
}

QStringList TextTemplates::computeSortableList(const QStringList& strings) const
{
    const QString alphabet = getAlphabeticalOrder();
    if (alphabet.isEmpty())
        return {};
    QStringList keys;
    keys.reserve(strings.size());
    for (const QString& string : strings) {
        QString key;
        key.reserve(string.size() * kRankWidth);
        for (const QChar character : string) {
            // Index 0 is the blank, so with the English alphabet "A" is 1, "Z" is 26 and "a" is
            // 27; "Ab" gives the key "001028".
            qsizetype rank = alphabet.indexOf(character);
            if (rank < 0) {
                const qsizetype digit = kDigits.indexOf(character);
                rank = digit < 0 ? kUnknownRank : kDigitRank + digit;
            }
            // Padding makes text comparison follow the numbers: "002" sorts before "010", whereas
            // "2" would sort after "10".
            key += QString::number(rank).rightJustified(kRankWidth, QLatin1Char('0'));
        }
        keys.append(key);
    }
    return keys;
}

QStringList TextTemplates::sortListAccordingToAlphabet(const QStringList& lines, const QStringList& keys)
{
    QStringList sorted = lines;
    if (sorted.isEmpty() || keys.size() != sorted.size())
        return sorted;
    QStringList sortedKeys = keys;
    for (qsizetype next = 1; next < sorted.size(); ++next) {
        // Insertion sort: keys and lines swap together to stay paired, and the strict comparison
        // never moves a line past one with an equal key.
        for (qsizetype at = next; at > 0 && sortedKeys[at - 1] > sortedKeys[at]; --at) {
            sortedKeys.swapItemsAt(at - 1, at);
            sorted.swapItemsAt(at - 1, at);
        }
    }
    return sorted;
}

QString TextTemplates::getAlphabeticalOrder() const
{
    const QString alphabet = QObject::tr(kEnglishAlphabet);
    // Getting the English letters back counts as a missing translation unless the language code
    // contains "en"; with no code set yet, they give an empty result as well.
    if (alphabet == QLatin1String(kEnglishAlphabet) && !m_currentLanguage.contains(QLatin1String("en")))
        return {};
    // The leading blank has rank 0, so a shorter name sorts before one that continues it: "Niger "
    // before "Nigeria".
    return QLatin1Char(' ') + alphabet;
}

QString TextTemplates::appendUilangToURL(const QString& url) const
{
    return url + QLatin1String("?uilang=") + m_currentLanguage;
}

void TextTemplates::setCurrentLanguage(const QString& code)
{
    m_currentLanguage = code;
}
