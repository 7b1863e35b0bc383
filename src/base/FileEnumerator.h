#pragma once

#include "base/String.h"

#include <memory>

#include <dirent.h>

/// Walks the entries of one folder, "." and ".." left out, in the order the system lists them.
class FileEnumerator {
public:
    FileEnumerator() = default;

    /// Starts over with another folder; a null or empty path opens nothing. False when nothing was opened.
    bool open(const char* path);
    /// Moves to the next entry and answers true; at the end, or with no folder open, clears the name and answers
    /// false. The folder stays open.
    bool next();
    void close();

    /// The current entry's name; empty before the first entry and after the last.
    const String& getName() const { return m_name; }

private:
    struct CloseFolder {
        void operator()(DIR* folder) const { ::closedir(folder); }
    };

    std::unique_ptr<DIR, CloseFolder> m_folder;
    String m_name;
};
