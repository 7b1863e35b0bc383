#pragma once

#include <QSharedPointer>
#include <QString>

namespace session::settings::participant {
class ParticipantInfo;
}

namespace session::view::file {

/// What the file-transfer panel needs of the session controller, which implements it and outlives the panel.
/// GUI thread.
class IFileTransferController {
public:
    using ParticipantInfo = session::settings::participant::ParticipantInfo;

    /// The participant of the running session with that id; null when there is none (any more).
    virtual QSharedPointer<ParticipantInfo> getParticipantByID(int id) const = 0;
    /// Cancels both directions with one participant, through the running session's file-transfer engine.
    virtual void cancelAllFileTransfers(int participantId) = 0;
    /// Cancels both directions with everybody.
    virtual void cancelAllFileTransfers() = 0;
    /// A short notice in the status area, unless the user's role hides notices.
    virtual void showNotificator(const QString& text) = 0;
    /// The folder proposed for received files, without a trailing separator; nothing is created.
    virtual QString getUserFilesDir() const = 0;

protected:
    ~IFileTransferController() = default;
};

} // namespace session::view::file
