#pragma once

#include "base/XMLItem.h"
#include "settings/SwitchSet.h"

#include <QObject>

namespace session::settings::features {

/// What the presenter's side may use during a session, as the organizer chose it: kept in every session profile and
/// in the settings of the running session, and sent to the participants as the element "PresenterFeatures".
///
/// Everything is allowed in a new group. The switches may be read on any thread while a document is loaded on
/// another (see SwitchSet); copies held by profiles belong to the GUI thread.
class PresenterFeatures : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool fileTransferIsAllowed READ isFileTransferAllowed WRITE setFileTransferIsAllowed)
    Q_PROPERTY(bool whiteboardIsAllowed READ isWhiteboardAllowed WRITE setWhiteboardIsAllowed)
    Q_PROPERTY(bool recordingAllowed READ isRecordingAllowed WRITE setRecordingIsAllowed)
    Q_PROPERTY(bool notificationsAllowed READ areNotificationsAllowed WRITE setNotificationsAreAllowed)
    Q_PROPERTY(bool chatAllowed READ isChatAllowed WRITE setChatIsAllowed)
    Q_PROPERTY(bool annotationToolAllowed READ isAnnotationToolAllowed WRITE setAnnotationToolAllowed)

public:
    /// The element's name, compared exactly when a document is read.
    static constexpr char kElementName[] = "PresenterFeatures";

    explicit PresenterFeatures(QObject* parent = nullptr);
    /// A group without parent holding the other's switches.
    PresenterFeatures(const PresenterFeatures& other);
    PresenterFeatures& operator=(const PresenterFeatures& other);

    bool isFileTransferAllowed() const { return m_switches.get(FileTransfer); }
    bool isWhiteboardAllowed() const { return m_switches.get(Whiteboard); }
    bool isRecordingAllowed() const { return m_switches.get(Recording); }
    bool areNotificationsAllowed() const { return m_switches.get(Notifications); }
    bool isChatAllowed() const { return m_switches.get(Chat); }
    bool isAnnotationToolAllowed() const { return m_switches.get(AnnotationTool); }

    // The setters only store: they emit nothing.
    void setFileTransferIsAllowed(bool allowed) { m_switches.set(FileTransfer, allowed); }
    void setWhiteboardIsAllowed(bool allowed) { m_switches.set(Whiteboard, allowed); }
    void setRecordingIsAllowed(bool allowed) { m_switches.set(Recording, allowed); }
    void setNotificationsAreAllowed(bool allowed) { m_switches.set(Notifications, allowed); }
    void setChatIsAllowed(bool allowed) { m_switches.set(Chat, allowed); }
    void setAnnotationToolAllowed(bool allowed) { m_switches.set(AnnotationTool, allowed); }

    XMLItem asXmlItem() const;
    /// Reads an element named exactly "PresenterFeatures" (any other is ignored): every switch whose child is missing
    /// turns off. Emits `chatPanelBtnBlink` when the chat switch changes, before storing it.
    void load(const XMLItem& element);

signals:
    /// The chat switch changed in a loaded document; `allowed` is its new value. Emitted on the loading thread.
    void chatPanelBtnBlink(bool allowed);

private:
    enum Switch : std::size_t { FileTransfer, Whiteboard, Recording, Notifications, Chat, AnnotationTool, Count };
    static constexpr SwitchSet<Count>::Names kNames{"FileTransfer",  "Whiteboard", "Recording",
                                                    "Notifications", "Chat",       "AnnotationTool"};

    SwitchSet<Count> m_switches{true};
};

} // namespace session::settings::features
