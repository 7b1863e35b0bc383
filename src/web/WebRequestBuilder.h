#pragma once

#include "base/XMLItem.h"

#include <QString>

/// Builds the XML document of one web request: the root "xml" with one leaf element per value, in the order of the
/// calls, each written in the form that the web service reads for it. A name already present (a profile's own
/// elements) is overwritten in place rather than added twice.
class WebRequestBuilder {
public:
    /// A new document; `base` (a profile's tree) to start from one.
    WebRequestBuilder() = default;
    explicit WebRequestBuilder(XMLItem base);

    /// Four upper-case hexadecimal digits per UTF-16 unit: free text, names, logins.
    WebRequestBuilder& hex(const char* name, const QString& value);
    /// The text's own characters, UTF-8.
    WebRequestBuilder& plain(const char* name, const QString& value);
    WebRequestBuilder& decimal(const char* name, int value);
    /// "1" or "0".
    WebRequestBuilder& flag(const char* name, bool value);

    const XMLItem& document() const { return m_document; }

private:
    WebRequestBuilder& set(const char* name, const QByteArray& value);

    XMLItem m_document;
};
