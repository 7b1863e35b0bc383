/*
 * Keeps name/value pairs in the order they were added and finds them by a linear search.
 * `getItemIndex` does the searching for `remove`, `value` and the subscript operator, and
 * `sameName` decides what matches. A null or empty name matches no item.
 */
#include "base/NamedArray.h"

#include <cstring>

namespace {

constexpr int kInitialRoom = 8;
constexpr int kGrowthStep = 10;

// The lengths are compared first, so the loop stays inside both texts. Only A to Z are folded,
// independent of the locale; other bytes must be equal.
bool sameName(const String& name, const char* wanted)
{
    const std::size_t size = std::strlen(wanted);
    if (name.isEmpty() || static_cast<std::size_t>(name.length()) != size)
        return false;
    for (std::size_t i = 0; i < size; ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(name.data()[i]) != lower(wanted[i]))
            return false;
    }
    return true;
}

bool isEmptyName(const char* name)
{
    return name == nullptr || *name == '\0';
}

} // namespace

NamedArray::NamedArray()
    : m_items(kGrowthStep)
{
    m_items.reallocate(kInitialRoom);
}

int NamedArray::add(const char* name, const char* value)
{
    if (isEmptyName(name))
        return -1;
    m_items.append(Item{String(name), String(value)});
    return m_items.count() - 1;
}

int NamedArray::getItemIndex(const char* name, int from) const
{
    if (isEmptyName(name))
        return -1;
    // A negative `from` searches from the start, and one past the end finds nothing.
    for (int i = std::max(from, 0); i < m_items.count(); ++i) {
        if (sameName(m_items[i].name, name))
            return i;
    }
    return -1;
}

int NamedArray::count(const char* name) const
{
    if (isEmptyName(name))
        return 0;
    int found = 0;
    for (const Item& item : m_items)
        found += sameName(item.name, name) ? 1 : 0;
    return found;
}

bool NamedArray::remove(const char* name)
{
    bool removed = false;
    // The search resumes at the same index, because removal moves the following items down. With
    // matches at 1 and 2, removing 1 brings the second match to index 1.
    for (int index = getItemIndex(name, 0); index >= 0; index = getItemIndex(name, index)) {
        m_items.remove(index, 1);
        removed = true;
    }
    return removed;
}

NamedArray::Item& NamedArray::operator[](const char* name)
{
    const int index = getItemIndex(name, 0);
    if (index >= 0)
        return m_items[index];
    m_items.append(Item{String(name), String()});
    return m_items[m_items.count() - 1];
}

String NamedArray::value(const char* name) const
{
    const int index = getItemIndex(name, 0);
    return index >= 0 ? m_items[index].value : String();
}
