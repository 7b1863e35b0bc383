#include "filetransfer/FileReceiveManager.h"

#include "base/Log.h"
#include "filetransfer/FileCancel.h"
#include "filetransfer/FileChunk.h"
#include "filetransfer/FileResumeResponse.h"
#include "filetransfer/TransferPaths.h"
#include "session/wire/MessageIds.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace session::communicator::file {

namespace modules = channel::modules;

namespace {

/// Why a write to `file` failed, for the log: `code` is the errno that the write left. A full disk says so, whatever
/// the system reported; Qt reports some failed writes as "Unknown error".
QString causeOf(const QFile& file, int code, std::int64_t needed)
{
    const QStorageInfo storage(QFileInfo(file.fileName()).absolutePath());
    if (code == ENOSPC || (storage.isValid() && storage.bytesAvailable() < needed))
        return QStringLiteral("the disk is full (%1 bytes free)").arg(storage.bytesAvailable());
    if (code != 0)
        return QString::fromLocal8Bit(std::strerror(code));
    return file.errorString();
}

} // namespace

FileReceiveManager::FileReceiveManager(IModuleMessageSender& sender)
    : m_sender(sender)
{
}

FileReceiveManager::~FileReceiveManager() = default;

void FileReceiveManager::setListener(IFileReceive* listener)
{
    const std::scoped_lock lock(m_mutex);
    m_listener = listener;
}

void FileReceiveManager::onFileRequest(int sender, const FileRequestList& files)
{
    const std::scoped_lock lock(m_mutex);
    if (m_listener != nullptr)
        m_listener->onFileRequest(sender, files);
}

bool FileReceiveManager::onFileAccepted(int sender, const QString& fileName, std::int64_t size, const QString& savePath,
                                        std::int64_t time)
{
    const std::scoped_lock lock(m_mutex);
    return queueFile(sender, fileName, size, savePath, time);
}

void FileReceiveManager::onFilesAccepted(int sender, const std::vector<AcceptedFile>& files)
{
    const std::scoped_lock lock(m_mutex);
    for (const AcceptedFile& file : files) {
        if (queueFile(sender, file.fileName, file.size, file.savePath, file.time))
            send(modules::MM_RESP_FILE_SEND_OK, sender, file.answer);
    }
}

bool FileReceiveManager::queueFile(int sender, const QString& fileName, std::int64_t size, const QString& savePath,
                                   std::int64_t time)
{
    if (!TransferPaths::isSafeName(fileName) || size < 0) {
        logWarning("FileReceiveManager::onFileAccepted: refused \"%1\" of %2 bytes", TransferPaths::printable(fileName),
                   size);
        return false;
    }
    const QString wanted = QDir::cleanPath(savePath);
    const QString path = TransferPaths::distinctPath(
        wanted, [this](const QString& taken) { return isPending(taken); }, m_nextNumbers[wanted]);
    if (path != QDir::cleanPath(savePath))
        logInfo("FileReceiveManager: \"%1\" is saved as \"%2\", since another file is received there",
                TransferPaths::printable(savePath), TransferPaths::printable(path));

    UserInfo* user = findUser(sender);
    if (user == nullptr) {
        m_users.push_back(std::make_unique<UserInfo>());
        user = m_users.back().get();
        user->sender = sender;
    }
    auto file = std::make_unique<FileInfo>();
    file->fileName = fileName;
    file->savePath = path;
    m_pendingPaths.insert(path);
    file->time = time;
    file->size = size;
    user->queue.push_back(std::move(file));
    user->totalBytes += size;
    ++user->fileCount;
    if (m_listener != nullptr)
        m_listener->onTransferStarted(sender);
    return true;
}

void FileReceiveManager::onFileStart(int sender)
{
    const std::scoped_lock lock(m_mutex);
    if (UserInfo* user = findUser(sender)) {
        FileInfo& current = *user->queue.front();
        if (current.hasData) {
            // A sender starts a file only after the END of the one before, so it has lost count of our queue.
            failTransfers(sender, QStringLiteral("a START arrived while \"%1\" was being written")
                                      .arg(TransferPaths::printable(current.fileName)));
        } else if (openCurrentFile(*user)) {
            current.announced = true;
        }
    }
    logDebug("S: MM_FILE_SEND_ACK");
    send(modules::MM_FILE_SEND_ACK, sender);
}

void FileReceiveManager::onFileData(int sender, QByteArrayView payload)
{
    const std::scoped_lock lock(m_mutex);
    UserInfo* user = findUser(sender);
    const std::optional<FileChunk> chunk = FileChunk::read(payload);
    if (user == nullptr || !chunk)
        return;
    FileInfo& current = *user->queue.front();
    if (!current.file.isOpen()) {
        logWarning("FileReceiveManager::onFileData: a chunk from %1 came before the START of \"%2\"", sender,
                   TransferPaths::printable(current.fileName));
        return;
    }
    if (!checkChunk(sender, current, chunk->position, chunk->data.size()))
        return;
    QString error;
    if (!writeChunk(current, chunk->position, chunk->data, error)) {
        failTransfers(
            sender,
            QStringLiteral("\"%1\" cannot be written: %2").arg(TransferPaths::printable(current.savePath), error));
        return;
    }
    updateGUI();
    logDebug("S: MM_FILE_SEND_ACK");
    send(modules::MM_FILE_SEND_ACK, sender);
}

void FileReceiveManager::onFileEnd(int sender)
{
    const std::scoped_lock lock(m_mutex);
    UserInfo* user = findUser(sender);
    if (user == nullptr)
        return;
    FileInfo& current = *user->queue.front();
    if (!current.announced) {
        // The END of the file before, sent again after a reconnection: it has been handled already.
        send(modules::MM_FILE_SEND_ACK, sender);
        return;
    }
    // What arrived runs without a gap from the first byte, so it is the whole file as its sender read it: one that
    // grew or shrank since the offer ends where the reading ended.
    if (current.received != current.size)
        logInfo("FileReceiveManager: \"%1\" changed its size after the offer: %2 bytes arrived of the %3 offered",
                TransferPaths::printable(current.fileName), current.received, current.size);
    errno = 0;
    const bool flushed = current.file.flush();
    const int code = errno;
    current.file.close();
    if (!flushed || current.file.error() != QFileDevice::NoError) {
        failTransfers(sender, QStringLiteral("\"%1\" cannot be completed: %2")
                                  .arg(TransferPaths::printable(current.savePath), causeOf(current.file, code, 0)));
        return;
    }
    // A file already under the name is replaced, as the user agreed when accepting.
    if (QFile::exists(current.savePath) && !QFile::remove(current.savePath)) {
        failTransfers(sender,
                      QStringLiteral("\"%1\" cannot be replaced").arg(TransferPaths::printable(current.savePath)));
        return;
    }
    if (!current.file.rename(current.savePath)) {
        failTransfers(sender, QStringLiteral("\"%1\" cannot be given its name: %2")
                                  .arg(TransferPaths::printable(current.savePath), current.file.errorString()));
        return;
    }
    user->doneBytes += current.size;
    m_pendingPaths.remove(current.savePath);
    user->queue.pop_front();
    logDebug("S: MM_FILE_SEND_ACK");
    send(modules::MM_FILE_SEND_ACK, sender);
    if (user->queue.empty()) {
        cleanUserTransfers(sender);
        if (m_listener != nullptr)
            m_listener->onTransferCompleted(sender);
        return;
    }
    // The next file is created now, before its START arrives.
    if (openCurrentFile(*user))
        updateGUI();
}

void FileReceiveManager::onResumeRequest(int sender)
{
    const std::scoped_lock lock(m_mutex);
    const UserInfo* user = findUser(sender);
    sendResumeAnswer(sender, user == nullptr ? nullptr : user->queue.front().get());
}

void FileReceiveManager::onSessionReconnected()
{
    const std::scoped_lock lock(m_mutex);
    for (const auto& user : m_users)
        sendResumeAnswer(user->sender, user->queue.front().get());
}

void FileReceiveManager::cancelUserTransfers(int sender)
{
    const std::scoped_lock lock(m_mutex);
    if (!hasQueuedFiles(sender))
        return;
    cleanUserTransfers(sender);
    if (m_listener != nullptr)
        m_listener->onFilesCanceledForUser(sender);
    sendCancel(sender);
}

void FileReceiveManager::cancelAllTransfers()
{
    const std::scoped_lock lock(m_mutex);
    while (!m_users.empty()) {
        const int sender = m_users.front()->sender;
        cleanUserTransfers(sender);
        sendCancel(sender);
    }
}

void FileReceiveManager::completeUserTransfers(int sender)
{
    const std::scoped_lock lock(m_mutex);
    if (hasQueuedFiles(sender)) {
        logWarning("FileReceiveManager::completeUserTransfers: the files from %1 have not all arrived; they are "
                   "cancelled",
                   sender);
        cleanUserTransfers(sender);
        if (m_listener != nullptr)
            m_listener->onFilesCanceledForUser(sender);
        sendCancel(sender);
        return;
    }
    cleanUserTransfers(sender);
    if (m_listener != nullptr)
        m_listener->onTransferCompleted(sender);
}

void FileReceiveManager::onFileSendCancel(int sender)
{
    const std::scoped_lock lock(m_mutex);
    cleanUserTransfers(sender);
    if (m_listener != nullptr)
        m_listener->onFilesCanceledForUser(sender);
}

void FileReceiveManager::checkQueue(int sender)
{
    const std::scoped_lock lock(m_mutex);
    if (m_users.empty()) {
        updateGUI();
        return;
    }
    if (UserInfo* user = findUser(sender))
        openCurrentFile(*user); // a record is removed as its queue runs empty, so there is always a first file
}

bool FileReceiveManager::haveActiveTransfers(int sender) const
{
    const std::scoped_lock lock(m_mutex);
    return hasQueuedFiles(sender);
}

TransferProgress FileReceiveManager::getGeneralProgressInfo(int sender) const
{
    const std::scoped_lock lock(m_mutex);
    TransferProgress total;
    std::int64_t received = 0;
    std::int64_t size = 0;
    for (const auto& user : m_users) {
        if (sender != -1 && user->sender != sender)
            continue;
        const TransferProgress one = progressOf(*user);
        if (one.started > 0) {
            total.name = one.name;
            total.filePercent = one.filePercent;
        }
        total.started += one.started;
        total.files += user->fileCount;
        size += user->totalBytes;
        received += user->doneBytes + user->queue.front()->received;
    }
    if (size > 0)
        total.totalPercent = TransferProgress::percent(received, size);
    else
        total.files = 0;
    return total;
}

int FileReceiveManager::getTransferPercent(int index) const
{
    const std::scoped_lock lock(m_mutex);
    if (index < 0 || index >= static_cast<int>(m_users.size()))
        return 0;
    const FileInfo& current = *m_users[static_cast<std::size_t>(index)]->queue.front();
    return current.started ? TransferProgress::percent(current.received, current.size) : 0;
}

std::optional<FileReceiveManager::UserRecord> FileReceiveManager::getUserInfo(int sender) const
{
    const std::scoped_lock lock(m_mutex);
    const UserInfo* user = findUser(sender);
    if (user == nullptr)
        return std::nullopt;
    return UserRecord{user->sender, user->totalBytes, user->doneBytes + user->queue.front()->received, user->fileCount};
}

std::optional<std::vector<FileReceiveManager::QueuedFile>> FileReceiveManager::getUserQueue(int sender) const
{
    const std::scoped_lock lock(m_mutex);
    const UserInfo* user = findUser(sender);
    if (user == nullptr)
        return std::nullopt;
    std::vector<QueuedFile> queue;
    queue.reserve(user->queue.size());
    for (const auto& file : user->queue)
        queue.push_back({file->fileName, file->savePath, file->time, file->size, file->received, file->started});
    return queue;
}

FileReceiveManager::UserInfo* FileReceiveManager::findUser(int sender) const
{
    // A record exists only while its queue holds files, so its front is always there.
    const auto found =
        std::find_if(m_users.begin(), m_users.end(), [&](const auto& user) { return user->sender == sender; });
    return found == m_users.end() ? nullptr : found->get();
}

bool FileReceiveManager::hasQueuedFiles(int sender) const
{
    return sender == -1 ? !m_users.empty() : findUser(sender) != nullptr;
}

bool FileReceiveManager::isPending(const QString& path) const
{
    return m_pendingPaths.contains(path);
}

bool FileReceiveManager::openCurrentFile(UserInfo& user)
{
    FileInfo& current = *user.queue.front();
    if (current.started)
        return true;
    current.started = true;
    const QString folder = QFileInfo(current.savePath).absolutePath();
    if (!QDir().mkpath(folder)) {
        failTransfers(user.sender,
                      QStringLiteral("the folder \"%1\" cannot be created").arg(TransferPaths::printable(folder)));
        return false;
    }
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.bytesAvailable() < current.size) {
        failTransfers(user.sender, QStringLiteral("\"%1\" needs %2 bytes, but the disk has only %3 bytes free")
                                       .arg(TransferPaths::printable(current.savePath), QString::number(current.size),
                                            QString::number(storage.bytesAvailable())));
        return false;
    }
    if (!TransferPaths::openWorkingFile(current.file, current.savePath)) {
        failTransfers(user.sender, QStringLiteral("no working file for \"%1\" can be created: %2")
                                       .arg(TransferPaths::printable(current.savePath), current.file.errorString()));
        return false;
    }
    current.created = true;
    if (m_listener != nullptr)
        m_listener->onTransferStarted(user.sender);
    return true;
}

bool FileReceiveManager::checkChunk(int sender, const FileInfo& file, std::int64_t position, qsizetype size)
{
    QString fault;
    if (size > FileChunk::kMaxDataSize)
        fault = QStringLiteral("is longer than any chunk");
    else if (position < 0 || position > file.size)
        fault = QStringLiteral("starts beyond the offered %1 bytes").arg(file.size);
    else if (position > file.received)
        fault = QStringLiteral("would leave a gap after the %1 bytes written").arg(file.received);
    if (fault.isEmpty())
        return true;
    failTransfers(sender, QStringLiteral("a chunk of %1 bytes at %2 of \"%3\" %4")
                              .arg(QString::number(size), QString::number(position),
                                   TransferPaths::printable(file.fileName), fault));
    return false;
}

bool FileReceiveManager::writeChunk(FileInfo& file, std::int64_t position, QByteArrayView data, QString& error)
{
    if (file.file.pos() != position && !file.file.seek(position)) {
        error = file.file.errorString();
        return false;
    }
    errno = 0;
    if (file.file.write(data.data(), data.size()) != data.size()) {
        error = causeOf(file.file, errno, data.size());
        return false;
    }
    // A repeat, after a resume, writes again over bytes already there.
    file.received = std::max<std::int64_t>(file.received, position + data.size());
    file.announced = true;
    file.hasData = true;
    return true;
}

void FileReceiveManager::failTransfers(int sender, const QString& reason)
{
    logError("FileReceiveManager: %1; the files from %2 are cancelled", reason, sender);
    cleanUserTransfers(sender);
    if (m_listener != nullptr)
        m_listener->onFilesCanceledForUser(sender);
    sendCancel(sender);
}

void FileReceiveManager::cleanUserTransfers(int sender)
{
    const auto found =
        std::find_if(m_users.begin(), m_users.end(), [&](const auto& user) { return user->sender == sender; });
    if (found != m_users.end()) {
        for (const auto& file : (*found)->queue) {
            m_pendingPaths.remove(file->savePath);
            if (!file->created)
                continue;
            file->file.close();
            if (!file->file.remove())
                logWarning("FileReceiveManager: the partly received \"%1\" cannot be deleted",
                           TransferPaths::printable(file->file.fileName()));
        }
        m_users.erase(found);
    }
    if (m_users.empty())
        m_nextNumbers.clear();
    updateGUI();
}

void FileReceiveManager::sendCancel(int sender)
{
    send(modules::MM_FILE_SEND_CANCEL, sender, FileCancel{FileCancel::Type::Sending}.toBytes());
}

void FileReceiveManager::sendResumeAnswer(int sender, const FileInfo* current)
{
    FileResumeResponse answer;
    if (current != nullptr) {
        answer.progress = current->received;
        answer.size = current->size;
        answer.pos = current->file.isOpen() ? current->file.pos() : 0;
        answer.fileName = current->fileName;
        answer.fileTime = current->time;
    }
    send(modules::MM_FILE_SEND_RESUME_RESP, sender, answer.toBytes());
}

TransferProgress FileReceiveManager::progressOf(const UserInfo& user) const
{
    const FileInfo& current = *user.queue.front();
    return TransferProgress::of(
        {current.started, TransferPaths::localName(current.fileName), current.received, current.size}, user.fileCount,
        user.doneBytes, user.totalBytes);
}

void FileReceiveManager::updateGUI()
{
    if (m_listener == nullptr)
        return;
    for (const auto& user : m_users) {
        const TransferProgress progress = progressOf(*user);
        m_listener->onTotalProgressUpdate(user->sender, progress.files, progress.name, progress.started,
                                          progress.totalPercent, progress.filePercent);
    }
}

void FileReceiveManager::send(unsigned char id, int recipient, QByteArrayView payload)
{
    m_sender.sendModuleMessage(id, recipient, payload);
}

} // namespace session::communicator::file
