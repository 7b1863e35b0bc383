#pragma once

#include "base/XMLItem.h"

#include <QByteArray>
#include <QString>

/// Reading and writing the fields of the web service's XML, all of them elements with a text value.
///
/// Texts keep their bytes: each byte is one character of the QString (Latin-1), so what a client sent comes back
/// exactly as it was, whatever its encoding. Answers are written in the tab-indented form, which clients read most
/// safely: elements only, no attributes, references only for "&", "<", ">", "'" and '"'.
class XmlFields {
public:
    XmlFields() = delete;

    /// The text of the first child of that name (any letter case); empty when there is none.
    static QString text(const XMLItem& parent, const char* name);
    /// Appends a child with that text.
    static XMLItem& add(XMLItem& parent, const char* name, const QString& value);
    static XMLItem& add(XMLItem& parent, const char* name, int value);

    /// An answer: the root "xml" with its "err_code".
    static XMLItem answer(int errorCode);
    static QByteArray toBytes(const XMLItem& root);
    /// Parses a request; nothing for text that holds no element.
    static bool parse(const QByteArray& text, XMLItem& root);
};
