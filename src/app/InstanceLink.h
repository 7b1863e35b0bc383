#pragma once

#include <QLocalServer>
#include <QString>

/// The hand-over between two processes of the same user and settings folder: the first one listens, and a later one
/// (started, for instance, by a link the desktop opened) passes its link on and ends.
///
/// The socket lies in a folder that only this user can enter (the runtime folder, else a private folder of our own
/// in the temporary folder), is itself owner-only, and a connection from another user is refused. The message is the
/// link's raw text and a line feed; an empty line asks the running process to show itself. GUI thread.
class InstanceLink : public QObject {
    Q_OBJECT

public:
    /// Longest message taken; a longer one is dropped with its connection.
    static constexpr qsizetype kMaxMessage = 64 * 1024;

    /// `settingsFolder` tells the instances apart: one socket per settings folder and user.
    explicit InstanceLink(const QString& settingsFolder, QObject* parent = nullptr);
    ~InstanceLink() override;

    /// Hands `link` to a running process; true when it took it. Waits at most `timeoutMs`.
    bool handOver(const QString& link, int timeoutMs = 5000) const;
    /// Starts listening; false when the socket cannot be made. Replaces a socket that nobody answers on.
    bool listen();
    /// The socket's full path.
    const QString& socketPath() const { return m_path; }

signals:
    /// A later process handed over `link` (empty: it only asked to be shown).
    void linkReceived(const QString& link);

private:
    void onNewConnection();

    QString m_path;
    QLocalServer m_server;
};
