#pragma once

#include "base/Array.h"
#include "base/String.h"

#include <ctime>

/// Path and file-system operations over the POSIX calls. Never throws.
///
/// Paths are NUL-terminated 8-bit texts. Every path argument except that of `canonicalize` goes through
/// `makeAbsolute` first, so relative names depend on the process's working folder, which the application sets once at
/// start-up. The descriptor operations hold an advisory record lock while they measure or change the file.
class FileSystem {
public:
    /// The name separator, the only one the operations use.
    static constexpr char FILE_SEPARATOR[] = "/";
    /// The separator of path lists.
    static constexpr char PATH_SEPARATOR[] = ":";

    /// Bits of `getBooleanAttributes`.
    enum Attribute { BA_EXISTS = 1, BA_REGULAR = 2, BA_DIRECTORY = 4 };

    /// The path put under the working folder unless it begins with the separator; empty for a null or empty path.
    /// No name is resolved or removed. When the working folder cannot be read, the path stays relative.
    static String makeAbsolute(const char* path);
    /// The path with every link, "." and ".." resolved, as far as its names exist; the rest is appended unresolved.
    /// "null" when the path is too long for the system or cannot be examined; empty for a null path.
    static String canonicalize(const char* path);
    /// Removes each "." and each ".." together with the nearest real name before it; a ".." that has none stays.
    /// A leading separator and empty names (double separators) are kept.
    static void collapse(String& path);

    /// `BA_` bits; 0 when the path cannot be examined. Follows links.
    static int getBooleanAttributes(const char* path);
    static bool checkAccess(const char* path, bool write);
    /// Seconds since 1970; 0 for a null path or one that cannot be examined.
    static time_t getLastModifiedTime(const char* path);
    /// Bytes; -1 for a null path, 0 when the path cannot be examined.
    static long getFileLength(const char* path);
    /// Creates an empty file (0644) that must not exist yet. -2 when it exists, -1 for a null path or another
    /// failure, and a non-negative number when the file was made.
    static int createFileExclusively(const char* path);
    static bool deleteFile(const char* path);
    /// Every entry name but "." and ".." in the order the system lists them; empty for an unreadable folder.
    static void listDirectory(const char* path, Array<String, int>& names);
    /// Creates the folder and the missing folders above it. False when it already exists.
    static bool createDirectory(const char* path);
    static bool renameFile(const char* from, const char* to);
    /// Deletes a folder and everything in it and answers the number of entries removed, the folder included.
    /// Links are removed, never followed; sockets, pipes and devices stay, and with them their folders. A null or
    /// empty path, the root or a path that is no folder removes nothing.
    static int delTree(const char* path);
    /// Sets the modification time to the given second; the access time stays.
    static bool setLastModifiedTime(const char* path, time_t time);
    /// Clears the write permission of owner, group and others.
    static bool setReadOnly(const char* path);
    /// Roots are not listed: always 0.
    static int listRoots0();

    /// The length of the open file; -1 when it cannot be measured.
    static long getLength(int descriptor);
    /// Cuts or extends the open file to `length` bytes.
    static bool setLength(int descriptor, long length);
    /// 1 at the end of the file, 0 before it, -1 when the position cannot be measured. The position stays.
    static int isEOF(int descriptor);
    /// The bytes that can be read without blocking: what a pipe or character device holds, or for other files the
    /// length past the current position. 0 when it cannot be measured.
    static long available(int descriptor);
};
