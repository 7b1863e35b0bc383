#pragma once

#include <QString>

class IBusyState;

/// A scoped busy mark: while it lives its sender's part of the busy flag is set and the busy overlay is requested
/// with its text. Guards of one sender do not count: when an inner one ends, that sender's part is cleared and its
/// request ends although an outer one of the same sender still lives; another sender's stand. Made and ended on the
/// caller's thread, any thread.
class WaitingDialogPrivate {
public:
    /// `state` may be null (no controller): the guard then only writes its log lines.
    WaitingDialogPrivate(const QString& text, const QString& sender, IBusyState* state);
    virtual ~WaitingDialogPrivate();

    WaitingDialogPrivate(const WaitingDialogPrivate&) = delete;
    WaitingDialogPrivate& operator=(const WaitingDialogPrivate&) = delete;

private:
    QString m_text;
    QString m_sender;
    IBusyState* m_state;
};
