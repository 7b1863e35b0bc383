// A recording made in the middle of a session, played back as a player would: the file is read by the recording
// tests' own reader, which knows nothing of the recorder, and its screen units are fed to a fresh viewer, which must
// end up showing what the presenter shared. The presenter codes with the real encoder.

#include "RecordingReader.h"
#include "RecordingSamples.h"
#include "ViewerDoubles.h"
#include "session/communicator/SessionRecorder.h"
#include "session/viewer/ScreenStream.h"
#include "session/viewer/ViewerScreen.h"
#include "session/wire/MessageIds.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using session::communicator::recorder::SessionRecorder;
namespace screen = session::communicator::channel::screen;

constexpr int kControlUnit = 1;
constexpr int kScreenUnit = 2;
constexpr int kMicrophoneUnit = 4;
constexpr int kSpeakerUnit = 5;

class RecordingPlayback : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        recorder.setSessionKey("987654321");
        ASSERT_TRUE(recorder.setFolder(folder.path()));
    }

    void control(const QByteArray& message)
    {
        recorder.onControlData(test::bytesOf(message), static_cast<int>(message.size()), 0);
    }
    void share(const QList<QByteArray>& messages)
    {
        for (const QByteArray& message : messages)
            recorder.onScreenData(test::bytesOf(message), static_cast<int>(message.size()), 0);
    }

    QTemporaryDir folder;
    SessionRecorder recorder;
    test::TestPresenter presenter{true};
};

TEST_F(RecordingPlayback, AnIndependentReaderFindsTheCursorsTheHeaderThenStreamsThatShowTheSharedScreen)
{
    // The session ran for a while before the recording: two pointer shapes and a whole screen went by.
    const QByteArray arrow = test::cursorShape(1);
    const QByteArray hand = test::cursorShape(2);
    control(arrow);
    control(hand);
    VideoFrame frame = test::paletteFrame(800, 608, 21);
    share(presenter.fullScreen(frame, 1));

    ASSERT_TRUE(recorder.start());
    // The changes that follow build on a screen the recording does not hold, so they are left out until the
    // presenter starts over.
    VideoFrame::bar(frame.pixels(), frame.width(), frame.height(), 0, 0, 127, 95, 0x112233);
    share(presenter.updates(frame, 2));
    share(presenter.fullScreen(frame, 3));
    VideoFrame::bar(frame.pixels(), frame.width(), frame.height(), 304, 208, 511, 399, 0x000000);
    share(presenter.updates(frame, 4));
    const QByteArray microphone(2 * 480 * 2, '\x11');
    recorder.onAudioDataCap(test::bytesOf(microphone), 480, 2, 0);
    const QByteArray speaker(2 * 160, '\x22');
    recorder.onAudioDataSpk(test::bytesOf(speaker), 160, 1, 0);
    ASSERT_TRUE(recorder.stop(false));

    const QStringList names = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(names.size(), 1);
    const std::optional<test::Recording> recording = test::readRecording(folder.filePath(names[0]));
    ASSERT_TRUE(recording.has_value());
    EXPECT_EQ(recording->key(), "987654321");
    const QList<test::RecordedUnit>& units = recording->units;
    ASSERT_GE(units.size(), 6);

    // The shapes seen before the start come first, then the screen header.
    EXPECT_EQ(units[0].type, kControlUnit);
    EXPECT_EQ(units[0].data, arrow);
    EXPECT_EQ(units[1].type, kControlUnit);
    EXPECT_EQ(units[1].data, hand);
    EXPECT_EQ(units[2].type, kScreenUnit);
    EXPECT_EQ(static_cast<unsigned char>(units[2].data.at(0)), screen::RESP_SCREEN_INFO);
    // The two audio directions end it.
    EXPECT_EQ(units[units.size() - 2].type, kMicrophoneUnit);
    EXPECT_EQ(units[units.size() - 2].data, microphone);
    EXPECT_EQ(units.last().type, kSpeakerUnit);
    EXPECT_EQ(units.last().data, speaker);

    // Played back from its header, the screen units give the presenter's last picture.
    session::view::ViewerScreen picture;
    session::view::ScreenStream stream(picture, [](const QSharedPointer<session::communicator::channel::PData>&) {});
    stream.decoder().setDecodingThreads(1);
    stream.start();
    int completed = 0;
    for (const test::RecordedUnit& unit : units) {
        if (unit.type == kScreenUnit &&
            stream.onMessage(*test::messageOf(unit.data)) == session::view::ScreenStream::Outcome::ScreenCompleted)
            ++completed;
    }
    EXPECT_EQ(completed, 2) << "the whole screen and its changes; nothing of the stream before the start";
    ::testing::AssertionResult same = ::testing::AssertionFailure() << "no picture";
    picture.readPicture([&](const QImage& image) { same = test::samePixels(image, frame); });
    EXPECT_TRUE(same);
}

} // namespace
