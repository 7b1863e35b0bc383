#pragma once

class WaitingDialog;

/// What the busy guard needs of the object that keeps the program's busy flag (the session controller). Any thread
/// may call both operations.
class IBusyState {
public:
    /// Sets or clears the busy flag.
    virtual void setBusy(bool busy) = 0;
    /// The busy overlay, or null before it exists. It outlives every guard.
    virtual WaitingDialog* getWaitingDialog() const = 0;

protected:
    ~IBusyState() = default;
};
