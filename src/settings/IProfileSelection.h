#pragma once

/// Where the ids of the selected and of the default session profile are kept: the group "profiles" of config.ini,
/// keys "selected_profile_Id" and "default_profile_Id". The configuration store implements it with its file access;
/// ProfileStore reaches the file through nothing else.
///
/// Implementations may be called on any thread, and never while ProfileStore holds its own lock.
class IProfileSelection {
public:
    virtual ~IProfileSelection() = default;

    /// The stored id, or 0 when none is stored.
    virtual int readSelectedProfileId() const = 0;
    virtual void writeSelectedProfileId(int id) = 0;
    /// The stored id, or 0 when none is stored.
    virtual int readDefaultProfileId() const = 0;
    virtual void writeDefaultProfileId(int id) = 0;

protected:
    IProfileSelection() = default;
    IProfileSelection(const IProfileSelection&) = default;
    IProfileSelection& operator=(const IProfileSelection&) = default;
};
