#pragma once

#include "app/AutoJoinInfoMap.h"
#include "app/AutoJoinRequest.h"

#include <QObject>
#include <QStringList>

namespace application::autojoin {

class IAutoJoinController;

/// Finds the auto-join parameters of a start or of a delivered link. At start-up the sources are read in a fixed
/// order, and the first with a valid session key wins: the parameter file, a link among the arguments, the
/// command-line options, the executable's file name. Runs on the GUI thread.
class AutoJoinCheck : public QObject {
    Q_OBJECT

public:
    /// `parameterFolder` holds the parameter file; by default the executable's folder.
    explicit AutoJoinCheck(QObject* parent = nullptr);
    AutoJoinCheck(const QString& parameterFolder, QObject* parent);

    /// True when a source gave a valid key; `result()` then holds it and `autoJoinDetected` has been emitted.
    bool checkForAutoJoin(const QStringList& arguments, const QString& applicationFilePath, const QString& scheme);
    /// Reads a link handed over while the program runs, as raw text. The screen name keeps its "_".
    bool checkURL(const QString& link, const QString& applicationFilePath, const QString& scheme);

    /// A link handed over while the program runs: joins through `controller` when it is idle and the link holds a
    /// valid key; during a session the link changes nothing. True when a join was asked for.
    bool deliverLink(const QString& link, const QString& applicationFilePath, const QString& scheme,
                     IAutoJoinController& controller);

    const AutoJoinInfoMap& result() const { return m_result; }

signals:
    /// A check found a valid key. Auto-join always joins: `request` never starts a session.
    void autoJoinDetected(const application::autojoin::AutoJoinRequest& request);

private:
    bool found();

    QString m_parameterFolder;
    AutoJoinInfoMap m_result;
};

} // namespace application::autojoin
