#include "base/File.h"

#include "base/Exception.h"
#include "base/FileSystem.h"
#include "base/RecordLock.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <functional>

#include <cxxabi.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr mode_t kCreatedFilePermissions = 0644;

int openFlags(FileMode mode)
{
    switch (mode) {
    case FM_CREATE:
        return O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC;
    case FM_APPEND:
        return O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC;
    case FM_READ:
        break;
    }
    return O_RDONLY | O_CLOEXEC;
}

/// Reads the whole file into the storage that `prepare` gives for the file's length. `prepare` is called before
/// anything is read, also with 0 for an empty or missing file, which answers false.
bool loadWhole(const char* name, const std::function<void*(int length)>& prepare)
{
    if (name == nullptr)
        return false;
    try {
        const long length = FileSystem::getFileLength(name);
        if (length <= 0 || length > INT_MAX) {
            prepare(0);
            return false;
        }
        const int count = static_cast<int>(length);
        void* target = prepare(count);
        File file;
        file.open(name, FM_READ);
        const int read = file.read(target, count);
        file.close();
        return read == count; // a file that shrank meanwhile left the end of the buffer unfilled
    } catch (const Exception&) {
        std::fputs("File::load: Exception", stderr);
    } catch (const abi::__forced_unwind&) {
        throw; // a cancelled thread must finish unwinding
    } catch (...) {
        std::fputs("File::load: Unhandled C Exception", stderr);
    }
    return false;
}

/// Opens `name` with `mode`, writes the data and closes it. Throws what `File` throws.
void writeWhole(const char* name, FileMode mode, const void* data, int length)
{
    File file;
    file.open(name, mode);
    if (data != nullptr && length > 0)
        file.write(data, length);
    file.close();
}

} // namespace

File::~File()
{
    if (m_fd >= 0)
        ::close(m_fd); // a failure here has no one left to tell; `close()` reports it
}

void File::open(const char* name, FileMode mode)
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    const String path = FileSystem::makeAbsolute(name);
    do
        m_fd = ::open(path.c_str(), openFlags(mode), kCreatedFilePermissions);
    while (m_fd < 0 && errno == EINTR);
    if (m_fd >= 0)
        return;
    if (mode == FM_CREATE)
        throw FileCantCreateException();
    throw FileCantOpenException();
}

int File::read(void* buffer, int count)
{
    if (count <= 0)
        return 0;
    const RecordLock lock(m_fd, RecordLock::Kind::Shared);
    auto* bytes = static_cast<char*>(buffer);
    int done = 0;
    while (done < count) {
        const ssize_t result = ::read(m_fd, bytes + done, static_cast<std::size_t>(count - done));
        if (result > 0)
            done += static_cast<int>(result);
        else if (result == 0)
            break;
        else if (errno != EINTR)
            throw FileCantReadException();
    }
    return done > 0 ? done : -1;
}

void File::write(const void* buffer, int count)
{
    if (count <= 0)
        return;
    const RecordLock lock(m_fd, RecordLock::Kind::Exclusive);
    const auto* bytes = static_cast<const char*>(buffer);
    int done = 0;
    while (done < count) {
        const ssize_t result = ::write(m_fd, bytes + done, static_cast<std::size_t>(count - done));
        if (result > 0)
            done += static_cast<int>(result);
        else if (result == 0 || errno != EINTR)
            throw FileCantWriteException();
    }
}

void File::close()
{
    if (m_fd < 0)
        return;
    const int descriptor = m_fd;
    m_fd = -1; // closed even when the call fails: retrying could close a descriptor another thread just opened
    if (::close(descriptor) != 0)
        throw FileCantCloseException();
}

bool File::load(const char* name, String& text)
{
    return loadWhole(name, [&](int length) {
        text.resize(length);
        return static_cast<void*>(text.data());
    });
}

bool File::load(const char* name, ByteArray& bytes)
{
    return loadWhole(name, [&](int length) {
        bytes.setCount(length);
        return static_cast<void*>(bytes.items());
    });
}

bool File::save(const char* name, const void* data, int length)
{
    if (name == nullptr)
        return false;
    try {
        writeWhole(name, FM_CREATE, data, length);
        return true;
    } catch (const FileException&) {
        std::fputs("File::save: FileException", stderr);
    } catch (const Exception&) {
        std::fputs("File::save: Exception", stderr);
    } catch (const abi::__forced_unwind&) {
        throw;
    } catch (...) {
        std::fputs("File::save: Unhandled C Exception", stderr);
    }
    return false;
}

bool File::append(const char* name, const void* data, int length)
{
    if (name == nullptr)
        return false;
    try {
        writeWhole(name, FM_APPEND, data, length);
        return true;
    } catch (const FileException&) {
        return false;
    }
}
