#pragma once

class QString;
class WaitingDialog;

/// What the busy guard needs of the object that keeps the program's busy flag (the session controller). Any thread
/// may call both operations.
class IBusyState {
public:
    /// Sets or clears `sender`'s part of the busy flag: the program is busy while any sender's part is set.
    virtual void setBusy(bool busy, const QString& sender) = 0;
    /// The busy overlay, or null before it exists. It outlives every guard.
    virtual WaitingDialog* getWaitingDialog() const = 0;

protected:
    ~IBusyState() = default;
};
