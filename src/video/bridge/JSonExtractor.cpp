#include "video/bridge/JSonExtractor.h"

namespace tools::json {

namespace {

constexpr QChar Quote = u'"';
constexpr QChar Backslash = u'\\';
constexpr QChar Colon = u':';
constexpr QChar Comma = u',';

/// The character that closes a value that opens with `opening`, or a null character for a bare value.
QChar closingOf(QChar opening)
{
    switch (opening.unicode()) {
    case u'"':
        return Quote;
    case u'{':
        return u'}';
    case u'[':
        return u']';
    default:
        return QChar();
    }
}

/// Takes the name or the value of a line out of its quotes.
QString unquoted(QString text)
{
    if (text.startsWith(Backslash))
        text.remove(Backslash);
    if (text.startsWith(Quote))
        text.remove(Quote);
    return text;
}

} // namespace

QString JSonExtractor::extractJsonBlockBody(const QString& json)
{
    const qsizetype start = json.indexOf(u'{');
    const qsizetype end = json.lastIndexOf(u'}');
    if (start < 0 || end < 0)
        return QString();
    const qsizetype length = end > start ? end - start - 1 : -1;
    return json.mid(start + 1, length).trimmed();
}

QStringList JSonExtractor::extractJsonSetLinesFromBody(const QString& body)
{
    QStringList lines;
    QString rest = body.trimmed();
    while (!rest.isEmpty()) {
        if (rest.startsWith(Comma))
            rest = rest.mid(1).trimmed();
        const qsizetype colon = rest.indexOf(Colon);
        if (colon < 0)
            break;
        // A value starts right after its colon, as the writer puts it, so its closing mark is looked for from the
        // second character after the colon on.
        const qsizetype searchFrom = colon + 2;
        const QString value = rest.mid(colon + 1).trimmed();
        const QChar closing = value.isEmpty() ? QChar() : closingOf(value.front());
        if (!closing.isNull()) {
            const qsizetype end = rest.indexOf(closing, searchFrom);
            if (end < 0) {
                lines.append(rest);
                break;
            }
            lines.append(rest.left(end));
            rest = rest.mid(end + 1).trimmed();
        } else {
            const qsizetype comma = rest.indexOf(Comma, searchFrom);
            if (comma < 0) {
                lines.append(rest);
                break;
            }
            lines.append(rest.left(comma));
            rest = rest.mid(comma).trimmed();
        }
    }
    return lines;
}

QStringList JSonExtractor::extractJsonSetFromLine(const QString& line)
{
    const QString trimmed = line.trimmed();
    const qsizetype colon = trimmed.indexOf(Colon);
    if (colon < 0)
        return {};
    return {unquoted(trimmed.left(colon).trimmed()), unquoted(trimmed.mid(colon + 1).trimmed())};
}

} // namespace tools::json
