/*
 * Fills the placeholders of the joining steps with one session's values by successive replacements
 * on one string. The password steps are kept or cut as a block; the dial-in section is built as a
 * string of its own and goes in last, empty when there is none. The link carries the plain key,
 * while the steps show it in groups.
 */
#include "scheduler/SessionInvitation.h"

#include "scheduler/TextTemplates.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

const QLatin1StringView kPasswordBegin("<pwd_line_beg>");
const QLatin1StringView kPasswordEnd("<pwd_line_end>");
constexpr int kGroupedKeyLength = 9;

QString percentEncoded(const QString& text)
{
    // Percent-encoding leaves only ASCII, so the Latin-1 conversion loses nothing; an "&" in a
    // password becomes %26 and cannot end the "sp" value early.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

/// Without a password the steps that ask for it go, markers included; a translation that lost a marker keeps its
/// lines as they are.
void fillPasswordSteps(QString& text, const QString& password)
{
    if (!password.isEmpty()) {
        text.replace(kPasswordBegin, QString());
        text.replace(kPasswordEnd, QString());
        text.replace(QLatin1StringView("<session_password>"), password);
        return;
    }
    const qsizetype begin = text.indexOf(kPasswordBegin);
    const qsizetype end = text.indexOf(kPasswordEnd);
    if (begin < 0 || end < 0 || end < begin)
        return;
    // The length runs to the end of the closing marker, so both markers and the line break between
    // steps 5 and 6 go too.
    text.remove(begin, end + kPasswordEnd.size() - begin);
}

} // namespace

QString SessionInvitation::groupedKey(const QString& key)
{
    if (key.size() != kGroupedKeyLength)
        return key;
    QString grouped = key;
    // The later dash goes in first, because an insertion at 3 would shift the second position:
    // 123456789, 123456-789, 123-456-789.
    grouped.insert(6, QLatin1Char('-'));
    grouped.insert(3, QLatin1Char('-'));
    return grouped;
}

QString SessionInvitation::joinLink(const QString& browserJoinAddress, const QString& key, const QString& password)
{
    return browserJoinAddress + QLatin1String("/?sp=") + percentEncoded(password) + QLatin1String("&sid=") +
           percentEncoded(key);
}

QString SessionInvitation::text(const Values& values)
{
    const QString productName = QCoreApplication::translate("QObject", "Nevaro");
    const QString shownKey = groupedKey(values.sessionKey);
    const TextTemplates& templates = *TextTemplates::Instance();

    bool untranslated = false;
    QString text = templates.getInvitationEmailJoiningSteps(true, untranslated);
    text.replace(QLatin1StringView("<app_name>"), productName);
    text.replace(QLatin1StringView("<session_key>"), shownKey);
    text.replace(QLatin1StringView("<url_join_session>"),
                 joinLink(values.browserJoinAddress, values.sessionKey, values.sessionPassword));
    fillPasswordSteps(text, values.sessionPassword);
    text.replace(QLatin1StringView("<session_id>"), values.sessionKey);
    text.replace(QLatin1StringView("<url_session_login>"), values.sessionLoginAddress);
    text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));

    QString dialIn;
    if (values.withDialIn) {
        // `untranslated` was set by the joining steps above, so this call has to come after them.
        dialIn = templates.getCallInfo(values.withDialInNumbers, untranslated);
        dialIn.replace(QLatin1StringView("<session_key>"), shownKey);
        dialIn.replace(QLatin1StringView("<url_telco>"),
                       templates.appendUilangToURL(values.webSiteAddress + QLatin1String("/jump/telco")));
        dialIn.prepend(QLatin1String("\n\n"));
    }
    text.replace(QLatin1StringView("<call_info>"), dialIn);
    return text;
}
