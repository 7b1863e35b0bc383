#pragma once

#include "base/String.h"

#include <memory>
#include <string_view>
#include <vector>

/// An XML element: a name, a text value and the ordered sub-elements that it owns.
///
/// A value class: copies are deep, and a sub-element belongs to exactly one parent, which deletes it. Sub-elements
/// stay where they are while others are added, so a reference to one holds until it is removed or its parent is
/// cleared, parsed into, assigned or destroyed.
///
/// Attributes and leaf sub-elements are one thing. The reader turns each attribute into a leaf sub-element, placed
/// before the element's content; the compact writer writes each leaf sub-element as an attribute, even an empty one.
/// Names and values are bytes: no character encoding is applied, and only the five predefined entities are known.
///
/// The reader is lenient, since servers and peers rely on it: end-tag names are not compared, missing end tags are
/// accepted, a second top-level element becomes a sub-element of the first, text without any tag reads as an element
/// with an empty name, and element values lose their leading and trailing blanks and control bytes.
///
/// Not thread-safe: a document belongs to one thread at a time. `nullItem()` may be read from any thread.
class XMLItem {
public:
    /// The `generate` indent of the form with one element a line, indented with tabs.
    static constexpr int kIndentedForm = 0;
    /// The `generate` indent of the one-line form, in which leaf sub-elements are attributes.
    static constexpr int kCompactForm = -1;
    /// The deepest nesting of elements that `parse` accepts.
    static constexpr int kMaxDepth = 256;

    /// Named "xml", with an empty value.
    XMLItem();
    /// A null name or value counts as empty.
    explicit XMLItem(const char* name, const char* value = nullptr);
    XMLItem(const XMLItem& other);
    XMLItem(XMLItem&& other) noexcept;
    /// The source may be one of this element's own descendants.
    XMLItem& operator=(const XMLItem& source);
    XMLItem& operator=(XMLItem&& source) noexcept;
    ~XMLItem();

    /// What the read-only look-up answers for a missing sub-element: named "xml", empty, without sub-elements.
    static const XMLItem& nullItem();

    /// Deletes the sub-elements, names the element "xml" and empties its value.
    void clear();

    /// Replaces the element with the tree read from the text. False for a null text, which leaves the element as it
    /// was; for an empty one; for a "<" without a later ">"; and for elements nested more than `kMaxDepth` deep. After
    /// a failure the element holds what was read up to that point.
    bool parse(const char* text);
    /// Parses the whole file. False, without parsing, when it is missing, empty or cannot be read.
    bool load(const char* fileName);
    /// Writes the indented or the compact form into the file, replacing it.
    bool save(const char* fileName, bool compact) const;

    /// The element as XML text without a declaration: with `kIndentedForm` (or a deeper indent) one element a line,
    /// each line ending in a line feed; with `kCompactForm` one line without a line feed. `shortEmpty` writes an
    /// element that has neither value nor sub-elements as an empty-element tag; sub-elements are always so written.
    String generate(int indent, bool shortEmpty) const;

    /// The sub-elements in document order are subItem(0) to subItem(subItemCount() - 1).
    int subItemCount() const { return static_cast<int>(m_subItems.size()); }
    XMLItem& subItem(int index) { return *m_subItems[static_cast<std::size_t>(index)]; }
    const XMLItem& subItem(int index) const { return *m_subItems[static_cast<std::size_t>(index)]; }

    /// Appends a sub-element, also when one of that name exists, and answers it.
    XMLItem& addSubItem(XMLItem element);
    /// Deletes the sub-element; false, changing nothing, when it is not one of this element's own.
    bool removeSubItem(const XMLItem* element);

    /// The index of the first sub-element whose name equals `name` with ASCII letters compared without case; -1 when
    /// there is none or `name` is null.
    int getSubItemIndex(const char* name) const;
    /// The first sub-element of that name, or null.
    XMLItem* getSubItem(const char* name);
    const XMLItem* getSubItem(const char* name) const;
    /// The first sub-element of that name, appended with an empty value when there is none.
    XMLItem& operator[](const char* name);
    /// The first sub-element of that name, or `nullItem()`.
    const XMLItem& operator[](const char* name) const;

    /// Escapes "&", "<", ">", "'" and '"' as entities.
    static String encode(const String& text);
    /// Resolves the five entities that `encode` writes, each once: "&amp;lt;" gives "&lt;". Other entities and
    /// character references stay as they are.
    static String decode(const String& text);
    /// Removes comments, then declarations and processing instructions, then every other "<!" construct, also those
    /// that the removal itself brings together. A construct without an end stops the cleaning there and stays.
    static void cleanComments(String& text);

    String m_name;
    /// The text content, unescaped.
    String m_value;

private:
    /// Reads this element's content from `position` up to its end tag and moves `position` past what it read.
    bool parseTag(std::string_view text, std::size_t& position, int depth);
    /// Adds the attributes of a start tag as leaf sub-elements; a malformed one ends the list.
    void extractTagParams(std::string_view tag);
    void appendText(std::string_view text);
    void write(String& out, int indent, bool shortEmpty) const;

    std::vector<std::unique_ptr<XMLItem>> m_subItems;
};
