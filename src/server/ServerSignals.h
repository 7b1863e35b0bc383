#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

/// Turns the signals that an administrator sends the server into Qt signals on the thread that created the object,
/// through a socket pair that the signal handler writes the signal's number to: a signal handler may do nothing else.
/// SIGTERM and SIGINT ask it to stop, SIGHUP to read its data files again. One object per process; until it is
/// made, SIGHUP is ignored, so that the end of a terminal session does not end the server.
class ServerSignals : public QObject {
    Q_OBJECT

public:
    explicit ServerSignals(QObject* parent = nullptr);
    ~ServerSignals() override;

    /// Ignores SIGHUP (and SIGPIPE) from here on, before the object exists.
    static void ignoreHangUpForNow();

signals:
    void terminate();
    void reload();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};
