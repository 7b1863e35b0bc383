#pragma once

#include "base/XMLItem.h"
#include "settings/SwitchSet.h"

#include <QObject>
#include <QString>

#include <mutex>

namespace session::settings::features {

/// The services that the running session offers (remote control, presenter switching, pause, lock, conferencing and
/// the rest) with the data that the video and audio services need. Exists only in the session settings, and travels
/// with them as the element "UserFeatures".
///
/// A new group offers nothing and has three empty texts. Any thread may read while another loads: the switches are
/// atomic (see SwitchSet) and the texts are guarded by a lock of their own. Not copyable.
class UserFeatures : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRemoteControlEnabled READ isRemoteControlEnabled WRITE setRemoteControlEnabled)
    Q_PROPERTY(bool isSwitchPresenterEnabled READ isSwitchPresenterEnabled WRITE setSwitchPresenterEnabled)
    Q_PROPERTY(bool isPauseEnabled READ isPauseEnabled WRITE setPauseEnabled)
    Q_PROPERTY(bool isLockSessionEnabled READ isLockSessionEnabled WRITE setLockSessionEnabled)
    Q_PROPERTY(bool isURLPushEnabled READ isURLPushEnabled WRITE setURLPushEnabled)
    Q_PROPERTY(bool isStatusSignalsEnabled READ isStatusSignalsEnabled WRITE setStatusSignalsEnabled)
    Q_PROPERTY(bool isFileTransferEnabled READ isFileTransferEnabled WRITE setFileTransferEnabled)
    Q_PROPERTY(bool isWhiteboardEnabled READ isWhiteboardEnabled WRITE setWhiteboardEnabled)
    Q_PROPERTY(bool isRecordingEnabled READ isRecordingEnabled WRITE setRecordingEnabled)
    Q_PROPERTY(bool isChatEnabled READ isChatEnabled WRITE setChatEnabled)
    Q_PROPERTY(bool isPointerEnabled READ isPointerEnabled WRITE setPointerEnabled)
    Q_PROPERTY(
        bool isApplicationSelectionEnabled READ isApplicationSelectionEnabled WRITE setApplicationSelectionEnabled)
    Q_PROPERTY(bool isSpecificApplicationSharingEnabled READ isSpecificApplicationSharingEnabled WRITE
                   setSpecificApplicationSharingEnabled)
    Q_PROPERTY(bool isSessionLoginDataEnabled READ isSessionLoginDataEnabled WRITE setSessionLoginDataEnabled)
    Q_PROPERTY(bool isVoipEnabled READ isVoipEnabled WRITE setVoipEnabled)
    Q_PROPERTY(bool isTelcoEnabled READ isTelcoEnabled WRITE setTelcoEnabled)
    Q_PROPERTY(bool isVideoServiceEnabled READ isVideoServiceEnabled WRITE setVideoServiceEnabled)
    Q_PROPERTY(bool isAudioServiceEnabled READ isAudioServiceEnabled WRITE setAudioServiceEnabled)
    Q_PROPERTY(QString videoServiceData READ getVideoServiceData WRITE setVideoServiceData)
    Q_PROPERTY(QString audioServiceData READ getAudioServiceData WRITE setAudioServiceData)
    Q_PROPERTY(QString videoKey READ videoKey WRITE setVideoKey)

public:
    static constexpr char kElementName[] = "UserFeatures";

    explicit UserFeatures(QObject* parent = nullptr);

    bool isRemoteControlEnabled() const { return m_switches.get(RemoteControl); }
    bool isSwitchPresenterEnabled() const { return m_switches.get(SwitchPresenter); }
    bool isPauseEnabled() const { return m_switches.get(Pause); }
    bool isLockSessionEnabled() const { return m_switches.get(LockSession); }
    bool isURLPushEnabled() const { return m_switches.get(URLPush); }
    bool isStatusSignalsEnabled() const { return m_switches.get(StatusSignals); }
    bool isFileTransferEnabled() const { return m_switches.get(FileTransfer); }
    bool isWhiteboardEnabled() const { return m_switches.get(Whiteboard); }
    bool isRecordingEnabled() const { return m_switches.get(Recording); }
    bool isChatEnabled() const { return m_switches.get(Chat); }
    bool isPointerEnabled() const { return m_switches.get(Pointer); }
    bool isApplicationSelectionEnabled() const { return m_switches.get(ApplicationSelection); }
    bool isSpecificApplicationSharingEnabled() const { return m_switches.get(SpecificApplicationSharing); }
    /// Carried in the document only: nothing reads it, and only `load` sets it in practice.
    bool isSessionLoginDataEnabled() const { return m_switches.get(SessionLoginData); }
    bool isVoipEnabled() const { return m_switches.get(Voip); }
    bool isTelcoEnabled() const { return m_switches.get(Telco); }
    bool isVideoServiceEnabled() const { return m_switches.get(VideoService); }
    bool isAudioServiceEnabled() const { return m_switches.get(AudioService); }

    void setRemoteControlEnabled(bool on) { m_switches.set(RemoteControl, on); }
    void setSwitchPresenterEnabled(bool on) { m_switches.set(SwitchPresenter, on); }
    void setPauseEnabled(bool on) { m_switches.set(Pause, on); }
    void setLockSessionEnabled(bool on) { m_switches.set(LockSession, on); }
    void setURLPushEnabled(bool on) { m_switches.set(URLPush, on); }
    void setStatusSignalsEnabled(bool on) { m_switches.set(StatusSignals, on); }
    void setFileTransferEnabled(bool on) { m_switches.set(FileTransfer, on); }
    void setWhiteboardEnabled(bool on) { m_switches.set(Whiteboard, on); }
    void setRecordingEnabled(bool on) { m_switches.set(Recording, on); }
    void setChatEnabled(bool on) { m_switches.set(Chat, on); }
    void setPointerEnabled(bool on) { m_switches.set(Pointer, on); }
    void setApplicationSelectionEnabled(bool on) { m_switches.set(ApplicationSelection, on); }
    void setSpecificApplicationSharingEnabled(bool on) { m_switches.set(SpecificApplicationSharing, on); }
    /// Back to a new object's state: every switch off, no service data, no video key.
    void reset();
    void setSessionLoginDataEnabled(bool on) { m_switches.set(SessionLoginData, on); }
    void setVoipEnabled(bool on) { m_switches.set(Voip, on); }
    void setTelcoEnabled(bool on) { m_switches.set(Telco, on); }
    void setVideoServiceEnabled(bool on) { m_switches.set(VideoService, on); }
    void setAudioServiceEnabled(bool on) { m_switches.set(AudioService, on); }

    /// The parameters of the account's video service, passed to the video application.
    QString getVideoServiceData() const;
    /// The parameters of the account's audio service, passed to the video application.
    QString getAudioServiceData() const;
    /// The video key of the running session.
    QString videoKey() const;
    void setVideoServiceData(const QString& data);
    void setAudioServiceData(const QString& data);
    void setVideoKey(const QString& key);

    /// What the organizer's session offers: every service but "SessionLoginData", which nothing turns on, and the
    /// account's service data. The audio service is offered only when the account delivers audio service data: while
    /// it is on, the voice panel is hidden, so without an audio service the voice and telephone conferences could
    /// never be reached. The video key is left as it is.
    void offerServices(const QString& videoServiceData, const QString& audioServiceData);

    /// The switches as "yes" or "no", then the three texts as their Latin-1 bytes up to the first NUL.
    XMLItem asXmlItem() const;
    /// Reads an element named exactly "UserFeatures" (any other is ignored): a missing switch turns off, a missing
    /// text empties. Emits nothing.
    void load(const XMLItem& element);

private:
    enum Switch : std::size_t {
        RemoteControl,
        SwitchPresenter,
        Pause,
        LockSession,
        URLPush,
        StatusSignals,
        FileTransfer,
        Whiteboard,
        Recording,
        Chat,
        Pointer,
        ApplicationSelection,
        SpecificApplicationSharing,
        SessionLoginData,
        Voip,
        Telco,
        VideoService,
        AudioService,
        Count
    };
    static constexpr SwitchSet<Count>::Names kNames{"RemoteControlEnabled",
                                                    "SwitchPresenterEnabled",
                                                    "PauseEnabled",
                                                    "LockSessionEnabled",
                                                    "URLPush",
                                                    "StatusSignals",
                                                    "FileTransfer",
                                                    "Whiteboard",
                                                    "Recording",
                                                    "Chat",
                                                    "Pointer",
                                                    "ApplicationSelection",
                                                    "SpecificApplicationSharing",
                                                    "SessionLoginData",
                                                    "VoipConference",
                                                    "TelephoneConference",
                                                    "VideoConference",
                                                    "AudioConference"};

    struct Texts {
        QString videoServiceData;
        QString audioServiceData;
        QString videoKey;
    };

    Texts texts() const;

    SwitchSet<Count> m_switches{false};
    mutable std::mutex m_textLock;
    /// Guarded by m_textLock.
    Texts m_texts;
};

} // namespace session::settings::features
