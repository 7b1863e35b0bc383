#include "audio/engine/AUDIOClient.h"

#include "StandInResources.h"
#include "audio/engine/AUDIOPlugin.h"
#include "support/Wait.h"

#include <QElapsedTimer>
#include <QLibrary>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using audio::ts3sdk::AUDIOClient;
using audio::ts3sdk::AUDIOPlugin;

namespace {

class AUDIOClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp() before the client is created, and the test body is
        // then not run.
        ASSERT_TRUE(m_resources.isMounted());
        m_client = AUDIOClient::Instance();
        // These lambdas are connected without a context object and capture the fixture, so their
        // connections last as long as the client.
        QObject::connect(m_client, &AUDIOClient::ts3client_disconnected, [this] { m_states << "disconnected"; });
        QObject::connect(m_client, &AUDIOClient::ts3client_connecting, [this] { m_states << "connecting"; });
        QObject::connect(m_client, &AUDIOClient::ts3client_connected, [this] { m_states << "connected"; });
        QObject::connect(m_client, &AUDIOClient::ts3client_connection_establishing,
                         [this] { m_states << "establishing"; });
        QObject::connect(m_client, &AUDIOClient::ts3client_connection_established,
                         [this] { m_states << "established"; });
    }
    // The client must go while the fixture still exists, since its signals write to m_states. It
    // also lets the next test begin with a client that is not initialised.
    void TearDown() override { AUDIOClient::Delete(); }

    // Returns the identity in use: the given one, or a new one when none is given. Success is
    // reported separately through ok.
    QString initialise(const QString& identity = QString())
    {
        bool ok = false;
        const QString result = m_client->Initialise(identity, m_home.path() + QStringLiteral("/Audio"), ok);
        EXPECT_TRUE(ok);
        return result;
    }

    // Being a separate function, it cannot end the calling test by a fatal failure, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE. It fits the first connection of a test: m_states is not
    // cleared, and an earlier "established" would end the wait at once.
    void connectAndWait()
    {
        QString channelPassword;
        ASSERT_TRUE(m_client->connectServer(QStringLiteral("127.0.0.1"), QStringLiteral("1"), QStringLiteral("secret"),
                                            channelPassword, 8472));
        ASSERT_TRUE(test::waitUntil([this] { return m_states.contains(QStringLiteral("established")); }));
    }

    int stopCount() const
    {
        // Opening the path the plugin uses reaches the library already loaded in this process, and
        // so the same counter.
        QLibrary library(AUDIOPlugin::Instance()->libraryPath());
        auto count = reinterpret_cast<int (*)()>(library.resolve("standin_stopCount"));
        // -1 tells a missing function apart from a count of zero.
        return count ? count() : -1;
    }

    const test::StandInResources m_resources;
    QTemporaryDir m_home;
    AUDIOClient* m_client = nullptr;
    QStringList m_states;
};

TEST_F(AUDIOClientTest, InitialisingMakesAnIdentityOnlyWhenNoneIsGiven)
{
    EXPECT_FALSE(m_client->isInitialised());
    EXPECT_EQ(QStringLiteral("stand-in-identity-4711"), initialise());
    EXPECT_TRUE(m_client->isInitialised());
    EXPECT_EQ(QStringLiteral("stand-in 1.0"), m_client->getClientLibVersion());

    // Initialising again is allowed, and the given identity then replaces the generated one.
    EXPECT_EQ(QStringLiteral("kept"), initialise(QStringLiteral("kept")));
    EXPECT_EQ(QStringLiteral("kept"), m_client->getClientIdentity());
}

TEST_F(AUDIOClientTest, ConnectsCreatesJoinsAndLeavesAChannel)
{
    initialise();
    EXPECT_FALSE(m_client->isConnected());
    ASSERT_NO_FATAL_FAILURE(connectAndWait());
    EXPECT_TRUE(m_client->isConnected());
    EXPECT_EQ(7, m_client->getClientID());
    EXPECT_EQ(QStringList{QStringLiteral("Default")}, m_client->getChannelListAsString());

    // Position 8 stands for codec 2 at quality 7, which is the 7 read back below and the codec
    // shown as "High".
    const int position = 8;
    ASSERT_TRUE(m_client->createChannel(QStringLiteral("123456789"), QString(), QString(), QStringLiteral("pw"),
                                        AUDIOClient::getCodecFromQualityBarValue(position),
                                        AUDIOClient::getFinetuneFromQualityBarValue(position), 5));
    ASSERT_TRUE(m_client->channelJoin(QStringLiteral("123456789"), QStringLiteral("pw")));
    EXPECT_EQ(QStringLiteral("123456789"), m_client->getClientChannelName());
    EXPECT_EQ(QStringLiteral("High"), m_client->getSelectedCodec());
    int quality = -1;
    EXPECT_TRUE(m_client->getCodecQualityLevel(quality));
    EXPECT_EQ(7, quality);
    // The channel lists its members by client id, so the only entry is the 7 that getClientID()
    // returned.
    EXPECT_EQ(QStringList{QStringLiteral("7")}, m_client->getChannelClientNamesList(QStringLiteral("123456789")));
    // The channel must exist before it can be joined; joining does not create it.
    EXPECT_FALSE(m_client->channelJoin(QStringLiteral("elsewhere"), QString()));

    EXPECT_TRUE(m_client->disconnectServer(QStringLiteral("Leaving")));
    ASSERT_TRUE(test::waitUntil([this] { return m_states.contains(QStringLiteral("disconnected")); }));
    EXPECT_FALSE(m_client->isConnected());
    // Compares the whole sequence, so a repeated or misplaced state fails, and so would one caused
    // by the channel calls.
    EXPECT_EQ((QStringList{"connecting", "connected", "establishing", "established", "disconnected"}), m_states);
}

TEST_F(AUDIOClientTest, LeavingWhileStillConnectingStopsTheAttempt)
{
    initialise();
    QString channelPassword;
    ASSERT_TRUE(m_client->connectServer(QStringLiteral("127.0.0.1"), QStringLiteral("1"), QStringLiteral("secret"),
                                        channelPassword, 8472));
    // A true result of connectServer() means only that the attempt has begun.
    EXPECT_FALSE(m_client->isConnected());
    EXPECT_TRUE(m_client->disconnectServer(QStringLiteral("Leaving")));
    EXPECT_EQ(1, stopCount());

    // "disconnected" is reported even though the connection was never established, so a listener
    // can rely on it to learn that the attempt is over.
    ASSERT_TRUE(test::waitUntil([this] { return m_states.contains(QStringLiteral("disconnected")); }));
    EXPECT_FALSE(m_states.contains(QStringLiteral("established")));
    EXPECT_FALSE(m_client->isConnected());
}

TEST_F(AUDIOClientTest, GracefulPlaybackCloseSeesACompletionThatCameEarly)
{
    initialise();
    ASSERT_NO_FATAL_FAILURE(connectAndWait());
    ASSERT_TRUE(m_client->openDefaultDevicePlayBack());

    // The stand-in reports the completion before its shutdown call returns, before the facade begins to wait.
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(m_client->closeDefaultDevicePlayBack());
    // If the early completion were missed, the call would wait for its full limit. Half of that
    // limit separates the two outcomes.
    EXPECT_LT(timer.elapsed(), qint64(AUDIOClient::kPlaybackShutdownWaitMs) / 2);
}

TEST_F(AUDIOClientTest, DevicesListWithoutAConnectionAndOpenWithTheirSettings)
{
    initialise();
    EXPECT_EQ((QStringList{"Speakers", "Headset"}), m_client->getDevicePlaybackListNames2(""));
    EXPECT_EQ((QStringList{"stand-in.speakers", "stand-in.headset"}), m_client->getDeviceCaptureListDescriptors2(""));
    EXPECT_EQ(QStringLiteral("stand-in.speakers"), m_client->getDefaultDevicePlayBackDescriptor());
    // The same descriptor is accepted a few lines below, so the missing connection is what makes
    // this fail.
    EXPECT_FALSE(m_client->initialiseCustomDeviceCapture(QStringLiteral("stand-in.headset")));

    ASSERT_NO_FATAL_FAILURE(connectAndWait());
    ASSERT_TRUE(m_client->initialiseCustomDeviceCapture(QStringLiteral("stand-in.headset")));
    EXPECT_FALSE(m_client->initialiseCustomDeviceCapture(QStringLiteral("stand-in.absent")));
    // The failed attempt with the absent device has not replaced the earlier choice.
    EXPECT_EQ(QStringLiteral("Headset"), m_client->getSelectedDeviceCaptureName());
    EXPECT_EQ(QStringLiteral("stand-in"), m_client->getSelectedDeviceCaptureMode());
    EXPECT_EQ(QStringLiteral("Headset"), m_client->getDeviceCaptureNameFromDescriptor("stand-in.headset"));

    // Noise reduction comes first, echo cancelling second; each reaches its own value.
    struct Case {
        const char* denoise;
        const char* echo;
        const char* vad;
        const char* wantDenoise;
        const char* wantEcho;
        const char* wantVad;
    };
    // Noise reduction and echo cancelling are off only for the exact text "false", so "False"
    // means on. The level "30" is still accepted, while "31" and the unreadable "abc" become
    // "0.0". An accepted number loses its empty decimals: "-20.0" reads back as "-20".
    const Case cases[] = {
        {"false", "true", "-20.0", "false", "true", "-20"},
        {"true", "False", "30", "true", "true", "30"},
        {"", "false", "31", "true", "false", "0.0"},
        {"false", "false", "abc", "false", "false", "0.0"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_client->openCustomDeviceCapture(QStringLiteral("stand-in.headset"), c.denoise, c.echo, c.vad));
        EXPECT_EQ(QString::fromLatin1(c.wantDenoise), m_client->ts3client_getDenoise()) << c.vad;
        EXPECT_EQ(QString::fromLatin1(c.wantEcho), m_client->ts3client_getEchoCan()) << c.vad;
        EXPECT_EQ(QString::fromLatin1(c.wantVad), m_client->ts3client_getVADLevel()) << c.vad;
    }
    EXPECT_FALSE(m_client->openCustomDevicePlayBack(QString()));

    m_client->clearSelectedDevicePlayBackDescriptor();
    EXPECT_EQ(QStringLiteral("NO_DEVICE"), m_client->getSelectedDevicePlayBackDescriptor());
    // Opening the default device relies on the selected descriptor, so it is refused once that has
    // been cleared.
    EXPECT_FALSE(m_client->openDefaultDevicePlayBack());

    // A flush that finds nothing new to send still counts as a working mute.
    EXPECT_TRUE(m_client->unOrMuteCaptureDevice(true));
}

TEST_F(AUDIOClientTest, KickAndServerStopReachTheControllerAfterTheConnectionIsGone)
{
    initialise();
    ASSERT_NO_FATAL_FAILURE(connectAndWait());
    EXPECT_TRUE(m_client->disconnectServer(QStringLiteral("Leaving")));
    ASSERT_TRUE(test::waitUntil([this] { return m_states.contains(QStringLiteral("disconnected")); }));

    // The name is shared by the library callback, which takes numbers, and the signal for the
    // controller, which takes strings, so qOverload has to pick the latter.
    QSignalSpy kicked(m_client, qOverload<QString, QString, QString, QString, QString, bool>(
                                    &AUDIOClient::ts3client_onClientKickFromServer_Event));
    QSignalSpy stopped(m_client, qOverload<QString>(&AUDIOClient::ts3client_onServerStop_Event));
    // The second argument is the kicked client, and 7 was the own id. The flag can be true only if
    // that id is remembered beyond the disconnect.
    m_client->ts3client_onClientKickFromServer_Event(1, 7, 2, 0, 2, 9, QString(), QString(), QStringLiteral("bye"));
    m_client->ts3client_onServerStop_Event(1, QString());

    ASSERT_EQ(1, kicked.count());
    EXPECT_EQ(QStringLiteral("7"), kicked.at(0).at(0).toString());
    EXPECT_EQ(QStringLiteral("bye"), kicked.at(0).at(4).toString());
    EXPECT_TRUE(kicked.at(0).at(5).toBool()) << "the own client, as remembered from the connection";
    ASSERT_EQ(1, stopped.count());
    // A stop without a message is passed on as "-".
    EXPECT_EQ(QStringLiteral("-"), stopped.at(0).at(0).toString());
}

TEST(AUDIOClientQualityBar, PositionsMapToCodecAndQualityWithinTheTable)
{
    struct Case {
        int position;
        int codec;
        int quality;
    };
    // Positions run from 1 to 14 and others are limited to that range: 0 and -5 give the result of
    // 1, which is codec 0 at quality 1, and 15 and 1000 give that of 14, codec 3 at quality 10.
    // Quality starts lower again with a new codec, as 8 gives 7 but 12 gives 6.
    for (const Case c : {Case{1, 0, 1}, Case{4, 1, 4}, Case{8, 2, 7}, Case{12, 3, 6}, Case{14, 3, 10}, Case{0, 0, 1},
                         Case{-5, 0, 1}, Case{15, 3, 10}, Case{1000, 3, 10}}) {
        EXPECT_EQ(c.codec, AUDIOClient::getCodecFromQualityBarValue(c.position)) << c.position;
        EXPECT_EQ(c.quality, AUDIOClient::getFinetuneFromQualityBarValue(c.position)) << c.position;
    }
}

} // namespace
