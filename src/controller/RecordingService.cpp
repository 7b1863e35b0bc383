#include "controller/RecordingService.h"

#include "base/Log.h"
#include "controller/Orv.h"
#include "controller/SessionRoles.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionRecorder.h"
#include "session/wire/MessageIds.h"
#include "settings/ConfigurationManager.h"
#include "settings/FolderSettings.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/ProfileConfigurationPreferences.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "settings/ViewerFeatures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace controller {

using namespace session::communicator::channel::modules;

RecordingService::RecordingService(Orv& orv)
    : m_orv(orv)
{
}

RecordingService::~RecordingService() = default;

void RecordingService::addRoutes(EventRoutes&) {}

void RecordingService::resetSessionState()
{
    m_state = State{};
    // The pointer shapes kept for a recording started later in the meeting belong to that meeting's participants.
    m_orv.recorder().clearRecorderCache();
}

bool RecordingService::isRecording()
{
    return m_orv.recorder().isStarted();
}

bool RecordingService::startRecorder(const QString& folder)
{
    auto& recorder = m_orv.recorder();
    QString target = folder.isEmpty() ? recorder.getFolder() : folder;
    if (target.isEmpty())
        target = chooseFolder();
    if (target.isEmpty())
        return false;
    if (!recorder.setFolder(target) || !recorder.start()) {
        logError("Orv::startRecorder: The recording could not start in %1", target);
        return false;
    }
    announce();
    m_state.recordingAnnounced = true;
    // The recording begins with a screen header, which a screen that stands still would never bring.
    m_orv.roles().refreshScreen();
    emit m_orv.recordingChanged(true);
    return true;
}

void RecordingService::stopRecorder()
{
    m_state.recordingAnnounced = false;
    auto& recorder = m_orv.recorder();
    if (!recorder.isStarted())
        return;
    recorder.stop(false);
    emit m_orv.recordingChanged(false);
}

void RecordingService::doRecording()
{
    if (isRecording()) {
        stopRecorder();
        return;
    }
    startRecorder(m_orv.configuration().getAppSettingString(
        ConfigurationManager::ApplicationSettings::ITEM_SAVEDRECLOCATION, {}));
}

QString RecordingService::chooseFolder()
{
    auto& configuration = m_orv.configuration();
    const QString start = configuration.getFolderSettings().getRecorderFolder() + QDir::separator();
    QString chosen = QFileDialog::getExistingDirectory(nullptr, QCoreApplication::translate("Orv", "Browse for folder"),
                                                       start, QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return {};
    configuration.getFolderSettings().setRecorderFolder(chosen);
    configuration.setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_SAVEDRECLOCATION, chosen);
    return chosen;
}

bool RecordingService::mayRecord(int participant)
{
    auto& communicator = m_orv.sessionCommunicator();
    if (participant != 0 &&
        (participant == communicator.getPresenterId() || participant == communicator.getOrganizerId()))
        return true;
    const auto& settings = communicator.getSessionSettings();
    return settings.getUserFeatures()->isRecordingEnabled() && settings.getViewerFeatures()->isRecordingAllowed();
}

void RecordingService::onRecordingNotice(int sender, bool started)
{
    // "In progress" names nobody, and comes from whoever records, also from one who started while presenting and
    // has handed the role on since.
    if (!started) {
        m_orv.notify(QCoreApplication::translate("Orv", "This session is being recorded"));
        return;
    }
    const auto participant = m_orv.participants().getParticipantById(sender);
    if (!participant)
        return;
    // A start is told by the one who starts, who must be allowed to record.
    if (!mayRecord(sender)) {
        logWarning("Orv::onRecordingStartedNotification: participant %1 may not record; its notice is not shown",
                   sender);
        return;
    }
    m_orv.notify(
        Notice::filled(QCoreApplication::translate("Orv", "%1 is recording the session"), participant->getName()));
}

void RecordingService::onSessionCreated()
{
    auto& communicator = m_orv.sessionCommunicator();
    m_orv.recorder().setSessionKey(communicator.getSessionKey().toLatin1().constData());
    if (!communicator.getSessionSettings().getProfileConfigurationPreferences()->isAutomaticallyStartRecordingEnabled())
        return;
    // Nobody is asked for a folder while the session comes up: the one last chosen, else the default one.
    auto& configuration = m_orv.configuration();
    QString folder =
        configuration.getAppSettingString(ConfigurationManager::ApplicationSettings::ITEM_SAVEDRECLOCATION, {});
    if (folder.isEmpty())
        folder = m_orv.recorder().getFolder();
    if (folder.isEmpty())
        folder = configuration.getFolderSettings().getRecorderFolder();
    logInfo("Orv::onSessionCreated: the profile starts the recording in %1", folder);
    startRecorder(folder);
}

void RecordingService::announce()
{
    auto& list = m_orv.participants();
    for (const int id : list.idKeys())
        if (id != m_orv.getParticipantID())
            m_orv.sendModuleMessage(MM_RECORDING_STARTED, id, {});
}

} // namespace controller
