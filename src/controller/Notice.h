#pragma once

#include <QString>

namespace controller {

/// A notice for the user and the line the log keeps of it. Text that came from outside, such as a participant's
/// name, is shown as it was sent but logged escaped, so that nobody writes control characters, NUL or marks that
/// reorder text into another participant's log. The notice's own line breaks stay in both, and reordering marks in
/// the outside text reorder nothing of the notice's own words.
struct Notice {
    QString shown;
    QString logged;

    /// A notice in the program's own words, logged as shown.
    static Notice own(const QString& text);
    /// `pattern` with its "%1" filled by `outsideText`.
    static Notice filled(const QString& pattern, const QString& outsideText);
    /// The notice followed by more of the program's own words.
    Notice operator+(const QString& ownText) const;
};

} // namespace controller
