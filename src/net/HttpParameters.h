#pragma once

#include "base/Array.h"
#include "base/String.h"

/// The name=value parameters of a query or of a form-encoded POST body, in insertion order.
///
/// Names compare byte by byte, case-sensitively. A value class; belongs to one thread at a time.
class HttpParameters {
public:
    HttpParameters() = default;

    /// The value of the first parameter of that name; an absent name is appended with an empty value.
    String& operator[](const char* name);
    /// The value of the first parameter of that name, or an empty text.
    const String& operator[](const char* name) const;
    int count() const { return m_names.count(); }

    /// Every parameter as its form-encoded name, "=" and form-encoded value, joined by "&"; empty for none.
    String getHttpParams() const;

    /// Form encoding, byte by byte: a blank becomes "+"; letters, digits, "." and "_" stay; every other byte
    /// becomes "%" and two upper-case hexadecimal digits. "-", "*" and "~" are escaped too, as the web service
    /// expects.
    static String formEncoding(const char* text);

private:
    int indexOf(const char* name) const;

    Array<String, int> m_names;
    Array<String, int> m_values;
};
