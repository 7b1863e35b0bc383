#include "net/HttpParameters.h"

#include "base/Convert.h"

namespace {

bool staysAsItIs(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '.' || byte == '_';
}

} // namespace

int HttpParameters::indexOf(const char* name) const
{
    const std::string_view wanted(name != nullptr ? name : "");
    for (int i = 0; i < m_names.count(); ++i) {
        if (m_names[i].view() == wanted)
            return i;
    }
    return -1;
}

String& HttpParameters::operator[](const char* name)
{
    int index = indexOf(name);
    if (index < 0) {
        m_names.append(String(name));
        m_values.append(String());
        index = m_names.count() - 1;
    }
    return m_values[index];
}

const String& HttpParameters::operator[](const char* name) const
{
    static const String empty;
    const int index = indexOf(name);
    return index < 0 ? empty : m_values[index];
}

String HttpParameters::getHttpParams() const
{
    String text;
    for (int i = 0; i < m_names.count(); ++i) {
        if (i > 0)
            text += "&";
        text += formEncoding(m_names[i].c_str());
        text += "=";
        text += formEncoding(m_values[i].c_str());
    }
    return text;
}

String HttpParameters::formEncoding(const char* text)
{
    String encoded;
    if (text == nullptr)
        return encoded;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte == ' ')
            encoded += '+';
        else if (staysAsItIs(byte))
            encoded += *c;
        else
            encoded += Convert::urlEncodeCharacter(*c);
    }
    return encoded;
}
