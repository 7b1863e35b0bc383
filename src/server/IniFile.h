#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

/// A settings file of the server's data folder, read once: "[group]" lines, "key = value" lines, and comment lines
/// that begin with "#" or ";". Values are taken as they stand (trimmed, no quoting or escapes), so a value may hold
/// "=", "," or ";". Keys are looked up as "group/key".
class IniFile {
public:
    /// An empty file: every look-up gives its default.
    IniFile() = default;

    /// Reads the file; a missing file reads as empty. False, with a description in `error`, when the file exists but
    /// cannot be read or holds a line that is neither of the three kinds.
    bool load(const QString& path, QString* error);

    QString value(const QString& key, const QString& defaultValue = {}) const;
    /// The value as a decimal number; the default when it is absent. A present value that is no number is reported
    /// through `unreadable()` and gives the default.
    int number(const QString& key, int defaultValue);
    bool contains(const QString& key) const { return m_values.contains(key); }

    /// The keys present in the file that none of `known` names, for a warning about a typing error.
    QStringList unknownKeys(const QStringList& known) const;
    /// The keys whose value `number` could not read.
    const QStringList& unreadable() const { return m_unreadable; }

private:
    QHash<QString, QString> m_values;
    QStringList m_unreadable;
};
