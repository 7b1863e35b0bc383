#pragma once

#include <QObject>
#include <QSocketNotifier>

/// Turns SIGTERM and SIGINT, the system's quit command, into `quitRequested` on the GUI thread. The handler only
/// writes one byte to a pipe; the notifier reads it in the event loop. One object per process.
class QuitSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

signals:
    void quitRequested(int signal);

private:
    void onReadable();

    int m_read = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
