#include "base/XMLItem.h"

#include "base/File.h"
#include "base/RuntimeProperties.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr const char* kDefaultName = "xml";
/// The bytes that end a name in a start tag.
constexpr std::string_view kNameDelimiters = " />\t\r\n";

struct Entity {
    char character;
    std::string_view escaped;
};

/// "&amp;" comes last, as decoding resolves each entity once: "&amp;lt;" gives "&lt;", not "<".
constexpr std::array<Entity, 5> kEntities = {{
    {'<', "&lt;"},
    {'>', "&gt;"},
    {'\'', "&apos;"},
    {'"', "&quot;"},
    {'&', "&amp;"},
}};

/// A stretch that `cleanComments` removes: from `open` through the first `close` after it.
struct Construct {
    std::string_view open;
    std::string_view close;
};

/// Comments end at "->", which is how "-->" ends.
constexpr std::array<Construct, 3> kConstructs = {{
    {"<!--", "->"},
    {"<?", ">"},
    {"<!", ">"},
}};

bool isBlank(char byte)
{
    return static_cast<unsigned char>(byte) <= ' ';
}

std::string_view trimmedFront(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view trimmedBack(std::string_view text)
{
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view trimmed(std::string_view text)
{
    return trimmedBack(trimmedFront(text));
}

void append(String& out, std::string_view text)
{
    out.append(text.data(), static_cast<int>(text.size()));
}

void appendEncoded(String& out, std::string_view text)
{
    static constexpr std::string_view kEscaped = "&<>'\"";
    while (!text.empty()) {
        const std::size_t special = std::min(text.find_first_of(kEscaped), text.size());
        append(out, text.substr(0, special));
        if (special == text.size())
            return;
        const char byte = text[special];
        append(out, std::find_if(kEntities.begin(), kEntities.end(), [byte](const Entity& e) {
                        return e.character == byte;
                    })->escaped);
        text.remove_prefix(special + 1);
    }
}

/// One left-to-right pass does what resolving the entities one after another does: only "&amp;" can form a new
/// entity, and it comes last.
String decoded(std::string_view text)
{
    String out = String::withCapacity(static_cast<int>(text.size()));
    while (!text.empty()) {
        const std::size_t ampersand = std::min(text.find('&'), text.size());
        append(out, text.substr(0, ampersand));
        text.remove_prefix(ampersand);
        if (text.empty())
            break;
        const auto entity = std::find_if(kEntities.begin(), kEntities.end(),
                                         [text](const Entity& e) { return text.starts_with(e.escaped); });
        if (entity != kEntities.end()) {
            out += entity->character;
            text.remove_prefix(entity->escaped.size());
        } else {
            out += '&';
            text.remove_prefix(1);
        }
    }
    return out;
}

char lowerCase(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerCase(x) == lowerCase(y); });
}

/// Removes every stretch of the construct, also one that the joining of the text around a removed one forms, as
/// removing the first one again and again until none is left would. The opening markers cannot overlap themselves,
/// so a marker completed by the last byte kept is the first one of the text. False when a construct has no end: the
/// text from its opening marker on then stays as it was.
bool removeConstructs(std::string& text, const Construct& construct)
{
    std::string kept;
    kept.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        // A marker can only be completed by its last byte, so the bytes up to the next one are kept in one go.
        const std::size_t last = text.find(construct.open.back(), position);
        const std::size_t keptUntil = last == std::string::npos ? text.size() : last + 1;
        kept.append(text, position, keptUntil - position);
        position = keptUntil;
        if (last == std::string::npos || !kept.ends_with(construct.open))
            continue;
        const std::size_t end = text.find(construct.close, position);
        if (end == std::string::npos) {
            kept.append(text, position);
            text = std::move(kept);
            return false;
        }
        kept.resize(kept.size() - construct.open.size());
        position = end + construct.close.size();
    }
    text = std::move(kept);
    return true;
}

/// The name of a start tag: from its second byte up to the first delimiter, trimmed.
std::string_view nameOf(std::string_view tag)
{
    const std::string_view rest = tag.substr(1);
    return trimmed(rest.substr(0, rest.find_first_of(kNameDelimiters)));
}

} // namespace

XMLItem::XMLItem()
    : m_name(kDefaultName)
{
}

XMLItem::XMLItem(const char* name, const char* value)
    : m_name(name)
    , m_value(value)
{
}

XMLItem::XMLItem(const XMLItem& other)
    : m_name(other.m_name)
    , m_value(other.m_value)
{
    m_subItems.reserve(other.m_subItems.size());
    for (const auto& item : other.m_subItems)
        m_subItems.push_back(std::make_unique<XMLItem>(*item));
}

XMLItem::XMLItem(XMLItem&& other) noexcept = default;

XMLItem& XMLItem::operator=(const XMLItem& source)
{
    if (this == &source)
        return *this;
    XMLItem copy(source); // taken before the old sub-elements go, as the source may be among them
    return *this = std::move(copy);
}

XMLItem& XMLItem::operator=(XMLItem&& source) noexcept
{
    XMLItem moved(std::move(source)); // emptied before the old sub-elements go, as the source may be among them
    m_name = std::move(moved.m_name);
    m_value = std::move(moved.m_value);
    m_subItems.swap(moved.m_subItems);
    return *this;
}

XMLItem::~XMLItem() = default;

const XMLItem& XMLItem::nullItem()
{
    static const XMLItem item;
    return item;
}

void XMLItem::clear()
{
    m_subItems.clear();
    m_name = kDefaultName;
    m_value.clear();
}

bool XMLItem::parse(const char* text)
{
    if (text == nullptr)
        return false;
    String cleaned(text);
    cleanComments(cleaned);
    const std::string_view document = trimmedBack(cleaned.view());

    m_subItems.clear();
    m_name.clear();
    m_value.clear();
    if (*text == '\0')
        return false;
    std::size_t position = 0;
    return parseTag(document, position, 0);
}

bool XMLItem::load(const char* fileName)
{
    String text;
    return File::load(fileName, text) && parse(text.c_str());
}

bool XMLItem::save(const char* fileName, bool compact) const
{
    const String text = generate(compact ? kCompactForm : kIndentedForm, true);
    return File::save(fileName, text.data(), text.length());
}

String XMLItem::generate(int indent, bool shortEmpty) const
{
    String out;
    write(out, indent, shortEmpty);
    return out;
}

void XMLItem::write(String& out, int indent, bool shortEmpty) const
{
    const bool compact = indent < 0;
    const auto isElement = [compact](const auto& item) { return !compact || !item->m_subItems.empty(); };
    const auto indentation = [&out, indent] {
        for (int level = 0; level < indent; ++level)
            out += '\t';
    };
    const std::string_view lineEnd = compact ? std::string_view() : RuntimeProperties::LINE_SEPARATOR;

    indentation();
    out += '<';
    out += m_name;
    for (const auto& item : m_subItems) {
        if (isElement(item))
            continue;
        out += ' ';
        out += item->m_name;
        out += "=\"";
        appendEncoded(out, item->m_value.view());
        out += '"';
    }

    const bool hasElements = std::any_of(m_subItems.begin(), m_subItems.end(), isElement);
    if (!hasElements && m_value.isEmpty() && shortEmpty) {
        out += "/>";
        append(out, lineEnd);
        return;
    }
    out += '>';
    if (hasElements) {
        append(out, lineEnd);
        for (const auto& item : m_subItems) {
            if (isElement(item))
                item->write(out, compact ? kCompactForm : indent + 1, true);
        }
        indentation();
    }
    if (!m_value.isEmpty()) {
        if (hasElements && !compact)
            out += '\t';
        appendEncoded(out, m_value.view());
        if (hasElements) {
            append(out, lineEnd);
            indentation();
        }
    }
    out += "</";
    out += m_name;
    out += '>';
    append(out, lineEnd);
}

XMLItem& XMLItem::addSubItem(XMLItem element)
{
    return *m_subItems.emplace_back(std::make_unique<XMLItem>(std::move(element)));
}

bool XMLItem::removeSubItem(const XMLItem* element)
{
    const auto found = std::find_if(m_subItems.begin(), m_subItems.end(),
                                    [element](const auto& item) { return item.get() == element; });
    if (found == m_subItems.end())
        return false;
    m_subItems.erase(found);
    return true;
}

int XMLItem::getSubItemIndex(const char* name) const
{
    if (name == nullptr)
        return -1;
    const std::string_view wanted(name);
    const auto found = std::find_if(m_subItems.begin(), m_subItems.end(), [wanted](const auto& item) {
        return equalIgnoringCase(item->m_name.view(), wanted);
    });
    return found != m_subItems.end() ? static_cast<int>(found - m_subItems.begin()) : -1;
}

XMLItem* XMLItem::getSubItem(const char* name)
{
    const int index = getSubItemIndex(name);
    return index >= 0 ? &subItem(index) : nullptr;
}

const XMLItem* XMLItem::getSubItem(const char* name) const
{
    const int index = getSubItemIndex(name);
    return index >= 0 ? &subItem(index) : nullptr;
}

XMLItem& XMLItem::operator[](const char* name)
{
    XMLItem* item = getSubItem(name);
    return item != nullptr ? *item : addSubItem(XMLItem(name));
}

const XMLItem& XMLItem::operator[](const char* name) const
{
    const XMLItem* item = getSubItem(name);
    return item != nullptr ? *item : nullItem();
}

String XMLItem::encode(const String& text)
{
    String out = String::withCapacity(text.length());
    appendEncoded(out, text.view());
    return out;
}

String XMLItem::decode(const String& text)
{
    return decoded(text.view());
}

void XMLItem::cleanComments(String& text)
{
    std::string bytes = text.toStdString();
    for (const Construct& construct : kConstructs) {
        if (!removeConstructs(bytes, construct))
            break;
    }
    text = String(std::string_view(bytes));
}

bool XMLItem::parseTag(std::string_view text, std::size_t& position, int depth)
{
    while (position < text.size()) {
        const std::size_t open = text.find('<', position);
        if (open == std::string_view::npos) {
            position = text.size();
            return true;
        }
        const std::size_t close = text.find('>', open);
        if (close == std::string_view::npos)
            return false;
        appendText(text.substr(position, open - position));
        const std::string_view tag = text.substr(open, close - open + 1);
        position = close + 1;

        if (tag[1] == '!' || tag[1] == '?')
            continue;
        if (tag[1] == '/')
            return true;
        // The first start tag names the root; every later one, also after the root's end tag, adds a sub-element.
        if (depth >= kMaxDepth)
            return false;
        const String name(nameOf(tag));
        XMLItem* element = this;
        if (m_name.isEmpty())
            m_name = name;
        else
            element = &addSubItem(XMLItem(name.c_str()));
        element->extractTagParams(tag);
        if (tag.ends_with("/>"))
            continue;
        if (!element->parseTag(text, position, depth + 1))
            return false;
    }
    return true;
}

void XMLItem::extractTagParams(std::string_view tag)
{
    const std::size_t delimiter = tag.find_first_of(kNameDelimiters);
    if (delimiter == std::string_view::npos)
        return;
    std::string_view rest = trimmedFront(tag.substr(delimiter + 1));
    while (!rest.empty()) {
        const std::size_t equals = rest.find('=');
        if (equals == std::string_view::npos)
            return;
        const std::string_view name = rest.substr(0, equals); // not trimmed: a blank before "=" is part of it
        const std::string_view quoted = rest.substr(equals + 1);
        if (quoted.size() < 2 || (quoted.front() != '"' && quoted.front() != '\''))
            return;
        const std::size_t closing = quoted.find(quoted.front(), 1);
        if (closing == std::string_view::npos)
            return;
        addSubItem(XMLItem(String(name).c_str())).m_value = decoded(quoted.substr(1, closing - 1));
        rest = trimmedFront(quoted.substr(closing + 1));
    }
}

void XMLItem::appendText(std::string_view text)
{
    // The value is kept trimmed, so only its end can gain blanks.
    const String bytes = decoded(text);
    append(m_value, m_value.isEmpty() ? trimmed(bytes.view()) : trimmedBack(bytes.view()));
}
