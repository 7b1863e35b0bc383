/*
 * Runs whole file transfers between engines over TestLink and checks the files, the listener
 * counts and the messages on the link. A test makes source files, lets one participant offer and
 * another accept, and may set a rule that loses messages or stops a participant at a chosen
 * message, so that it can act at a known point of the transfer. Engine calls come from the test's
 * thread while messages are handled on the participants' threads, so outcomes are polled with
 * waitUntil.
 */
#include "TestLink.h"
#include "filetransfer/FileOffer.h"
#include "session/wire/MessageIds.h"
#include "support/Wait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace session::communicator::file {
namespace {

namespace modules = channel::modules;
using test::Fate;
using test::LinkMessage;
using test::TestLink;

// Ids must differ from each other and from -1, which marks session events in a participant's
// inbox.
constexpr int kAlice = 11;
constexpr int kBob = 22;
constexpr int kCarol = 33;

/// Participants joined by a test link, with a folder of files to send and one to receive into.
class TransferEngineTest : public testing::Test {
protected:
    // The seed fixes the content: the same seed and size give the same bytes, and different seeds
    // let a mixed-up file show. A folder in the name must exist already, as opening the file does
    // not create it.
    QString makeFile(const QString& name, qint64 size, unsigned seed = 1)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        std::mt19937 random(seed);
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        const QString path = m_source.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        // The marker keeps a missing file from looking like an empty one, which matters for the
        // files of 0 bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    /// Offers the files and waits for the offer to arrive.
    static FileRequestList offer(TestLink::Party& from, TestLink::Party& to, const QStringList& paths)
    {
        // The count from before tells the new offer from earlier ones. The recipient must not be
        // held, or the offer stays in its inbox and the wait runs out. If the newest offer is from
        // another sender the result is empty, so offers to one participant are made one after the
        // other.
        const std::size_t before = to.recorder().offers().size();
        from.engine().sendFilesTo(to.id(), Array<QString, int>(paths.constData(), static_cast<int>(paths.size())));
        EXPECT_TRUE(test::waitUntil([&] { return to.recorder().offers().size() > before; }));
        const std::vector<test::TransferRecorder::Offer> offers = to.recorder().offers();
        return offers.size() > before && offers.back().sender == from.id() ? offers.back().files : FileRequestList();
    }

    static void accept(TestLink::Party& from, TestLink::Party& to, const FileRequestList& files, const QString& folder)
    {
        // The files belong to "from", so the call goes to the engine of "to". It does not pass
        // through the inbox, which lets a held participant accept.
        to.engine().acceptFileTransfer(from.id(), QStringLiteral("Bob"), folder, files, true);
    }

    static void offerAndAccept(TestLink::Party& from, TestLink::Party& to, const QStringList& paths,
                               const QString& folder)
    {
        accept(from, to, offer(from, to, paths), folder);
    }

    static bool bothCompleted(TestLink::Party& from, TestLink::Party& to, int times = 1)
    {
        // Both sides are awaited, since each learns of the end on its own thread and either may be
        // first. The number of times is an exact total, not a minimum.
        return test::waitUntil([&] {
            return from.recorder().sending(to.id()).completed == times &&
                   to.recorder().receiving(from.id()).completed == times;
        });
    }

    static bool bothCanceled(TestLink::Party& from, TestLink::Party& to)
    {
        return test::waitUntil([&] {
            return from.recorder().sending(to.id()).canceled == 1 && to.recorder().receiving(from.id()).canceled == 1;
        });
    }

    static bool noRecordsLeft(TestLink::Party& from, TestLink::Party& to)
    {
        return test::waitUntil([&] {
            return !from.engine().sendManager().haveActiveTransfers(-1) &&
                   !to.engine().receiveManager().haveActiveTransfers(-1);
        });
    }

    void expectSameFiles(const QStringList& paths, const QString& folder)
    {
        for (const QString& path : paths) {
            // Looks up by file name alone, so it does not suit files that are renamed on arrival
            // because two share a name.
            const QString received = QDir(folder).filePath(QFileInfo(path).fileName());
            EXPECT_EQ(contents(received), contents(path)) << received.toStdString();
        }
    }

    QTemporaryDir m_source;
    QTemporaryDir m_target;
    TestLink m_link;
    TestLink::Party& m_alice = m_link.addParty(kAlice);
    TestLink::Party& m_bob = m_link.addParty(kBob);
};

// Text for failure messages: id 234 from Alice to Bob reads "11>22:234 ".
std::string describe(const std::vector<LinkMessage>& traffic)
{
    std::string text;
    for (const LinkMessage& message : traffic)
        text +=
            std::to_string(message.from) + ">" + std::to_string(message.to) + ":" + std::to_string(message.id) + " ";
    return text;
}

/// The exchange that one uncut offer of files of these sizes makes after its acceptances: 234, 235 ..., 236, each
/// answered with 233.
std::vector<int> exchangeFor(const std::vector<qint64>& sizes)
{
    // One pair for START, one per chunk of up to 20000 bytes and one for END. Size 0 gives no
    // chunk and 4 ids, 20000 one chunk and 6 ids, 20001 two chunks and 8 ids.
    std::vector<int> ids;
    for (const qint64 size : sizes) {
        ids.insert(ids.end(), {modules::MM_FILE_SEND_START, modules::MM_FILE_SEND_ACK});
        for (qint64 sent = 0; sent < size; sent += 20000)
            ids.insert(ids.end(), {modules::MM_FILE_SEND_DATA, modules::MM_FILE_SEND_ACK});
        ids.insert(ids.end(), {modules::MM_FILE_SEND_END, modules::MM_FILE_SEND_ACK});
    }
    return ids;
}

TEST_F(TransferEngineTest, FilesOfEverySizeArriveByteIdentical)
{
    // Sizes on both sides of the chunk limit, plus a long file: 3145735 bytes make 158 chunks, the
    // last with 5735 bytes. The last size is for the file with the non-ASCII name, so the loop
    // stops one short.
    const std::vector<qint64> sizes = {0, 1, 20000, 20001, 3 * 1024 * 1024 + 7, 12345};
    QStringList paths;
    for (std::size_t index = 0; index + 1 < sizes.size(); ++index)
        paths << makeFile(QStringLiteral("file-%1.bin").arg(sizes[index]), sizes[index], unsigned(index));
    paths << makeFile(QStringLiteral("Grüße – 日本語 😀.txt"), sizes.back(), 99);

    offerAndAccept(m_alice, m_bob, paths, m_target.path());

    ASSERT_TRUE(bothCompleted(m_alice, m_bob));
    expectSameFiles(paths, m_target.path());
    EXPECT_EQ(m_alice.recorder().sending(kBob).canceled + m_bob.recorder().receiving(kAlice).canceled, 0);
    EXPECT_TRUE(noRecordsLeft(m_alice, m_bob));

    std::vector<int> ids = m_link.idsBetween(kAlice, kBob);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), modules::MM_REQ_FILE_SEND);
    // All acceptances come before the first acknowledgement: otherwise a queue could run empty between two files.
    const auto firstAck = std::find(ids.begin(), ids.end(), modules::MM_FILE_SEND_ACK);
    // Counted before the erase below, which would invalidate firstAck.
    EXPECT_EQ(std::count(ids.begin(), firstAck, modules::MM_RESP_FILE_SEND_OK), sizes.size())
        << describe(m_link.traffic());
    // Acceptances are taken out because their places among the first messages depend on the
    // threads: Alice may send her first START while Bob still accepts. What follows the offer must
    // then match id for id, here 350 ids for 6 files and 163 chunks.
    EXPECT_EQ(std::erase(ids, modules::MM_RESP_FILE_SEND_OK), sizes.size());
    EXPECT_EQ(std::vector(ids.begin() + 1, ids.end()), exchangeFor(sizes));
}

// An offer without files, of only missing paths, or cut short reaches the receiving listener with an empty list;
// the next whole one with its file.
TEST_F(TransferEngineTest, AnOfferOfNothingReachesTheListenerEmpty)
{
    const QString path = makeFile(QStringLiteral("notes.txt"), 12);
    FileOffer whole;
    whole.files.append({QStringLiteral("notes.txt"), m_source.path(), 12, 0, FileRequestInfo::kOffered});
    // The first two go onto the link directly, past Alice's engine, to control the payload: one
    // lists no file, the other lacks its last byte.
    m_alice.sendModuleMessage(modules::MM_REQ_FILE_SEND, kBob, FileOffer().toBytes());
    m_alice.sendModuleMessage(modules::MM_REQ_FILE_SEND, kBob, whole.toBytes().chopped(1));
    m_alice.engine().sendFilesTo(kBob, {m_source.filePath(QStringLiteral("missing.txt"))});

    m_alice.engine().sendFilesTo(kBob, {path});

    ASSERT_TRUE(test::waitUntil([&] { return m_bob.recorder().offers().size() == 4; }));
    const std::vector<test::TransferRecorder::Offer> offers = m_bob.recorder().offers();
    EXPECT_EQ(offers.back().files.count(), 1);
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(offers[index].sender, kAlice);
        EXPECT_TRUE(offers[index].files.isEmpty()) << index;
    }
}

TEST_F(TransferEngineTest, ThreePartiesAtOnceKeepTheirFilesApart)
{
    TestLink::Party& carol = m_link.addParty(kCarol);
    // Bob's inbox then gives Alice's and Carol's messages in random turns, so that chunks of two
    // transfers can mix.
    m_link.setInterleaving(true);
    const QString fromAlice = makeFile(QStringLiteral("same.txt"), 150000, 1);
    const QString onlyAlice = makeFile(QStringLiteral("alice.bin"), 45000, 2);
    QDir(m_source.path()).mkdir(QStringLiteral("carol"));
    const QString fromCarol = makeFile(QStringLiteral("carol/same.txt"), 90000, 3);
    const QString toAlice = makeFile(QStringLiteral("bob.bin"), 70000, 4);
    const QString toCarol = makeFile(QStringLiteral("to-carol.bin"), 65000, 5);
    QTemporaryDir aliceFolder;
    QTemporaryDir carolFolder;

    // Bob accepts both "same.txt" into one folder and the others' STARTs wait for him.
    const FileRequestList aliceOffer = offer(m_alice, m_bob, {fromAlice, onlyAlice});
    const FileRequestList carolOffer = offer(carol, m_bob, {fromCarol});
    // Held only after the offers, because offer() waits until Bob has handled them.
    m_link.hold(kBob);
    accept(m_alice, m_bob, aliceOffer, m_target.path());
    accept(carol, m_bob, carolOffer, m_target.path());
    offerAndAccept(m_alice, carol, {toCarol}, carolFolder.path());
    offerAndAccept(m_bob, m_alice, {toAlice}, aliceFolder.path());
    // Both STARTs must be on their way before the release; otherwise one transfer could be well
    // advanced before the other begins.
    ASSERT_TRUE(test::waitUntil([&] {
        const auto traffic = m_link.traffic();
        const auto startsTo = [&](int from) {
            return std::any_of(traffic.begin(), traffic.end(), [&](const LinkMessage& message) {
                return message.from == from && message.to == kBob && message.id == modules::MM_FILE_SEND_START;
            });
        };
        return startsTo(kAlice) && startsTo(kCarol);
    }));
    m_link.release(kBob);

    ASSERT_TRUE(bothCompleted(m_alice, m_bob));
    ASSERT_TRUE(bothCompleted(carol, m_bob));
    ASSERT_TRUE(bothCompleted(m_alice, carol));
    ASSERT_TRUE(bothCompleted(m_bob, m_alice));
    // The plain name goes to the offer accepted first, Alice's, and Carol's file gets the number,
    // in whichever order Bob handles their STARTs.
    EXPECT_EQ(contents(m_target.filePath(QStringLiteral("same.txt"))), contents(fromAlice));
    EXPECT_EQ(contents(m_target.filePath(QStringLiteral("same (2).txt"))), contents(fromCarol));
    EXPECT_EQ(contents(m_target.filePath(QStringLiteral("alice.bin"))), contents(onlyAlice));
    EXPECT_EQ(contents(aliceFolder.filePath(QStringLiteral("bob.bin"))), contents(toAlice));
    EXPECT_EQ(contents(carolFolder.filePath(QStringLiteral("to-carol.bin"))), contents(toCarol));
}

/// Where a link goes down: the `occurrence`-th message of `id` from `from`, lost with the link of `cut`.
struct CutCase {
    const char* label;
    unsigned char id;
    int from;
    // Counts from 1, over messages that match both id and from.
    int occurrence;
    // The participant whose link goes down: equal to from it means the sender's link, otherwise
    // the recipient's. It is also the one to restore.
    int cut;
};

// The files are 0, 1, 45000, 20000 and 5000 bytes long. Acknowledgements count as they are sent: 233 number 1 answers
// the first START, 8 the second chunk of the third file, 10 its END and 16 the last END.
const CutCase kCuts[] = {
    {"first START, sender's link", modules::MM_FILE_SEND_START, kAlice, 1, kAlice},
    {"first START, receiver's link", modules::MM_FILE_SEND_START, kAlice, 1, kBob},
    {"a later START", modules::MM_FILE_SEND_START, kAlice, 3, kAlice},
    {"answer to START, receiver's link", modules::MM_FILE_SEND_ACK, kBob, 1, kBob},
    {"answer to START, sender's link", modules::MM_FILE_SEND_ACK, kBob, 1, kAlice},
    {"mid-file chunk, sender's link", modules::MM_FILE_SEND_DATA, kAlice, 3, kAlice},
    {"mid-file chunk, receiver's link", modules::MM_FILE_SEND_DATA, kAlice, 3, kBob},
    {"answer to a chunk", modules::MM_FILE_SEND_ACK, kBob, 8, kBob},
    {"END of an empty file", modules::MM_FILE_SEND_END, kAlice, 1, kAlice},
    {"END, sender's link", modules::MM_FILE_SEND_END, kAlice, 3, kAlice},
    {"END, receiver's link", modules::MM_FILE_SEND_END, kAlice, 3, kBob},
    {"answer to END", modules::MM_FILE_SEND_ACK, kBob, 10, kAlice},
    {"last END", modules::MM_FILE_SEND_END, kAlice, 5, kBob},
    {"last answer, receiver's link", modules::MM_FILE_SEND_ACK, kBob, 16, kBob},
    {"last answer, sender's link", modules::MM_FILE_SEND_ACK, kBob, 16, kAlice},
};

TEST_F(TransferEngineTest, ResumesWhereverTheLinkIsCut)
{
    // 45000 bytes travel as 20000, 20000 and 5000. As the second file takes one chunk, the third
    // DATA falls in the middle of the third file, and the third END closes that file.
    const std::vector<qint64> sizes = {0, 1, 45000, 20000, 5000};
    QStringList paths;
    for (std::size_t index = 0; index < sizes.size(); ++index)
        paths << makeFile(QStringLiteral("f%1").arg(index), sizes[index], unsigned(index));

    for (const CutCase& cut : kCuts) {
        SCOPED_TRACE(cut.label);
        // A link of its own per case gives new engines and a cut count of zero, so an earlier case
        // cannot touch this one.
        TestLink link;
        TestLink::Party& alice = link.addParty(kAlice);
        TestLink::Party& bob = link.addParty(kBob);
        const QTemporaryDir folder;
        int seen = 0;
        link.setRule([&](const LinkMessage& message) {
            // The count rises only for messages that match, as the comparisons before it end the
            // condition early. It meets the chosen number once, so the same message sent again
            // after the restore gets through.
            if (message.from != cut.from || message.id != cut.id || ++seen != cut.occurrence)
                return Fate::Deliver;
            return cut.cut == message.from ? Fate::CutSender : Fate::CutRecipient;
        });

        // The acceptances all reach Alice before her first START can bring a link down: an acceptance lost with a
        // link leaves the two queues out of step, which nothing on the wire can tell.
        const FileRequestList files = offer(alice, bob, paths);
        link.hold(kAlice);
        accept(alice, bob, files, folder.path());
        link.release(kAlice);
        // Restoring too early would find no link down, and the cut that follows would then stay
        // for good.
        ASSERT_TRUE(test::waitUntil([&] { return link.cutCount() == 1; }));
        link.restore(cut.cut);

        ASSERT_TRUE(bothCompleted(alice, bob)) << describe(link.traffic());
        expectSameFiles(paths, folder.path());
        EXPECT_TRUE(noRecordsLeft(alice, bob));
        EXPECT_EQ(alice.recorder().sending(kBob).canceled + bob.recorder().receiving(kAlice).canceled, 0);
    }
}

// The ways a transfer ends halfway. A cancel must be reported on both sides; after a departure the
// test asks only for no records, no partial file and no completion.
enum class Ending { ReceiverCancels, SenderCancels, SenderLeaves, ReceiverLeaves };

TEST_F(TransferEngineTest, CancelOrDepartureRemovesThePartialFileAndANewTransferWorks)
{
    const QString big = makeFile(QStringLiteral("big.bin"), 400000);
    const QString small = makeFile(QStringLiteral("small.bin"), 30000, 7);

    for (const Ending ending :
         {Ending::ReceiverCancels, Ending::SenderCancels, Ending::SenderLeaves, Ending::ReceiverLeaves}) {
        SCOPED_TRACE(static_cast<int>(ending));
        TestLink link;
        TestLink::Party& alice = link.addParty(kAlice);
        TestLink::Party& bob = link.addParty(kBob);
        const QTemporaryDir folder;
        // Until it is complete, the received file sits in the target folder under its own name
        // with a middle part and the ending .part added.
        const auto partial = [&] {
            return !QDir(folder.path()).entryList({QStringLiteral("big.bin.*.part")}).isEmpty();
        };
        const QString finished = QDir(folder.path()).filePath(QStringLiteral("big.bin"));
        int chunks = 0;
        // Bob stops listening after the third chunk, with the file half written.
        link.setRule([&](const LinkMessage& message) {
            // Other messages do not raise the count, since the id is compared first. 400000 bytes
            // make 20 chunks, so 17 are still to come when Bob stops.
            return message.id == modules::MM_FILE_SEND_DATA && ++chunks == 3 ? Fate::HoldRecipient : Fate::Deliver;
        });
        offerAndAccept(alice, bob, {big}, folder.path());
        ASSERT_TRUE(test::waitUntil([&] { return link.isHeld(kBob); }));
        ASSERT_TRUE(partial());
        EXPECT_FALSE(QFile::exists(finished)) << "a file gets its name only once it is complete";
        link.setRule({});

        switch (ending) {
        case Ending::ReceiverCancels:
            // The call goes straight to the engine, so Bob can cancel although his inbox is
            // stopped.
            bob.engine().cancelAllFileTransfers(kAlice);
            break;
        case Ending::SenderCancels:
            alice.engine().cancelAllFileTransfers(kBob);
            break;
        case Ending::SenderLeaves:
            // The cut comes first: what the leaving engine still sends then waits at the link, and
            // what is sent to it is lost. After that one side learns that its session ended, the
            // other that a participant left.
            link.cut(kAlice);
            alice.engine().onSessionEnded();
            bob.engine().onParticipantLeft(kAlice);
            break;
        case Ending::ReceiverLeaves:
            link.cut(kBob);
            bob.engine().onSessionEnded();
            alice.engine().onParticipantLeft(kBob);
            break;
        }
        // A fourth chunk may be waiting in Bob's inbox. He meets it after the transfer has ended,
        // and it must not bring the partial file back.
        link.release(kBob);
        if (ending == Ending::SenderLeaves || ending == Ending::ReceiverLeaves)
            link.restore(ending == Ending::SenderLeaves ? kAlice : kBob);

        EXPECT_TRUE(noRecordsLeft(alice, bob));
        EXPECT_TRUE(test::waitUntil([&] { return !partial(); }));
        EXPECT_FALSE(QFile::exists(finished));
        if (ending == Ending::ReceiverCancels || ending == Ending::SenderCancels) {
            EXPECT_TRUE(bothCanceled(alice, bob));
        }
        EXPECT_EQ(alice.recorder().sending(kBob).completed + bob.recorder().receiving(kAlice).completed, 0);

        offerAndAccept(alice, bob, {small}, folder.path());
        // Exactly one completion on each side, that of the small file, since the broken transfer
        // counted none.
        ASSERT_TRUE(bothCompleted(alice, bob));
        expectSameFiles({small}, folder.path());
        EXPECT_FALSE(partial());
    }
}

TEST_F(TransferEngineTest, CancellingEverythingTellsEverySenderAndRecipient)
{
    TestLink::Party& carol = m_link.addParty(kCarol);
    const QString path = makeFile(QStringLiteral("slow.bin"), 400000);
    const QTemporaryDir carolFolder;
    const FileRequestList aliceToBob = offer(m_alice, m_bob, {path});
    const FileRequestList carolToBob = offer(carol, m_bob, {path});
    const FileRequestList aliceToCarol = offer(m_alice, carol, {path});
    // Every receiver stops listening after its first chunk, so that all three transfers are under way.
    m_link.setRule([](const LinkMessage& message) {
        return message.id == modules::MM_FILE_SEND_DATA ? Fate::HoldRecipient : Fate::Deliver;
    });
    accept(m_alice, m_bob, aliceToBob, m_target.path());
    accept(carol, m_bob, carolToBob, m_target.path());
    accept(m_alice, carol, aliceToCarol, carolFolder.path());
    ASSERT_TRUE(test::waitUntil([&] { return m_link.isHeld(kBob) && m_link.isHeld(kCarol); }));
    m_link.setRule({});

    // Bob's cancel reaches both his senders; Alice's, made after it, reaches Carol, who is held meanwhile.
    m_bob.engine().cancelAllFileTransfers();
    // Waits until Bob's cancel has reached Alice, so that her own call afterwards has just the
    // transfer to Carol left to end.
    EXPECT_TRUE(test::waitUntil([&] { return m_alice.recorder().sending(kBob).canceled == 1; }));
    m_alice.engine().cancelAllFileTransfers();
    m_link.release(kBob);
    m_link.release(kCarol);

    // Carol was held during both cancels; she learns of them from her inbox after the release,
    // once as Bob's sender and once as Alice's recipient.
    EXPECT_TRUE(test::waitUntil([&] {
        return carol.recorder().sending(kBob).canceled == 1 && carol.recorder().receiving(kAlice).canceled == 1;
    }));
    for (TestLink::Party* party : {&m_alice, &m_bob, &carol}) {
        EXPECT_TRUE(test::waitUntil([&] {
            return !party->engine().sendManager().haveActiveTransfers(-1) &&
                   !party->engine().receiveManager().haveActiveTransfers(-1);
        })) << party->id();
    }
    EXPECT_TRUE(QDir(m_target.path()).isEmpty());
    EXPECT_TRUE(test::waitUntil([&] { return QDir(carolFolder.path()).isEmpty(); }));
}

// The first three spoil the source: it is gone before the acceptance, gone after START, or
// replaced by a folder of the same name. The last two spoil the target: its path leads through a
// plain file, or a folder already has the file's name.
enum class Trouble { GoneBeforeAcceptance, GoneBeforeReading, BecameAFolder, FolderUnderAFile, TargetIsAFolder };

TEST_F(TransferEngineTest, VanishedSourceOrUnwritableTargetIsCanceledOnBothSides)
{
    for (const Trouble trouble : {Trouble::GoneBeforeAcceptance, Trouble::GoneBeforeReading, Trouble::BecameAFolder,
                                  Trouble::FolderUnderAFile, Trouble::TargetIsAFolder}) {
        SCOPED_TRACE(static_cast<int>(trouble));
        TestLink link;
        TestLink::Party& alice = link.addParty(kAlice);
        TestLink::Party& bob = link.addParty(kBob);
        const QTemporaryDir folder;
        const QString path = makeFile(QStringLiteral("doc.txt"), 50000);
        QString target = folder.path();
        if (trouble == Trouble::FolderUnderAFile) {
            QFile plain(QDir(target).filePath(QStringLiteral("plain")));
            ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
            target = QDir(target).filePath(QStringLiteral("plain/sub"));
        }
        if (trouble == Trouble::TargetIsAFolder) {
            ASSERT_TRUE(QDir(target).mkdir(QStringLiteral("doc.txt")));
        }
        // Alice stops listening once her START is out, before she opens the file.
        link.setRule([](const LinkMessage& message) {
            // The START still reaches Bob; his answer stays in Alice's inbox, which gives the test
            // time to change the source.
            return message.id == modules::MM_FILE_SEND_START ? Fate::HoldSender : Fate::Deliver;
        });

        // Offer and acceptance are split here so that the file can vanish between them. This
        // branch does not wait for the hold, because it does not rely on a START being sent.
        if (trouble == Trouble::GoneBeforeAcceptance) {
            const FileRequestList files = offer(alice, bob, {path});
            ASSERT_TRUE(QFile::remove(path));
            accept(alice, bob, files, target);
        } else {
            offerAndAccept(alice, bob, {path}, target);
            ASSERT_TRUE(test::waitUntil([&] { return link.isHeld(kAlice); }));
        }
        if (trouble == Trouble::GoneBeforeReading || trouble == Trouble::BecameAFolder) {
            ASSERT_TRUE(QFile::remove(path));
            if (trouble == Trouble::BecameAFolder) {
                ASSERT_TRUE(QDir(m_source.path()).mkdir(QStringLiteral("doc.txt")));
            }
        }
        link.release(kAlice);

        EXPECT_TRUE(bothCanceled(alice, bob));
        EXPECT_TRUE(noRecordsLeft(alice, bob));
        EXPECT_EQ(alice.recorder().sending(kBob).completed + bob.recorder().receiving(kAlice).completed, 0);
        if (trouble == Trouble::TargetIsAFolder) {
            EXPECT_TRUE(QFileInfo(QDir(target).filePath(QStringLiteral("doc.txt"))).isDir()) << "left alone";
        } else {
            EXPECT_FALSE(QFile::exists(QDir(target).filePath(QStringLiteral("doc.txt"))));
        }
        // Removes the folder that BecameAFolder left, so that makeFile can write doc.txt in a
        // later round. In the other rounds the call changes nothing, as rmdir does not delete a
        // plain file.
        QDir(m_source.path()).rmdir(QStringLiteral("doc.txt"));
    }
}

} // namespace
} // namespace session::communicator::file
