#include "LogLines.h"
#include "ScriptedPeer.h"
#include "filetransfer/FileAnswer.h"
#include "filetransfer/FileCancel.h"
#include "filetransfer/FileChunk.h"
#include "filetransfer/FileOffer.h"
#include "filetransfer/FileResumeResponse.h"
#include "filetransfer/FileStart.h"
#include "filetransfer/FileTransferEngine.h"
#include "filetransfer/TransferPaths.h"
#include "session/wire/MessageIds.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace session::communicator::file {
namespace {

using testing::ElementsAre;
using testing::Field;

/// 2024-03-05 14:07:09 local time, and its 14 digits.
const std::int64_t kTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)).toSecsSinceEpoch();
constexpr char kTimeText[] = "20240305140709";
/// Above 4 GiB, so that a 32-bit cut shows.
constexpr std::int64_t kBeyond4GiB = 0x1'2345'6789LL;

TEST(TransferLayout, OfferIsWrittenFileByFileAndReadBack)
{
    FileOffer offer;
    offer.files.append({QStringLiteral("a.txt"), QStringLiteral("/home/b"), 3, kTime, FileRequestInfo::kOffered});
    offer.files.append({QStringLiteral("Ü"), QStringLiteral("/"), kBeyond4GiB, kTime, FileRequestInfo::kOffered});

    const QByteArray bytes = offer.toBytes();

    EXPECT_EQ(bytes, QByteArray("<xml><files>"
                                "<file name=\"0061002E007400780074\" path=\"002F0068006F006D0065002F0062\" size=\"3\" "
                                "time=\"") +
                         kTimeText +
                         "\"/>"
                         "<file name=\"00DC\" path=\"002F\" size=\"4886718345\" time=\"" +
                         kTimeText + "\"/></files></xml>");
    EXPECT_EQ(FileOffer::fromBytes(bytes).files, offer.files);
}

TEST(TransferLayout, EmptyOfferIsOneAttribute)
{
    EXPECT_EQ(FileOffer().toBytes(), QByteArray("<xml files=\"\"/>"));
    EXPECT_TRUE(FileOffer::fromBytes("<xml files=\"\"/>").files.isEmpty());
    EXPECT_TRUE(FileOffer::fromBytes("").files.isEmpty());
    EXPECT_TRUE(FileOffer::fromBytes("<xml><files><file name=").files.isEmpty());
}

TEST(TransferLayout, AnOfferCutShortOffersNothing)
{
    FileOffer offer;
    offer.files.append({QStringLiteral("a.txt"), QStringLiteral("/home/b"), 3, kTime, FileRequestInfo::kOffered});
    const QByteArray whole = offer.toBytes();
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_TRUE(FileOffer::fromBytes(whole.first(length)).files.isEmpty()) << whole.first(length).constData();
}

TEST(TransferLayout, OfferReaderTakesEveryChildAndAbsentValuesAsZero)
{
    const FileOffer offer = FileOffer::fromBytes("<X><FILES><thing NAME=\"0062\"/><file name=\"0063\" size=\"7\" "
                                                 "time=\"2024\"/></FILES></X>");

    ASSERT_EQ(offer.files.count(), 2);
    EXPECT_EQ(offer.files[0].name, QStringLiteral("b"));
    EXPECT_EQ(offer.files[0].path, QString());
    EXPECT_EQ(offer.files[0].size, 0);
    EXPECT_EQ(offer.files[1].size, 7);
    EXPECT_EQ(offer.files[1].time, 0) << "a time text that is not 14 digits";
    EXPECT_EQ(offer.files[1].state, FileRequestInfo::kOffered);
}

TEST(TransferLayout, OfferReaderRefusesNamesThatLeaveTheFolderAndNegativeSizes)
{
    const QString refused[] = {QString(),
                               QStringLiteral("."),
                               QStringLiteral(".."),
                               QStringLiteral("../evil"),
                               QStringLiteral("a/b"),
                               QStringLiteral("/etc/passwd"),
                               QStringLiteral("x") + QChar(u'\0')};
    FileOffer offer;
    for (const QString& name : refused)
        offer.files.append({name, QStringLiteral("/f"), 1, kTime, FileRequestInfo::kOffered});
    offer.files.append({QStringLiteral("..."), QStringLiteral("/f"), 1, kTime, FileRequestInfo::kOffered});
    offer.files.append({QStringLiteral("minus"), QStringLiteral("/f"), -5, kTime, FileRequestInfo::kOffered});

    EXPECT_THAT(FileOffer::fromBytes(offer.toBytes()).files,
                ElementsAre(Field(&FileRequestInfo::name, QStringLiteral("..."))));
}

// A peer decides how many entries an offer has: what the reader refuses, and what the engine logs of the message,
// is one line for the whole offer, with the peer's control characters written out.
TEST(TransferLayout, AnOfferIsLoggedOnceWhateverItsLength)
{
    FileOffer offer;
    for (int index = 0; index < 5000; ++index) {
        const QString name = index % 2 == 0 ? QStringLiteral("../") + QChar(0x1B) + QStringLiteral("[2J") + QChar(0)
                                            : QStringLiteral("file %1").arg(index);
        offer.files.append({name, QStringLiteral("/f") + QChar(0x0D), 1, kTime, FileRequestInfo::kOffered});
    }
    const QByteArray payload = offer.toBytes();
    test::LogLines log;
    EXPECT_EQ(FileOffer::fromBytes(payload).files.count(), 2500);
    ASSERT_EQ(log.lines().size(), 1) << log.text().toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("refused 2500 of the 5000 offered files, the first \"../\\x1b[2J\\x00\"")))
        << log.text().toStdString();

    // Through the engine: one line for the message, and the data chunk's line with its size.
    test::ScriptedPeer peer(7);
    FileTransferEngine engine(peer);
    const int before = static_cast<int>(log.lines().size());
    engine.onModuleMessage(7, channel::modules::MM_REQ_FILE_SEND, payload);
    engine.onModuleMessage(7, channel::modules::MM_FILE_SEND_DATA, QByteArray(8 + 300, 'x'));
    const QStringList lines = log.lines().mid(before);
    EXPECT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        log.contains(QStringLiteral("onSysModuleMessage sender: 7, command: 235 - MM_FILE_SEND_DATA, size 308")))
        << log.text().toStdString();
    for (const QString& line : log.lines()) {
        const QString text = line.trimmed();
        EXPECT_FALSE(std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; }))
            << line.toStdString();
    }
}

TEST(TransferLayout, AnswerCarriesFourTextsAndTheTime)
{
    FileAnswer answer;
    answer.fileName = QStringLiteral("a");
    answer.pathFileName = QStringLiteral("/s/a");
    answer.saveFileName = QStringLiteral("/r/a");
    answer.screenName = QStringLiteral("Bo");
    answer.fileTime = kTime;

    const QByteArray bytes = answer.toBytes();

    EXPECT_EQ(bytes, QByteArray("<xml file_name=\"0061\" path_file_name=\"002F0073002F0061\" "
                                "save_file_name=\"002F0072002F0061\" screen_name=\"0042006F\" file_time=\"") +
                         kTimeText + "\"/>");
    const FileAnswer read = FileAnswer::fromBytes(bytes);
    EXPECT_EQ(read.fileName, answer.fileName);
    EXPECT_EQ(read.pathFileName, answer.pathFileName);
    EXPECT_EQ(read.saveFileName, answer.saveFileName);
    EXPECT_EQ(read.screenName, answer.screenName);
    EXPECT_EQ(read.fileTime, kTime);
    EXPECT_EQ(FileAnswer::fromBytes("not xml").pathFileName, QString());
}

TEST(TransferLayout, StartCarriesTheSizeBeyond4GiB)
{
    FileStart start;
    start.fileName = QStringLiteral("/s/a");
    start.saveFileName = QStringLiteral("/r/a");
    start.fileTime = kTime;
    start.fileSize = kBeyond4GiB;

    const QByteArray bytes = start.toBytes();

    EXPECT_EQ(bytes,
              QByteArray("<xml file_name=\"002F0073002F0061\" save_file_name=\"002F0072002F0061\" file_time=\"") +
                  kTimeText + "\" file_size=\"4886718345\"/>");
    EXPECT_EQ(FileStart::fromBytes(bytes).fileSize, kBeyond4GiB);
}

TEST(TransferLayout, ChunkPositionIsBigEndianAndSurvivesBeyond4GiB)
{
    QByteArray payload(FileChunk::kMaxPayloadSize, 'x');
    const char* buffer = payload.constData();
    payload[8] = 'A';
    payload[9] = 'B';

    FileChunk::frame(payload, kBeyond4GiB, 2);

    EXPECT_EQ(payload, QByteArray::fromHex("0000000123456789") + "AB");
    EXPECT_EQ(payload.constData(), buffer) << "the buffer is reused";
    const std::optional<FileChunk> chunk = FileChunk::read(payload);
    ASSERT_TRUE(chunk);
    EXPECT_EQ(chunk->position, kBeyond4GiB);
    EXPECT_EQ(chunk->data, QByteArrayView("AB"));
}

TEST(TransferLayout, ChunkReaderNeedsThePositionAndReadsHugeOnesAsNegative)
{
    EXPECT_FALSE(FileChunk::read(QByteArray(7, '\0')));
    const std::optional<FileChunk> empty = FileChunk::read(QByteArray(8, '\0'));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->data.isEmpty());
    const std::optional<FileChunk> huge = FileChunk::read(QByteArray::fromHex("FFFFFFFFFFFFFFFF01"));
    ASSERT_TRUE(huge);
    EXPECT_LT(huge->position, 0);
}

TEST(TransferLayout, CancelTypeIsReadWithoutCase)
{
    EXPECT_EQ(FileCancel{FileCancel::Type::Sending}.toBytes(), QByteArray("<xml type=\"SENDING\"/>"));
    EXPECT_EQ(FileCancel{FileCancel::Type::Receiving}.toBytes(), QByteArray("<xml type=\"RECEIVING\"/>"));
    const struct {
        const char* payload;
        std::optional<FileCancel::Type> type;
    } cases[] = {
        {"<xml type=\"SENDING\"/>", FileCancel::Type::Sending},
        {"<xml type=\"receiving\"/>", FileCancel::Type::Receiving},
        {"<xml><TYPE>Sending</TYPE></xml>", FileCancel::Type::Sending},
        {"<xml type=\"\"/>", std::nullopt},
        {"<xml type=\"SEND\"/>", std::nullopt},
        {"<xml/>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [payload, type] : cases) {
        const std::optional<FileCancel> cancel = FileCancel::fromBytes(payload);
        EXPECT_EQ(cancel ? std::optional(cancel->type) : std::nullopt, type) << payload;
    }
}

TEST(TransferLayout, ResumeAnswerHasItsOwnRootAndAllFiveFields)
{
    FileResumeResponse answer;
    answer.progress = kBeyond4GiB;
    answer.size = kBeyond4GiB + 1;
    answer.pos = kBeyond4GiB;
    answer.fileName = QStringLiteral("a");
    answer.fileTime = kTime;

    const QByteArray bytes = answer.toBytes();

    EXPECT_EQ(bytes, QByteArray("<file_transfer_resume_response progress=\"4886718345\" size=\"4886718346\" "
                                "pos=\"4886718345\" file_name=\"0061\" file_time=\"") +
                         kTimeText + "\"/>");
    const FileResumeResponse read = FileResumeResponse::fromBytes(bytes);
    EXPECT_EQ(read.pos, kBeyond4GiB);
    EXPECT_EQ(read.progress, kBeyond4GiB);
    EXPECT_EQ(read.size, kBeyond4GiB + 1);
    EXPECT_EQ(read.fileName, QStringLiteral("a"));
    EXPECT_EQ(FileResumeResponse::fromBytes("<x/>").pos, 0);
}

TEST(TransferPaths, JoinAddsOneSeparator)
{
    EXPECT_EQ(TransferPaths::join(QStringLiteral("/a"), QStringLiteral("b")), QStringLiteral("/a/b"));
    EXPECT_EQ(TransferPaths::join(QStringLiteral("/a/"), QStringLiteral("b")), QStringLiteral("/a/b"));
    EXPECT_EQ(TransferPaths::join(QStringLiteral("/"), QStringLiteral("b")), QStringLiteral("/b"));
}

TEST(TransferPaths, DistinctPathSkipsPendingAndExistingFiles)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.tar.gz"));
    QFile existing(folder.filePath(QStringLiteral("report.tar (2).gz")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    const auto pending = [&](const QString& candidate) { return candidate == path; };
    const auto nothing = [](const QString&) { return false; };

    EXPECT_EQ(TransferPaths::distinctPath(path, nothing), path) << "an existing file is replaced, as before";
    EXPECT_EQ(TransferPaths::distinctPath(path, pending), folder.filePath(QStringLiteral("report.tar (3).gz")));
    const QString hidden = folder.filePath(QStringLiteral(".profile"));
    EXPECT_EQ(TransferPaths::distinctPath(hidden, [&](const QString& candidate) { return candidate == hidden; }),
              folder.filePath(QStringLiteral(".profile (2)")));
}

} // namespace
} // namespace session::communicator::file
