/*
 * Implements path arithmetic and file operations on top of POSIX calls, reporting failure through
 * return values. Path operations turn the given name into an absolute one and hand it to a system
 * call or to a recursive helper in the unnamed namespace. Canonicalizing lets the system resolve
 * what exists and uses the purely textual collapse for the remainder. The descriptor operations
 * take a record lock first and keep it until they return, and the measurements share one helper
 * that seeks to the end and back.
 */
#include "base/FileSystem.h"

#include "base/FileEnumerator.h"
#include "base/RecordLock.h"
#include "base/RuntimeProperties.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kSeparator = FileSystem::FILE_SEPARATOR[0];
constexpr std::string_view kCurrentFolder = ".";
constexpr std::string_view kParentFolder = "..";
/// What `canonicalize` answers when it cannot.
constexpr char kNoPath[] = "null";

constexpr mode_t kCreatedFilePermissions = 0644;
// The process's mask narrows this: with a mask of 022, a new folder gets 0755.
constexpr mode_t kCreatedFolderPermissions = 0777;
constexpr mode_t kWritePermissions = S_IWUSR | S_IWGRP | S_IWOTH;

std::optional<struct stat> statusOf(const String& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return status;
}

// With a null second argument realpath allocates the result with malloc, hence the free deleter.
// On failure the pointer is null and the deleter does not run, so errno still holds the reason,
// which canonicalize reads.
std::optional<std::string> resolve(const char* path)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path, nullptr), &std::free);
    if (resolved == nullptr)
        return std::nullopt;
    return std::string(resolved.get());
}

String collapsed(std::string_view path)
{
    String result(path);
    FileSystem::collapse(result);
    return result;
}

bool isFolder(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

/// mkdir, after the missing folders above it.
bool makeFolder(const std::string& folder)
{
    if (folder.empty())
        return false;
    // Tries the whole path first, so the usual case of an existing parent costs one call. With
    // only /a present, /a/b/c fails with ENOENT, the recursion makes /a/b, and the last mkdir
    // below then makes c.
    if (::mkdir(folder.c_str(), kCreatedFolderPermissions) == 0)
        return true;
    if (errno != ENOENT)
        return false; // it exists, or it cannot be made however many parents we create
    const std::size_t cut = folder.rfind(kSeparator);
    // No parent is left to create: the name is a single relative one, or its parent is the root.
    if (cut == std::string::npos || cut == 0)
        return false;
    const std::string parent = folder.substr(0, cut);
    const bool parentReady = makeFolder(parent) || isFolder(parent); // another process may have made it meanwhile
    return parentReady && ::mkdir(folder.c_str(), kCreatedFolderPermissions) == 0;
}

struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); } // also closes the descriptor it was opened from
};

/// Deletes the folder `name` inside the open folder `parent` and everything in it, answering the number of entries
/// removed. Works on descriptors, and opens nothing through a link, so nothing outside the tree is reached even when
/// its entries are swapped for links meanwhile.
int removeTree(int parent, const char* name)
{
    // O_NOFOLLOW makes the open fail when the name is a link, even if it was a folder when the
    // caller examined it.
    const int descriptor = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return 0;
    // On success the stream owns the descriptor and closes it. On failure ownership stays here, so
    // the branch below closes it by hand.
    const std::unique_ptr<DIR, CloseFolder> folder(::fdopendir(descriptor));
    if (folder == nullptr) {
        ::close(descriptor);
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(folder.get())) {
        const std::string_view entryName(entry->d_name);
        if (entryName == kCurrentFolder || entryName == kParentFolder)
            continue;
        struct stat status {};
        // Examines the link itself, so a link to a folder is unlinked below as a single entry and
        // never descended into.
        if (::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // Other kinds, such as sockets, are left in place. The folder is then not empty, so its
        // own removal below fails, while the entries already removed still count.
        if (S_ISDIR(status.st_mode))
            removed += removeTree(descriptor, entry->d_name);
        else if ((S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) && ::unlinkat(descriptor, entry->d_name, 0) == 0)
            ++removed;
    }
    // Must come after the loop, as only an empty folder can be removed. A folder holding two files
    // answers 3.
    if (::unlinkat(parent, name, AT_REMOVEDIR) == 0)
        ++removed;
    return removed;
}

/// Reads or moves a descriptor's position; empty when the seek fails.
std::optional<off_t> seek(int descriptor, off_t offset, int whence)
{
    const off_t position = ::lseek(descriptor, offset, whence);
    if (position < 0)
        return std::nullopt;
    return position;
}

struct Extent {
    off_t position;
    off_t length;
};

/// The current position and the length of an open file; the position is restored.
std::optional<Extent> extentOf(int descriptor)
{
    // Pipes and other descriptors that cannot seek fail here, before anything has moved.
    const auto position = seek(descriptor, 0, SEEK_CUR);
    if (!position)
        return std::nullopt;
    const auto end = seek(descriptor, 0, SEEK_END);
    // The restoring seek stands first in the condition so that it runs even when the seek to the
    // end failed.
    if (!seek(descriptor, *position, SEEK_SET) || !end)
        return std::nullopt;
    return Extent{*position, *end};
}

} // namespace

String FileSystem::makeAbsolute(const char* path)
{
    if (path == nullptr || *path == '\0')
        return {};
    if (*path == kSeparator)
        return String(path);
    String absolute = RuntimeProperties::getUserDir();
    if (absolute.isEmpty())
        return String(path); // a relative name is better than one under the wrong folder
    // A working folder of /home gives /home/a for the name a. The root already ends with the
    // separator, so it gives /a without a doubled one.
    if (!absolute.endsWith(FILE_SEPARATOR))
        absolute += FILE_SEPARATOR;
    absolute += path;
    return absolute;
}

String FileSystem::canonicalize(const char* path)
{
    if (path == nullptr)
        return {};
    const std::string_view given(path);
    // PATH_MAX counts the terminating NUL, so the text itself must stay shorter.
    if (given.size() >= PATH_MAX)
        return kNoPath;
    if (const auto resolved = resolve(path))
        return collapsed(*resolved);
    // Resolve the longest leading part that exists and keep the names after it as they are.
    for (std::size_t cut = given.rfind(kSeparator); cut != std::string_view::npos && cut > 0;
         cut = given.rfind(kSeparator, cut - 1)) {
        // For /usr/x/y where only /usr exists, the first head /usr/x fails, the second head /usr
        // resolves, and /x/y is put back after it.
        const std::string head(given.substr(0, cut));
        const auto resolved = resolve(head.c_str());
        if (!resolved) {
            // These errors concern the missing or unreachable end of the head, so a shorter one
            // may still resolve. Others, such as a loop of links, end the search.
            if (errno == ENOENT || errno == ENOTDIR || errno == EACCES)
                continue;
            return kNoPath;
        }
        std::string_view rest = given.substr(cut);
        // A head can resolve to the root, which already ends with the separator: /usr/../x has the
        // head /usr/.., and without this step the answer would begin with two separators.
        if (resolved->ends_with(kSeparator))
            rest.remove_prefix(1);
        if (resolved->size() + rest.size() >= PATH_MAX)
            return kNoPath;
        // The unresolved names may still contain dots, which only the textual pass can remove.
        return collapsed(*resolved + std::string(rest));
    }
    // No leading part could be resolved, so a relative path stays relative here.
    return collapsed(given);
}

// The names are views into the text of `path`, so `path` must stay untouched until the result has
// been built.
void FileSystem::collapse(String& path)
{
    std::string_view text = path.view();
    // The leading separator is set aside and put back at the end; otherwise it would count as an
    // empty name.
    const bool rooted = text.starts_with(kSeparator);
    if (rooted)
        text.remove_prefix(1);
    std::vector<std::string_view> names;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(kSeparator, start);
        // Empty names are stored too, so a//b splits into a, an empty name and b, and is joined
        // again with both separators.
        names.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    const auto isDots = [](std::string_view name) { return name == kCurrentFolder || name == kParentFolder; };
    // Paths without dot names are left exactly as they are, and so is a path of one name, such as
    // a lone "..".
    if (names.size() < 2 || std::none_of(names.begin(), names.end(), isDots))
        return;

    std::vector<std::string_view> kept;
    for (const std::string_view name : names) {
        if (name == kCurrentFolder)
            continue;
        if (name == kParentFolder) {
            // Only a real name is cancelled: never an empty one, and never a ".." that had nothing to cancel.
            const auto nearest =
                std::find_if(kept.rbegin(), kept.rend(), [](std::string_view candidate) { return !candidate.empty(); });
            // In /a/b/../c the ".." cancels b, which gives /a/c. In ../../a nothing can be
            // cancelled, so both ".." stay.
            if (nearest != kept.rend() && *nearest != kParentFolder) {
                // The base of a reverse iterator lies one element behind it, so it is advanced
                // once to erase the found name itself.
                kept.erase(std::next(nearest).base());
                continue;
            }
        }
        kept.push_back(name);
    }

    // When all names cancel out, a rooted path becomes the separator alone and a relative one
    // becomes empty.
    std::string result = rooted ? std::string(1, kSeparator) : std::string();
    for (std::size_t index = 0; index < kept.size(); ++index) {
        if (index > 0)
            result += kSeparator;
        result += kept[index];
    }
    path = String(std::string_view(result));
}

int FileSystem::getBooleanAttributes(const char* path)
{
    const auto status = statusOf(makeAbsolute(path));
    if (!status)
        return 0;
    // A regular file answers 3 and a folder 5; a device or socket answers 1, existence alone.
    int attributes = BA_EXISTS;
    if (S_ISREG(status->st_mode))
        attributes |= BA_REGULAR;
    if (S_ISDIR(status->st_mode))
        attributes |= BA_DIRECTORY;
    return attributes;
}

bool FileSystem::checkAccess(const char* path, bool write)
{
    // access tests the permissions of the real user and group, not the effective ones.
    return ::access(makeAbsolute(path).c_str(), write ? W_OK : R_OK) == 0;
}

time_t FileSystem::getLastModifiedTime(const char* path)
{
    if (path == nullptr)
        return 0;
    const auto status = statusOf(makeAbsolute(path));
    return status ? status->st_mtime : 0;
}

long FileSystem::getFileLength(const char* path)
{
    if (path == nullptr)
        return -1;
    const auto status = statusOf(makeAbsolute(path));
    // A missing file and an empty one both answer 0; getBooleanAttributes tells them apart.
    return status ? static_cast<long>(status->st_size) : 0;
}

int FileSystem::createFileExclusively(const char* path)
{
    if (path == nullptr)
        return -1;
    // O_EXCL makes the check for existence and the creation one atomic step, so of two processes
    // creating the same name only one succeeds.
    const int descriptor =
        ::open(makeAbsolute(path).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kCreatedFilePermissions);
    if (descriptor < 0)
        return errno == EEXIST ? -2 : -1;
    ::close(descriptor);
    // The descriptor is already closed, so callers may use only the sign of this number.
    return descriptor;
}

bool FileSystem::deleteFile(const char* path)
{
    // std::remove deletes an empty folder as well as a file, and a link rather than its target.
    return path != nullptr && std::remove(makeAbsolute(path).c_str()) == 0;
}

void FileSystem::listDirectory(const char* path, Array<String, int>& names)
{
    names.clear();
    FileEnumerator entries;
    // The result can be ignored: after a failed open the loop ends at once and the list stays
    // empty.
    entries.open(makeAbsolute(path).c_str());
    while (entries.next())
        names.append(entries.getName());
}

bool FileSystem::createDirectory(const char* path)
{
    if (path == nullptr)
        return false;
    std::string folder(makeAbsolute(path).view());
    // With /a missing, /a/b/ would have /a/b as its parent. The recursion would make that folder,
    // and the last mkdir would then fail because it exists.
    if (folder.ends_with(kSeparator))
        folder.pop_back();
    return makeFolder(folder);
}

bool FileSystem::renameFile(const char* from, const char* to)
{
    // An existing target file is replaced in one step; a move to another file system fails.
    return from != nullptr && to != nullptr && std::rename(makeAbsolute(from).c_str(), makeAbsolute(to).c_str()) == 0;
}

int FileSystem::delTree(const char* path)
{
    std::string folder(makeAbsolute(path).view());
    // A trailing separator would make the last name follow a link.
    while (folder.ends_with(kSeparator))
        folder.pop_back();
    if (folder.empty())
        return 0; // nothing named, or the root
    return removeTree(AT_FDCWD, folder.c_str());
}

bool FileSystem::setLastModifiedTime(const char* path, time_t time)
{
    if (path == nullptr)
        return false;
    // The first element is the access time, which UTIME_OMIT leaves alone, and the second the
    // modification time.
    const std::array<timespec, 2> times{{{0, UTIME_OMIT}, {time, 0}}};
    return ::utimensat(AT_FDCWD, makeAbsolute(path).c_str(), times.data(), 0) == 0;
}

bool FileSystem::setReadOnly(const char* path)
{
    const String absolute = makeAbsolute(path);
    const auto status = statusOf(absolute);
    // ALLPERMS strips the file type bits that st_mode also carries. A mode of 0644 becomes 0444.
    return status && ::chmod(absolute.c_str(), status->st_mode & ~kWritePermissions & ALLPERMS) == 0;
}

int FileSystem::listRoots0()
{
    return 0;
}

long FileSystem::getLength(int descriptor)
{
    const RecordLock lock(descriptor, RecordLock::Kind::Shared);
    const auto extent = extentOf(descriptor);
    return extent ? static_cast<long>(extent->length) : -1;
}

bool FileSystem::setLength(int descriptor, long length)
{
    const RecordLock lock(descriptor, RecordLock::Kind::Exclusive);
    int result = 0;
    // A signal can interrupt ftruncate before it is done, so only EINTR repeats the call.
    do
        result = ::ftruncate(descriptor, length);
    while (result != 0 && errno == EINTR);
    return result == 0;
}

int FileSystem::isEOF(int descriptor)
{
    const RecordLock lock(descriptor, RecordLock::Kind::Shared);
    const auto extent = extentOf(descriptor);
    if (!extent)
        return -1;
    // The position may lie beyond the end after a seek, so 12 in a file of 10 bytes counts as the
    // end too.
    return extent->position >= extent->length ? 1 : 0;
}

long FileSystem::available(int descriptor)
{
    const RecordLock lock(descriptor, RecordLock::Kind::Shared);
    struct stat status {};
    // Pipes and terminals have no usable length, so the system is asked for the waiting bytes. If
    // that fails, the measurement by position below is tried.
    if (::fstat(descriptor, &status) == 0 && (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode))) {
        int pending = 0;
        if (::ioctl(descriptor, FIONREAD, &pending) == 0)
            return pending;
    }
    const auto extent = extentOf(descriptor);
    return extent ? static_cast<long>(extent->length - extent->position) : 0;
}
