/*
 * Reads single values out of a request's headers, query and cookies. Query lookups share one
 * search, which decodes names and values; cookie values are only trimmed, not decoded.
 */
#include "server/WebRequest.h"

#include <optional>

namespace {

std::optional<QByteArray> findQueryValue(const QByteArray& query, QByteArrayView name)
{
    // Split before decoding, so that an encoded "&" (%26) stays part of its value. A pair without
    // "=" counts as a name with an empty value.
    for (const QByteArray& pair : query.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        const QByteArrayView key = equals < 0 ? QByteArrayView(pair) : QByteArrayView(pair).first(equals);
        if (WebRequest::formDecode(key) == name)
            return WebRequest::formDecode(equals < 0 ? QByteArrayView() : QByteArrayView(pair).sliced(equals + 1));
    }
    return std::nullopt;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QByteArray WebRequest::header(const char* name) const
{
    return headers[name].value.toByteArray();
}

QByteArray WebRequest::queryValue(QByteArrayView name) const
{
    // An absent parameter and one with an empty value look alike here; `hasQueryValue` tells them
    // apart.
    return findQueryValue(query, name).value_or(QByteArray());
}

bool WebRequest::hasQueryValue(QByteArrayView name) const
{
    return findQueryValue(query, name).has_value();
}

QList<QByteArray> WebRequest::cookies(QByteArrayView name) const
{
    QList<QByteArray> values;
    for (int index = headers.getHeaderIndex("Cookie"); index >= 0;
         index = headers.getHeaderIndex("Cookie", index + 1)) {
        const QByteArray value = headers.at(index).value.toByteArray();
        for (const QByteArray& pair : value.split(';')) {
            const qsizetype equals = pair.indexOf('=');
            if (equals >= 0 && pair.first(equals).trimmed() == name)
                values.append(pair.sliced(equals + 1).trimmed());
        }
    }
    return values;
}

QByteArray WebRequest::formDecode(QByteArrayView text)
{
    QByteArray decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "%2F" gives 2 * 16 + 15 = 47, a slash. An incomplete or invalid escape, such as "%4" at
        // the end or "%zz", is kept as it came.
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}
