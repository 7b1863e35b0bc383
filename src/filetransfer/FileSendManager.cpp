#include "filetransfer/FileSendManager.h"

#include "base/Exception.h"
#include "base/FileSystem.h"
#include "base/Log.h"
#include "base/SocketSystem.h"
#include "filetransfer/FileCancel.h"
#include "filetransfer/FileChunk.h"
#include "filetransfer/FileOffer.h"
#include "filetransfer/FileResumeResponse.h"
#include "filetransfer/FileStart.h"
#include "filetransfer/TransferPaths.h"
#include "session/wire/MessageIds.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace session::communicator::file {

namespace modules = channel::modules;

namespace {

/// Acceptances from some peers write the folder with backslashes.
QString withForwardSlashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

/// Seconds since 1970, read without a detour through local time.
std::int64_t modificationTime(const QFileInfo& info)
{
    return FileSystem::getLastModifiedTime(QFile::encodeName(info.filePath()).constData());
}

} // namespace

FileSendManager::FileSendManager(IModuleMessageSender& sender)
    : m_sender(sender)
{
    m_chunk.reserve(FileChunk::kMaxPayloadSize);
}

FileSendManager::~FileSendManager()
{
    cancelAllTransfers();
}

void FileSendManager::setListener(IFileSend* listener)
{
    const std::scoped_lock lock(m_mutex);
    m_listener = listener;
}

void FileSendManager::sendFilesTo(int recipient, const Array<QString, int>& paths)
{
    sendFilesTo(Array<int, int>{recipient}, paths);
}

void FileSendManager::sendFilesTo(const Array<int, int>& recipients, const Array<QString, int>& paths)
{
    FileOffer offer;
    std::vector<Offer> offered;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        FileRequestInfo file;
        file.name = info.fileName();
        file.path = info.absoluteDir().canonicalPath();
        file.size = info.size();
        file.time = modificationTime(info);
        offer.files.append(file);
        offered.push_back({TransferPaths::join(file.path, file.name), info.canonicalFilePath(), file.name, file.size});
    }
    const QByteArray payload = offer.toBytes();

    const std::scoped_lock lock(m_mutex);
    ++m_lastBatch;
    for (Offer& file : offered)
        file.batch = m_lastBatch;
    for (const int recipient : recipients) {
        auto& known = m_offers[recipient];
        known.insert(known.end(), offered.begin(), offered.end());
        send(modules::MM_REQ_FILE_SEND, recipient, payload);
    }
}

void FileSendManager::sendFilesToAll(const Array<QString, int>& /*paths*/)
{
    // An offer names its recipients: this manager does not know who is in the meeting, so there is nobody to send to.
}

void FileSendManager::forgetOffers(int recipient)
{
    const std::scoped_lock lock(m_mutex);
    m_offers.erase(recipient);
    m_declinedBatch.erase(recipient);
}

void FileSendManager::forgetAllOffers()
{
    const std::scoped_lock lock(m_mutex);
    m_offers.clear();
    m_declinedBatch.clear();
}

void FileSendManager::sendFile(int recipient, const QString& path, const QString& savePath)
{
    const std::scoped_lock lock(m_mutex);
    const std::optional<Offer> offer = takeOffer(recipient, path);
    if (!offer) {
        logWarning("FileSendManager::sendFile: refused \"%1\", which was not offered to %2",
                   TransferPaths::printable(path), recipient);
        return;
    }
    const QFileInfo info(offer->localPath);
    if (!info.isFile()) {
        failTransfers(recipient, QStringLiteral("\"%1\" is gone").arg(offer->localPath));
        return;
    }
    UserInfo* user = findUser(recipient);
    if (user == nullptr) {
        m_users.push_back(std::make_unique<UserInfo>());
        user = m_users.back().get();
        user->recipient = recipient;
    }
    auto file = std::make_unique<FileInfo>();
    file->localPath = offer->localPath;
    file->name = offer->name;
    file->savePath = savePath;
    file->time = modificationTime(info);
    file->size = offer->size;
    user->queue.push_back(std::move(file));
    user->totalBytes += offer->size;
    ++user->fileCount;
    if (m_listener != nullptr)
        m_listener->onTransferStarted(recipient);
    m_work.notify_all();
}

void FileSendManager::onAck(int recipient)
{
    const std::scoped_lock lock(m_mutex);
    UserInfo* user = findUser(recipient);
    if (user == nullptr)
        return;
    switch (user->state) {
    case State::StartSent:
        onStartAck(*user);
        break;
    case State::DataSent:
        processCurrentFile(*user);
        break;
    case State::EndSent:
        onEndAck(*user);
        break;
    case State::Idle:
        break;
    }
}

void FileSendManager::onDataAck(int recipient)
{
    const std::scoped_lock lock(m_mutex);
    UserInfo* user = findUser(recipient);
    if (user == nullptr || user->state != State::DataSent)
        return;
    processCurrentFile(*user);
}

void FileSendManager::onResume(int recipient, const FileResumeResponse& answer)
{
    const std::scoped_lock lock(m_mutex);
    UserInfo* user = findUser(recipient);
    if (user == nullptr) {
        // The recipient still waits for a file that this side no longer has (its acceptance or our cancel was lost):
        // let it drop its queue rather than wait for ever.
        if (!answer.fileName.isEmpty()) {
            logWarning("FileSendManager::onResume: %1 waits for \"%2\", which is not queued", recipient,
                       TransferPaths::printable(answer.fileName));
            sendCancel(recipient);
        }
        return;
    }
    // Every answer counts, also one that the recipient sends unasked after its own reconnection: it may be the only
    // word that a message was lost. Two answers to one loss put two messages under way, which the recipient takes.
    switch (user->state) {
    case State::StartSent:
        sendStart(*user); // the recipient may have missed it; a repeated START is harmless
        break;
    case State::DataSent:
        // The recipient answers about the file it is writing, which is ours unless it named another one.
        if (answer.fileName.isEmpty() || answer.fileName == user->queue.front()->name)
            resumeData(*user, answer.pos);
        break;
    case State::EndSent:
        // The name still being the current file's means that the END has not arrived. A recipient that did get it
        // has moved on to its next file, or answers with an empty name after its last one.
        if (!user->queue.empty() && answer.fileName == user->queue.front()->name)
            sendEnd(*user);
        else
            onEndAck(*user);
        break;
    case State::Idle:
        break;
    }
}

void FileSendManager::onSendFileDeclined(int recipient, const QString& key, const QString& screenName)
{
    const std::scoped_lock lock(m_mutex);
    const std::optional<Offer> offer = takeOffer(recipient, key);
    if (!offer)
        return;
    int& reported = m_declinedBatch[recipient];
    if (reported == offer->batch)
        return;
    reported = offer->batch;
    if (m_listener != nullptr)
        m_listener->onSendFileDeclined(screenName);
}

void FileSendManager::onSessionReconnected()
{
    const std::scoped_lock lock(m_mutex);
    for (const auto& user : m_users)
        requestResume(*user);
}

void FileSendManager::onParticipantReconnected(int recipient)
{
    const std::scoped_lock lock(m_mutex);
    if (UserInfo* user = findUser(recipient))
        requestResume(*user);
}

void FileSendManager::cancelUserTransfers(int recipient)
{
    const std::scoped_lock lock(m_mutex);
    if (!hasQueuedFiles(recipient))
        return;
    cleanUserTransfers(recipient);
    if (m_listener != nullptr)
        m_listener->onFilesCanceledForUser(recipient);
    sendCancel(recipient);
}

void FileSendManager::cancelAllTransfers()
{
    const std::scoped_lock lock(m_mutex);
    for (const auto& user : m_users) {
        if (!user->queue.empty())
            sendCancel(user->recipient);
    }
    m_users.clear();
    updateGUI();
}

void FileSendManager::completeUserTransfers(int recipient)
{
    const std::scoped_lock lock(m_mutex);
    if (hasQueuedFiles(recipient)) {
        logWarning("FileSendManager::completeUserTransfers: the files for %1 are not all sent; they are cancelled",
                   recipient);
        cleanUserTransfers(recipient);
        if (m_listener != nullptr)
            m_listener->onFilesCanceledForUser(recipient);
        sendCancel(recipient);
        return;
    }
    cleanUserTransfers(recipient);
    if (m_listener != nullptr)
        m_listener->onTransferCompleted(recipient);
}

void FileSendManager::onFileSendCancel(int recipient)
{
    const std::scoped_lock lock(m_mutex);
    cleanUserTransfers(recipient);
    if (m_listener != nullptr)
        m_listener->onFilesCanceledForUser(recipient);
}

bool FileSendManager::haveActiveTransfers(int recipient) const
{
    const std::scoped_lock lock(m_mutex);
    return hasQueuedFiles(recipient);
}

bool FileSendManager::hasQueuedFiles(int recipient) const
{
    return std::any_of(m_users.begin(), m_users.end(), [&](const auto& user) {
        return (recipient == -1 || user->recipient == recipient) && !user->queue.empty();
    });
}

TransferProgress FileSendManager::getGeneralProgressInfo(int recipient) const
{
    const std::scoped_lock lock(m_mutex);
    TransferProgress total;
    std::int64_t sent = 0;
    std::int64_t size = 0;
    for (const auto& user : m_users) {
        if ((recipient != -1 && user->recipient != recipient) || user->queue.empty())
            continue;
        const TransferProgress one = progressOf(*user);
        if (one.started > 0) {
            total.name = one.name;
            total.filePercent = one.filePercent;
        }
        total.started += one.started;
        total.files += user->fileCount;
        size += user->totalBytes;
        sent += user->doneBytes + user->queue.front()->sent;
    }
    if (size > 0)
        total.totalPercent = TransferProgress::percent(sent, size);
    else
        total.files = 0;
    return total;
}

int FileSendManager::getTransferPercent(int index) const
{
    const std::scoped_lock lock(m_mutex);
    if (index < 0 || index >= static_cast<int>(m_users.size()))
        return 0;
    const UserInfo& user = *m_users[static_cast<std::size_t>(index)];
    if (user.queue.empty() || !user.queue.front()->started)
        return 0;
    return TransferProgress::percent(user.queue.front()->sent, user.queue.front()->size);
}

std::optional<FileSendManager::UserRecord> FileSendManager::getUserInfo(int recipient) const
{
    const std::scoped_lock lock(m_mutex);
    const UserInfo* user = findUser(recipient);
    if (user == nullptr)
        return std::nullopt;
    const std::int64_t current = user->queue.empty() ? 0 : user->queue.front()->sent;
    return UserRecord{user->recipient, user->state, user->totalBytes, user->doneBytes + current, user->fileCount};
}

std::optional<std::vector<FileSendManager::QueuedFile>> FileSendManager::getUserQueue(int recipient) const
{
    const std::scoped_lock lock(m_mutex);
    const UserInfo* user = findUser(recipient);
    if (user == nullptr)
        return std::nullopt;
    std::vector<QueuedFile> queue;
    queue.reserve(user->queue.size());
    for (const auto& file : user->queue)
        queue.push_back(
            {file->localPath, file->name, file->savePath, file->time, file->size, file->sent, file->started});
    return queue;
}

void FileSendManager::run(std::stop_token stop)
{
    logInfo("FileSendManager: Started thread");
    SocketSystem::initialize(); // the session's sending code runs on this thread
    {
        std::unique_lock lock(m_mutex);
        while (!stop.stop_requested() && m_work.wait(lock, stop, [this] { return hasIdleUser(); })) {
            try {
                startIdleUsers();
            } catch (const Exception& exception) {
                logWarning("FileSendManager::onRun: Exception: %1", exception.getErrorSender());
            } catch (...) {
                logError("FileSendManager::onRun: Unknown C Exception");
            }
        }
    }
    logInfo("FileSendManager: Finished thread");
}

std::optional<FileSendManager::Offer> FileSendManager::takeOffer(int recipient, const QString& path)
{
    const auto offers = m_offers.find(recipient);
    if (offers == m_offers.end())
        return std::nullopt;
    const QString forward = withForwardSlashes(path);
    auto& known = offers->second;
    const auto match = std::find_if(known.begin(), known.end(),
                                    [&](const Offer& offer) { return offer.key == path || offer.key == forward; });
    if (match == known.end())
        return std::nullopt;
    Offer offer = std::move(*match);
    known.erase(match);
    return offer;
}

FileSendManager::UserInfo* FileSendManager::findUser(int recipient) const
{
    const auto found =
        std::find_if(m_users.begin(), m_users.end(), [&](const auto& user) { return user->recipient == recipient; });
    return found == m_users.end() ? nullptr : found->get();
}

void FileSendManager::processNextFile(UserInfo& user)
{
    if (user.queue.empty()) {
        cleanUserTransfers(user.recipient);
        return;
    }
    user.queue.front()->started = true;
    sendStart(user);
    if (m_listener != nullptr)
        m_listener->onTransferStarted(user.recipient);
}

void FileSendManager::sendStart(UserInfo& user)
{
    const FileInfo& file = *user.queue.front();
    FileStart start;
    start.fileName = file.localPath;
    start.saveFileName = file.savePath;
    start.fileTime = file.time;
    start.fileSize = file.size;
    user.state = State::StartSent;
    logDebug("S: MM_FILE_SEND_START");
    send(modules::MM_FILE_SEND_START, user.recipient, start.toBytes());
}

void FileSendManager::onStartAck(UserInfo& user)
{
    FileInfo& file = *user.queue.front();
    user.state = State::DataSent;
    file.file.setFileName(file.localPath);
    if (!file.file.open(QIODevice::ReadOnly)) {
        failTransfers(user.recipient,
                      QStringLiteral("\"%1\" cannot be opened: %2").arg(file.localPath, file.file.errorString()));
        return;
    }
    processCurrentFile(user);
}

void FileSendManager::processCurrentFile(UserInfo& user)
{
    FileInfo& file = *user.queue.front();
    const std::int64_t position = file.file.pos();
    if (position > file.size) {
        sendEnd(user); // the file grew after the offer: the recipient takes nothing beyond its size
        return;
    }
    m_chunk.resize(FileChunk::kMaxPayloadSize);
    const std::int64_t count = file.file.read(m_chunk.data() + FileChunk::kPositionSize, FileChunk::kMaxDataSize);
    if (count < 0) {
        failTransfers(user.recipient,
                      QStringLiteral("\"%1\" cannot be read: %2").arg(file.localPath, file.file.errorString()));
        return;
    }
    if (count == 0) {
        sendEnd(user);
        return;
    }
    file.sent = position + count;
    FileChunk::frame(m_chunk, position, static_cast<int>(count));
    updateGUI();
    logDebug("S: MM_FILE_SEND_DATA");
    send(modules::MM_FILE_SEND_DATA, user.recipient, m_chunk);
}

void FileSendManager::sendEnd(UserInfo& user)
{
    user.queue.front()->file.close();
    user.state = State::EndSent;
    logDebug("S: MM_FILE_SEND_END");
    send(modules::MM_FILE_SEND_END, user.recipient);
}

void FileSendManager::onEndAck(UserInfo& user)
{
    user.state = State::Idle;
    if (!user.queue.empty()) {
        user.doneBytes += user.queue.front()->size;
        user.queue.pop_front();
        if (user.queue.empty()) {
            const int recipient = user.recipient;
            cleanUserTransfers(recipient);
            if (m_listener != nullptr)
                m_listener->onTransferCompleted(recipient);
            return;
        }
    }
    updateGUI();
    m_work.notify_all();
}

void FileSendManager::resumeData(UserInfo& user, std::int64_t position)
{
    FileInfo& file = *user.queue.front();
    if (!file.file.isOpen()) {
        file.file.setFileName(file.localPath);
        if (!file.file.open(QIODevice::ReadOnly)) {
            failTransfers(
                user.recipient,
                QStringLiteral("\"%1\" cannot be opened again: %2").arg(file.localPath, file.file.errorString()));
            return;
        }
    }
    if (position < 0 || !file.file.seek(position)) {
        failTransfers(user.recipient,
                      QStringLiteral("cannot resume \"%1\" at %2").arg(file.localPath, QString::number(position)));
        return;
    }
    processCurrentFile(user);
}

void FileSendManager::requestResume(UserInfo& user)
{
    send(modules::MM_FILE_SEND_RESUME_REQ, user.recipient);
}

void FileSendManager::failTransfers(int recipient, const QString& reason)
{
    logError("FileSendManager: %1; the files for %2 are cancelled", reason, recipient);
    cleanUserTransfers(recipient);
    if (m_listener != nullptr)
        m_listener->onFilesCanceledForUser(recipient);
    sendCancel(recipient);
}

void FileSendManager::cleanUserTransfers(int recipient)
{
    std::erase_if(m_users, [&](const auto& user) { return user->recipient == recipient; });
    updateGUI();
}

void FileSendManager::sendCancel(int recipient)
{
    send(modules::MM_FILE_SEND_CANCEL, recipient, FileCancel{FileCancel::Type::Receiving}.toBytes());
}

bool FileSendManager::hasIdleUser() const
{
    return std::any_of(m_users.begin(), m_users.end(), [](const auto& user) { return user->state == State::Idle; });
}

void FileSendManager::startIdleUsers()
{
    std::vector<int> idle;
    for (const auto& user : m_users) {
        if (user->state == State::Idle)
            idle.push_back(user->recipient);
    }
    // Starting one recipient's file may remove another's record (a failed file cancels its pair).
    for (const int recipient : idle) {
        UserInfo* user = findUser(recipient);
        if (user != nullptr && user->state == State::Idle)
            processNextFile(*user);
    }
}

TransferProgress FileSendManager::progressOf(const UserInfo& user) const
{
    if (user.queue.empty())
        return {};
    const FileInfo& current = *user.queue.front();
    return TransferProgress::of({current.started, current.localPath, current.sent, current.size}, user.fileCount,
                                user.doneBytes, user.totalBytes);
}

void FileSendManager::updateGUI()
{
    if (m_listener == nullptr)
        return;
    for (const auto& user : m_users) {
        const TransferProgress progress = progressOf(*user);
        m_listener->onTotalProgressUpdate(user->recipient, progress.files, progress.name, progress.started,
                                          progress.totalPercent, progress.filePercent);
    }
}

void FileSendManager::send(unsigned char id, int recipient, QByteArrayView payload)
{
    m_sender.sendModuleMessage(id, recipient, payload);
}

} // namespace session::communicator::file
