#include "base/String.h"

#include "base/NamedArray.h"

#include <cstring>

namespace {

std::string_view textOf(const char* text)
{
    return text != nullptr ? std::string_view(text) : std::string_view();
}

bool isBlank(char byte)
{
    return static_cast<unsigned char>(byte) <= ' ';
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

String::String(const char* text, int count)
{
    if (text == nullptr)
        return;
    const std::size_t size = count < 0 ? std::strlen(text) : static_cast<std::size_t>(count);
    m_bytes.assign(text, size);
}

String::String(std::string_view text)
    : m_bytes(text)
{
}

String::String(QByteArrayView bytes)
    : m_bytes(bytes.data(), static_cast<std::size_t>(bytes.size()))
{
}

String String::withCapacity(int capacity)
{
    String string;
    string.m_bytes.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    return string;
}

String& String::operator=(const char* text)
{
    const std::string_view source = textOf(text);
    if (source.data() != m_bytes.data())
        m_bytes.assign(source); // assign copes with a source inside this buffer
    return *this;
}

String& String::append(const char* text, int count)
{
    if (text == nullptr)
        return *this;
    const std::size_t size = count < 0 ? std::strlen(text) : static_cast<std::size_t>(count);
    const std::size_t needed = m_bytes.size() + size;
    if (needed > m_bytes.capacity()) {
        const std::string held(text, size); // `text` may point into this buffer
        m_bytes.reserve(2 * needed);
        m_bytes.append(held);
    } else {
        m_bytes.append(text, size);
    }
    return *this;
}

String& String::operator+=(char byte)
{
    return append(&byte, 1);
}

String String::operator+(const char* text) const
{
    String result(*this);
    result.append(text);
    return result;
}

String String::operator+(const String& text) const
{
    String result(*this);
    result += text;
    return result;
}

String operator+(const char* text, const String& string)
{
    String result(text);
    result += string;
    return result;
}

int String::find(const char* text, int from) const
{
    const std::string_view needle = textOf(text);
    if (needle.empty() || from < 0 || from >= length())
        return -1;
    const std::size_t position = m_bytes.find(needle, static_cast<std::size_t>(from));
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

int String::findBack(const char* text) const
{
    const std::string_view needle = textOf(text);
    if (needle.empty() || isEmpty())
        return -1;
    const std::size_t position = m_bytes.rfind(needle);
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

int String::findOneOf(const char* set, int from) const
{
    const std::string_view bytes = textOf(set);
    if (bytes.empty() || from < 0 || from >= length())
        return -1;
    const std::size_t position = m_bytes.find_first_of(bytes, static_cast<std::size_t>(from));
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

int String::findBackOneOf(const char* set) const
{
    const std::string_view bytes = textOf(set);
    if (bytes.empty() || isEmpty())
        return -1;
    const std::size_t position = m_bytes.find_last_of(bytes);
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

bool String::startsWith(const String& prefix) const
{
    return view().starts_with(prefix.view());
}

bool String::startsWith(const char* prefix) const
{
    return view().starts_with(textOf(prefix));
}

bool String::endsWith(const String& suffix) const
{
    return view().ends_with(suffix.view());
}

bool String::endsWith(const char* suffix) const
{
    return view().ends_with(textOf(suffix));
}

void String::remove(int position, int count)
{
    if (position < 0 || position >= length())
        return;
    if (count < 0 || count >= length() - position)
        m_bytes.resize(static_cast<std::size_t>(position));
    else
        m_bytes.erase(static_cast<std::size_t>(position), static_cast<std::size_t>(count));
}

void String::replace(const char* old, const char* with)
{
    const std::string_view from = textOf(old);
    if (from.empty() || length() < static_cast<int>(from.size()))
        return;
    const std::string to(textOf(with)); // `with` may point into this buffer
    std::size_t position = m_bytes.find(from);
    if (position == std::string::npos)
        return;
    const std::string source(from);
    std::string result;
    result.reserve(m_bytes.size());
    std::size_t done = 0;
    for (; position != std::string::npos; position = m_bytes.find(source, done)) {
        result.append(m_bytes, done, position - done);
        result.append(to);
        done = position + source.size();
    }
    result.append(m_bytes, done);
    m_bytes.swap(result);
}

String String::leftJustified(int width, char fill, bool truncate) const
{
    if (width > length()) {
        String result(*this);
        result.m_bytes.append(static_cast<std::size_t>(width - length()), fill);
        return result;
    }
    if (truncate && width >= 0)
        return String(m_bytes.data(), width);
    return *this;
}

String String::rightJustified(int width, char fill, bool truncate) const
{
    if (width > length()) {
        String result;
        result.m_bytes.assign(static_cast<std::size_t>(width - length()), fill);
        result += *this;
        return result;
    }
    if (truncate && width >= 0)
        return String(m_bytes.data(), width);
    return *this;
}

String String::trimmed() const
{
    return String(trim(view()));
}

void String::split(char separator, Array<String, int>& out, bool trimFields) const
{
    out.clear();
    if (isEmpty())
        return;
    const std::string_view text(m_bytes.c_str()); // up to the first NUL
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        const std::string_view field =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        out.append(String(trimFields ? trim(field) : field));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
}

void String::split(char itemSeparator, char nameSeparator, NamedArray& out, bool trimFields) const
{
    out.clear();
    const std::string_view text(m_bytes.c_str());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(itemSeparator, start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view item = text.substr(start, end - start);
        const std::size_t cut = item.find(nameSeparator);
        std::string_view name = item.substr(0, cut);
        std::string_view value = cut == std::string_view::npos ? std::string_view() : item.substr(cut + 1);
        if (trimFields) {
            name = trim(name);
            value = trim(value);
        }
        out.add(String(name).c_str(), String(value).c_str());
        start = end + 1;
    }
}

void String::compose(const char* separator, const Array<String, int>& parts)
{
    const std::string between(textOf(separator)); // `separator` may point into this buffer
    std::string result;
    for (const String& part : parts) {
        if (!result.empty())
            result.append(between);
        result.append(part.m_bytes);
    }
    m_bytes.swap(result);
}

int StringHashFunction(const String& string)
{
    std::uint32_t hash = 0;
    const auto absolute = [](std::uint32_t value) { return static_cast<std::int32_t>(value) < 0 ? 0u - value : value; };
    for (const char byte : string.view())
        hash = absolute(hash * 33u + static_cast<std::uint32_t>(static_cast<signed char>(byte)));
    return static_cast<int>(absolute(hash));
}
