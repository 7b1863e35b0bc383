/*
 * Lists a folder through one owned directory stream. Each step reads on until it meets a real
 * name, so the current name is empty unless the last step succeeded.
 */
#include "base/FileEnumerator.h"

#include <string_view>

bool FileEnumerator::open(const char* path)
{
    close();
    if (path == nullptr || *path == '\0')
        return false;
    // A failed opendir stores null, which makes next() end at once.
    m_folder.reset(::opendir(path));
    return m_folder != nullptr;
}

bool FileEnumerator::next()
{
    if (m_folder != nullptr) {
        while (const dirent* entry = ::readdir(m_folder.get())) {
            const std::string_view name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            m_name = String(name);
            return true;
        }
    }
    m_name.clear();
    return false;
}

void FileEnumerator::close()
{
    m_folder.reset();
    m_name.clear();
}
