#include "audio/library/VoiceLibraryHarness.h"
#include "server/ServerProcess.h"
#include "support/SoundServer.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace audio::library;
using voicetest::Api;
using voicetest::Event;
using voicetest::Events;

namespace {

constexpr char kPassword[] = "relay password for the tests";
constexpr double kTone = 440;
/// A tone this strong came through; below the silence mark nothing did.
constexpr double kHeard = 0.05;
constexpr double kSilence = 0.005;
const QStringList kSinks{"mic_a", "spk_a", "spk_b", "spk_c", "spk_d"};

Api& api()
{
    return Api::get();
}

/// One connection of the library under test.
struct Client {
    unsigned long long handler = 0;

    Client() { EXPECT_EQ(api().spawnNewServerConnectionHandler(0, &handler), Ok); }

    bool connect(std::uint16_t port, const char* nickname)
    {
        char* identity = nullptr;
        EXPECT_EQ(api().createIdentity(&identity), Ok);
        const unsigned result =
            api().startConnection(handler, identity, "127.0.0.1", port, nickname, nullptr, "", kPassword);
        api().freeMemory(identity);
        return result == Ok && Events::get().waitFor([this](const Event& e) {
            return e.slot == 0 && e.handler == handler && e.numbers[0] == StatusConnectionEstablished;
        });
    }
    unsigned short id() const
    {
        unsigned short own = 0;
        EXPECT_EQ(api().getClientID(handler, &own), Ok);
        return own;
    }
    unsigned long long channelNamed(const char* name) const
    {
        const char* path[] = {name, "", nullptr};
        unsigned long long channel = 0;
        return api().getChannelIDFromChannelNames(handler, path, &channel) == Ok ? channel : 0;
    }
    unsigned long long ownChannel() const
    {
        unsigned long long channel = 0;
        EXPECT_EQ(api().getChannelOfClient(handler, id(), &channel), Ok);
        return channel;
    }
    unsigned create(const char* name, const char* password, int maximum = -1)
    {
        EXPECT_EQ(api().setChannelVariableAsString(handler, 0, ChannelName, name), Ok);
        EXPECT_EQ(api().setChannelVariableAsString(handler, 0, ChannelPassword, password), Ok);
        EXPECT_EQ(api().setChannelVariableAsInt(handler, 0, ChannelCodec, CodecFullband), Ok);
        EXPECT_EQ(api().setChannelVariableAsInt(handler, 0, ChannelMaxClients, maximum), Ok);
        return api().flushChannelCreation(handler, 0);
    }
    unsigned join(const char* name, const char* password)
    {
        return api().requestClientMove(handler, id(), channelNamed(name), password, nullptr);
    }
    void setSelf(VariableId variable, int value)
    {
        EXPECT_EQ(api().setClientSelfVariableAsInt(handler, variable, value), Ok);
        EXPECT_EQ(api().flushClientSelfUpdates(handler), Ok);
    }
    bool sawEvent(int slot, const std::function<bool(const Event&)>& match = {}) const
    {
        return Events::get().waitFor(
            [&](const Event& e) { return e.slot == slot && e.handler == handler && (!match || match(e)); });
    }
};

/// The library initialised with the tests' callbacks, a sound server and the real server with its relay.
class VoiceLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_server.writeFile("server.ini", QByteArray("[voice]\nrelay_password = ") + kPassword + "\n");
        m_server.start();
        voicetest::setServerPassword(kPassword);
        ASSERT_EQ(api().initClientLib(&voicetest::callbacks(), nullptr, LogTypeNone, "log", "/nowhere/"), Ok);
    }
    void TearDown() override { EXPECT_EQ(api().destroyClientLib(), Ok); }

    std::uint16_t relayPort() const { return m_server.voicePort(); }
    const QByteArray& sound() const { return m_soundAddress; }

    test::SoundServer m_sound{kSinks};
    QByteArray m_soundAddress = m_sound.address();
    servertest::ServerProcess m_server;
};

/// The tone's amplitude in the last 200 ms that the recorder heard; -1 until it heard that much.
double heard(test::SoundRecorder& recorder, std::vector<std::int16_t>& window)
{
    constexpr std::size_t kWindow = test::SoundServer::kRate / 5;
    const auto more = recorder.take();
    window.insert(window.end(), more.begin(), more.end());
    if (window.size() > kWindow)
        window.erase(window.begin(), window.end() - kWindow);
    return window.size() < kWindow ? -1 : test::toneAmplitude(window, kTone);
}

/// Records for about a second and tells the tone's amplitude there.
double listen(test::SoundRecorder& recorder)
{
    recorder.take();
    std::vector<std::int16_t> samples;
    EXPECT_TRUE(test::waitUntil([&] {
        const auto more = recorder.take();
        samples.insert(samples.end(), more.begin(), more.end());
        return samples.size() >= static_cast<std::size_t>(test::SoundServer::kRate);
    }));
    return test::toneAmplitude(samples, kTone);
}

TEST_F(VoiceLibraryTest, TheToneReachesTheOtherMemberOfTheChannelOnly)
{
    voicetest::PacketTap tap(relayPort());
    Client speaker;
    Client listener;
    Client stranger;
    Client intruder;
    ASSERT_TRUE(speaker.connect(tap.port(), "speaker"));
    ASSERT_TRUE(listener.connect(relayPort(), "listener"));
    ASSERT_TRUE(stranger.connect(relayPort(), "stranger"));
    ASSERT_TRUE(intruder.connect(relayPort(), "intruder"));
    ASSERT_EQ(api().openCaptureDevice(speaker.handler, "", "mic_a.monitor"), Ok);
    ASSERT_EQ(api().openPlaybackDevice(speaker.handler, nullptr, "spk_a"), Ok);
    ASSERT_EQ(api().openPlaybackDevice(listener.handler, "", "spk_b"), Ok);
    ASSERT_EQ(api().openPlaybackDevice(stranger.handler, "", "spk_c"), Ok);
    ASSERT_EQ(api().openPlaybackDevice(intruder.handler, "", "spk_d"), Ok);
    test::SoundRecorder atSpeaker(sound(), "spk_a.monitor");
    test::SoundRecorder atListener(sound(), "spk_b.monitor");
    test::SoundRecorder atStranger(sound(), "spk_c.monitor");
    test::SoundRecorder atIntruder(sound(), "spk_d.monitor");
    const test::TonePlayer tone(sound(), "mic_a", kTone, 0.3);

    // Everybody starts in the default channel, where nothing is relayed.
    EXPECT_LT(listen(atListener), kSilence);

    ASSERT_EQ(speaker.create("123456789", "secret"), Ok);
    EXPECT_NE(speaker.channelNamed("123456789"), 0u) << "findable on return from the flush";
    EXPECT_EQ(speaker.ownChannel(), speaker.channelNamed("123456789"));
    ASSERT_EQ(listener.join("123456789", "secret"), Ok);
    EXPECT_EQ(intruder.join("123456789", "guess"), ChannelPasswordWrong);
    ASSERT_EQ(stranger.create("987654321", ""), Ok);

    std::vector<std::int16_t> window;
    ASSERT_TRUE(test::waitUntil([&] { return heard(atListener, window) > kHeard; }));
    EXPECT_GT(listen(atListener), kHeard);
    EXPECT_LT(listen(atSpeaker), kSilence) << "a speaker does not hear himself";
    EXPECT_LT(listen(atStranger), kSilence) << "another channel hears nothing";
    EXPECT_LT(listen(atIntruder), kSilence) << "a wrong channel password gets no sound";
    EXPECT_TRUE(speaker.sawEvent(22, [&](const Event& e) {
        return e.numbers == std::vector<long long>{1, speaker.id()};
    }));
    EXPECT_TRUE(listener.sawEvent(22, [&](const Event& e) {
        return e.numbers == std::vector<long long>{1, speaker.id()};
    }));

    // Muting the microphone stops the sending, and says so.
    speaker.setSelf(ClientInputMuted, 1);
    EXPECT_TRUE(speaker.sawEvent(22, [&](const Event& e) { return e.numbers[0] == 0; }));
    window.clear();
    ASSERT_TRUE(test::waitUntil([&] {
        const double amplitude = heard(atListener, window);
        return amplitude >= 0 && amplitude < kSilence;
    }));
    EXPECT_LT(listen(atListener), kSilence);

    const auto packets = tap.packets();
    ASSERT_FALSE(packets.empty());
    for (const auto& packet : packets) {
        ASSERT_EQ((packet.size - 1) % 16, 0u) << packet.size;
        ASSERT_GT(packet.size, 1u);
        ASSERT_EQ(packet.flag & 0xF0, 0x80) << int(packet.flag);
    }
}

} // namespace
