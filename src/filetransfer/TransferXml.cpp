#include "filetransfer/TransferXml.h"

#include "base/Convert.h"
#include "session/wire/Text.h"

namespace session::communicator::file {

namespace {

const String& valueOf(const XMLItem& parent, const char* name)
{
    return parent[name].m_value;
}

void addValue(XMLItem& parent, const char* name, const String& value)
{
    parent.addSubItem(XMLItem(name, value.c_str()));
}

/// Whether the text ends where its root element does. The parser forgives elements left open, so a payload cut
/// short would otherwise read as one with fewer files or emptier fields.
bool endsWithRoot(QByteArray text, const XMLItem& root)
{
    while (!text.isEmpty() && (text.back() == '\0' || QChar::isSpace(static_cast<unsigned char>(text.back()))))
        text.chop(1);
    if (text.endsWith("/>") && text.indexOf('>') == text.size() - 1)
        return true;
    return text.endsWith(QByteArray("</") + root.m_name.c_str() + '>');
}

} // namespace

XMLItem TransferXml::parse(QByteArrayView payload)
{
    // The parser reads up to a NUL; a copy gives it one at the payload's end.
    const QByteArray text(payload.data(), payload.size());
    XMLItem root;
    if (!root.parse(text.constData()) || !endsWithRoot(text, root))
        root.clear();
    return root;
}

QByteArray TransferXml::toBytes(const XMLItem& root)
{
    return root.generate(XMLItem::kCompactForm, true).toByteArray();
}

void TransferXml::addText(XMLItem& parent, const char* name, const QString& text)
{
    addValue(parent, name, String(QByteArrayView(tools::Text::encode(text).toLatin1())));
}

void TransferXml::addNumber(XMLItem& parent, const char* name, std::int64_t number)
{
    addValue(parent, name, Convert::int642str(number, 10));
}

void TransferXml::addTime(XMLItem& parent, const char* name, std::int64_t time)
{
    addValue(parent, name, Convert::time2str(static_cast<long>(time)));
}

QString TransferXml::text(const XMLItem& parent, const char* name)
{
    return tools::Text::decode(valueOf(parent, name));
}

std::int64_t TransferXml::number(const XMLItem& parent, const char* name)
{
    return Convert::str2int64(valueOf(parent, name));
}

std::int64_t TransferXml::time(const XMLItem& parent, const char* name)
{
    return Convert::str2time(valueOf(parent, name));
}

} // namespace session::communicator::file
