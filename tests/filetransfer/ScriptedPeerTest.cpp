/*
 * Drives a real file transfer engine through whole exchanges and checks what it sends, reports and
 * leaves on disk. Messages enter through the peer's deliver, and the engine's own come back
 * through next(); a recorder counts what the listeners hear, and a temporary folder shows the
 * files. Order matters: next() takes the oldest message first, so a test must take earlier answers
 * before it looks for a later one. Table tests build a peer, an engine and a recorder per case, so
 * that counts start at zero, while the cases share one folder.
 */
#include "ScriptedPeer.h"

#include "LogLines.h"
#include "TransferRecorder.h"
#include "filetransfer/FileTransferEngine.h"
#include "filetransfer/TransferPaths.h"
#include "session/wire/MessageIds.h"
#include "support/Wait.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>
#include <random>

#include <sys/resource.h>

namespace session::communicator::file {
namespace {

namespace modules = channel::modules;
using test::ScriptedPeer;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int kPeer = 7;
constexpr int kSomeoneElse = 8;
// Built from local time in whole seconds, because timeText writes local time to the second: this
// value becomes 20231130081500 and loses nothing on the way back.
const std::int64_t kTime = QDateTime(QDate(2023, 11, 30), QTime(8, 15, 0)).toSecsSinceEpoch();

// A fixed seed yields the same bytes in every run. Their irregular content makes a chunk written
// at the wrong position show up in a comparison, which a repeated byte would hide.
QByteArray randomBytes(qint64 size, unsigned seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    std::mt19937 random(seed);
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

QByteArray attribute(const QByteArray& name, const QByteArray& value)
{
    // The value goes in unescaped, so it must not hold a quote. Hexadecimal text, digits and the
    // plain words used here meet that.
    return " " + name + "=\"" + value + "\"";
}

/// Our engine on one side, the scripted peer on the other; the test thread plays the session thread.
class ScriptedPeerTest : public testing::Test {
protected:
    ScriptedPeerTest()
    {
        // The listeners are set before start(), so that whatever the running engine reports is
        // recorded.
        m_engine.setFileSendListener(&m_recorder.sendListener());
        m_engine.setFileReceiveListener(&m_recorder.receiveListener());
        m_engine.start();
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        // The marker keeps a file that is not there apart from an empty one, which reads as an
        // empty array. Some cases expect exactly an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    ScriptedPeer::Message next()
    {
        std::optional<ScriptedPeer::Message> message = m_peer.next();
        // A missing message fails the test but does not stop it. The caller gets a default message
        // with id 0 and no payload, so a following ASSERT on the id is what ends the test.
        EXPECT_TRUE(message) << "the engine sent nothing";
        return message.value_or(ScriptedPeer::Message());
    }

    /// The peer's acceptance of a file it was offered.
    static QByteArray acceptance(const QString& name, const QString& path, const QString& savePath, std::int64_t time)
    {
        return "<xml" + attribute("file_name", ScriptedPeer::hex(name)) +
               attribute("path_file_name", ScriptedPeer::hex(path)) +
               attribute("save_file_name", ScriptedPeer::hex(savePath)) +
               attribute("screen_name", ScriptedPeer::hex(QStringLiteral("Peer"))) +
               attribute("file_time", ScriptedPeer::timeText(time)) + "/>";
    }

    /// The peer offers one file and the engine's user accepts it into the test folder.
    void receiveOffer(const QString& name, qint64 size)
    {
        // Works once per test, because the recorder keeps earlier offers and exactly one is
        // expected below; a second offer in the same test has to be delivered by hand. The inbox
        // must be empty on entry, or next() returns an older message instead of the acceptance. A
        // failed ASSERT leaves only this helper, not the calling test.
        m_peer.deliver(m_engine, modules::MM_REQ_FILE_SEND,
                       "<xml><files><file" + attribute("name", ScriptedPeer::hex(name)) +
                           attribute("path", ScriptedPeer::hex(QStringLiteral("/far/away"))) +
                           attribute("size", QByteArray::number(size)) +
                           attribute("time", ScriptedPeer::timeText(kTime)) + "/></files></xml>");
        ASSERT_EQ(m_recorder.offers().size(), 1u);
        m_engine.acceptFileTransfer(kPeer, QStringLiteral("Me"), m_folder.path(), m_recorder.offers().back().files,
                                    true);
        ASSERT_EQ(next().id, modules::MM_RESP_FILE_SEND_OK);
    }

    /// The engine offers one file and the peer accepts it; the START is answered.
    void sendOffered(const QString& path)
    {
        // Returns with the START taken from the inbox but not acknowledged, so no chunk comes
        // until the caller delivers an MM_FILE_SEND_ACK. Unlike receiveOffer it can be used again
        // in one test, provided the inbox is empty.
        m_engine.sendFilesTo(kPeer, {path});
        ASSERT_EQ(next().id, modules::MM_REQ_FILE_SEND);
        const QFileInfo info(path);
        // The path must be the canonical one, since that is how the engine names its files. The
        // time is kTime rather than the file's own, and the START is still expected.
        m_peer.deliver(m_engine, modules::MM_RESP_FILE_SEND_OK,
                       acceptance(info.fileName(), info.canonicalFilePath(), QStringLiteral("/far/away/x"), kTime));
        ASSERT_EQ(next().id, modules::MM_FILE_SEND_START);
    }

    static std::int64_t positionOf(const QByteArray& chunk)
    {
        std::uint64_t position = 0;
        for (int index = 0; index < 8; ++index)
            position = position << 8 | static_cast<unsigned char>(chunk[index]);
        return static_cast<std::int64_t>(position);
    }

    // Peer and recorder are declared before the engine, so they are built first and destroyed
    // after it. The engine sends to the one and reports to the other.
    ScriptedPeer m_peer{kPeer};
    test::TransferRecorder m_recorder;
    FileTransferEngine m_engine{m_peer};
    QTemporaryDir m_folder;
};

// The ids for one file of 45000 bytes, which travels as chunks of 20000, 20000 and 5000. START,
// each chunk and END are acknowledged one by one. The wire log does not tell directions apart, so
// the same list serves for sending and for receiving.
const int kDocumentedExchange[] = {
    modules::MM_REQ_FILE_SEND,  modules::MM_RESP_FILE_SEND_OK, modules::MM_FILE_SEND_START, modules::MM_FILE_SEND_ACK,
    modules::MM_FILE_SEND_DATA, modules::MM_FILE_SEND_ACK,     modules::MM_FILE_SEND_DATA,  modules::MM_FILE_SEND_ACK,
    modules::MM_FILE_SEND_DATA, modules::MM_FILE_SEND_ACK,     modules::MM_FILE_SEND_END,   modules::MM_FILE_SEND_ACK,
};

TEST_F(ScriptedPeerTest, PeerReceivingFromUsSeesTheDocumentedExchange)
{
    const QByteArray data = randomBytes(45000, 1);
    const QString path = writeFile(QStringLiteral("report.txt"), data);
    const QFileInfo info(path);
    // The offer and the START carry canonical paths. The temporary folder may be reached through a
    // symbolic link, and then its plain path would not match.
    const QString folder = QDir(m_folder.path()).canonicalPath();
    // Read back from the file rather than assumed, as the engine reports the modification time
    // found on disk.
    const QByteArray time = ScriptedPeer::timeText(info.lastModified().toSecsSinceEpoch());

    m_engine.sendFilesTo(kPeer, {path});
    const ScriptedPeer::Message offer = next();
    EXPECT_EQ(offer.id, modules::MM_REQ_FILE_SEND);
    EXPECT_EQ(offer.to, kPeer);
    // The whole payload is compared, so the order of the attributes counts too. Here path is the
    // folder alone, while the START further down names the file by its full path in file_name.
    EXPECT_EQ(offer.payload, "<xml><files><file" + attribute("name", ScriptedPeer::hex(QStringLiteral("report.txt"))) +
                                 attribute("path", ScriptedPeer::hex(folder)) + attribute("size", "45000") +
                                 attribute("time", time) + "/></files></xml>");

    const QString savePath = QStringLiteral("/far/away/report.txt");
    m_peer.deliver(m_engine, modules::MM_RESP_FILE_SEND_OK,
                   acceptance(QStringLiteral("report.txt"), folder + QStringLiteral("/report.txt"), savePath,
                              info.lastModified().toSecsSinceEpoch()));
    const ScriptedPeer::Message start = next();
    EXPECT_EQ(start.id, modules::MM_FILE_SEND_START);
    // save_file_name returns exactly what the peer put in its acceptance; the sender does not
    // interpret a path that lies on the other side.
    EXPECT_EQ(start.payload, "<xml" + attribute("file_name", ScriptedPeer::hex(info.canonicalFilePath())) +
                                 attribute("save_file_name", ScriptedPeer::hex(savePath)) +
                                 attribute("file_time", time) + attribute("file_size", "45000") + "/>");

    QByteArray received;
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_ACK);
    // Every acknowledgement releases one message, so the loop runs in step with the engine:
    // positions 0, 20000 and 40000, then the END, which is taken by the last next() and ends the
    // loop. A message that never comes has id 0 and ends it as well.
    for (ScriptedPeer::Message message = next(); message.id == modules::MM_FILE_SEND_DATA; message = next()) {
        // Holds only if chunks come in order, without gap or overlap, since the bytes received so
        // far are the position expected next.
        EXPECT_EQ(positionOf(message.payload), received.size());
        // Eight bytes of position, then at most 20000 bytes of data.
        EXPECT_LE(message.payload.size(), 8 + 20000);
        received += message.payload.mid(8);
        m_peer.deliver(m_engine, modules::MM_FILE_SEND_ACK);
    }
    EXPECT_EQ(received, data);
    EXPECT_EQ(m_peer.wire().back(), modules::MM_FILE_SEND_END);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_ACK);

    EXPECT_EQ(m_recorder.sending(kPeer).completed, 1);
    EXPECT_THAT(m_peer.wire(), ElementsAreArray(kDocumentedExchange));
}

TEST_F(ScriptedPeerTest, PeerSendingToUsSeesTheDocumentedExchange)
{
    // Letters outside ASCII and a character outside the basic plane, which is two UTF-16 units and
    // therefore eight digits: D83DDE00. A reader working by characters instead of units would lose
    // it.
    const QString name = QStringLiteral("Ünïcødé 😀.bin");
    const QByteArray data = randomBytes(45000, 2);
    m_peer.deliver(m_engine, modules::MM_REQ_FILE_SEND,
                   "<xml><files><file" + attribute("name", ScriptedPeer::hex(name)) +
                       attribute("path", ScriptedPeer::hex(QStringLiteral("/far/away"))) + attribute("size", "45000") +
                       attribute("time", ScriptedPeer::timeText(kTime)) + "/></files></xml>");
    ASSERT_EQ(m_recorder.offers().size(), 1u);
    const FileRequestList files = m_recorder.offers().back().files;
    // The peer's folder and the file name arrive as separate fields; they are joined only in the
    // answer, as path_file_name.
    EXPECT_THAT(files, ElementsAre(FileRequestInfo{name, QStringLiteral("/far/away"), 45000, kTime, -1}));

    m_engine.acceptFileTransfer(kPeer, QStringLiteral("Me"), m_folder.path(), files, true);
    const ScriptedPeer::Message accepted = next();
    EXPECT_EQ(accepted.id, modules::MM_RESP_FILE_SEND_OK);
    EXPECT_EQ(accepted.payload,
              "<xml" + attribute("file_name", ScriptedPeer::hex(name)) +
                  attribute("path_file_name", ScriptedPeer::hex(QStringLiteral("/far/away/") + name)) +
                  attribute("save_file_name", ScriptedPeer::hex(name)) + // our folders are none of its business
                  attribute("screen_name", ScriptedPeer::hex(QStringLiteral("Me"))) +
                  attribute("file_time", ScriptedPeer::timeText(kTime)) + "/>");

    // The other tests deliver a START without a payload and get the same answer, so the receiver
    // goes by its own queue and not by the names in this message.
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_START,
                   "<xml" + attribute("file_name", ScriptedPeer::hex(QStringLiteral("/far/away/") + name)) +
                       attribute("save_file_name", ScriptedPeer::hex(m_folder.filePath(name))) +
                       attribute("file_time", ScriptedPeer::timeText(kTime)) + attribute("file_size", "45000") + "/>");
    EXPECT_EQ(next().payload, QByteArray());
    // mid() stops at the end of the data, so the turns carry 20000, 20000 and 5000 bytes. The
    // acknowledgement is awaited before the next chunk, which gives the strict alternation that
    // the final comparison of ids needs.
    for (int position = 0; position < data.size(); position += 20000) {
        m_peer.deliver(m_engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(position, data.mid(position, 20000)));
        EXPECT_EQ(next().id, modules::MM_FILE_SEND_ACK);
    }
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_END);
    EXPECT_EQ(next().id, modules::MM_FILE_SEND_ACK);

    EXPECT_EQ(contents(m_folder.filePath(name)), data);
    EXPECT_EQ(m_recorder.receiving(kPeer).completed, 1);
    EXPECT_THAT(m_peer.wire(), ElementsAreArray(kDocumentedExchange));
}

// A reported position moves the sender back to it, whether or not the sender asked. The test lets
// one chunk get lost, then resumes twice from 20000.
TEST_F(ScriptedPeerTest, SenderResumesFromEveryReportedPositionAskedOrNot)
{
    const QByteArray data = randomBytes(45000, 3);
    sendOffered(writeFile(QStringLiteral("resume.bin"), data));
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_ACK);
    ASSERT_EQ(positionOf(next().payload), 0);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_ACK);
    ASSERT_EQ(positionOf(next().payload), 20000); // lost with the link

    // pos is the next byte the recipient wants. The sender has already counted 40000 bytes as
    // sent, so this answer takes it back by one chunk.
    const QByteArray answer = "<file_transfer_resume_response" + attribute("progress", "20000") +
                              attribute("size", "45000") + attribute("pos", "20000") +
                              attribute("file_name", ScriptedPeer::hex(QStringLiteral("resume.bin"))) +
                              attribute("file_time", ScriptedPeer::timeText(kTime)) + "/>";
    // The recipient's own reconnection: it tells us unasked where it stands.
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_RESUME_RESP, answer);
    const ScriptedPeer::Message again = next();
    EXPECT_EQ(again.id, modules::MM_FILE_SEND_DATA);
    EXPECT_EQ(positionOf(again.payload), 20000);
    EXPECT_EQ(again.payload.mid(8), data.mid(20000, 20000));
    // The repeated chunk is not counted twice: after going back to 20000 and sending again the
    // total is 40000, which is 88 percent. Adding it up would give 60000 of 45000 bytes.
    EXPECT_EQ(m_engine.sendManager().getGeneralProgressInfo(kPeer).filePercent, 40000 * 100 / 45000);

    // Our own reconnection: the answer to our request counts as well, so two chunks are under way from then on.
    m_engine.onSessionReconnected();
    const ScriptedPeer::Message request = next();
    EXPECT_EQ(request.id, modules::MM_FILE_SEND_RESUME_REQ);
    EXPECT_EQ(request.payload, QByteArray());
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_RESUME_RESP, answer);
    EXPECT_EQ(positionOf(next().payload), 20000);
    // One answer brings one chunk; the rest waits for acknowledgements.
    EXPECT_EQ(m_peer.pending(), 0);

    m_peer.deliver(m_engine, modules::MM_FILE_SEND_ACK);
    const ScriptedPeer::Message last = next();
    EXPECT_EQ(positionOf(last.payload), 40000);
    EXPECT_EQ(last.payload.mid(8), data.mid(40000));
    // The chunk at 20000 was sent twice after the loss, so the recipient owes one acknowledgement
    // more than there are steps left. The first releases the chunk at 40000, the second the END,
    // and the third completes the transfer.
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_ACK);
    EXPECT_EQ(next().id, modules::MM_FILE_SEND_END);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_ACK);
    EXPECT_EQ(m_recorder.sending(kPeer).completed, 1);
    // The surplus acknowledgement finds nothing queued. It must neither send a message nor turn
    // the finished transfer into a cancelled one.
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_ACK);
    EXPECT_EQ(m_peer.pending(), 0);
    EXPECT_EQ(m_recorder.sending(kPeer).canceled, 0);
}

// The receiver's position is the end of what it holds without a gap, not the sum of the chunk
// sizes. It must be the same in an answer to a request and in the report after a reconnection.
TEST_F(ScriptedPeerTest, ReceiverTellsWhereItStandsAndCountsARepeatedChunkOnce)
{
    const QByteArray data = randomBytes(45000, 4);
    receiveOffer(QStringLiteral("part.bin"), data.size());
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_START);
    ASSERT_EQ(next().id, modules::MM_FILE_SEND_ACK);
    // The second chunk comes twice, as after a resume. It is acknowledged again, or the sender
    // would wait, but progress stays at 40000 bytes, 88 percent, where a sum would give 133.
    for (const int position : {0, 20000, 20000}) {
        m_peer.deliver(m_engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(position, data.mid(position, 20000)));
        ASSERT_EQ(next().id, modules::MM_FILE_SEND_ACK);
    }
    EXPECT_EQ(m_engine.receiveManager().getGeneralProgressInfo(kPeer).filePercent, 40000 * 100 / 45000);

    const QByteArray expected = "<file_transfer_resume_response" + attribute("progress", "40000") +
                                attribute("size", "45000") + attribute("pos", "40000") +
                                attribute("file_name", ScriptedPeer::hex(QStringLiteral("part.bin"))) +
                                attribute("file_time", ScriptedPeer::timeText(kTime)) + "/>";
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_RESUME_REQ);
    const ScriptedPeer::Message asked = next();
    EXPECT_EQ(asked.id, modules::MM_FILE_SEND_RESUME_RESP);
    EXPECT_EQ(asked.payload, expected);
    // No request is delivered here: the reconnection alone makes the receiver send the same
    // answer.
    m_engine.onSessionReconnected();
    EXPECT_EQ(next().payload, expected) << "told unasked after our own reconnection";
}

// An acceptance only counts for a path that is on offer to the very peer that sends it, and it
// uses that offer up. Otherwise a peer could fetch whatever path it names.
TEST_F(ScriptedPeerTest, AcceptanceOfAFileNeverOfferedReadsNothing)
{
    const QString secret = writeFile(QStringLiteral("secret.txt"), "do not send");
    const QString offered = writeFile(QStringLiteral("offered.txt"), "yes");
    const QString canonical = QFileInfo(offered).canonicalFilePath();
    const auto accept = [&](const QString& path) {
        m_peer.deliver(m_engine, modules::MM_RESP_FILE_SEND_OK,
                       acceptance(QFileInfo(path).fileName(), path, QStringLiteral("/x"), kTime));
    };

    accept(QFileInfo(secret).canonicalFilePath());
    accept(QStringLiteral("/etc/passwd"));
    m_engine.sendFilesTo(kSomeoneElse, {offered});
    // Also shows that the two acceptances above started nothing: a START for either would be ahead
    // in the inbox and addressed to kPeer.
    ASSERT_EQ(next().to, kSomeoneElse);
    accept(canonical);
    EXPECT_FALSE(m_engine.sendManager().haveActiveTransfers(-1)) << "offered to someone else";

    m_engine.sendFilesTo(kPeer, {offered});
    // In the same way, a START for the file offered to someone else would come out here before the
    // new offer.
    ASSERT_EQ(next().id, modules::MM_REQ_FILE_SEND);
    accept(canonical);
    // The first acceptance has used up the offer, so the second adds no file to the queue and
    // sends no second START.
    accept(canonical);
    EXPECT_EQ(next().id, modules::MM_FILE_SEND_START);
    EXPECT_EQ(m_engine.sendManager().getGeneralProgressInfo(kPeer).files, 1) << "one acceptance per offer";
    EXPECT_EQ(m_peer.pending(), 0);
}

// Names are checked twice: when the offer arrives, before the user sees it, and again when the
// user's list is accepted. The second check is needed because the list passes through the caller's
// hands.
TEST_F(ScriptedPeerTest, NamesThatLeaveTheFolderAreNeitherOfferedNorWritten)
{
    QByteArray files;
    // The seven names are a step upwards, nothing, the folder itself, its parent, a name with a
    // separator, one with a NUL in the middle, and one ordinary name. The bad ones are left out
    // one by one, so the rest of the offer still reaches the user. The entries have no time
    // attribute and are usable without it.
    for (const QString& name :
         {QStringLiteral("../evil"), QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("a/b"),
          QStringLiteral("x") + QChar(u'\0') + QStringLiteral("y"), QStringLiteral("ok.txt")})
        files += "<file" + attribute("name", ScriptedPeer::hex(name)) + attribute("path", "002F") +
                 attribute("size", "1") + "/>";
    m_peer.deliver(m_engine, modules::MM_REQ_FILE_SEND, "<xml><files>" + files + "</files></xml>");
    ASSERT_EQ(m_recorder.offers().size(), 1u);
    FileRequestList list = m_recorder.offers().back().files;
    ASSERT_THAT(list, ElementsAre(testing::Field(&FileRequestInfo::name, QStringLiteral("ok.txt"))));

    // A list made up by hand gets no further.
    list.append({QStringLiteral("../evil"), QStringLiteral("/"), 1, kTime, -1});
    // The target is a subfolder that does not exist yet. From there ../evil would land directly in
    // the test folder, which is where the checks below look for it.
    m_engine.acceptFileTransfer(kPeer, QStringLiteral("Me"), m_folder.filePath(QStringLiteral("in")), list, true);
    EXPECT_EQ(ScriptedPeer::unhex(ScriptedPeer::attributes(next().payload).value("file_name")),
              QStringLiteral("ok.txt"));
    // One answer has been taken and none is left, so the added entry was passed over rather than
    // accepted.
    EXPECT_EQ(m_peer.pending(), 0);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_START);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(0, "!"));
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_END);
    EXPECT_EQ(m_recorder.receiving(kPeer).completed, 1);
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("evil"))));
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"in"});
}

// Names that would hide or reorder characters on screen are saved and shown with those characters replaced; the
// sender still finds its file under the offered name. What is logged of them shows every character.
TEST_F(ScriptedPeerTest, NamesAreSavedAsTheyReadOnScreen)
{
    // Each unwanted character becomes one underscore. U+202E turns the direction of the text after
    // it, so the first name would read report.pdfexe.txt on screen although it ends in .exe. The
    // others hold control characters, one of them above 0x7F, and an isolate mark; the last sample
    // shows that an ordinary name with a space stays as it is.
    const struct {
        QString offered;
        QString saved;
    } cases[] = {
        {QStringLiteral("report.pdf") + QChar(0x202E) + QStringLiteral("txt.exe"),
         QStringLiteral("report.pdf_txt.exe")},
        {QStringLiteral("a") + QChar(0x07) + QChar(0x1B) + QStringLiteral("b.txt"), QStringLiteral("a__b.txt")},
        {QStringLiteral("x") + QChar(0x2066) + QChar(0x9B) + QStringLiteral("y"), QStringLiteral("x__y")},
        {QStringLiteral("plain name.txt"), QStringLiteral("plain name.txt")},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.saved.toStdString());
        ScriptedPeer peer(kPeer);
        FileTransferEngine engine(peer);
        test::TransferRecorder recorder;
        engine.setFileReceiveListener(&recorder.receiveListener());
        FileRequestList list;
        list.append({sample.offered, QStringLiteral("/far"), 2, kTime, -1});
        engine.acceptFileTransfer(kPeer, QStringLiteral("Me"), m_folder.path(), list, true);
        const QMap<QByteArray, QByteArray> answer = ScriptedPeer::attributes(peer.next()->payload);
        // The answer keeps the offered name in file_name and path_file_name, since the sender
        // looks its file up by them. Only save_file_name has the cleaned one.
        EXPECT_EQ(ScriptedPeer::unhex(answer.value("file_name")), sample.offered);
        EXPECT_EQ(ScriptedPeer::unhex(answer.value("path_file_name")), QStringLiteral("/far/") + sample.offered);
        EXPECT_EQ(ScriptedPeer::unhex(answer.value("save_file_name")), sample.saved);
        peer.deliver(engine, modules::MM_FILE_SEND_START);
        peer.deliver(engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(0, "ok"));
        // Asked before the END, while the file is still under way. Progress shows the cleaned name
        // as well, not just the disk.
        EXPECT_EQ(engine.receiveManager().getGeneralProgressInfo(kPeer).name, sample.saved);
        peer.deliver(engine, modules::MM_FILE_SEND_END);
        EXPECT_EQ(recorder.receiving(kPeer).completed, 1);
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{sample.saved});
        // The folder is shared by the samples, and each expects to find its own file alone in it.
        QFile::remove(m_folder.filePath(sample.saved));
    }
    EXPECT_EQ(TransferPaths::printable(cases[0].offered), QStringLiteral("report.pdf\\u202etxt.exe"));
    EXPECT_EQ(TransferPaths::printable(QStringLiteral("a\\b") + QChar(0) + QChar(0x0A)),
              QStringLiteral("a\\\\b\\x00\\x0a"));
    EXPECT_EQ(TransferPaths::printable(QString(300, u'z')), QString(200, u'z') + QStringLiteral("..."));
}

// Many files of one name in one offer each get a path of their own, numbered in offer order.
TEST_F(ScriptedPeerTest, EqualNamesInOneOfferGetNumberedPaths)
{
    constexpr int kFiles = 3000;
    FileRequestList list;
    for (int index = 0; index < kFiles; ++index)
        list.append({QStringLiteral("same.txt"), QStringLiteral("/far"), 1, kTime, -1});
    // No file exists yet when the paths are handed out, so a look at the disk is not enough to
    // keep them apart; paths already given to the queue have to count as taken.
    m_engine.acceptFileTransfer(kPeer, QStringLiteral("Me"), m_folder.path(), list, true);
    const auto queue = m_engine.receiveManager().getUserQueue(kPeer);
    ASSERT_TRUE(queue);
    ASSERT_EQ(queue->size(), std::size_t(kFiles));
    EXPECT_EQ(queue->front().savePath, m_folder.filePath(QStringLiteral("same.txt")));
    // The first file keeps the plain name and numbering starts at 2: index 1 becomes same (2).txt
    // and index 2999 becomes same (3000).txt.
    for (int index = 1; index < kFiles; ++index)
        ASSERT_EQ((*queue)[std::size_t(index)].savePath,
                  m_folder.filePath(QStringLiteral("same (%1).txt").arg(index + 1)));
    m_engine.cancelAllFileTransfers();
}

// The accepted size is one byte. A chunk may begin at any position up to and including that size,
// which lets a file that grew continue, but not after it, and it may carry at most 20000 bytes.
TEST_F(ScriptedPeerTest, ChunksOutsideTheAcceptedSizeCancelAndLeaveNothing)
{
    const struct {
        const char* label;
        std::uint64_t position;
        int size;
    } cases[] = {
        {"far beyond", 1'000'000'000'000ULL, 1},
        {"one past the end", 2, 1},
        {"negative", ~0ULL, 1},
        {"too long", 0, 20001},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.label);
        ScriptedPeer peer(kPeer);
        FileTransferEngine engine(peer);
        test::TransferRecorder recorder;
        engine.setFileReceiveListener(&recorder.receiveListener());
        FileRequestList list;
        list.append({QStringLiteral("one.bin"), QStringLiteral("/far"), 1, kTime, -1});
        engine.acceptFileTransfer(kPeer, QStringLiteral("Me"), m_folder.path(), list, true);
        peer.deliver(engine, modules::MM_FILE_SEND_START);
        peer.deliver(engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(0, "a"));
        // Counted without waiting: the receiving side answers within deliver, on the test's
        // thread.
        ASSERT_EQ(peer.pending(), 3);                                                  // 231, 233 and 233
        peer.deliver(engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(1, "b")); // the file grew: still fine

        peer.deliver(engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(bad.position, QByteArray(bad.size, 'x')));

        // The last chunk is followed by a CANCEL in place of an acknowledgement, and the bytes
        // accepted before it are removed along with the queue.
        EXPECT_THAT(peer.wire(),
                    ElementsAre(modules::MM_RESP_FILE_SEND_OK, modules::MM_FILE_SEND_START, modules::MM_FILE_SEND_ACK,
                                modules::MM_FILE_SEND_DATA, modules::MM_FILE_SEND_ACK, modules::MM_FILE_SEND_DATA,
                                modules::MM_FILE_SEND_ACK, modules::MM_FILE_SEND_DATA, modules::MM_FILE_SEND_CANCEL));
        EXPECT_EQ(recorder.receiving(kPeer).canceled, 1);
        EXPECT_FALSE(engine.receiveManager().haveActiveTransfers(-1));
        EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("one.bin"))));
    }
}

// Without a queued file most messages have nothing to act on and get no answer. A START and a
// request for the position are answered all the same, because the sender waits for a reply to
// them.
TEST_F(ScriptedPeerTest, MessagesFromASenderWithNothingQueuedAreDropped)
{
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(0, "x"));
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_END);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_ACK);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_CANCEL, "<xml type=\"SENDING\"/>");
    // One check for all four messages: an answer to any of them would still be in the inbox.
    EXPECT_EQ(m_peer.pending(), 0);

    m_peer.deliver(m_engine, modules::MM_FILE_SEND_START);
    EXPECT_EQ(next().id, modules::MM_FILE_SEND_ACK) << "a START is always answered";
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_RESUME_REQ);
    const ScriptedPeer::Message answer = next();
    EXPECT_EQ(answer.id, modules::MM_FILE_SEND_RESUME_RESP);
    EXPECT_EQ(ScriptedPeer::attributes(answer.payload).value("file_name"), QByteArray()) << "nothing current";
    EXPECT_EQ(ScriptedPeer::attributes(answer.payload).value("pos"), QByteArray("0"));

    receiveOffer(QStringLiteral("early.bin"), 10);
    // The file is accepted, but its START has not come. The chunk is neither written nor
    // acknowledged, and it does not cancel the transfer.
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(0, "x"));
    EXPECT_EQ(m_peer.pending(), 0) << "a chunk before the START";
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("early.bin"))));
}

// After a reconnection the sender may repeat the END of a file that is already finished, when the
// queue has moved on to the next one. The repeat must be acknowledged without touching that next
// file.
TEST_F(ScriptedPeerTest, RepeatedEndOfTheFileBeforeIsOnlyAnswered)
{
    FileRequestList list;
    list.append({QStringLiteral("first.bin"), QStringLiteral("/far"), 3, kTime, -1});
    list.append({QStringLiteral("second.bin"), QStringLiteral("/far"), 3, kTime, -1});
    m_engine.acceptFileTransfer(kPeer, QStringLiteral("Me"), m_folder.path(), list, true);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_START);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(0, "one"));
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_END);
    ASSERT_EQ(QDir(m_folder.path()).entryList({QStringLiteral("second.bin.*.part")}).size(), 1)
        << "created at the first one's end";

    // The second file has had no START yet. Taking this END for its own would finish it with no
    // content, since an END without any chunk is a valid empty file.
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_END); // sent again after a reconnection
    // Two acceptances, one per file, three acknowledgements for START, chunk and END, and one for
    // the repeated END.
    EXPECT_EQ(m_peer.pending(), 2 + 3 + 1);
    EXPECT_TRUE(m_engine.receiveManager().haveActiveTransfers(kPeer));
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_START);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(0, "two"));
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_END);

    // Completion is reported once for the whole queue, not per file.
    EXPECT_EQ(m_recorder.receiving(kPeer).completed, 1);
    EXPECT_EQ(contents(m_folder.filePath(QStringLiteral("first.bin"))), "one");
    EXPECT_EQ(contents(m_folder.filePath(QStringLiteral("second.bin"))), "two");
}

// A START is accepted only when the current file has no bytes yet. In the middle of one, sender
// and receiver disagree about which file is meant, and going on would mix their contents.
TEST_F(ScriptedPeerTest, StartWhileAFileIsBeingWrittenCancels)
{
    FileRequestList list;
    list.append({QStringLiteral("first.bin"), QStringLiteral("/far"), 6, kTime, -1});
    list.append({QStringLiteral("second.bin"), QStringLiteral("/far"), 3, kTime, -1});
    m_engine.acceptFileTransfer(kPeer, QStringLiteral("Me"), m_folder.path(), list, true);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_START);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(0, "one"));

    // The sender has lost count: it starts its next file while the first is half written.
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_START);
    // Position 0 is valid in itself, so without the cancel this chunk would overwrite the start of
    // the first file. After the cancel it belongs to nothing and is dropped.
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(0, "two"));

    EXPECT_THAT(m_peer.wire(), testing::Contains(modules::MM_FILE_SEND_CANCEL));
    EXPECT_EQ(m_recorder.receiving(kPeer).canceled, 1);
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("first.bin"))));
    // The cancel clears the whole queue, including the second file that was not begun.
    EXPECT_FALSE(m_engine.receiveManager().haveActiveTransfers(-1));
}

TEST_F(ScriptedPeerTest, FailedWriteCancelsAndDeletesThePartialFile)
{
    // Writes past 30000 bytes fail in this process, as on a full disk.
    test::LogLines log;
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    // Only the soft limit changes. The hard one is kept, because a process without privileges
    // could not raise it again afterwards.
    const rlimit small{30000, original.rlim_max};
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write fails
    // with EFBIG instead and the engine gets to handle the error.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QByteArray data = randomBytes(45000, 5);
    receiveOffer(QStringLiteral("big.bin"), data.size());
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_START);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(0, data.mid(0, 20000)));
    // The first chunk ends at 20000 and fits; this one would end at 40000 and crosses the limit of
    // 30000.
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(20000, data.mid(20000, 20000)));
    // Put back before the checks, as limit and signal handling apply to the whole process. A
    // failed ASSERT inside receiveOffer only leaves that helper, so these two lines are still
    // reached.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(m_peer.wire().back(), modules::MM_FILE_SEND_CANCEL);
    EXPECT_EQ(m_recorder.receiving(kPeer).canceled, 1);
    EXPECT_EQ(m_recorder.receiving(kPeer).completed, 0);
    // Hidden entries are included, so a leftover working file under any name would be found.
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // The log must give the system's reason for the failed write, which has to be kept before
    // closing or deleting the file can replace it.
    EXPECT_TRUE(log.contains(QStringLiteral("cannot be written: File too large"))) << log.text().toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Unknown error"))) << log.text().toStdString();
}

// Data goes into a working file beside the target, and the final name appears only at the END.
// Until then a file already there keeps its content, and a transfer that fails leaves it as it
// was.
TEST_F(ScriptedPeerTest, FileIsNamedOnlyOnceItEndsWithoutAGap)
{
    const QString name = QStringLiteral("doc.bin");
    const QString finished = m_folder.filePath(name);
    // A file of the user's that a working name might have taken.
    const QString unrelated = writeFile(QStringLiteral("doc.bin.part"), "the user's own");
    const auto workingFiles = [&] {
        // Eight characters must stand between the name and .part, so the user's doc.bin.part does
        // not match. The backslashes only break up the run of question marks, which could
        // otherwise form trigraphs; the pattern holds plain question marks.
        return QDir(m_folder.path())
            .entryList({QStringLiteral("doc.bin.?????\?\?\?.part")}, QDir::Files | QDir::Hidden);
    };
    using Chunks = std::vector<std::pair<std::uint64_t, QByteArray>>;
    // The accepted size is 10 in every case. A chunk may start at or before the end of what has
    // been received, never after it: 5 after three bytes is a gap, and so is 9 after none. A total
    // other than 10 is no error, because the file may have changed since the offer, and even no
    // chunk at all gives a complete, empty file.
    const struct {
        const char* label;
        Chunks chunks;
        bool fileThereBefore;
        bool complete;
        QByteArray result;
    } cases[] = {
        {"whole", {{0, "0123456789"}}, false, true, "0123456789"},
        {"shrank after the offer", {{0, "01234"}}, false, true, "01234"},
        {"shrank to nothing", {}, false, true, ""},
        {"grew after the offer", {{0, "0123456789"}, {10, "abc"}}, false, true, "0123456789abc"},
        {"a chunk again after a resume", {{0, "01234"}, {2, "234"}, {5, "56789"}}, false, true, "0123456789"},
        {"replacing a file the user agreed to replace", {{0, "0123456789"}}, true, true, "0123456789"},
        {"a gap", {{0, "012"}, {5, "56789"}}, true, false, "mine"},
        {"only the end, as from an attacker", {{9, "9"}}, false, false, "<missing>"},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.label);
        ScriptedPeer peer(kPeer);
        FileTransferEngine engine(peer);
        test::TransferRecorder recorder;
        engine.setFileReceiveListener(&recorder.receiveListener());
        if (sample.fileThereBefore)
            writeFile(name, "mine");
        FileRequestList list;
        list.append({name, QStringLiteral("/far"), 10, kTime, -1});
        engine.acceptFileTransfer(kPeer, QStringLiteral("Me"), m_folder.path(), list, true);
        peer.deliver(engine, modules::MM_FILE_SEND_START);
        QByteArray written;
        for (const auto& [position, bytes] : sample.chunks) {
            peer.deliver(engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(position, bytes));
            // A chunk that leaves a gap cancels at once, and the expected content below must not
            // be worked out for it. Were the cancel put off until the END, the comparison with the
            // file would fail.
            if (!engine.receiveManager().haveActiveTransfers(kPeer))
                break;
            // Replaces bytes in place, as a write at that position does: with 01234, position 2
            // and the bytes 234, the part before is 01, the part after is empty, and the result is
            // 01234 again.
            written = written.left(static_cast<qsizetype>(position)) + bytes +
                      written.mid(static_cast<qsizetype>(position) + bytes.size());
            ASSERT_EQ(workingFiles().size(), 1);
            // Read through a second handle while the transfer is running, so each chunk must have
            // left the engine's buffer by the time deliver returns.
            EXPECT_EQ(contents(m_folder.filePath(workingFiles().front())), written);
        }
        EXPECT_EQ(contents(finished), sample.fileThereBefore ? "mine" : "<missing>") << "untouched before the end";

        // Also delivered after a cancel, where it must be dropped: the count of CANCEL messages
        // below stays at one.
        peer.deliver(engine, modules::MM_FILE_SEND_END);

        EXPECT_EQ(recorder.receiving(kPeer).completed, sample.complete ? 1 : 0);
        EXPECT_EQ(recorder.receiving(kPeer).canceled, sample.complete ? 0 : 1);
        const std::vector<int> wire = peer.wire();
        EXPECT_EQ(std::count(wire.begin(), wire.end(), modules::MM_FILE_SEND_CANCEL), sample.complete ? 0 : 1);
        EXPECT_FALSE(engine.receiveManager().haveActiveTransfers(-1));
        // The working file is gone either way, renamed on success and deleted on a cancel.
        EXPECT_TRUE(workingFiles().isEmpty());
        EXPECT_EQ(contents(finished), sample.result);
        EXPECT_EQ(contents(unrelated), "the user's own");
        QFile::remove(finished);
    }
}

TEST_F(ScriptedPeerTest, FileLargerThanTheFreeSpaceIsRefusedBeforeItsFirstByte)
{
    test::LogLines log;
    FileRequestList list;
    // Two to the power of 50 is 1125899906842624, the figure expected in the log. The test relies
    // on the temporary folder's disk having less than that free.
    list.append({QStringLiteral("huge.bin"), QStringLiteral("/far"), std::int64_t(1) << 50, kTime, -1});
    m_engine.acceptFileTransfer(kPeer, QStringLiteral("Me"), m_folder.path(), list, true);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_START);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(0, "abc"));

    // The refusal falls at the START, before any data: CANCEL goes out first, then the
    // acknowledgement that a START gets in any case. The chunk that follows meets an empty queue
    // and has no answer.
    EXPECT_THAT(m_peer.wire(),
                ElementsAre(modules::MM_RESP_FILE_SEND_OK, modules::MM_FILE_SEND_START, modules::MM_FILE_SEND_CANCEL,
                            modules::MM_FILE_SEND_ACK, modules::MM_FILE_SEND_DATA));
    EXPECT_EQ(m_recorder.receiving(kPeer).canceled, 1);
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(log.contains(QStringLiteral("needs 1125899906842624 bytes, but the disk has only")))
        << log.text().toStdString();
}

// Each declined file is answered on its own; the user hears once per offer, and never of a file nobody offered.
TEST_F(ScriptedPeerTest, ADeclinedOfferIsReportedOnceWithTheScreenName)
{
    const QString first = QFileInfo(writeFile(QStringLiteral("a.txt"), "aaa")).canonicalFilePath();
    const QString second = QFileInfo(writeFile(QStringLiteral("b.txt"), "bbb")).canonicalFilePath();
    const auto decline = [&](const QString& path) {
        // A refusal has the same layout as an acceptance and differs only in its id. The name the
        // user is told comes from its screen_name.
        m_peer.deliver(m_engine, modules::MM_RESP_FILE_SEND_NO,
                       acceptance(QFileInfo(path).fileName(), path, QStringLiteral("/b/x"), kTime));
    };
    decline(first);
    EXPECT_TRUE(m_recorder.declines().empty()) << "not offered";

    m_engine.sendFilesTo(kPeer, {first, second});
    ASSERT_EQ(next().id, modules::MM_REQ_FILE_SEND);
    decline(first);
    decline(second);
    // The repeated refusal finds its file no longer on offer. Three messages for an offer of two
    // files thus give one report.
    decline(second);
    EXPECT_THAT(m_recorder.declines(), ElementsAre(QStringLiteral("Peer")));

    m_engine.sendFilesTo(kPeer, {first});
    ASSERT_EQ(next().id, modules::MM_REQ_FILE_SEND);
    decline(first);
    // A new offer of the same file counts afresh, so the second report is due although the name is
    // the same.
    EXPECT_THAT(m_recorder.declines(), ElementsAre(QStringLiteral("Peer"), QStringLiteral("Peer")));
    // A declined file is no longer offered: a later acceptance of it starts nothing.
    m_peer.deliver(m_engine, modules::MM_RESP_FILE_SEND_OK,
                   acceptance(QStringLiteral("a.txt"), first, QStringLiteral("/b/a"), kTime));
    EXPECT_EQ(m_recorder.sending(kPeer).started, 0);
}

TEST_F(ScriptedPeerTest, SenderCopiesAndPercentFollowTheQueueAndADataAckOnlyAnswersAChunk)
{
    FileSendManager& sending = m_engine.sendManager();
    const QString path = writeFile(QStringLiteral("big.bin"), randomBytes(45000, 3));
    sending.sendFilesToAll({path});
    EXPECT_EQ(m_peer.pending(), 0) << "an offer to everybody names nobody";

    sendOffered(path);
    // Unlike an acknowledgement that comes in as a message, this call only moves a chunk forward.
    // With a START or an END outstanding it does nothing, so it cannot skip a step.
    sending.onDataAck(kPeer);
    EXPECT_EQ(m_peer.pending(), 0) << "a START is outstanding, not a chunk";
    std::optional<FileSendManager::UserRecord> record = sending.getUserInfo(kPeer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->state, FileSendManager::State::StartSent);
    EXPECT_EQ(record->totalBytes, 45000);
    EXPECT_EQ(record->fileCount, 1);
    // The queue is copied here, before the first chunk, and compared again later to show that the
    // copy stays at its old state.
    const std::optional<std::vector<FileSendManager::QueuedFile>> queue = sending.getUserQueue(kPeer);
    ASSERT_TRUE(queue);
    ASSERT_EQ(queue->size(), 1u);
    EXPECT_EQ(queue->front().localPath, QFileInfo(path).canonicalFilePath());
    EXPECT_TRUE(queue->front().started);

    m_peer.deliver(m_engine, modules::MM_FILE_SEND_ACK);
    ASSERT_EQ(next().id, modules::MM_FILE_SEND_DATA);
    // Bytes count when they are sent, not when they are acknowledged: this chunk is still
    // unanswered and already gives 44 percent.
    EXPECT_EQ(sending.getTransferPercent(0), 20000 * 100 / 45000);
    sending.onDataAck(kPeer);
    const ScriptedPeer::Message second = next();
    ASSERT_EQ(second.id, modules::MM_FILE_SEND_DATA);
    EXPECT_EQ(positionOf(second.payload), 20000);
    EXPECT_EQ(sending.getTransferPercent(0), 40000 * 100 / 45000);
    EXPECT_EQ(sending.getUserInfo(kPeer)->sentBytes, 40000);
    EXPECT_EQ(queue->front().sent, 0) << "a copy does not follow the record";

    // Releases the last 5000 bytes; the next call releases the END.
    sending.onDataAck(kPeer);
    ASSERT_EQ(next().id, modules::MM_FILE_SEND_DATA);
    sending.onDataAck(kPeer);
    ASSERT_EQ(next().id, modules::MM_FILE_SEND_END);
    sending.onDataAck(kPeer);
    EXPECT_EQ(m_peer.pending(), 0) << "the END is outstanding";
    EXPECT_EQ(sending.getUserInfo(kPeer)->state, FileSendManager::State::EndSent);

    // One file is queued, so neither 1 nor -1 names an entry. Both read as 0 percent instead of
    // failing, and an unknown user below yields an empty result.
    EXPECT_EQ(sending.getTransferPercent(1), 0);
    EXPECT_EQ(sending.getTransferPercent(-1), 0);
    EXPECT_FALSE(sending.getUserInfo(kSomeoneElse));
    EXPECT_FALSE(sending.getUserQueue(kSomeoneElse));
}

TEST_F(ScriptedPeerTest, SenderReportsCompletionOnlyWhenNothingIsLeftToSend)
{
    FileSendManager& sending = m_engine.sendManager();
    sendOffered(writeFile(QStringLiteral("a.bin"), "abc"));
    // The file has been announced but not sent, so finishing now is a cancel: the peer is told and
    // no completion is reported.
    sending.completeUserTransfers(kPeer);
    const ScriptedPeer::Message cancel = next();
    EXPECT_EQ(cancel.id, modules::MM_FILE_SEND_CANCEL) << "the recipient would wait for the rest";
    // The type names the role of the side that is told, not of the one that tells. The receiver's
    // own CANCEL in the next test says SENDING.
    EXPECT_EQ(ScriptedPeer::attributes(cancel.payload).value("type"), QByteArray("RECEIVING"));
    EXPECT_EQ(m_recorder.sending(kPeer).canceled, 1);
    EXPECT_EQ(m_recorder.sending(kPeer).completed, 0);
    EXPECT_FALSE(sending.haveActiveTransfers(-1));

    sendOffered(writeFile(QStringLiteral("b.bin"), "def"));
    // Here the cancel comes from the recipient, so the queue is dropped and the listener told, but
    // no CANCEL goes back.
    sending.onFileSendCancel(kPeer);
    EXPECT_EQ(m_peer.pending(), 0) << "the recipient cancelled itself";
    EXPECT_EQ(m_recorder.sending(kPeer).canceled, 2);
    EXPECT_FALSE(sending.getUserInfo(kPeer));

    // With nothing left in the queue the same call reports a completion and sends nothing.
    sending.completeUserTransfers(kPeer);
    EXPECT_EQ(m_peer.pending(), 0);
    EXPECT_EQ(m_recorder.sending(kPeer).completed, 1);
}

TEST_F(ScriptedPeerTest, ReceiverOpensItsQueueEarlyAndNeverCallsAPartialFileComplete)
{
    FileReceiveManager& receiving = m_engine.receiveManager();
    const auto working = [&](const char* name) {
        return QDir(m_folder.path()).entryList({QString::fromLatin1(name) + QStringLiteral(".*.part")});
    };
    receiveOffer(QStringLiteral("a.bin"), 10);
    // Taken as a baseline, so that the check below counts only what checkQueue adds.
    const int started = m_recorder.receiving(kPeer).started;
    receiving.checkQueue(kPeer);
    EXPECT_EQ(working("a.bin").size(), 1) << "opened before its START";
    EXPECT_EQ(m_recorder.receiving(kPeer).started, started + 1);
    receiving.checkQueue(kPeer);
    EXPECT_EQ(m_recorder.receiving(kPeer).started, started + 1) << "an open file is left alone";
    EXPECT_EQ(receiving.getTransferPercent(0), 0);

    // The file is already open, but it has no bytes yet, so this START is answered as usual and
    // does not cancel.
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_START);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(0, "12345"));
    EXPECT_EQ(receiving.getTransferPercent(0), 50);
    const std::optional<FileReceiveManager::UserRecord> record = receiving.getUserInfo(kPeer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->receivedBytes, 5);
    EXPECT_EQ(record->totalBytes, 10);
    const std::optional<std::vector<FileReceiveManager::QueuedFile>> queue = receiving.getUserQueue(kPeer);
    ASSERT_TRUE(queue);
    ASSERT_EQ(queue->size(), 1u);
    EXPECT_EQ(queue->front().fileName, QStringLiteral("a.bin"));
    EXPECT_EQ(queue->front().received, 5);

    // Takes out the acknowledgements of START and chunk, so that the next message can only be the
    // CANCEL. Nothing arrives later, as the receiving side answers within deliver.
    while (m_peer.pending() > 0)
        next();
    // Five of ten bytes are there, so this ends as a cancel and the working file goes with it.
    receiving.completeUserTransfers(kPeer);
    const ScriptedPeer::Message cancel = next();
    EXPECT_EQ(cancel.id, modules::MM_FILE_SEND_CANCEL) << "the sender would wait for acknowledgements";
    EXPECT_EQ(ScriptedPeer::attributes(cancel.payload).value("type"), QByteArray("SENDING"));
    EXPECT_EQ(m_recorder.receiving(kPeer).completed, 0);
    EXPECT_EQ(m_recorder.receiving(kPeer).canceled, 1);
    EXPECT_TRUE(working("a.bin").isEmpty());
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("a.bin"))));

    // Delivered by hand because receiveOffer expects the recorder to hold a single offer, and this
    // is the second. back() picks the newer one.
    m_peer.deliver(m_engine, modules::MM_REQ_FILE_SEND,
                   "<xml><files><file" + attribute("name", ScriptedPeer::hex(QStringLiteral("b.bin"))) +
                       attribute("path", ScriptedPeer::hex(QStringLiteral("/far/away"))) + attribute("size", "4") +
                       attribute("time", ScriptedPeer::timeText(kTime)) + "/></files></xml>");
    m_engine.acceptFileTransfer(kPeer, QStringLiteral("Me"), m_folder.path(), m_recorder.offers().back().files, true);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_START);
    m_peer.deliver(m_engine, modules::MM_FILE_SEND_DATA, ScriptedPeer::chunk(0, "xy"));
    while (m_peer.pending() > 0)
        next();
    // The sender gave up itself: the half-written file is deleted and the listener told, but
    // nothing is sent back.
    receiving.onFileSendCancel(kPeer);
    EXPECT_EQ(m_peer.pending(), 0) << "the sender cancelled itself";
    EXPECT_EQ(m_recorder.receiving(kPeer).canceled, 2);
    EXPECT_TRUE(working("b.bin").isEmpty());
    EXPECT_FALSE(receiving.getUserQueue(kPeer));

    // An empty queue has no partial file to protect, so this counts as complete, in the same way
    // as on the sending side.
    receiving.completeUserTransfers(kPeer);
    EXPECT_EQ(m_peer.pending(), 0);
    EXPECT_EQ(m_recorder.receiving(kPeer).completed, 1);
}

} // namespace
} // namespace session::communicator::file
