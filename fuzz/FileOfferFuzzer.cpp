// A file offer (MM_REQ_FILE_SEND) as a peer sends it, through the receiving side's engine to the user's acceptance:
// whatever the list holds, every accepted file is queued inside the chosen folder under a name without control
// characters, and the acceptance tells the sender that name alone.
#include "filetransfer/FileAnswer.h"
#include "filetransfer/FileOffer.h"
#include "filetransfer/FileTransferEngine.h"
#include "filetransfer/IFileReceive.h"
#include "filetransfer/IModuleMessageSender.h"
#include "filetransfer/TransferPaths.h"
#include "session/wire/MessageIds.h"

#include <QByteArrayView>
#include <QDir>
#include <QString>

#include <cstdlib>
#include <optional>

namespace {

using namespace session::communicator::file;
namespace modules = session::communicator::channel::modules;

constexpr int kPeer = 7;
const QString kFolder = QStringLiteral("/nonexistent/received");

/// A name that may stand in a path and on screen: no separator, no control character, nothing that reorders text.
bool isPlainName(const QString& name)
{
    return TransferPaths::isSafeName(name) && TransferPaths::localName(name) == name;
}

void check(bool holds)
{
    if (!holds)
        std::abort();
}

/// Checks each acceptance as the sender would read it.
class Sender : public IModuleMessageSender {
public:
    void sendModuleMessage(unsigned char id, int recipient, QByteArrayView payload) override
    {
        check(recipient == kPeer);
        if (id != modules::MM_RESP_FILE_SEND_OK)
            return;
        const FileAnswer answer = FileAnswer::fromBytes(payload);
        check(isPlainName(answer.saveFileName));
        ++accepted;
    }

    int accepted = 0;
};

/// Keeps the offer as the listener got it.
class Listener : public IFileReceive {
public:
    void onFileRequest(int sender, const FileRequestList& files) override
    {
        check(sender == kPeer);
        offer = files;
    }
    void onTransferStarted(int) override {}
    void onFilesCanceledForUser(int) override {}
    void onTotalProgressUpdate(int, int, const QString& name, int, int, int) override { check(!name.contains('/')); }
    void onTransferCompleted(int) override {}

    std::optional<FileRequestList> offer;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The fuzzer's own buffer has exactly the input's length, so that reading one byte too far is seen.
    const QByteArrayView payload(data, static_cast<qsizetype>(size));
    Sender sender;
    Listener listener;
    FileTransferEngine engine(sender);
    engine.setFileReceiveListener(&listener);
    check(engine.onModuleMessage(kPeer, modules::MM_REQ_FILE_SEND, payload));
    // Every offer reaches the listener, with a list of only what may be taken.
    check(listener.offer.has_value());
    const FileRequestList& files = *listener.offer;
    for (const FileRequestInfo& file : files)
        check(TransferPaths::isSafeName(file.name) && file.size >= 0);
    // What the reader took, written again, reads back the same.
    FileOffer again;
    again.files = files;
    check(FileOffer::fromBytes(again.toBytes()).files == files);

    engine.acceptFileTransfer(kPeer, QStringLiteral("Me"), kFolder, files, true);
    check(sender.accepted == files.count());
    if (const auto queue = engine.receiveManager().getUserQueue(kPeer)) {
        check(static_cast<int>(queue->size()) == files.count());
        for (const auto& queued : *queue) {
            const QString name = QDir(kFolder).relativeFilePath(queued.savePath);
            check(isPlainName(name) && QDir::cleanPath(queued.savePath).startsWith(kFolder + QLatin1Char('/')));
        }
    } else {
        check(files.isEmpty());
    }
    // No file was started, so the cancel deletes nothing.
    engine.cancelAllFileTransfers();
    return 0;
}
