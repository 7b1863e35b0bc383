#pragma once

#include "base/Array.h"

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace session::communicator::file {

/// One file of an offer, as the receiving side learns of it.
struct FileRequestInfo {
    /// The state of a record read from an offer. Nothing in the engine reads the state.
    static constexpr int kOffered = -1;

    /// The file's name without folder; an offer reader lets only names through that stay inside a folder.
    QString name;
    /// The folder of the file on the sending side, without a trailing separator.
    QString path;
    std::int64_t size = 0;
    /// Last modification in seconds since 1970; 0 when the offer's time text was not 14 digits.
    std::int64_t time = 0;
    int state = kOffered;

    bool operator==(const FileRequestInfo&) const = default;
};

/// The files of one offer, in the order the sender listed them.
using FileRequestList = Array<FileRequestInfo, int>;

} // namespace session::communicator::file

Q_DECLARE_METATYPE(session::communicator::file::FileRequestList)
