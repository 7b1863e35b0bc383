/*
 * Checks that the two Qt adapters turn listener calls made on another thread into signals handled
 * in the test's thread, in the order of the calls. Each test connects lambdas that write one line
 * per signal into a list, makes the calls from a short-lived thread, joins it and then waits until
 * the list has its full length. The list needs no lock, because the lambdas run in the thread of
 * their context object, which is the test's.
 */
#include "filetransfer/FileReceive.h"
#include "filetransfer/FileSend.h"
#include "support/Wait.h"

#include <QObject>
#include <QStringList>

#include <gmock/gmock.h>

#include <thread>

namespace session::communicator::file {
namespace {

using testing::ElementsAre;

TEST(TransferAdapters, ReceiveReportsArriveQueuedInOrderWithTheirOwnOfferCopies)
{
    FileReceive adapter;
    QObject context;
    QStringList seen;
    std::vector<FileRequestList> offers;
    // With a context object from this thread, a signal emitted on another thread is queued, and
    // the lambda runs here later, when events are processed.
    QObject::connect(&adapter, &FileReceive::fileRequest, &context, [&](int sender, const FileRequestList& files) {
        seen << QStringLiteral("offer %1").arg(sender);
        offers.push_back(files);
    });
    QObject::connect(&adapter, &FileReceive::receiveTransferStarted, &context,
                     [&](int sender) { seen << QStringLiteral("started %1").arg(sender); });
    QObject::connect(&adapter, &FileReceive::receiveTotalProgressUpdate, &context,
                     [&](int sender, int files, const QString& name, int started, int total, int file) {
                         // The arg overload with several arguments takes strings, hence the
                         // numbers are converted. It fills all places in one pass, so a place
                         // marker inside the name would not be replaced in turn.
                         seen << QStringLiteral("progress %1 %2 %3 %4 %5 %6")
                                     .arg(QString::number(sender), QString::number(files), name,
                                          QString::number(started), QString::number(total), QString::number(file));
                     });
    QObject::connect(&adapter, &FileReceive::receivefilesCanceledForUser, &context,
                     [&](int sender) { seen << QStringLiteral("canceled %1").arg(sender); });
    QObject::connect(&adapter, &FileReceive::receiveTransferCompleted, &context,
                     [&](int sender) { seen << QStringLiteral("completed %1").arg(sender); });

    std::thread([&] {
        IFileReceive& listener = adapter;
        FileRequestList files;
        listener.onFileRequest(1, files);
        files.append({QStringLiteral("a"), QStringLiteral("/f"), 3, 0, FileRequestInfo::kOffered});
        listener.onFileRequest(2, files);
        // Changes the caller's list while the report of offer 2 may still be queued; the check of
        // the name at the end shows that the report kept its own copy.
        files[0].name = QStringLiteral("changed after the report");
        listener.onTransferStarted(2);
        listener.onTotalProgressUpdate(2, 1, QStringLiteral("a"), 1, 40, 50);
        listener.onFilesCanceledForUser(2);
        // Sender 3 instead of 2, so that a report with a remembered sender would show.
        listener.onTransferCompleted(3);
    }).join();

    ASSERT_TRUE(test::waitUntil([&] { return seen.size() == 6; }));
    EXPECT_THAT(seen,
                ElementsAre("offer 1", "offer 2", "started 2", "progress 2 1 a 1 40 50", "canceled 2", "completed 3"));
    EXPECT_TRUE(offers[0].isEmpty()) << "an empty offer is still delivered";
    ASSERT_EQ(offers[1].count(), 1);
    EXPECT_EQ(offers[1][0].name, QStringLiteral("a"));
}

TEST(TransferAdapters, SendReportsArriveQueuedInOrder)
{
    FileSend adapter;
    QObject context;
    QStringList seen;
    QObject::connect(&adapter, &FileSend::sendFileDeclined, &context,
                     [&](const QString& name) { seen << QStringLiteral("declined ") + name; });
    QObject::connect(&adapter, &FileSend::sendTransferStarted, &context,
                     [&](int recipient) { seen << QStringLiteral("started %1").arg(recipient); });
    // The two unnamed numbers stay out of the text: the call with 4, 2, /x/a, 1, 10, 20 becomes
    // "progress 4 /x/a 10 20".
    QObject::connect(&adapter, &FileSend::sendTotalProgressUpdate, &context,
                     [&](int recipient, int, const QString& name, int, int total, int file) {
                         seen << QStringLiteral("progress %1 %2 %3 %4")
                                     .arg(QString::number(recipient), name, QString::number(total),
                                          QString::number(file));
                     });
    QObject::connect(&adapter, &FileSend::sendFilesCanceledForUser, &context,
                     [&](int recipient) { seen << QStringLiteral("canceled %1").arg(recipient); });
    QObject::connect(&adapter, &FileSend::sendTransferCompleted, &context,
                     [&](int recipient) { seen << QStringLiteral("completed %1").arg(recipient); });

    std::thread([&] {
        IFileSend& listener = adapter;
        listener.onSendFileDeclined(QStringLiteral("Eve"));
        listener.onTransferStarted(4);
        listener.onTotalProgressUpdate(4, 2, QStringLiteral("/x/a"), 1, 10, 20);
        listener.onFilesCanceledForUser(4);
        listener.onTransferCompleted(5);
    }).join();

    // Polling is needed though the thread has been joined: the join proves that the calls were
    // made, not that the queued signals were handled.
    ASSERT_TRUE(test::waitUntil([&] { return seen.size() == 5; }));
    EXPECT_THAT(seen, ElementsAre("declined Eve", "started 4", "progress 4 /x/a 10 20", "canceled 4", "completed 5"));
}

} // namespace
} // namespace session::communicator::file
