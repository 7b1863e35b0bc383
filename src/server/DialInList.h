#pragma once

#include "base/XMLItem.h"

#include <QList>
#include <QString>

#include <optional>

/// The telephone dial-in numbers that the server hands out, read from "dialin.txt" in the data folder: one number a
/// line as "country code; country name; number", such as "DE; Germany; +49 30 1234 5678", with "#" comment lines.
/// Without the file there are none, and clients offer no telephone conference.
class DialInList {
public:
    struct Entry {
        /// Two upper-case letters.
        QString abb;
        QString name;
        QString num;
    };

    static constexpr const char* kFileName = "dialin.txt";

    /// Nothing, with the reason in `error`, for a file that cannot be read or holds a malformed line.
    static std::optional<DialInList> load(const QString& dataFolder, QString* error);

    const QList<Entry>& entries() const { return m_entries; }

    /// Appends an "entries" element with one "entry" of "abb", "name" and "num" for each number.
    void appendTo(XMLItem& answer) const;

private:
    QList<Entry> m_entries;
};
