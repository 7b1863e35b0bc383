#include "server/IniFile.h"

#include <QFile>

bool IniFile::load(const QString& path, QString* error)
{
    m_values.clear();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QString group;
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0) {
            *error = QStringLiteral("%1, line %2: expected \"key = value\"").arg(path).arg(lineNumber);
            return false;
        }
        const QString key = line.left(equals).trimmed();
        m_values.insert(group.isEmpty() ? key : group + u'/' + key, line.mid(equals + 1).trimmed());
    }
    return true;
}

QString IniFile::value(const QString& key, const QString& defaultValue) const
{
    return m_values.value(key, defaultValue);
}

int IniFile::number(const QString& key, int defaultValue)
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        return defaultValue;
    bool ok = false;
    const int value = found->toInt(&ok);
    if (!ok) {
        m_unreadable.append(key);
        return defaultValue;
    }
    return value;
}

QStringList IniFile::unknownKeys(const QStringList& known) const
{
    QStringList unknown;
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        if (!known.contains(it.key()))
            unknown.append(it.key());
    }
    unknown.sort();
    return unknown;
}
