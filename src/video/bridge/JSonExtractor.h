#pragma once

#include <QString>
#include <QStringList>

namespace tools::json {

/// The lenient JSON reader of the video link. It reads the flat objects that the video application sends and
/// accepts more than JSON does: a value is taken as text, so quoted numbers and TRUE are read as well.
///
/// It cannot read escapes (a backslash is dropped only when a text begins with one, and then every backslash in it
/// goes), a quote inside a quoted value, a colon inside a name, a blank between a colon and an opening quote, brace
/// or bracket, or objects nested more than one level; members of nested objects are never looked up.
class JSonExtractor {
public:
    JSonExtractor() = delete;

    /// The text between the first { and the last }, trimmed; empty when either is missing.
    static QString extractJsonBlockBody(const QString& json);
    /// One text for each member of a body. A nested object or array ends at its first closing brace or bracket,
    /// which is not part of the line, nor is a quoted value's closing quote. A quote, brace or bracket that is never
    /// closed makes the rest of the body the last line.
    static QStringList extractJsonSetLinesFromBody(const QString& body);
    /// The member's name and value, each trimmed and without its quotes; empty when the line has no colon.
    static QStringList extractJsonSetFromLine(const QString& line);
};

} // namespace tools::json
