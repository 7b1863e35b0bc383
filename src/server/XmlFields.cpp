/*
 * Turns XMLItem trees into Qt strings and bytes and back; numbers and the error code of an answer
 * pass through the text overload of `add`, so one place encodes values.
 */
#include "server/XmlFields.h"

QString XmlFields::text(const XMLItem& parent, const char* name)
{
    const XMLItem* child = parent.getSubItem(name);
    return child == nullptr ? QString() : QString::fromLatin1(child->m_value.toByteArray());
}

XMLItem& XmlFields::add(XMLItem& parent, const char* name, const QString& value)
{
    // `value` must stay within U+0000 … U+00FF, since toLatin1() cannot represent other
    // characters.
    return parent.addSubItem(XMLItem(name, value.toLatin1().constData()));
}

XMLItem& XmlFields::add(XMLItem& parent, const char* name, int value)
{
    return add(parent, name, QString::number(value));
}

XMLItem XmlFields::answer(int errorCode)
{
    XMLItem root;
    add(root, "err_code", errorCode);
    return root;
}

QByteArray XmlFields::toBytes(const XMLItem& root)
{
    return root.generate(XMLItem::kIndentedForm, true).toByteArray();
}

bool XmlFields::parse(const QByteArray& text, XMLItem& root)
{
    // Only a pointer is passed, so the text ends at its first zero byte.
    return root.parse(text.constData()) && root.subItemCount() > 0;
}
