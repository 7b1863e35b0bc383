#include "filetransfer/FileTransferEngine.h"

#include "base/Log.h"
#include "filetransfer/FileAnswer.h"
#include "filetransfer/FileCancel.h"
#include "filetransfer/FileOffer.h"
#include "filetransfer/FileResumeResponse.h"
#include "filetransfer/TransferPaths.h"
#include "session/wire/MessageIds.h"
#include "session/wire/Text.h"

#include <vector>

namespace session::communicator::file {

namespace modules = channel::modules;

FileTransferEngine::FileTransferEngine(IModuleMessageSender& sender)
    : m_sender(sender)
    , m_receive(sender)
    , m_send(sender)
{
}

FileTransferEngine::~FileTransferEngine() = default;

void FileTransferEngine::start()
{
    m_send.start();
}

void FileTransferEngine::stop()
{
    m_send.stop();
}

void FileTransferEngine::setFileSendListener(IFileSend* listener)
{
    if (listener == nullptr)
        sendManager().cancelAllTransfers();
    sendManager().setListener(listener);
}

void FileTransferEngine::setFileReceiveListener(IFileReceive* listener)
{
    m_receive.setListener(listener);
}

bool FileTransferEngine::isFileTransferMessage(unsigned char id)
{
    return id >= modules::MM_REQ_FILE_SEND && id <= modules::MM_FILE_SEND_RESUME_RESP;
}

bool FileTransferEngine::onModuleMessage(int sender, unsigned char id, QByteArrayView payload)
{
    if (!isFileTransferMessage(id))
        return false;
    const QString sent = QString::number(sender);
    const QString number = QString::number(id);
    const QString name = tools::Text::sessionMessageModuleStringification(id);
    if (id == modules::MM_FILE_SEND_DATA)
        logDebug(QStringLiteral("onSysModuleMessage sender: %1, command: %2 - %3, size %4")
                     .arg(sent, number, name, QString::number(payload.size())));
    else
        logDebug(QStringLiteral("onSysModuleMessage sender: %1, command: %2 - %3").arg(sent, number, name));
    switch (id) {
    case modules::MM_REQ_FILE_SEND:
        // Also an offer without files, or with none that this side takes, reaches the listener.
        m_receive.onFileRequest(sender, FileOffer::fromBytes(payload).files);
        return true;
    case modules::MM_RESP_FILE_SEND_OK: {
        const FileAnswer answer = FileAnswer::fromBytes(payload);
        sendManager().sendFile(sender, answer.pathFileName, answer.saveFileName);
        return true;
    }
    case modules::MM_RESP_FILE_SEND_NO: {
        const FileAnswer answer = FileAnswer::fromBytes(payload);
        sendManager().onSendFileDeclined(sender, answer.pathFileName, answer.screenName);
        return true;
    }
    case modules::MM_FILE_SEND_ACK:
        sendManager().onAck(sender);
        return true;
    case modules::MM_FILE_SEND_START:
        m_receive.onFileStart(sender);
        return true;
    case modules::MM_FILE_SEND_DATA:
        m_receive.onFileData(sender, payload);
        return true;
    case modules::MM_FILE_SEND_END:
        m_receive.onFileEnd(sender);
        return true;
    case modules::MM_FILE_SEND_CANCEL:
        // The type names our role: a receiver that cancels tells us to stop sending.
        if (const auto cancel = FileCancel::fromBytes(payload)) {
            if (cancel->type == FileCancel::Type::Sending)
                sendManager().cancelUserTransfers(sender);
            else
                m_receive.cancelUserTransfers(sender);
        }
        return true;
    case modules::MM_FILE_SEND_RESUME_REQ:
        m_receive.onResumeRequest(sender);
        return true;
    case modules::MM_FILE_SEND_RESUME_RESP:
        sendManager().onResume(sender, FileResumeResponse::fromBytes(payload));
        return true;
    default:
        return false;
    }
}

void FileTransferEngine::onParticipantLeft(int participant)
{
    sendManager().cancelUserTransfers(participant);
    sendManager().forgetOffers(participant);
    m_receive.cancelUserTransfers(participant);
}

void FileTransferEngine::onParticipantReconnected(int participant)
{
    sendManager().onParticipantReconnected(participant);
}

void FileTransferEngine::onSessionReconnected()
{
    sendManager().onSessionReconnected();
    m_receive.onSessionReconnected();
}

void FileTransferEngine::onSessionEnded()
{
    cancelAllFileTransfers();
    sendManager().forgetAllOffers();
}

void FileTransferEngine::sendFilesTo(int recipient, const Array<QString, int>& paths)
{
    sendManager().sendFilesTo(recipient, paths);
}

void FileTransferEngine::sendFilesTo(const Array<int, int>& recipients, const Array<QString, int>& paths)
{
    sendManager().sendFilesTo(recipients, paths);
}

void FileTransferEngine::acceptFileTransfer(int sender, const QString& screenName, const QString& folder,
                                            const FileRequestList& files, bool accept)
{
    std::vector<FileReceiveManager::AcceptedFile> accepted;
    for (const FileRequestInfo& file : files) {
        FileAnswer answer;
        answer.fileName = file.name;
        answer.pathFileName = TransferPaths::join(file.path, file.name);
        // The sender only echoes the target in its START, so it learns the name alone, not our folders.
        answer.saveFileName = TransferPaths::localName(file.name);
        answer.screenName = screenName;
        answer.fileTime = file.time;
        if (accept)
            accepted.push_back(
                {file.name, file.size, TransferPaths::join(folder, answer.saveFileName), file.time, answer.toBytes()});
        else
            m_sender.sendModuleMessage(modules::MM_RESP_FILE_SEND_NO, sender, answer.toBytes());
    }
    // The whole offer is queued before its acceptances leave, and they leave together, so that neither side sees
    // the offer's queue run empty before its last file.
    if (!accepted.empty())
        m_receive.onFilesAccepted(sender, accepted);
}

void FileTransferEngine::cancelAllFileTransfers(int participant)
{
    sendManager().cancelUserTransfers(participant);
    m_receive.cancelUserTransfers(participant);
}

void FileTransferEngine::cancelAllFileTransfers()
{
    sendManager().cancelAllTransfers();
    m_receive.cancelAllTransfers();
}

} // namespace session::communicator::file
