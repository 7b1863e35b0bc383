#include "net/HttpHeaders.h"

#include <algorithm>

namespace {

constexpr char kSubValueSeparator = ';';
constexpr char kNameValueSeparator[] = ": ";

char foldedByte(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

String folded(const String& text)
{
    String result = text;
    for (int i = 0; i < result.length(); ++i)
        result[i] = foldedByte(result[i]);
    return result;
}

std::string_view viewOf(const char* text)
{
    return text != nullptr ? std::string_view(text) : std::string_view();
}

} // namespace

String HttpHeaders::Header::getSubValue(const char* subName) const
{
    const String wanted = folded(String(subName).trimmed());
    Array<String, int> pieces;
    value.split(kSubValueSeparator, pieces, true);
    for (const String& piece : pieces) {
        const int assign = piece.find("=");
        if (assign < 0)
            continue;
        if (folded(String(piece.data(), assign).trimmed()) == wanted)
            return String(piece.data() + assign + 1, piece.length() - assign - 1).trimmed();
    }
    return {};
}

String HttpHeaders::Header::getSubValue(int position) const
{
    Array<String, int> pieces;
    value.split(kSubValueSeparator, pieces, true);
    return position >= 0 && position < pieces.count() ? pieces[position] : String();
}

int HttpHeaders::Header::getSubValuesCount() const
{
    if (value.isEmpty())
        return 1;
    const auto separators = static_cast<int>(std::count(value.view().begin(), value.view().end(), kSubValueSeparator));
    return value.endsWith(";") ? separators : separators + 1;
}

HttpHeaders::HttpHeaders()
{
    m_headers.reallocate(kInitialCapacity);
}

const HttpHeaders::Header& HttpHeaders::nullItem()
{
    static const Header empty;
    return empty;
}

bool HttpHeaders::isSameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return foldedByte(x) == foldedByte(y); });
}

int HttpHeaders::add(const char* name, const char* value)
{
    if (name == nullptr || *name == '\0')
        return -1;
    Header header(name);
    header.value = value;
    m_headers.append(header);
    return m_headers.count() - 1;
}

int HttpHeaders::getHeaderIndex(const char* name, int start) const
{
    const std::string_view wanted = viewOf(name);
    if (wanted.empty())
        return -1;
    for (int i = std::max(start, 0); i < m_headers.count(); ++i) {
        if (isSameName(m_headers[i].name.view(), wanted))
            return i;
    }
    return -1;
}

HttpHeaders::Header& HttpHeaders::operator[](const char* name)
{
    const int index = getHeaderIndex(name);
    if (index >= 0)
        return m_headers[index];
    m_headers.append(Header(name));
    return m_headers[m_headers.count() - 1];
}

const HttpHeaders::Header& HttpHeaders::operator[](const char* name) const
{
    const int index = getHeaderIndex(name);
    return index >= 0 ? m_headers[index] : nullItem();
}

bool HttpHeaders::remove(const char* name)
{
    const int index = getHeaderIndex(name);
    if (index < 0)
        return false;
    m_headers.remove(index, 1);
    return true;
}

String HttpHeaders::getSubHeaderValue(const char* name, const char* subName) const
{
    return (*this)[name].getSubValue(subName);
}

String HttpHeaders::getSubHeaderValue(const char* name, int position) const
{
    return (*this)[name].getSubValue(position);
}

int HttpHeaders::getSubHeadersCount(const char* name) const
{
    const int index = getHeaderIndex(name);
    return index >= 0 ? m_headers[index].getSubValuesCount() : 0;
}

String HttpHeaders::toString() const
{
    String text;
    for (const Header& header : m_headers) {
        text += header.name;
        text += kNameValueSeparator;
        text += header.value;
        text += kHttpLineEnd;
    }
    return text;
}
