/*
 * Each typed setter turns its value into bytes and passes them to set(), the one place that writes
 * to the document and returns the builder for chaining.
 */
#include "web/WebRequestBuilder.h"

#include "base/String.h"
#include "session/wire/Text.h"

#include <utility>

WebRequestBuilder::WebRequestBuilder(XMLItem base)
    : m_document(std::move(base))
{
}

WebRequestBuilder& WebRequestBuilder::hex(const char* name, const QString& value)
{
    // The encoded text is hexadecimal digits, all ASCII, so Latin-1 loses nothing: "A" is written
    // as "0041".
    return set(name, tools::Text::encode(value).toLatin1());
}

WebRequestBuilder& WebRequestBuilder::plain(const char* name, const QString& value)
{
    return set(name, value.toUtf8());
}

WebRequestBuilder& WebRequestBuilder::decimal(const char* name, int value)
{
    return set(name, QByteArray::number(value));
}

WebRequestBuilder& WebRequestBuilder::flag(const char* name, bool value)
{
    return set(name, value ? QByteArrayLiteral("1") : QByteArrayLiteral("0"));
}

WebRequestBuilder& WebRequestBuilder::set(const char* name, const QByteArray& value)
{
    m_document[name].m_value = String(value.constData(), static_cast<int>(value.size()));
    return *this;
}
