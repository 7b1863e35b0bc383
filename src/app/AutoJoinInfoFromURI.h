#pragma once

#include "app/AutoJoinInfo.h"

#include <QStringList>

#include <optional>

namespace application::autojoin {

/// A link "<scheme>://session?sid=<key>/sn=<name>/pw=<password>" standing at element 1 of the process arguments (a
/// shell may have split it at blanks; the rest is joined back). Each item is percent-decoded once, from the link's raw
/// text, and its values may be written in the hexadecimal or the Base64 form.
class AutoJoinInfoFromURI : public AutoJoinInfo {
    Q_OBJECT

public:
    AutoJoinInfoFromURI(const QStringList& arguments, const QString& scheme, QObject* parent = nullptr);

    bool check(bool verbose) override;
    bool checkURI(const QString& line, bool verbose);
    bool detectObfuscatedMode() override;

    /// `link` fit for a log line: the password's value masked and, when the items are encoded, every value left out.
    static QString maskedLink(const QString& link);

private:
    /// The name and value of an item, percent-decoded and read in the hexadecimal and (in `base64` mode) the Base64
    /// form; nothing for an item without a name or a value.
    struct Item {
        QString name;
        QString value;
    };
    static std::optional<Item> decodeItem(const QString& item, bool base64);
    static QString maskedItems(const QStringList& items);

    QStringList m_arguments;
    QString m_scheme;
    QStringList m_items;
};

} // namespace application::autojoin
