#include "settings/ParticipantInfo.h"

#include "base/Convert.h"
#include "base/XMLItem.h"

#include <utility>

namespace session::settings::participant {

ParticipantInfo::ParticipantInfo(QObject* parent)
    : QObject(parent)
{
}

ParticipantInfo::ParticipantInfo(int id, const QString& name, QObject* parent)
    : QObject(parent)
{
    m_fields.id = id;
    m_fields.name = name;
}

ParticipantInfo::ParticipantInfo(const ParticipantInfo& other)
    : QObject(nullptr)
    , m_fields(other.fields())
{
}

ParticipantInfo& ParticipantInfo::operator=(const ParticipantInfo& other)
{
    // Copied first and stored after, so that no two record locks are ever held at once.
    Fields copy = other.fields();
    const QMutexLocker locker(&m_lock);
    m_fields = std::move(copy);
    return *this;
}

ParticipantInfo::~ParticipantInfo() = default;

ParticipantInfo::Fields ParticipantInfo::fields() const
{
    const QMutexLocker locker(&m_lock);
    return m_fields;
}

template <typename T>
T ParticipantInfo::read(T Fields::*field) const
{
    const QMutexLocker locker(&m_lock);
    return m_fields.*field;
}

template <typename T>
void ParticipantInfo::write(T Fields::*field, const T& value)
{
    const QMutexLocker locker(&m_lock);
    m_fields.*field = value;
}

void ParticipantInfo::setFeatures(const char* xml)
{
    static constexpr std::pair<const char*, bool Fields::*> kCapabilities[] = {
        {"can_presenter", &Fields::canPresenter},
        {"can_organizer", &Fields::canOrganizer},
        {"can_remote_control", &Fields::canRemoteControl},
        {"can_file_transfer", &Fields::canFileTransfer},
        {"can_chat", &Fields::canChat},
        {"can_multi_user_whiteboard", &Fields::canMultiUserWhiteboard},
        {"can_url_push", &Fields::canURLPush},
    };

    XMLItem features;
    // A text cut short parses into a partial tree, which must grant nothing.
    const bool parsed = features.parse(xml);
    const XMLItem& root = features;
    const QMutexLocker locker(&m_lock);
    for (const auto& [name, capability] : kCapabilities)
        m_fields.*capability = parsed && Convert::str2bool(root[name].m_value);
}

void ParticipantInfo::takeCapabilities(const ParticipantInfo& other)
{
    if (&other == this)
        return;
    const Fields theirs = other.fields();
    const QMutexLocker locker(&m_lock);
    m_fields.canPresenter = theirs.canPresenter;
    m_fields.canOrganizer = theirs.canOrganizer;
    m_fields.canRemoteControl = theirs.canRemoteControl;
    m_fields.canFileTransfer = theirs.canFileTransfer;
    m_fields.canChat = theirs.canChat;
    m_fields.canMultiUserWhiteboard = theirs.canMultiUserWhiteboard;
    m_fields.canURLPush = theirs.canURLPush;
}

void ParticipantInfo::setPresenter(bool presenter)
{
    write(&Fields::presenter, presenter);
}

bool ParticipantInfo::isPresenter() const
{
    return read(&Fields::presenter);
}

bool ParticipantInfo::isAudioMaster() const
{
    return read(&Fields::presenter);
}

void ParticipantInfo::setOrganizer(bool organizer)
{
    write(&Fields::organizer, organizer);
}

bool ParticipantInfo::isOrganizer() const
{
    return read(&Fields::organizer);
}

bool ParticipantInfo::canPresenter() const
{
    return read(&Fields::canPresenter);
}

bool ParticipantInfo::canOrganizer() const
{
    return read(&Fields::canOrganizer);
}

bool ParticipantInfo::canRemoteControl() const
{
    return read(&Fields::canRemoteControl);
}

bool ParticipantInfo::canFileTransfer() const
{
    return read(&Fields::canFileTransfer);
}

bool ParticipantInfo::canChat() const
{
    return read(&Fields::canChat);
}

bool ParticipantInfo::canMultiUserWhiteboard() const
{
    return read(&Fields::canMultiUserWhiteboard);
}

bool ParticipantInfo::canURLPush() const
{
    return read(&Fields::canURLPush);
}

int ParticipantInfo::getId() const
{
    return read(&Fields::id);
}

void ParticipantInfo::setId(int id)
{
    write(&Fields::id, id);
}

QString ParticipantInfo::getName() const
{
    return read(&Fields::name);
}

void ParticipantInfo::setName(const QString& name)
{
    write(&Fields::name, name);
}

bool ParticipantInfo::isConnected() const
{
    return read(&Fields::connected);
}

void ParticipantInfo::setIsConnected(bool connected)
{
    write(&Fields::connected, connected);
}

int ParticipantInfo::getExpireTime() const
{
    return read(&Fields::expireTime);
}

void ParticipantInfo::setExpireTime(int expireTime)
{
    write(&Fields::expireTime, expireTime);
}

int ParticipantInfo::getServerId() const
{
    return read(&Fields::serverId);
}

void ParticipantInfo::setServerId(int serverId)
{
    write(&Fields::serverId, serverId);
}

bool ParticipantInfo::getFlagUpdateInfo() const
{
    return read(&Fields::flagUpdateInfo);
}

void ParticipantInfo::setFlagUpdateInfo(bool flag)
{
    write(&Fields::flagUpdateInfo, flag);
}

bool ParticipantInfo::getFlagFullScreenUpdate() const
{
    return read(&Fields::flagFullScreenUpdate);
}

void ParticipantInfo::setFlagFullScreenUpdate(bool flag)
{
    write(&Fields::flagFullScreenUpdate, flag);
}

QString ParticipantInfo::dequeueInfoData()
{
    const QMutexLocker locker(&m_lock);
    return m_fields.infoData.isEmpty() ? QString() : m_fields.infoData.takeFirst();
}

void ParticipantInfo::enqueueInfoData(const QString& data)
{
    const QMutexLocker locker(&m_lock);
    m_fields.infoData.append(data);
}

bool ParticipantInfo::queueInfoDataIsEmpty() const
{
    const QMutexLocker locker(&m_lock);
    return m_fields.infoData.isEmpty();
}

int ParticipantInfo::getEmotionStatus() const
{
    return read(&Fields::emotionStatus);
}

void ParticipantInfo::setEmotionStatus(int status)
{
    write(&Fields::emotionStatus, status);
}

bool ParticipantInfo::hasRemoteControl() const
{
    return read(&Fields::remoteControl);
}

void ParticipantInfo::setRemoteControlStatus(bool status)
{
    write(&Fields::remoteControl, status);
}

int ParticipantInfo::getAudioStatus() const
{
    return read(&Fields::audioStatus);
}

void ParticipantInfo::setAudioStatus(int status)
{
    write(&Fields::audioStatus, status);
}

bool ParticipantInfo::isAlreadyReceived() const
{
    return read(&Fields::alreadyReceived);
}

void ParticipantInfo::setAlreadyReceived(bool received)
{
    write(&Fields::alreadyReceived, received);
}

void ParticipantInfo::setColor(const QColor& color)
{
    write(&Fields::color, color);
}

QColor ParticipantInfo::getColor() const
{
    return read(&Fields::color);
}

bool ParticipantInfo::hasReceivedSessionSettings() const
{
    return read(&Fields::receivedSessionSettings);
}

void ParticipantInfo::updateReceivedSessionSettingsBool(bool received)
{
    write(&Fields::receivedSessionSettings, received);
}

bool ParticipantInfo::hasActiveTelco() const
{
    return read(&Fields::activeTelco);
}

void ParticipantInfo::updateActiveTelcoBool(bool active)
{
    write(&Fields::activeTelco, active);
}

} // namespace session::settings::participant
