#pragma once

#include "base/XMLItem.h"
#include "settings/SwitchSet.h"

#include <QObject>

namespace session::settings::features {

/// What viewers may use during a session, as the organizer chose it: kept in every session profile and in the
/// settings of the running session, and sent to the participants as the element "ViewerFeatures".
///
/// Everything is allowed in a new group. Threads as for PresenterFeatures.
class ViewerFeatures : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool fileTransferAllowed READ isFileTransferAllowed WRITE setFileTransferIsAllowed)
    Q_PROPERTY(bool participantListAllowed READ isParticipantListAllowed WRITE setParticipantListIsAllowed)
    Q_PROPERTY(bool recordingAllowed READ isRecordingAllowed WRITE setRecordingIsAllowed)
    Q_PROPERTY(bool notificationsAllowed READ areNotificationsAllowed WRITE setNotificationsAreAllowed)
    Q_PROPERTY(bool pointerAllowed READ isPointerAllowed WRITE setPointerIsAllowed)
    Q_PROPERTY(bool remoteKeysAllowed READ isRemoteKeysAllowed WRITE setRemoteKeysIsAllowed)

public:
    static constexpr char kElementName[] = "ViewerFeatures";

    explicit ViewerFeatures(QObject* parent = nullptr);
    ViewerFeatures(const ViewerFeatures& other);
    ViewerFeatures& operator=(const ViewerFeatures& other);

    bool isFileTransferAllowed() const { return m_switches.get(FileTransfer); }
    bool isParticipantListAllowed() const { return m_switches.get(ParticipantList); }
    bool isRecordingAllowed() const { return m_switches.get(Recording); }
    bool areNotificationsAllowed() const { return m_switches.get(Notifications); }
    bool isPointerAllowed() const { return m_switches.get(Pointer); }
    bool isRemoteKeysAllowed() const { return m_switches.get(RemoteKeys); }

    // The setters only store: they emit nothing.
    void setFileTransferIsAllowed(bool allowed) { m_switches.set(FileTransfer, allowed); }
    void setParticipantListIsAllowed(bool allowed) { m_switches.set(ParticipantList, allowed); }
    void setRecordingIsAllowed(bool allowed) { m_switches.set(Recording, allowed); }
    void setNotificationsAreAllowed(bool allowed) { m_switches.set(Notifications, allowed); }
    void setPointerIsAllowed(bool allowed) { m_switches.set(Pointer, allowed); }
    void setRemoteKeysIsAllowed(bool allowed) { m_switches.set(RemoteKeys, allowed); }

    XMLItem asXmlItem() const;
    /// Reads an element named exactly "ViewerFeatures" (any other is ignored): every switch whose child is missing
    /// turns off. Emits the blink signals of the file-transfer and participant-list switches that change, in that
    /// order, before storing either.
    void load(const XMLItem& element);

signals:
    /// The viewers' file-transfer switch changed in a loaded document. Emitted on the loading thread.
    void fileTransferPanelBtnBlink(bool allowed);
    /// The participant-list switch changed in a loaded document. Emitted on the loading thread.
    void sessionInformationPanelBtnBlink(bool allowed);

private:
    enum Switch : std::size_t { FileTransfer, ParticipantList, Recording, Notifications, Pointer, RemoteKeys, Count };
    static constexpr SwitchSet<Count>::Names kNames{"FileTransfer",  "ParticipantList", "Recording",
                                                    "Notifications", "Pointer",         "RemoteKeys"};

    SwitchSet<Count> m_switches{true};
};

} // namespace session::settings::features
