#pragma once

#include "base/Array.h"
#include "base/String.h"

/// How `File::open` opens a file. A created file gets the permissions 0644 (less the process's mask).
enum FileMode {
    FM_READ,   ///< read only
    FM_CREATE, ///< read and write; created when missing, emptied when present
    FM_APPEND, ///< write only at the end; created when missing
};

/// Owns one open file descriptor, closed by the destructor.
///
/// The instance operations throw the `FileException` family; the static whole-file operations never let a
/// `FileException` reach their caller and answer false instead. Reads and writes are continued until all is done,
/// so a signal or a short transfer never leaves a file half written or a buffer half filled. Each one holds an
/// advisory record lock on the file meanwhile (see `RecordLock`).
class File {
public:
    File() = default;
    ~File();

    File(const File&) = delete;
    File& operator=(const File&) = delete;

    /// Opens `FileSystem::makeAbsolute(name)`, first closing a file this object still holds. Throws
    /// `FileCantCreateException` for `FM_CREATE`, otherwise `FileCantOpenException`.
    void open(const char* name, FileMode mode);
    /// Reads up to `count` bytes, fewer only at the end of the file. Answers the number read, -1 when the end was
    /// reached before any byte. Throws `FileCantReadException`.
    int read(void* buffer, int count);
    /// Writes all `count` bytes or throws `FileCantWriteException`.
    void write(const void* buffer, int count);
    /// Closes the descriptor; nothing happens when none is open. Throws `FileCantCloseException`, since a failing
    /// close can be the first report that written data did not reach the disk.
    void close();

    /// The whole file into `text`. False for a null name, an empty or missing file (which leaves `text` empty) and
    /// any failure, which is also written to standard error.
    static bool load(const char* name, String& text);
    static bool load(const char* name, ByteArray& bytes);
    /// Creates or empties the file and writes `length` bytes of `data`; a null or empty buffer leaves an empty file.
    /// False on any failure, which is also written to standard error.
    static bool save(const char* name, const void* data, int length);
    /// Appends `length` bytes of `data`, creating the file when missing. False, silently, when the file cannot be
    /// opened, written or closed.
    static bool append(const char* name, const void* data, int length);

private:
    int m_fd = -1;
};
