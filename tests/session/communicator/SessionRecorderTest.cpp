#include "session/communicator/SessionRecorder.h"

#include "RecordingReader.h"
#include "RecordingSamples.h"
#include "base/DateTime.h"
#include "support/ChildProcess.h"
#include "support/Wait.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <random>
#include <thread>

namespace {

using session::communicator::recorder::SessionRecorder;
using test::bytesOf;
using test::Recording;
using testing::ElementsAre;

constexpr int kControlUnit = 1;
constexpr int kScreenUnit = 2;
constexpr int kMicrophoneUnit = 4;
constexpr int kSpeakerUnit = 5;
constexpr unsigned char kScreenDataStart = 234;
constexpr unsigned char kScreenData = 236;
constexpr unsigned char kScreenDataEnd = 237;
constexpr unsigned char kScreenPause = 238;
constexpr unsigned char kFullScreenRequest = 226;
constexpr unsigned char kChat = 61;

/// What a test compares of a unit: its type, value and data.
struct Unit {
    int type = 0;
    int value = 0;
    QByteArray data;

    bool operator==(const Unit&) const = default;
    friend void PrintTo(const Unit& unit, std::ostream* out)
    {
        *out << "{type " << unit.type << ", value " << unit.value << ", " << unit.data.size() << " bytes "
             << unit.data.left(8).toHex(' ').toStdString() << "}";
    }
};

QList<Unit> unitsOf(const Recording& recording)
{
    QList<Unit> units;
    for (const test::RecordedUnit& unit : recording.units)
        units.append({unit.type, unit.value, unit.data});
    return units;
}

QByteArray samples(int count, int channels)
{
    QByteArray bytes(2 * count * channels, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31 % 251);
    return bytes;
}

class SessionRecorderTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        recorder.setSessionKey("123-456-789");
        ASSERT_TRUE(recorder.setFolder(folder.path()));
        QObject::connect(&recorder, &SessionRecorder::forceScreenInit, [this] { ++forcedScreenInits; });
    }

    bool control(const QByteArray& message)
    {
        return recorder.onControlData(bytesOf(message), static_cast<int>(message.size()), 0);
    }
    bool screen(const QByteArray& message, unsigned short value = 0)
    {
        return recorder.onScreenData(bytesOf(message), static_cast<int>(message.size()), value);
    }
    bool startRecording() { return recorder.start() && screen(test::screenInfo()); }

    QStringList files(const QString& path) const { return QDir(path).entryList(QDir::Files); }
    QStringList files() const { return files(folder.path()); }

    /// Stops the recorder and reads the one finished recording in `path`.
    Recording finish(const QString& path)
    {
        EXPECT_TRUE(recorder.stop(false));
        const QStringList names = files(path);
        EXPECT_EQ(names.size(), 1) << names.join(' ').toStdString();
        if (names.size() != 1)
            return {};
        EXPECT_TRUE(names[0].endsWith(".nev")) << names[0].toStdString();
        const std::optional<Recording> recording = test::readRecording(QDir(path).filePath(names[0]));
        EXPECT_TRUE(recording.has_value());
        if (!recording)
            return {};
        EXPECT_EQ(recording->marker, 0x77ABCDEFu);
        EXPECT_TRUE(recording->gapsZero);
        EXPECT_FALSE(recording->truncatedTail);
        return *recording;
    }
    Recording finish() { return finish(folder.path()); }

    /// A new empty folder for the next recording, so that two in one second get distinct names.
    QString useNewFolder()
    {
        const QString path = folder.filePath(QString::number(++folders));
        EXPECT_TRUE(recorder.setFolder(path));
        return path;
    }

    QTemporaryDir folder;
    SessionRecorder recorder;
    std::atomic<int> forcedScreenInits = 0;
    int folders = 0;
};

TEST_F(SessionRecorderTest, ARecordingStartedInMidSessionReadsBackInOrder)
{
    // Seen before the recording: two distinct shapes, one of them twice, and messages that are not kept.
    const QByteArray firstCursor = test::cursorShape(1);
    const QByteArray secondCursor = test::cursorShape(2);
    for (const QByteArray& message :
         {firstCursor, secondCursor, firstCursor, test::mouseInfo(1, 2), test::moduleMessage(kChat, "hello")})
        EXPECT_FALSE(control(message));

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(recorder.start());
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    ASSERT_TRUE(recorder.start()) << "a second start changes nothing";
    EXPECT_TRUE(recorder.isStarted());

    // Until the stream starts over, nothing is written and the screen is asked to start over, even for the viewer's
    // own request.
    EXPECT_FALSE(screen(test::screenData(kScreenData, 50)));
    EXPECT_FALSE(screen(test::screenData(kFullScreenRequest, 1)));
    EXPECT_EQ(forcedScreenInits.load(), 2);
    ASSERT_EQ(files().size(), 1);
    const QString recordingName = files()[0];
    const std::optional<Recording> whileRecording = test::readRecording(folder.filePath(recordingName));
    ASSERT_TRUE(whileRecording.has_value());
    EXPECT_EQ(whileRecording->marker, 0u);
    EXPECT_EQ(whileRecording->keyField, QByteArray(16, '\0'));
    EXPECT_TRUE(whileRecording->units.isEmpty());

    const QByteArray thirdCursor = test::cursorShape(3);
    const QByteArray mouse = test::mouseInfo(30, 40);
    const QByteArray start = test::screenData(kScreenDataStart, 5000);
    const QByteArray data = test::screenData(kScreenData, 98);
    const QByteArray end = test::screenData(kScreenDataEnd, 0);
    const QByteArray pause = QByteArray("\xee\x01\x30", 3) + "50004100" + '\0';
    const QByteArray microphone = samples(480, 2);
    const QByteArray speaker = samples(160, 1);
    EXPECT_TRUE(screen(test::screenInfo()));
    EXPECT_TRUE(control(thirdCursor));
    EXPECT_TRUE(control(mouse));
    EXPECT_FALSE(control(test::moduleMessage(kChat, "hello")));
    EXPECT_TRUE(screen(start, 7));
    EXPECT_TRUE(screen(data));
    EXPECT_TRUE(screen(end));
    EXPECT_TRUE(screen(pause));
    EXPECT_TRUE(recorder.onAudioDataCap(bytesOf(microphone), 480, 2, 0));
    EXPECT_TRUE(recorder.onAudioDataSpk(bytesOf(speaker), 160, 1, 0));
    EXPECT_EQ(forcedScreenInits.load(), 2);

    const Recording recording = finish();
    EXPECT_FALSE(QFile::exists(folder.filePath(recordingName)));
    EXPECT_THAT(unitsOf(recording),
                ElementsAre(Unit{kControlUnit, 0, firstCursor}, Unit{kControlUnit, 0, secondCursor},
                            Unit{kScreenUnit, 0, test::screenInfo()}, Unit{kControlUnit, 0, thirdCursor},
                            Unit{kControlUnit, 0, mouse}, Unit{kScreenUnit, 7, start}, Unit{kScreenUnit, 0, data},
                            Unit{kScreenUnit, 0, end}, Unit{kScreenUnit, 0, QByteArray(1, char(kScreenPause))},
                            Unit{kMicrophoneUnit, 2, microphone}, Unit{kSpeakerUnit, 1, speaker}));

    std::int64_t previous = 0;
    for (const test::RecordedUnit& unit : recording.units) {
        EXPECT_GE(unit.time, previous);
        previous = unit.time;
    }
    EXPECT_EQ(recording.lastTime, recording.units.last().time);
    EXPECT_EQ(recording.keyField, QByteArray("123456789") + QByteArray(7, '\0'));

    // The folder, the local start time, "-" and the key without dashes.
    const QString name = files()[0];
    const QRegularExpressionMatch match = QRegularExpression("^(\\d{14})-123456789\\.nev$").match(name);
    ASSERT_TRUE(match.hasMatch()) << name.toStdString();
    const QDateTime started = QDateTime::fromString(match.captured(1), "yyyyMMddHHmmss");
    EXPECT_GE(started, before.addMSecs(-before.time().msec()));
    EXPECT_LE(started, after);
}

TEST_F(SessionRecorderTest, CompressesOnlyDataOfAHundredBytesThatShrinks)
{
    std::mt19937 random(5);
    QByteArray noise(99, '\0');
    for (char& byte : noise)
        byte = char(random());
    struct Case {
        const char* name;
        QByteArray message;
        bool compressed;
    };
    const Case cases[] = {
        {"99 bytes that would shrink", QByteArray(1, char(kScreenData)) + QByteArray(98, '\0'), false},
        {"1000 zero bytes", QByteArray(1, char(kScreenData)) + QByteArray(999, '\0'), true},
        {"100 bytes of noise", QByteArray(1, char(kScreenData)) + noise, false},
    };
    ASSERT_TRUE(startRecording());
    for (const Case& each : cases)
        ASSERT_TRUE(screen(each.message)) << each.name;

    const Recording recording = finish();
    ASSERT_EQ(recording.units.size(), 1 + std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const test::RecordedUnit& unit = recording.units[static_cast<qsizetype>(i) + 1];
        EXPECT_EQ(unit.compressed, cases[i].compressed) << cases[i].name;
        EXPECT_EQ(unit.data, cases[i].message) << cases[i].name;
        if (!unit.compressed)
            EXPECT_EQ(unit.storedLength, cases[i].message.size()) << cases[i].name;
        else
            EXPECT_LT(unit.storedLength, cases[i].message.size()) << cases[i].name;
    }
}

TEST_F(SessionRecorderTest, AfterAPauseWritesNothingUntilTheStreamStartsOver)
{
    const QByteArray cursor = test::cursorShape(1);
    const QByteArray shapeDuringPause = test::cursorShape(2);
    const QByteArray before = test::screenData(kScreenData, 10);
    const QByteArray after = test::screenData(kScreenData, 20);
    EXPECT_FALSE(recorder.pause()) << "not started";
    ASSERT_TRUE(startRecording());
    EXPECT_TRUE(control(cursor));
    EXPECT_TRUE(screen(before));

    ASSERT_TRUE(recorder.pause());
    EXPECT_TRUE(recorder.isPaused());
    EXPECT_FALSE(recorder.isStarted());
    EXPECT_TRUE(recorder.canStop());
    EXPECT_FALSE(screen(test::screenData(kScreenData, 30)));
    EXPECT_FALSE(control(shapeDuringPause));
    EXPECT_FALSE(recorder.onAudioDataCap(bytesOf(samples(10, 1)), 10, 1, 0));
    EXPECT_EQ(forcedScreenInits.load(), 0);

    ASSERT_TRUE(recorder.resume());
    EXPECT_TRUE(recorder.isStarted());
    EXPECT_FALSE(screen(test::screenData(kScreenData, 40)));
    EXPECT_EQ(forcedScreenInits.load(), 1);
    EXPECT_TRUE(screen(test::screenInfo()));
    EXPECT_TRUE(screen(after));

    QStringList messages;
    QObject::connect(&recorder, &SessionRecorder::showMessageBox, [&](const QString& text) { messages << text; });
    EXPECT_FALSE(recorder.resume());
    EXPECT_THAT(messages, ElementsAre("SessionRecorder::resume: Not in pause mode."));

    // Every shape seen so far comes again before the new screen header.
    const Recording recording = finish();
    EXPECT_THAT(unitsOf(recording), ElementsAre(Unit{kScreenUnit, 0, test::screenInfo()}, Unit{kControlUnit, 0, cursor},
                                                Unit{kScreenUnit, 0, before}, Unit{kControlUnit, 0, cursor},
                                                Unit{kControlUnit, 0, shapeDuringPause},
                                                Unit{kScreenUnit, 0, test::screenInfo()}, Unit{kScreenUnit, 0, after}));
    EXPECT_GE(recording.units[5].time, recording.units[2].time) << "times go on through the pause";
}

TEST_F(SessionRecorderTest, ALaterRecordingHoldsShapesFirstSeenWhileRecording)
{
    const QByteArray cursor = test::cursorShape(5);
    useNewFolder();
    ASSERT_TRUE(startRecording());
    EXPECT_TRUE(control(cursor));
    recorder.stop(false);

    const QString second = useNewFolder();
    ASSERT_TRUE(startRecording());
    EXPECT_THAT(unitsOf(finish(second)),
                ElementsAre(Unit{kControlUnit, 0, cursor}, Unit{kScreenUnit, 0, test::screenInfo()}));

    recorder.clearRecorderCache();
    const QString third = useNewFolder();
    ASSERT_TRUE(startRecording());
    EXPECT_THAT(unitsOf(finish(third)), ElementsAre(Unit{kScreenUnit, 0, test::screenInfo()}));
}

TEST_F(SessionRecorderTest, EachRecordingCountsItsOwnTime)
{
    const QString first = useNewFolder();
    ASSERT_TRUE(startRecording());
    const std::int64_t base = DateTime::currentTimeMillis();
    ASSERT_TRUE(test::waitUntil([&] { return DateTime::currentTimeMillis() > base + 5; }));
    ASSERT_TRUE(screen(test::screenData(kScreenData, 10)));
    const Recording firstRecording = finish(first);
    EXPECT_GE(firstRecording.lastTime, 5);

    // Stopped before any unit: no time is carried over from the recording before.
    const QString second = useNewFolder();
    ASSERT_TRUE(recorder.start());
    const Recording secondRecording = finish(second);
    EXPECT_EQ(secondRecording.lastTime, 0);
    EXPECT_TRUE(secondRecording.units.isEmpty());

    // Paused before the stream began: times count from this recording's start.
    const QString third = useNewFolder();
    const std::int64_t thirdStart = DateTime::currentTimeMillis();
    ASSERT_TRUE(recorder.start());
    ASSERT_TRUE(recorder.pause());
    ASSERT_TRUE(recorder.resume());
    ASSERT_TRUE(screen(test::screenInfo()));
    const std::int64_t written = DateTime::currentTimeMillis();
    const Recording thirdRecording = finish(third);
    ASSERT_EQ(thirdRecording.units.size(), 1);
    EXPECT_GE(thirdRecording.units[0].time, 0);
    EXPECT_LE(thirdRecording.units[0].time, written - thirdStart);
}

TEST_F(SessionRecorderTest, NamesAndKeysOfRecordings)
{
    EXPECT_TRUE(recorder.stop(false)) << "stopping without a start";
    EXPECT_TRUE(files().isEmpty());

    ASSERT_TRUE(startRecording());
    EXPECT_TRUE(recorder.stop(true));
    EXPECT_TRUE(files().isEmpty()) << "a discarded recording leaves nothing";
    EXPECT_TRUE(recorder.canStart());

    // A key longer than its field is cut, so that the field still ends with a NUL; the name keeps all of it.
    recorder.setSessionKey("1234-5678-9012-3456-7890");
    ASSERT_TRUE(startRecording());
    const Recording recording = finish();
    EXPECT_EQ(recording.keyField, QByteArray("123456789012345") + '\0');
    EXPECT_TRUE(files()[0].endsWith("-12345678901234567890.nev"));

    // A separator in the key does not lead the file out of the folder.
    const QString last = useNewFolder();
    recorder.setSessionKey("../../123");
    ASSERT_TRUE(startRecording());
    EXPECT_TRUE(files(last)[0].endsWith("-....123.$$$")) << files(last).join(' ').toStdString();
    EXPECT_EQ(finish(last).key(), "../../123");

    EXPECT_TRUE(recorder.setFolder(folder.filePath("made/with/parents")));
    EXPECT_EQ(recorder.getFolder(), folder.filePath("made/with/parents/"));
    EXPECT_TRUE(QDir(folder.filePath("made/with/parents")).exists());
}

TEST_F(SessionRecorderTest, AFailedStartRefusesUnitsUntilStartedAgain)
{
    QFile blocker(folder.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(recorder.setFolder(blocker.fileName()));

    EXPECT_FALSE(recorder.start());
    EXPECT_EQ(recorder.state(), SessionRecorder::Failed);
    EXPECT_TRUE(recorder.canStart());
    EXPECT_FALSE(recorder.canStop());
    EXPECT_FALSE(recorder.isStarted());
    EXPECT_FALSE(screen(test::screenInfo()));
    EXPECT_FALSE(control(test::mouseInfo(1, 1)));

    const QString good = useNewFolder();
    ASSERT_TRUE(startRecording());
    EXPECT_THAT(unitsOf(finish(good)), ElementsAre(Unit{kScreenUnit, 0, test::screenInfo()}));
}

TEST_F(SessionRecorderTest, IgnoresEmptyAndShortMessages)
{
    const unsigned char moduleAlone[] = {40};
    const unsigned char byte = 0;
    EXPECT_FALSE(recorder.onControlData(moduleAlone, 1, 0));
    EXPECT_FALSE(recorder.onControlData(nullptr, 5, 0));
    ASSERT_TRUE(startRecording());
    EXPECT_FALSE(recorder.onControlData(moduleAlone, 1, 0));
    EXPECT_FALSE(recorder.onControlData(&byte, 0, 0));
    EXPECT_FALSE(recorder.onScreenData(nullptr, 10, 0));
    EXPECT_FALSE(recorder.onScreenData(&byte, -1, 0));
    EXPECT_FALSE(recorder.onAudioDataCap(nullptr, 10, 1, 0));
    EXPECT_FALSE(recorder.onAudioDataCap(&byte, -10, 1, 0));
    EXPECT_FALSE(recorder.onAudioDataSpk(&byte, 1 << 30, 4, 0)) << "the length would overflow";
    EXPECT_THAT(unitsOf(finish()), ElementsAre(Unit{kScreenUnit, 0, test::screenInfo()}));
}

TEST_F(SessionRecorderTest, ASlotMayCallTheRecorderOnTheThreadThatEmits)
{
    ASSERT_TRUE(recorder.start());
    std::thread::id emittingThread;
    bool answered = false;
    // Asked on another thread, and kept beyond the slot, so that a signal emitted under the lock shows as a time-out
    // rather than a hang.
    std::future<bool> started;
    QObject::connect(&recorder, &SessionRecorder::forceScreenInit, [&] {
        emittingThread = std::this_thread::get_id();
        started = std::async(std::launch::async, [&] { return recorder.isStarted(); });
        answered = started.wait_for(test::kPatience) == std::future_status::ready && started.get();
    });
    std::thread sender([&] { screen(test::screenData(kFullScreenRequest, 1)); });
    const std::thread::id senderId = sender.get_id();
    sender.join();
    EXPECT_EQ(emittingThread, senderId);
    EXPECT_TRUE(answered);
}

TEST_F(SessionRecorderTest, UnitsFromManyThreadsStayWhole)
{
    const QByteArray mouse = test::mouseInfo(3, 4);
    const QByteArray stream = test::screenData(kScreenData, 3000);
    const QByteArray microphone = samples(480, 2);
    std::atomic<bool> done = false;
    std::vector<std::thread> feeders;
    feeders.emplace_back([&] {
        while (!done)
            control(mouse);
    });
    feeders.emplace_back([&] {
        while (!done)
            screen(stream);
    });
    feeders.emplace_back([&] {
        while (!done)
            recorder.onAudioDataCap(bytesOf(microphone), 480, 2, 0);
    });

    constexpr int kRecordings = 10;
    for (int i = 0; i < kRecordings; ++i) {
        const QString path = useNewFolder();
        ASSERT_TRUE(recorder.start());
        screen(test::screenInfo());
        // Until the feeders have written beside the screen header.
        const qint64 headerAndInfo = 32 + 24 + test::screenInfo().size();
        ASSERT_TRUE(test::waitUntil([&] {
            const QStringList names = files(path);
            return names.size() == 1 && QFileInfo(QDir(path).filePath(names[0])).size() > headerAndInfo;
        }));
        recorder.stop(false);
    }
    done = true;
    for (std::thread& feeder : feeders)
        feeder.join();

    for (int i = 1; i <= kRecordings; ++i) {
        const Recording recording = finish(folder.filePath(QString::number(i)));
        for (const test::RecordedUnit& unit : recording.units) {
            const QList<QByteArray> known = {test::screenInfo(), mouse, stream, microphone};
            EXPECT_TRUE(known.contains(unit.data)) << unit.data.size() << " bytes of type " << unit.type;
        }
        ASSERT_GE(recording.units.size(), 2);
        EXPECT_EQ(recording.units[0].data, test::screenInfo());
    }
}

TEST(SessionRecorderKilled, LeavesItsFileUnderTheRecordingNameWithAZeroHeader)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    test::ChildProcess child(test::builtProgram("communicator_recording_child"), {folder.path(), "123-456-789"});
    ASSERT_TRUE(child.waitForOutput("recording")) << child.output().toStdString();
    child.kill();
    child.waitForFinished();

    const QStringList names = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(names.size(), 1);
    EXPECT_TRUE(QRegularExpression("^\\d{14}-123456789\\.\\$\\$\\$$").match(names[0]).hasMatch())
        << names[0].toStdString();
    const std::optional<Recording> recording = test::readRecording(QDir(folder.path()).filePath(names[0]));
    ASSERT_TRUE(recording.has_value());
    EXPECT_EQ(recording->marker, 0u);
    EXPECT_EQ(recording->lastTime, 0);
    EXPECT_EQ(recording->keyField, QByteArray(16, '\0'));
    EXPECT_TRUE(recording->gapsZero);
    EXPECT_FALSE(recording->truncatedTail);
    EXPECT_THAT(unitsOf(*recording),
                ElementsAre(Unit{kControlUnit, 0, test::cursorShape(1)}, Unit{kScreenUnit, 0, test::screenInfo()},
                            Unit{kScreenUnit, 0, test::screenData(kScreenDataStart, 5000)}));
    EXPECT_TRUE(recording->units[2].compressed);
}

} // namespace
