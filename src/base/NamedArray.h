#pragma once

#include "base/String.h"

/// An ordered list of name/value pairs with look-up by name that ignores ASCII case. Names may repeat; look-ups take
/// the first match. Filled by `String::split`; the HTTP layer reads authentication challenges and cookies with it.
class NamedArray {
public:
    struct Item {
        String name;
        String value;
    };

    NamedArray();

    /// Appends a pair and answers its index, or -1 for a null or empty name. A null value is stored as empty.
    int add(const char* name, const char* value);
    /// Index of the first item at or after `from` with that name, or -1.
    int getItemIndex(const char* name, int from = 0) const;
    int count(const char* name) const;
    /// Removes every item with that name; true when there was one.
    bool remove(const char* name);
    /// The first item with that name; when there is none, a new item with that name and an empty value is appended.
    Item& operator[](const char* name);

    /// The value of the first item with that name, or an empty text.
    String value(const char* name) const;

    int count() const { return m_items.count(); }
    Item& at(int index) { return m_items[index]; }
    const Item& at(int index) const { return m_items[index]; }
    const Item* begin() const { return m_items.begin(); }
    const Item* end() const { return m_items.end(); }
    void clear() { m_items.freeAllMemory(); }

private:
    Array<Item, int> m_items;
};
