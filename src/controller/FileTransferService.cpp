#include "controller/FileTransferService.h"

#include "controller/Orv.h"
#include "filetransfer/FileTransferEngine.h"
#include "session/communicator/ModuleMessageHandler.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/PresenterFeatures.h"
#include "settings/SessionSettings.h"
#include "settings/ViewerFeatures.h"
#include "ui/shell/ApplicationState.h"

namespace controller {

using session::communicator::file::FileTransferEngine;

FileTransferService::FileTransferService(Orv& orv)
    : m_orv(orv)
{
    if (FileTransferEngine* engine = m_orv.sessionController().getFileTransferEngine()) {
        engine->setFileSendListener(&m_send);
        engine->setFileReceiveListener(&m_receive);
    }
}

// The engine goes with the session communicator, before the service.
FileTransferService::~FileTransferService() = default;

bool FileTransferService::isFileTransferOffered() const
{
    const ApplicationState::State state = ApplicationState::state();
    if (state != ApplicationState::STATE_PRESENTING && state != ApplicationState::STATE_VIEWING)
        return false;
    const auto& settings = m_orv.sessionCommunicator().getSessionSettings();
    return Orv::isPresenter() ? settings.getPresenterFeatures()->isFileTransferAllowed()
                              : settings.getViewerFeatures()->isFileTransferAllowed();
}

bool FileTransferService::mayOffer(int senderId) const
{
    const QSharedPointer<ParticipantInfo> sender = getParticipantByID(senderId);
    if (sender.isNull())
        return false;
    const auto& settings = m_orv.sessionCommunicator().getSessionSettings();
    return sender->isPresenter() ? settings.getPresenterFeatures()->isFileTransferAllowed()
                                 : settings.getViewerFeatures()->isFileTransferAllowed();
}

void FileTransferService::sendFilesTo(const Array<int, int>& recipients, const Array<QString, int>& paths)
{
    if (auto* handler = m_orv.moduleMessageHandler())
        handler->sendFilesTo(recipients, paths);
}

void FileTransferService::acceptFileTransfer(int senderId, const QString& folder, const FileRequestList& files)
{
    if (auto* handler = m_orv.moduleMessageHandler())
        handler->acceptFileTransfer(senderId, m_orv.screenName(), folder, files, true);
}

void FileTransferService::declineFileTransfer(int senderId, const FileRequestList& files)
{
    if (auto* handler = m_orv.moduleMessageHandler())
        handler->acceptFileTransfer(senderId, m_orv.screenName(), {}, files, false);
}

QSharedPointer<FileTransferService::ParticipantInfo> FileTransferService::getParticipantByID(int id) const
{
    return m_orv.participants().getParticipantById(id);
}

void FileTransferService::cancelAllFileTransfers(int participantId)
{
    if (auto* handler = m_orv.moduleMessageHandler())
        handler->cancelAllFileTransfers(participantId);
}

void FileTransferService::cancelAllFileTransfers()
{
    if (auto* handler = m_orv.moduleMessageHandler())
        handler->cancelAllFileTransfers();
}

void FileTransferService::showNotificator(const QString& text)
{
    m_orv.notify(text);
}

QString FileTransferService::getUserFilesDir() const
{
    return m_orv.configuration().getFolderSettings().getUserFilesDir();
}

} // namespace controller
