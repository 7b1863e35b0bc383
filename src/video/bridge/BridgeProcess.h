#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QProcess;

namespace video::bridge {

/// Starts the video application and holds its process. GUI thread.
///
/// The program inherits the client's folder and environment; its output goes to the null device. Each start
/// replaces the previous process, and destroying the object ends a program that still runs, so the client never
/// leaves a video application behind.
class BridgeProcess : public QObject {
    Q_OBJECT

public:
    explicit BridgeProcess(QObject* parent = nullptr);
    ~BridgeProcess() override;

    /// Starts `program` with `arguments` and waits up to a second for it to run. False, with a critical line, for an
    /// empty path, a path where nothing exists, or a program that could not be started.
    bool bridgeProcessInit(const QString& program, const QStringList& arguments);
    /// The process of the last start that succeeded; null before it.
    QProcess* process() const { return m_process.get(); }

private:
    void stop();

    std::unique_ptr<QProcess> m_process;
};

} // namespace video::bridge
