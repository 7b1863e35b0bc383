#pragma once

#include "base/Array.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdarg>
#include <string>
#include <string_view>

class NamedArray;

/// The foundation's 8-bit text: bytes, not characters, with no encoding assumed.
///
/// A value class that owns a NUL-terminated buffer. Members that take a `const char*` read it up to its NUL and treat
/// a null pointer as an empty text. Positions and counts are byte offsets; a search that finds nothing answers -1.
/// Appending grows the buffer to twice the new length, so building a text byte by byte is linear.
class String {
public:
    String() = default;
    /// Takes `count` bytes of `text`, or up to its NUL when `count` is negative.
    String(const char* text, int count = -1); // NOLINT(google-explicit-constructor): texts convert freely
    explicit String(std::string_view text);
    explicit String(QByteArrayView bytes);

    /// An empty text with room for `capacity` bytes.
    static String withCapacity(int capacity);

    String& operator=(const char* text);

    /// Never null: an empty text gives "".
    const char* c_str() const { return m_bytes.c_str(); }
    const char* data() const { return m_bytes.data(); }
    char* data() { return m_bytes.data(); }
    int length() const { return static_cast<int>(m_bytes.size()); }
    int capacity() const { return static_cast<int>(m_bytes.capacity()); }
    bool isEmpty() const { return m_bytes.empty(); }
    std::string_view view() const { return m_bytes; }
    QByteArray toByteArray() const { return {m_bytes.data(), length()}; }
    const std::string& toStdString() const { return m_bytes; }

    char operator[](int position) const { return m_bytes[static_cast<std::size_t>(position)]; }
    char& operator[](int position) { return m_bytes[static_cast<std::size_t>(position)]; }

    /// Empties the text and keeps its buffer.
    void clear() { m_bytes.clear(); }
    /// Cuts the text to `length` bytes, or pads it with NULs.
    void resize(int length) { m_bytes.resize(static_cast<std::size_t>(std::max(length, 0))); }

    String& append(const char* text, int count = -1);
    String& operator+=(const char* text) { return append(text); }
    String& operator+=(const String& text) { return append(text.data(), text.length()); }
    String& operator+=(char byte);

    String operator+(const char* text) const;
    String operator+(const String& text) const;

    bool operator==(const String& other) const { return m_bytes == other.m_bytes; }
    bool operator==(const char* text) const { return view() == std::string_view(text ? text : ""); }
    auto operator<=>(const String& other) const { return m_bytes <=> other.m_bytes; }

    int find(const char* text, int from = 0) const;
    int findBack(const char* text) const;
    int findOneOf(const char* set, int from = 0) const;
    int findBackOneOf(const char* set) const;
    bool startsWith(const String& prefix) const;
    bool startsWith(const char* prefix) const;
    bool endsWith(const String& suffix) const;
    bool endsWith(const char* suffix) const;

    /// Removes `count` bytes at `position`; a negative count, or one that runs past the end, cuts the text there.
    void remove(int position, int count);
    /// Replaces every occurrence of `old`; text produced by a replacement is never matched again.
    void replace(const char* old, const char* with);
    String leftJustified(int width, char fill, bool truncate) const;
    String rightJustified(int width, char fill, bool truncate) const;
    /// The bytes without the leading and trailing ones up to 32 (blanks and control bytes).
    String trimmed() const;

    /// Cuts the text at every separator; the text after the last one is always the last field, even when empty.
    void split(char separator, Array<String, int>& out, bool trim) const;
    /// Cuts the text into items and each item at its first `nameSeparator` into a name and a value.
    void split(char itemSeparator, char nameSeparator, NamedArray& out, bool trim) const;
    /// Replaces the content with the parts joined by `separator`; leading empty parts leave no separator.
    void compose(const char* separator, const Array<String, int>& parts);

    /// Replaces the content with the printf-style result. The formatter is the program's own and ignores the locale.
    /// The compiler checks the arguments against the format as it would for printf.
    [[gnu::format(printf, 2, 3)]] String& format(const char* format, ...);
    [[gnu::format(printf, 2, 0)]] String& formatArgumentsList(const char* format, va_list arguments);

private:
    std::string m_bytes;
};

String operator+(const char* text, const String& string);

/// A hash of the bytes: h = |h * 33 + c| over the signed bytes, as callers on both ends of the wire compute it.
int StringHashFunction(const String& string);

template <>
struct std::hash<String> {
    std::size_t operator()(const String& string) const noexcept
    {
        return std::hash<std::string>()(string.toStdString());
    }
};
