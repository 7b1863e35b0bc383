#pragma once

/// An advisory POSIX record lock over a whole file, taken on construction and released on destruction.
///
/// It tells cooperating processes that the file is being read or changed; it never blocks and never fails the
/// operation it brackets, so a lock held elsewhere is simply not obtained. Locks belong to the process: closing any
/// descriptor of the file releases them all.
class RecordLock {
public:
    enum class Kind { Shared, Exclusive };

    RecordLock(int descriptor, Kind kind);
    ~RecordLock();

    RecordLock(const RecordLock&) = delete;
    RecordLock& operator=(const RecordLock&) = delete;

private:
    int m_descriptor;
};
