#pragma once

#include "base/RecursiveLock.h"
#include "settings/ParticipantInfo.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <memory>
#include <vector>

namespace session::settings::participant {

/// The participants of the running session, in the order they joined.
///
/// The controller owns the one list for the life of the program; the GUI thread, communicator threads and the voice
/// engine's thread use it. Every member may be called from any thread.
///
/// Changes (adding, removing, clearing, the setters by id) hold the recursive list lock from their first step to
/// their last, the signal included, so signals come in the order of the changes and the slots of a direct connection
/// run under the lock: they may query and change the list again on the emitting thread. Look-ups never wait for a
/// change: they read the list as it stands after the change's own step, so a slot on another thread may query it
/// while the emitter waits for that slot (a blocking queued connection). A slot on another thread that changes the
/// list waits until the emitting change is done, so it must not be connected with a blocking queued connection.
///
/// Look-ups answer the listed record itself, not a copy; they scan from the earliest added and take the first match.
class ParticipantsManager : public QObject {
    Q_OBJECT

public:
    explicit ParticipantsManager(QObject* parent = nullptr);
    /// Clears the list without signals.
    ~ParticipantsManager() override;

    /// Appends the record, also one already listed, and emits `participantAdded` with it. A null pointer is ignored.
    virtual void addParticipant(QSharedPointer<ParticipantInfo> participant);
    /// Removes the first entry holding this very record, then emits `participantRemoved` with it, also when the record
    /// was not listed.
    virtual void removeParticipant(QSharedPointer<ParticipantInfo> participant);
    /// Removes the first record of exactly that name as the form above does; does nothing, emitting nothing, when
    /// nobody has the name.
    virtual void removeParticipant(const QString& name);
    /// Empties the list, emitting nothing.
    virtual void clear();

    // Each sets the field of every record with that id.
    virtual void setEmotionStatusById(int id, int status);
    virtual void setAudioStatusById(int id, int status);
    virtual void setNameById(int id, QString name);
    virtual void setRemoteControlStatusById(int id, bool status);

    // A null pointer when no record matches.
    virtual QSharedPointer<ParticipantInfo> getParticipantByName(const QString& name) const;
    /// 0 is the earliest added.
    virtual QSharedPointer<ParticipantInfo> getParticipantByIndex(int index) const;
    virtual QSharedPointer<ParticipantInfo> getParticipantById(int id) const;
    virtual QSharedPointer<ParticipantInfo> getParticipantByServerId(int serverId) const;
    /// The first record that holds remote control.
    virtual QSharedPointer<ParticipantInfo> getParticipantRemoteControl() const;

    /// The viewer that is taking over the presenter role, as a copy; id 0 while there is none. The controller uses it
    /// on the GUI thread; the list lock does not cover it.
    virtual ParticipantInfo getSwitchingPresenterViewer() const;
    /// An empty record clears it.
    virtual void setSwitchingPresenterViewer(const ParticipantInfo& viewer);

    /// Every record's id in list order, duplicates kept.
    virtual QList<int> idKeys() const;
    virtual bool hasParticipantById(int id) const;
    virtual bool hasParticipantByServerId(int serverId) const;
    virtual int getParticipantsCount() const;
    /// Everybody who does not present, the organizer and the local user included.
    virtual int getViewersCount() const;
    virtual QSharedPointer<ParticipantInfo> getPresenter() const;
    virtual QSharedPointer<ParticipantInfo> getOrganizer() const;
    /// The presenter: the voice conference is led by whoever presents.
    virtual QSharedPointer<ParticipantInfo> getAudioMaster() const;

signals:
    // Emitted under the list lock, on the thread that made the change.
    void participantAdded(QSharedPointer<ParticipantInfo> participant);
    void participantRemoved(QSharedPointer<ParticipantInfo> participant);

private:
    using Entries = std::vector<QSharedPointer<ParticipantInfo>>;
    /// A published list is never changed: readers may scan it without a lock while a change publishes the next one.
    using Snapshot = std::shared_ptr<const Entries>;

    /// The list as it stands.
    Snapshot snapshot() const;
    /// Publishes the list that `change` makes of the current one. The caller holds `m_listLock`.
    template <typename Change>
    void publish(Change change);
    template <typename Predicate>
    QSharedPointer<ParticipantInfo> findFirst(Predicate matches) const;
    template <typename Change>
    void changeEachWithId(int id, Change change);

    ParticipantInfo m_switchingPresenterViewer;
    /// Held by every change for its whole run, the signal included; slots re-enter it.
    RecursiveLock m_listLock;
    /// Guards `m_participants`, only to read or replace the pointer; nothing is called while it is held.
    mutable QMutex m_snapshotLock;
    Snapshot m_participants;
};

} // namespace session::settings::participant
