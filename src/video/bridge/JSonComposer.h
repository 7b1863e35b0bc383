#pragma once

#include <QString>

namespace tools::json {

/// The JSON writer of the video link: appends to a text, with no blanks and no line breaks. A payload is a block
/// start, members joined by separators, and a block end; a nested object or array follows `appendJsonSetNameOnly`.
///
/// Names and quoted values are escaped as JSON requires (quote, backslash, control characters), so that text from
/// outside, such as a participant's name, cannot end a string early; every other character is copied as it is.
/// Bare values are copied unchanged: the caller supplies number text or true or false.
class JSonComposer {
public:
    JSonComposer() = delete;

    static void appendJsonBlockStart(QString& json);
    static void appendJsonBlockEnd(QString& json);
    static void appendJsonArrayStart(QString& json);
    static void appendJsonArrayEnd(QString& json);
    static void appendJsonSetSeparator(QString& json);
    static void appendJsonSetSplitter(QString& json);
    static void appendJsonSetDoubleQuote(QString& json);

    /// "name": with the value, an object or an array, still to follow.
    static void appendJsonSetNameOnly(QString& json, const QString& name);
    /// "name":"value"
    static void appendJsonSetValueString(QString& json, const QString& name, const QString& value);
    /// "name":value, the value copied as it is.
    static void appendJsonSetValueNonString(QString& json, const QString& name, const QString& value);
    /// "name":-12
    static void appendJsonSetValueNonString(QString& json, const QString& name, int value);
    /// "name":true
    static void appendJsonSetValueNonString(QString& json, const QString& name, bool value);

    /// The text between double quotes, escaped.
    static void appendJsonString(QString& json, const QString& text);
};

} // namespace tools::json
