#pragma once

#include "base/Array.h"
#include "base/String.h"

#include <string_view>

/// The line end of every HTTP head line.
inline constexpr char kHttpLineEnd[] = "\r\n";

/// The header list of an HTTP message, in the order the headers were added.
///
/// Names may repeat; look-ups compare names with the ASCII letters folded to lower case and take the first match.
/// Texts are 8-bit and never converted between character sets. Belongs to the thread of its message.
class HttpHeaders {
public:
    /// One header line. A value may be a list of ";"-separated sub-values, some of them name=value pairs, as in
    /// "text/html; charset=UTF-8".
    class Header {
    public:
        Header() = default;
        explicit Header(const char* headerName)
            : name(headerName)
        {
        }

        /// The value of the first name=value sub-value whose name, trimmed and folded, equals `subName` trimmed and
        /// folded; the value is trimmed and keeps its quotes. Empty when none matches.
        String getSubValue(const char* subName) const;
        /// The sub-value at `position`, trimmed; empty outside the list.
        String getSubValue(int position) const;
        /// 1 for an empty value; else the number of ";" plus one, unless the value ends with ";".
        int getSubValuesCount() const;

        String name;
        String value;
    };

    static constexpr int kInitialCapacity = 8;
    static constexpr int kGrowthStep = 10;

    HttpHeaders();

    /// The empty header that read-only look-ups answer for a missing name. Shared by all threads, never changed.
    static const Header& nullItem();
    /// How header names compare: byte by byte, with only the letters A to Z folded to lower case.
    static bool isSameName(std::string_view a, std::string_view b);

    /// Appends a header and answers its index, or -1 for a null or empty name. Never replaces one.
    int add(const char* name, const char* value);
    /// The index of the first header at or after `start` with that name; -1 when there is none. A negative start
    /// counts as 0. Repeated headers are visited by passing the previous index plus 1.
    int getHeaderIndex(const char* name, int start = 0) const;
    /// The first header with that name; when there is none, one with an empty value is appended. Assigning to its
    /// value therefore replaces the first occurrence or adds the header.
    Header& operator[](const char* name);
    /// The first header with that name, or `nullItem()`; adds nothing.
    const Header& operator[](const char* name) const;
    /// Removes the first header with that name; false when there is none.
    bool remove(const char* name);

    String getSubHeaderValue(const char* name, const char* subName) const;
    String getSubHeaderValue(const char* name, int position) const;
    /// 0 when the header is absent.
    int getSubHeadersCount(const char* name) const;

    /// Every header as its name, ": ", its value and a line end; no blank line after them.
    String toString() const;
    explicit operator String() const { return toString(); }

    int count() const { return m_headers.count(); }
    Header& at(int index) { return m_headers[index]; }
    const Header& at(int index) const { return m_headers[index]; }
    const Header* begin() const { return m_headers.begin(); }
    const Header* end() const { return m_headers.end(); }
    /// Removes every header and releases the storage.
    void clear() { m_headers.freeAllMemory(); }

private:
    Array<Header, int> m_headers = Array<Header, int>(kGrowthStep);
};
