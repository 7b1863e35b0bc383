#pragma once

#include "base/XMLItem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace session::communicator::file {

/// The value conventions shared by the XML payloads of file transfer.
///
/// A payload is one element in the compact form, without declaration or NUL. Free text travels as hexadecimal
/// UTF-16 (`tools::Text`), numbers as decimal text, times as the 14 digits of local time. Readers ignore the root's
/// name, find values by name without regard to ASCII case, attribute or child alike, and read a missing value as
/// empty text or 0.
class TransferXml {
public:
    TransferXml() = delete;

    /// The payload's element; an empty "xml" element when the payload is empty, does not parse or is cut short.
    static XMLItem parse(QByteArrayView payload);
    static QByteArray toBytes(const XMLItem& root);

    static void addText(XMLItem& parent, const char* name, const QString& text);
    static void addNumber(XMLItem& parent, const char* name, std::int64_t number);
    /// Seconds since 1970.
    static void addTime(XMLItem& parent, const char* name, std::int64_t time);

    static QString text(const XMLItem& parent, const char* name);
    static std::int64_t number(const XMLItem& parent, const char* name);
    /// 0 unless the text is 14 characters long.
    static std::int64_t time(const XMLItem& parent, const char* name);
};

} // namespace session::communicator::file
