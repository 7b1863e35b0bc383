#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace session::settings::participant {

/// One participant of the running session, the local user included: ids, name, role flags, capabilities, statuses
/// and pointer colour.
///
/// Records are shared as `QSharedPointer<ParticipantInfo>` between the participant list, the panels and the events
/// that carry a newcomer to the GUI thread; every holder sees the same fields. Each record guards its fields with a
/// lock of its own, held only inside one accessor, so any thread may read or change a record it holds. A sequence of
/// calls is not atomic: two threads that both read, decide and write must agree between themselves.
///
/// Copies are values: copy construction makes a record without parent, assignment keeps the target's own identity and
/// parent; both copy every field, the info-data queue and the colour included.
class ParticipantInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isPresenter READ isPresenter WRITE setPresenter)
    Q_PROPERTY(bool isAudioMaster READ isAudioMaster)
    Q_PROPERTY(bool isOrganizer READ isOrganizer WRITE setOrganizer)
    Q_PROPERTY(bool canPresenter READ canPresenter)
    Q_PROPERTY(bool canOrganizer READ canOrganizer)
    Q_PROPERTY(bool canRemoteControl READ canRemoteControl)
    Q_PROPERTY(bool canFileTransfer READ canFileTransfer)
    Q_PROPERTY(bool canChat READ canChat)
    Q_PROPERTY(bool canMultiUserWhiteboard READ canMultiUserWhiteboard)
    Q_PROPERTY(bool canURLPush READ canURLPush)
    Q_PROPERTY(int id READ getId WRITE setId)
    Q_PROPERTY(QString name READ getName WRITE setName)
    Q_PROPERTY(QColor color READ getColor WRITE setColor)
    Q_PROPERTY(int isConnected READ isConnected WRITE setIsConnected)
    Q_PROPERTY(int expireTime READ getExpireTime WRITE setExpireTime)
    Q_PROPERTY(int serverId READ getServerId WRITE setServerId)
    Q_PROPERTY(bool flagUpdateInfo READ getFlagUpdateInfo WRITE setFlagUpdateInfo)
    Q_PROPERTY(bool flagFullScreenUpdate READ getFlagFullScreenUpdate WRITE setFlagFullScreenUpdate)
    Q_PROPERTY(int emotionStatus READ getEmotionStatus WRITE setEmotionStatus)
    Q_PROPERTY(bool hasRemoteControl READ hasRemoteControl WRITE setRemoteControlStatus)
    Q_PROPERTY(int audioStatus READ getAudioStatus WRITE setAudioStatus)
    Q_PROPERTY(bool isAlreadyReceived READ isAlreadyReceived WRITE setAlreadyReceived)
    Q_PROPERTY(bool hasReceivedSessionSettings READ hasReceivedSessionSettings WRITE updateReceivedSessionSettingsBool)
    Q_PROPERTY(bool hasActiveTelco READ hasActiveTelco WRITE updateActiveTelcoBool)

public:
    /// An empty record: id 0, no name, every flag false, no colour.
    explicit ParticipantInfo(QObject* parent = nullptr);
    /// How a joining participant's record is made.
    ParticipantInfo(int id, const QString& name, QObject* parent = nullptr);
    ParticipantInfo(const ParticipantInfo& other);
    ParticipantInfo& operator=(const ParticipantInfo& other);
    ~ParticipantInfo() override;

    /// Sets the seven capabilities from the capability text that the session server sends with a joining or
    /// re-connecting participant: one child element per capability, "yes", "true" or "1" in any case for true. A
    /// capability the text lacks becomes false, and so do all seven when the text is null or cannot be parsed. Roles
    /// and statuses stay as they are.
    virtual void setFeatures(const char* xml);
    /// Takes the seven capabilities of `other`, as a participant's record does from the one that announces its
    /// return. Roles and statuses stay as they are.
    void takeCapabilities(const ParticipantInfo& other);

    virtual void setPresenter(bool presenter);
    virtual bool isPresenter() const;
    /// The voice conference is led by whoever presents: this is the presenter flag.
    virtual bool isAudioMaster() const;
    virtual void setOrganizer(bool organizer);
    virtual bool isOrganizer() const;

    virtual bool canPresenter() const;
    virtual bool canOrganizer() const;
    virtual bool canRemoteControl() const;
    virtual bool canFileTransfer() const;
    virtual bool canChat() const;
    virtual bool canMultiUserWhiteboard() const;
    virtual bool canURLPush() const;

    /// The participant's number within the session; module messages address participants by it.
    virtual int getId() const;
    virtual void setId(int id);
    /// The screen name.
    virtual QString getName() const;
    virtual void setName(const QString& name);
    /// Cleared while the participant's connection is lost, set again when it is back.
    virtual bool isConnected() const;
    virtual void setIsConnected(bool connected);
    virtual int getExpireTime() const;
    virtual void setExpireTime(int expireTime);
    /// The participant's number on the session server.
    virtual int getServerId() const;
    virtual void setServerId(int serverId);
    virtual bool getFlagUpdateInfo() const;
    virtual void setFlagUpdateInfo(bool flag);
    virtual bool getFlagFullScreenUpdate() const;
    virtual void setFlagFullScreenUpdate(bool flag);

    /// Removes and answers the oldest queued text; a null text, changing nothing, when the queue is empty.
    virtual QString dequeueInfoData();
    virtual void enqueueInfoData(const QString& data);
    virtual bool queueInfoDataIsEmpty() const;

    /// The status-sign code the participant chose.
    virtual int getEmotionStatus() const;
    virtual void setEmotionStatus(int status);
    /// Whether the participant controls the presenter's mouse and keyboard now.
    virtual bool hasRemoteControl() const;
    virtual void setRemoteControlStatus(bool status);
    /// The participant's voice-conference status code.
    virtual int getAudioStatus() const;
    virtual void setAudioStatus(int status);
    /// Set when a re-joining participant's record takes over its earlier record, so that what a newcomer is sent
    /// once is not sent again.
    virtual bool isAlreadyReceived() const;
    virtual void setAlreadyReceived(bool received);
    virtual void setColor(const QColor& color);
    /// A copy: the record may be changed by another thread meanwhile. Invalid until a colour is set.
    virtual QColor getColor() const;
    /// Whether the participant confirmed the session settings the organizer sent.
    virtual bool hasReceivedSessionSettings() const;
    virtual void updateReceivedSessionSettingsBool(bool received);
    /// Whether the participant takes part in the telephone dial-in conference.
    virtual bool hasActiveTelco() const;
    virtual void updateActiveTelcoBool(bool active);

private:
    struct Fields {
        int id = 0;
        QString name;
        bool presenter = false;
        bool organizer = false;
        bool canPresenter = false;
        bool canOrganizer = false;
        bool canRemoteControl = false;
        bool canFileTransfer = false;
        bool canChat = false;
        bool canMultiUserWhiteboard = false;
        bool canURLPush = false;
        bool connected = false;
        int expireTime = 0;
        int serverId = 0;
        bool flagUpdateInfo = false;
        bool flagFullScreenUpdate = false;
        QList<QString> infoData;
        int emotionStatus = 0;
        bool remoteControl = false;
        int audioStatus = 0;
        bool alreadyReceived = false;
        QColor color;
        bool receivedSessionSettings = false;
        bool activeTelco = false;
    };

    /// A consistent copy of every field.
    Fields fields() const;
    template <typename T>
    T read(T Fields::*field) const;
    template <typename T>
    void write(T Fields::*field, const T& value);

    /// Guards `m_fields`; held only within one accessor, never while calling out.
    mutable QMutex m_lock;
    Fields m_fields;
};

} // namespace session::settings::participant

Q_DECLARE_METATYPE(QSharedPointer<session::settings::participant::ParticipantInfo>)
