#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>

namespace session::communicator::file {

/// Where the transfers with one participant stand, as the managers report it to their listeners.
struct TransferProgress {
    /// Files accepted since the participant's current transfers began; 0 when none run or all are empty.
    int files = 0;
    /// The file under way: its local path on the sending side, its bare name on the receiving side; empty when no
    /// file is under way.
    QString name;
    /// Files under way, 0 or 1 per participant.
    int started = 0;
    /// Of all bytes of the participant's running transfers, 0 to 100.
    int totalPercent = 0;
    /// Of the current file, 0 to 100.
    int filePercent = 0;

    /// `part` of `whole` in whole percent, cut to 0 to 100; 0 for an empty whole. Bytes are counted up to the
    /// file position reached, so a chunk sent again after a resume is not counted twice, but a file that grew after
    /// it was offered can pass its size.
    static int percent(std::int64_t part, std::int64_t whole)
    {
        if (whole <= 0)
            return 0;
        return static_cast<int>(std::clamp<std::int64_t>(part * 100 / whole, 0, 100));
    }

    /// The file at the head of a participant's queue, as both managers see it.
    struct CurrentFile {
        bool started = false;
        QString name;
        std::int64_t done = 0;
        std::int64_t size = 0;
    };

    /// The report for one participant: `doneBytes` of `totalBytes` finished before the current file.
    static TransferProgress of(const CurrentFile& current, int fileCount, std::int64_t doneBytes,
                               std::int64_t totalBytes)
    {
        TransferProgress progress;
        if (current.started) {
            progress.started = 1;
            progress.name = current.name;
            progress.filePercent = percent(current.done, current.size);
        }
        if (totalBytes > 0) {
            progress.files = fileCount;
            progress.totalPercent = percent(doneBytes + current.done, totalBytes);
        }
        return progress;
    }
};

} // namespace session::communicator::file
