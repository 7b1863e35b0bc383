#include "app/AutoJoinInfoFromURI.h"

#include "base/Log.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace application::autojoin {

namespace {

constexpr QStringView kSchemeSeparator = u"://";
constexpr QChar kQuerySeparator = u'?';
constexpr QChar kItemSeparator = u'/';
constexpr QChar kValueSeparator = u'=';
constexpr QStringView kFunction = u"session";
constexpr char kHidden[] = "********";

/// The body's function: its part before "?", trimmed, with one trailing "/" dropped.
QString functionOf(const QString& body)
{
    QString function = body.split(kQuerySeparator, Qt::SkipEmptyParts).value(0).trimmed();
    if (function.endsWith(kItemSeparator))
        function.truncate(function.lastIndexOf(kItemSeparator));
    logDevel("AutoJoinInfoFromURI::detectValidURIFunction: Detected AutoJoin URI function: %1", function);
    return function;
}

/// Percent-decoding, once.
QString percentDecoded(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

} // namespace

AutoJoinInfoFromURI::AutoJoinInfoFromURI(const QStringList& arguments, const QString& scheme, QObject* parent)
    : AutoJoinInfo(parent)
    , m_arguments(arguments)
    , m_scheme(scheme)
{
}

std::optional<AutoJoinInfoFromURI::Item> AutoJoinInfoFromURI::decodeItem(const QString& item, bool base64)
{
    const QStringList parts = item.split(kValueSeparator, Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return std::nullopt;
    // The value is all that follows the first "=", so that Base64 padding and "=" in a password survive.
    const QString& name = parts.constFirst();
    const QString value = item.mid(item.indexOf(kValueSeparator) + 1);
    const auto read = [base64](const QString& text) {
        const QString decoded = decodeParam(percentDecoded(text));
        return base64 ? decodeBase64(decoded) : decoded;
    };
    return Item{read(name), read(value)};
}

bool AutoJoinInfoFromURI::detectObfuscatedMode()
{
    for (const QString& item : std::as_const(m_items)) {
        if (const auto decoded = decodeItem(item, true))
            return decoded->name.compare(u"sid", Qt::CaseInsensitive) == 0 && isValidSessionKey(decoded->value);
    }
    return false;
}

bool AutoJoinInfoFromURI::check(bool verbose)
{
    logDevel("AutoJoinInfoFromURI::check: CommandLine arg idcount: %1", m_arguments.size());
    if (verbose) {
        for (qsizetype i = 0; i < m_arguments.size(); ++i)
            logDevel("AutoJoinInfoFromURI::check: CommandLine arg id: %1, value: %2", i, maskedLink(m_arguments.at(i)));
    }
    if (m_arguments.size() < 2) {
        logWarning("AutoJoinInfoFromURI::check: URI Command Line NOT Provided");
        return false;
    }
    if (!m_arguments.at(1).startsWith(m_scheme)) {
        logWarning("AutoJoinInfoFromURI::check: URI Command Line NOT Detected");
        return false;
    }
    logDevel("AutoJoinInfoFromURI::check: Detected URI Command Line");
    return checkURI(m_arguments.mid(1).join(u' '), verbose);
}

bool AutoJoinInfoFromURI::checkURI(const QString& line, bool verbose)
{
    // The raw text is read as it stands: a round trip through QUrl would re-encode the items and decode some twice.
    const QString text = line.trimmed();
    if (text.isEmpty()) {
        logWarning("AutoJoinInfoFromURI::checkURI: URI line Empty");
        return false;
    }
    const QStringList parts = text.split(kSchemeSeparator.toString(), Qt::SkipEmptyParts);
    if (parts.size() < 2) {
        logWarning("AutoJoinInfoFromURI::checkURI: URI Separator NOT Detected or Incomplete");
        return false;
    }
    const QString& tag = parts.at(0);
    const QString& body = parts.at(1);
    if (tag != m_scheme || functionOf(body) != kFunction) {
        logWarning("AutoJoinInfoFromURI::checkURI: URI tag or body NOT Validated");
        return false;
    }
    logDevel("AutoJoinInfoFromURI::checkURI: Detected Supported AutoJoin URI function: %1", kFunction.toString());
    if (verbose)
        logDevel("AutoJoinInfoFromURI::checkURI: Detected URI Line: %1", maskedLink(text));

    const QStringList query = body.split(kQuerySeparator, Qt::SkipEmptyParts);
    if (query.size() < 2) {
        logWarning("AutoJoinInfoFromURI::checkURI: URI parameter list empty");
        return false;
    }
    m_items = query.at(1).split(kItemSeparator, Qt::SkipEmptyParts);
    logDevel("AutoJoinInfoFromURI::checkURI: URI Function supported! Detected AutoJoin URI parameters: %1",
             maskedItems(m_items));

    const bool base64 = detectObfuscatedMode();
    m_tags.clear();
    bool found = false;
    for (const QString& item : std::as_const(m_items)) {
        const auto decoded = decodeItem(item, base64);
        if (!decoded)
            continue;
        if (verbose)
            logDebug("AutoJoinInfoFromURI::checkURI: Decoded AutoJoin URI parameter tag: %1 and value: %2",
                     decoded->name, maskedValue(decoded->name, decoded->value));
        if (decoded->name.compare(u"sid", Qt::CaseInsensitive) == 0 && isValidSessionKey(decoded->value))
            found = true;
        m_tags.insert(decoded->name, decoded->value);
    }
    if (!found) {
        logWarning("AutoJoinInfoFromURI::checkURI: Session key NOT Detected");
        m_tags.clear();
        return false;
    }
    logDebug("AutoJoinInfoFromURI::checkURI: Session key Detected");
    return true;
}

QString AutoJoinInfoFromURI::maskedItems(const QStringList& items)
{
    // A link whose names are not the plain tags, or whose values are in the hexadecimal form, is encoded: none of its
    // values is shown.
    static const QStringList plainNames = {u"sid"_s, u"sn"_s, u"pw"_s, u"cr"_s, u"uri"_s, u"nop"_s, u"ts"_s};
    bool encoded = false;
    for (const QString& item : items) {
        const QString name = percentDecoded(item.section(kValueSeparator, 0, 0));
        const QString value = percentDecoded(item.section(kValueSeparator, 1));
        encoded = encoded || (!name.isEmpty() && !plainNames.contains(name)) || name.startsWith(u'-') ||
                  value.startsWith(u'-');
    }
    QStringList shown;
    for (const QString& item : items) {
        const qsizetype separator = item.indexOf(kValueSeparator);
        if (separator < 0) {
            shown.append(encoded ? QString::fromLatin1(kHidden) : item);
            continue;
        }
        const QString name = item.left(separator);
        const bool hide = encoded || percentDecoded(name) == u"pw";
        shown.append(name + kValueSeparator + (hide ? QString::fromLatin1(kHidden) : item.mid(separator + 1)));
    }
    return shown.join(kItemSeparator);
}

QString AutoJoinInfoFromURI::maskedLink(const QString& link)
{
    const qsizetype query = link.indexOf(kQuerySeparator);
    if (query >= 0)
        return link.left(query + 1) + maskedItems(link.mid(query + 1).split(kItemSeparator));
    // A link without its query mark never joins, but its values must not reach the log either.
    if (!link.contains(kValueSeparator))
        return link;
    const qsizetype scheme = link.indexOf(kSchemeSeparator);
    const qsizetype start = scheme < 0 ? 0 : scheme + kSchemeSeparator.size();
    return link.left(start) + QString::fromLatin1(kHidden);
}

} // namespace application::autojoin
