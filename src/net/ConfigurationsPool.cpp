#include "net/ConfigurationsPool.h"

#include "base/Log.h"
#include "settings/InternetTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>

#include <sys/stat.h>

namespace {

constexpr char kTypeKey[] = "type";
constexpr char kSourceKey[] = "source";
constexpr char kHostKey[] = "host";
constexpr char kPortKey[] = "port";
constexpr char kUserNameKey[] = "username";
constexpr char kPasswordKey[] = "password";
constexpr char kDomainKey[] = "domain";
constexpr char kScriptKey[] = "script";
constexpr char kSourcePair[] = "source=";
constexpr int kPortMask = 0xffff;
constexpr mode_t kOwnerReadWrite = S_IRUSR | S_IWUSR;

QSharedPointer<ProxyInfo> copyOf(const ProxyInfo& info)
{
    return QSharedPointer<ProxyInfo>::create(info);
}

int number(const QString& text)
{
    bool valid = false;
    const int value = text.toInt(&valid);
    return valid ? value : 0;
}

/// One line of the file as a record; every record read is marked not null.
QSharedPointer<ProxyInfo> parseLine(const QString& line)
{
    auto record = QSharedPointer<ProxyInfo>::create();
    for (const QString& part : line.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = part.left(equals).trimmed().toLower();
        const QString value = part.mid(equals + 1).trimmed();
        if (key == QLatin1StringView(kTypeKey))
            record->setType(static_cast<ProxyInfo::ProxyType>(number(value)));
        else if (key == QLatin1StringView(kSourceKey))
            record->setSource(static_cast<ProxyInfo::ProxySource>(number(value)));
        else if (key == QLatin1StringView(kPortKey))
            record->setPort(static_cast<quint16>(number(value) & kPortMask));
        else if (key == QLatin1StringView(kHostKey))
            record->setHost(value);
        else if (key == QLatin1StringView(kScriptKey))
            record->setScript(value);
        else if (key == QLatin1StringView(kUserNameKey))
            record->setName(InternetTools::decodePassword(value));
        else if (key == QLatin1StringView(kPasswordKey))
            record->setPassword(InternetTools::decodePassword(value));
        else if (key == QLatin1StringView(kDomainKey))
            record->setDomain(value);
    }
    // Older files have no source: a host means settings given by hand.
    if (!line.contains(QLatin1StringView(kSourcePair), Qt::CaseInsensitive))
        record->setSource(record->host().isEmpty() ? ProxyInfo::PS_AUTODETECT : ProxyInfo::PS_MANUAL);
    record->setIsNull(false);
    return record;
}

QByteArray formatLine(const ProxyInfo& info, bool withCredentials)
{
    const auto credential = [withCredentials](const QString& text) {
        return withCredentials ? InternetTools::encodePassword(text) : QString();
    };
    const QString line = QString("type=%1;source=%2;host=%3;port=%4;username=%5;password=%6;domain=%7;script=%8\n")
                             .arg(static_cast<int>(info.type()))
                             .arg(static_cast<int>(info.source()))
                             .arg(info.host())
                             .arg(info.port())
                             .arg(credential(info.name()), credential(info.password()),
                                  withCredentials ? info.domain() : QString(), info.script());
    return line.toUtf8();
}

} // namespace

void ConfigurationsPool::initialize(const QString& folder, const QString& fileName)
{
    if (fileName.isNull())
        return;
    QString path = folder;
    if (!path.endsWith(QDir::separator()) && !path.endsWith(QLatin1Char('/')))
        path += QDir::separator();
    setFileName(path + fileName);
    load();
}

void ConfigurationsPool::setFileName(const QString& fileName)
{
    const QMutexLocker lock(&m_mutex);
    m_fileName = fileName;
}

QString ConfigurationsPool::fileName() const
{
    const QMutexLocker lock(&m_mutex);
    return m_fileName;
}

void ConfigurationsPool::setStoreCredentials(bool store)
{
    const QMutexLocker lock(&m_mutex);
    m_modified = m_modified || store != m_storeCredentials;
    m_storeCredentials = store;
}

void ConfigurationsPool::load()
{
    const QMutexLocker lock(&m_mutex);
    if (m_fileName.isEmpty())
        return;
    m_list.clear();
    m_position = 0;
    QFile file(m_fileName);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (!line.isEmpty())
                m_list.append(parseLine(line));
        }
    }
    m_modified = false;
}

bool ConfigurationsPool::save()
{
    const QMutexLocker lock(&m_mutex);
    if (m_fileName.isEmpty() || !m_modified)
        return false;
    m_modified = false;
    // Written aside and renamed into place, so that a failure never leaves half a file; owner only, as it holds
    // proxy credentials.
    QSaveFile file(QFileInfo(m_fileName).absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || ::fchmod(file.handle(), kOwnerReadWrite) != 0) {
        logError("ConfigurationsPool::save: cannot write %1", m_fileName);
        return false;
    }
    for (const QSharedPointer<ProxyInfo>& entry : std::as_const(m_list))
        file.write(formatLine(*entry, m_storeCredentials));
    if (!file.commit()) {
        logError("ConfigurationsPool::save: cannot write %1", m_fileName);
        return false;
    }
    return true;
}

void ConfigurationsPool::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_list.clear();
    m_position = 0;
    m_modified = true;
}

bool ConfigurationsPool::contains(const QSharedPointer<ProxyInfo>& p) const
{
    if (!p)
        return false;
    const QMutexLocker lock(&m_mutex);
    return std::any_of(m_list.begin(), m_list.end(),
                       [&](const QSharedPointer<ProxyInfo>& entry) { return entry->isEqual(*p); });
}

void ConfigurationsPool::remove(const QSharedPointer<ProxyInfo>& p)
{
    if (!p)
        return;
    const QMutexLocker lock(&m_mutex);
    removeLocked(*p);
}

void ConfigurationsPool::removeLocked(const ProxyInfo& p)
{
    m_list.removeIf([&](const QSharedPointer<ProxyInfo>& entry) { return entry->isEqual(p); });
    m_position = 0;
}

void ConfigurationsPool::add(const QSharedPointer<ProxyInfo>& p)
{
    if (!p)
        return;
    const QMutexLocker lock(&m_mutex);
    addLocked(*p);
}

void ConfigurationsPool::addLocked(const ProxyInfo& p)
{
    removeLocked(p);
    m_list.prepend(copyOf(p));
    while (m_list.size() >= kMaximum)
        m_list.removeLast();
    m_position = 0;
    m_modified = true;
}

void ConfigurationsPool::removeLast()
{
    const QMutexLocker lock(&m_mutex);
    if (!m_list.isEmpty())
        m_list.removeLast();
    m_position = 0;
    m_modified = true;
}

int ConfigurationsPool::size() const
{
    const QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_list.size());
}

bool ConfigurationsPool::isEmpty() const
{
    return size() == 0;
}

QSharedPointer<ProxyInfo> ConfigurationsPool::item(int index) const
{
    const QMutexLocker lock(&m_mutex);
    if (index < 0 || index >= m_list.size())
        return {};
    return copyOf(*m_list.at(index));
}

QList<QSharedPointer<ProxyInfo>> ConfigurationsPool::snapshot() const
{
    const QMutexLocker lock(&m_mutex);
    QList<QSharedPointer<ProxyInfo>> copies;
    copies.reserve(m_list.size());
    for (const QSharedPointer<ProxyInfo>& entry : m_list)
        copies.append(copyOf(*entry));
    return copies;
}

void ConfigurationsPool::goFirst()
{
    const QMutexLocker lock(&m_mutex);
    m_position = 0;
}

bool ConfigurationsPool::hasMore() const
{
    const QMutexLocker lock(&m_mutex);
    return m_position < m_list.size();
}

QSharedPointer<ProxyInfo> ConfigurationsPool::next()
{
    const QMutexLocker lock(&m_mutex);
    if (m_position >= m_list.size())
        return {};
    return copyOf(*m_list.at(m_position++));
}

QSharedPointer<ProxyInfo> ConfigurationsPool::first()
{
    const QMutexLocker lock(&m_mutex);
    m_position = 0;
    if (m_list.isEmpty())
        return {};
    ++m_position;
    return copyOf(*m_list.first());
}

bool ConfigurationsPool::saveConnectionConfiguration(const QSharedPointer<ProxyInfo>& p)
{
    if (!p)
        return false;
    if (p->port() == 0 && p->host().isEmpty())
        p->setSource(ProxyInfo::PS_AUTODETECT);
    if (p->source() != ProxyInfo::PS_OS_SETTINGS) {
        if (!p->script().isEmpty())
            p->setSource(ProxyInfo::PS_SCRIPT);
        else if (p->source() == ProxyInfo::PS_SCRIPT)
            return false; // a script configuration without its script
    }
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_list.isEmpty() && m_list.first()->isEqual(*p))
            return false; // already the most recent: the file stays as it is
        addLocked(*p);
    }
    return save();
}

bool ConfigurationsPool::updateConnectionConfigurationCredentials(const ProxyInfo& info)
{
    {
        const QMutexLocker lock(&m_mutex);
        for (const QSharedPointer<ProxyInfo>& entry : std::as_const(m_list)) {
            if (!entry->hasEqualHostPort(info) || !entry->hasBasiclySameType(info))
                continue;
            entry->setName(info.name());
            entry->setPassword(info.password());
            entry->setDomain(info.domain());
            m_modified = true;
        }
    }
    return save();
}

bool ConfigurationsPool::configurationsPoolFileExists() const
{
    const QString name = fileName();
    return !name.isEmpty() && QFileInfo(QFileInfo(name).absoluteFilePath()).exists();
}
