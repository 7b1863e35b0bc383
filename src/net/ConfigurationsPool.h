#pragma once

#include "settings/ProxyInfo.h"

#include <QList>
#include <QMutex>
#include <QSharedPointer>
#include <QString>

/// The connection configurations that worked, most recent first, and their file "connections.ini": one line per
/// configuration of eight pairs, "type=", "source=", "host=", "port=", "username=", "password=", "domain=" and
/// "script=", separated by ";" without escaping, user name and password in the stored form of
/// `InternetTools::encodePassword`. The file is written owner only, as a whole, and read as UTF-8.
///
/// Adding keeps at most five entries; loading keeps every line of the file. The pool holds its own copies: every
/// entry it answers is a copy, which the caller may change freely.
///
/// Any thread may call every operation; each holds the pool's lock for its own duration. The walking position
/// (`goFirst`, `hasMore`, `next`) is one per pool, shared by every caller, and moved back to the start by any
/// change of the list: a walker takes each entry with `next`, which answers null at the end, or walks a
/// `snapshot`.
class ConfigurationsPool {
public:
    static constexpr QLatin1StringView kFileName{"connections.ini"};
    /// The size at which an add drops the last entries.
    static constexpr int kMaximum = 6;

    ConfigurationsPool() = default;
    ConfigurationsPool(const ConfigurationsPool&) = delete;
    ConfigurationsPool& operator=(const ConfigurationsPool&) = delete;
    /// Writes nothing.
    ~ConfigurationsPool() = default;

    /// The file becomes `fileName` in `folder`, and is loaded. A null file name does nothing.
    void initialize(const QString& folder, const QString& fileName);
    void setFileName(const QString& fileName);
    QString fileName() const;
    /// Without it, the file keeps no user names, passwords or domains; on at first.
    void setStoreCredentials(bool store);

    /// Replaces the entries with the lines of the file; a missing or unreadable file gives none. Nothing without a
    /// file name.
    void load();
    /// Writes the file when the entries changed since the last load or save; false when nothing was written. A
    /// write that fails forgets the change.
    bool save();

    void clear();
    /// Whether an entry equals `p` in all eight fields; false for null.
    bool contains(const QSharedPointer<ProxyInfo>& p) const;
    /// Removes every entry equal to `p`.
    void remove(const QSharedPointer<ProxyInfo>& p);
    /// Puts a copy of `p` first, once: an equal entry moves there. Drops the last entries down to five.
    void add(const QSharedPointer<ProxyInfo>& p);
    void removeLast();
    int size() const;
    bool isEmpty() const;
    /// A copy of the entry, or null outside the list.
    QSharedPointer<ProxyInfo> item(int index) const;
    /// Copies of all entries, in order.
    QList<QSharedPointer<ProxyInfo>> snapshot() const;

    void goFirst();
    bool hasMore() const;
    /// A copy of the entry at the walking position, which moves past it; null at the end.
    QSharedPointer<ProxyInfo> next();
    /// A copy of the most recent entry, or null; the walking position then stands after it.
    QSharedPointer<ProxyInfo> first();

    /// Remembers `p` as the configuration that worked last and writes the file; false when nothing was written:
    /// null, a script configuration without a script, or `p` already first. The source of `p` itself is made
    /// consistent: direct when it names no proxy, script when it has a script (unless it comes from the system).
    bool saveConnectionConfiguration(const QSharedPointer<ProxyInfo>& p);
    /// Gives `info`'s user name, password and domain to every entry of the same proxy whose type takes credentials
    /// of `info`'s type (the entry's `hasEqualHostPort` and `hasBasiclySameType` with `info`), then saves.
    bool updateConnectionConfigurationCredentials(const ProxyInfo& info);
    bool configurationsPoolFileExists() const;

private:
    /// Call with the lock held.
    void addLocked(const ProxyInfo& p);
    /// Call with the lock held.
    void removeLocked(const ProxyInfo& p);

    mutable QMutex m_mutex;
    QList<QSharedPointer<ProxyInfo>> m_list;
    QString m_fileName;
    bool m_modified = false;
    bool m_storeCredentials = true;
    /// The index of the entry that `next` answers.
    int m_position = 0;
};
