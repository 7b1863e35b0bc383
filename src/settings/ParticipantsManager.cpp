#include "settings/ParticipantsManager.h"

#include <QMetaType>

#include <algorithm>
#include <mutex>
#include <utility>

namespace session::settings::participant {

ParticipantsManager::ParticipantsManager(QObject* parent)
    : QObject(parent)
    , m_participants(std::make_shared<const Entries>())
{
    // The panels keep records in item data and look the type up by name.
    qRegisterMetaType<QSharedPointer<ParticipantInfo>>();
}

ParticipantsManager::~ParticipantsManager()
{
    ParticipantsManager::clear();
}

ParticipantsManager::Snapshot ParticipantsManager::snapshot() const
{
    const QMutexLocker locker(&m_snapshotLock);
    return m_participants;
}

template <typename Change>
void ParticipantsManager::publish(Change change)
{
    auto next = std::make_shared<Entries>(*snapshot());
    change(*next);
    Snapshot previous = std::move(next);
    {
        const QMutexLocker locker(&m_snapshotLock);
        std::swap(previous, m_participants);
    }
    // Records that nobody else holds are destroyed here, once the snapshot lock is free again.
}

template <typename Predicate>
QSharedPointer<ParticipantInfo> ParticipantsManager::findFirst(Predicate matches) const
{
    const Snapshot participants = snapshot();
    const auto found = std::find_if(participants->cbegin(), participants->cend(),
                                    [&](const QSharedPointer<ParticipantInfo>& entry) { return matches(*entry); });
    return found == participants->cend() ? nullptr : *found;
}

template <typename Change>
void ParticipantsManager::changeEachWithId(int id, Change change)
{
    const std::lock_guard locker(m_listLock);
    const Snapshot participants = snapshot();
    for (const QSharedPointer<ParticipantInfo>& entry : *participants) {
        if (entry->getId() == id)
            change(*entry);
    }
}

void ParticipantsManager::addParticipant(QSharedPointer<ParticipantInfo> participant)
{
    if (participant.isNull())
        return;
    const std::lock_guard locker(m_listLock);
    publish([&](Entries& entries) { entries.push_back(participant); });
    emit participantAdded(participant);
}

void ParticipantsManager::removeParticipant(QSharedPointer<ParticipantInfo> participant)
{
    const std::lock_guard locker(m_listLock);
    publish([&](Entries& entries) {
        if (const auto found = std::find(entries.begin(), entries.end(), participant); found != entries.end())
            entries.erase(found);
    });
    emit participantRemoved(participant);
}

void ParticipantsManager::removeParticipant(const QString& name)
{
    const std::lock_guard locker(m_listLock);
    if (QSharedPointer<ParticipantInfo> named = getParticipantByName(name))
        removeParticipant(std::move(named));
}

void ParticipantsManager::clear()
{
    const std::lock_guard locker(m_listLock);
    publish([](Entries& entries) { entries.clear(); });
}

void ParticipantsManager::setEmotionStatusById(int id, int status)
{
    changeEachWithId(id, [status](ParticipantInfo& entry) { entry.setEmotionStatus(status); });
}

void ParticipantsManager::setAudioStatusById(int id, int status)
{
    changeEachWithId(id, [status](ParticipantInfo& entry) { entry.setAudioStatus(status); });
}

void ParticipantsManager::setNameById(int id, QString name)
{
    changeEachWithId(id, [&name](ParticipantInfo& entry) { entry.setName(name); });
}

void ParticipantsManager::setRemoteControlStatusById(int id, bool status)
{
    changeEachWithId(id, [status](ParticipantInfo& entry) { entry.setRemoteControlStatus(status); });
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getParticipantByName(const QString& name) const
{
    return findFirst([&name](const ParticipantInfo& entry) { return entry.getName() == name; });
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getParticipantByIndex(int index) const
{
    const Snapshot participants = snapshot();
    return index >= 0 && index < static_cast<int>(participants->size())
               ? (*participants)[static_cast<std::size_t>(index)]
               : nullptr;
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getParticipantById(int id) const
{
    return findFirst([id](const ParticipantInfo& entry) { return entry.getId() == id; });
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getParticipantByServerId(int serverId) const
{
    return findFirst([serverId](const ParticipantInfo& entry) { return entry.getServerId() == serverId; });
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getParticipantRemoteControl() const
{
    return findFirst([](const ParticipantInfo& entry) { return entry.hasRemoteControl(); });
}

ParticipantInfo ParticipantsManager::getSwitchingPresenterViewer() const
{
    return m_switchingPresenterViewer;
}

void ParticipantsManager::setSwitchingPresenterViewer(const ParticipantInfo& viewer)
{
    m_switchingPresenterViewer = viewer;
}

QList<int> ParticipantsManager::idKeys() const
{
    const Snapshot participants = snapshot();
    QList<int> ids;
    ids.reserve(static_cast<qsizetype>(participants->size()));
    for (const QSharedPointer<ParticipantInfo>& entry : *participants)
        ids.append(entry->getId());
    return ids;
}

bool ParticipantsManager::hasParticipantById(int id) const
{
    return !getParticipantById(id).isNull();
}

bool ParticipantsManager::hasParticipantByServerId(int serverId) const
{
    return !getParticipantByServerId(serverId).isNull();
}

int ParticipantsManager::getParticipantsCount() const
{
    return static_cast<int>(snapshot()->size());
}

int ParticipantsManager::getViewersCount() const
{
    const Snapshot participants = snapshot();
    return static_cast<int>(
        std::count_if(participants->cbegin(), participants->cend(),
                      [](const QSharedPointer<ParticipantInfo>& entry) { return !entry->isPresenter(); }));
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getPresenter() const
{
    return findFirst([](const ParticipantInfo& entry) { return entry.isPresenter(); });
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getOrganizer() const
{
    return findFirst([](const ParticipantInfo& entry) { return entry.isOrganizer(); });
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getAudioMaster() const
{
    return findFirst([](const ParticipantInfo& entry) { return entry.isAudioMaster(); });
}

} // namespace session::settings::participant
