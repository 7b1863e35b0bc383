#pragma once

#include <QString>

namespace tools {

/// A participant's screen name as this client keeps and shows it, whichever way it came: given at joining, changed
/// by a rename message, or typed here. Peers choose these names, so each goes through `kept` before anything shows
/// it: a name is one line of at most `kMaxLength` characters that nothing outside it can be reordered by.
class ScreenName {
public:
    /// The longest name a session server admits at joining, in UTF-16 units.
    static constexpr qsizetype kMaxLength = 256;

    /// `name` cut to `kMaxLength` units (never inside a surrogate pair), each control character (line breaks, escape,
    /// bell, NUL, C1) replaced by U+FFFD, and a name that holds marks that reorder text placed inside an isolate
    /// (U+2068 ... U+2069), so that the marks reorder only the name itself. A name already kept stays as it is.
    static QString kept(const QString& name);

    /// Characters that change the order in which the text around them is shown.
    static bool reordersText(char16_t unit);
};

} // namespace tools
