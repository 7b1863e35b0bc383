#pragma once

#include <Qt>

namespace session::view::file {

/// The item data roles of a participant's row in the transfers list. Column 0 carries the participant and the two
/// direction flags, column 1 the progress that `TreeTransferItemDelegate` paints and the tooltip reads.
enum TransferRole : int {
    /// Column 0: the participant, as `QSharedPointer<ParticipantInfo>`.
    ParticipantRole = Qt::UserRole,
    /// Column 0: the participant id, int.
    ParticipantIdRole = Qt::UserRole + 1,
    /// Column 1: percentages, int, 0 to 100.
    SendFilePercentRole = Qt::UserRole + 2,
    SendTotalPercentRole = Qt::UserRole + 3,
    ReceiveFilePercentRole = Qt::UserRole + 4,
    ReceiveTotalPercentRole = Qt::UserRole + 5,
    /// Column 0: whether files travel in that direction, bool.
    ReceivingRole = Qt::UserRole + 6,
    SendingRole = Qt::UserRole + 7,
    /// Column 1: the current file as the engine reports it: its bare name when receiving, its local path when
    /// sending.
    ReceiveNameRole = Qt::UserRole + 8,
    SendNameRole = Qt::UserRole + 9,
};

} // namespace session::view::file
