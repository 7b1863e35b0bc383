/*
 * Reads the telephone dial-in numbers from a text file in the data folder and writes them into an
 * XML answer. Loading is all or nothing: a missing file gives an empty list, while an unreadable
 * file or a single malformed line gives no list, only an error text. The entries keep the file's
 * order, both in memory and in the answer.
 */
#include "server/DialInList.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

constexpr int kFieldCount = 3;
constexpr int kCodeLength = 2;

bool isCountryCode(const QString& text)
{
    return text.size() == kCodeLength &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

} // namespace

std::optional<DialInList> DialInList::load(const QString& dataFolder, QString* error)
{
    DialInList list;
    QFile file(QDir(dataFolder).filePath(QString::fromLatin1(kFileName)));
    if (!file.exists())
        return list;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString());
        return std::nullopt;
    }
    int lineNumber = 0;
    while (!file.atEnd()) {
        // Counted before blank lines and comments are skipped, so that the error names the line as
        // an editor numbers it.
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList fields = line.split(u';');
        for (QString& field : fields)
            field = field.trimmed();
        // "DE; Germany;" splits into three fields but fails on its empty number; a semicolon
        // inside a name makes four fields and fails too.
        if (fields.size() != kFieldCount || !isCountryCode(fields[0]) || fields[1].isEmpty() || fields[2].isEmpty()) {
            *error = QStringLiteral("%1, line %2: expected \"country code; country name; number\"")
                         .arg(file.fileName())
                         .arg(lineNumber);
            return std::nullopt;
        }
        list.m_entries.append({fields[0], fields[1], fields[2]});
    }
    return list;
}

// Clients read these texts as Latin-1.
void DialInList::appendTo(XMLItem& answer) const
{
    XMLItem& entries = answer.addSubItem(XMLItem("entries"));
    for (const Entry& entry : m_entries) {
        XMLItem& item = entries.addSubItem(XMLItem("entry"));
        item.addSubItem(XMLItem("abb", entry.abb.toLatin1().constData()));
        item.addSubItem(XMLItem("name", entry.name.toLatin1().constData()));
        item.addSubItem(XMLItem("num", entry.num.toLatin1().constData()));
    }
}
