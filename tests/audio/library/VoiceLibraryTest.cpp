/*
 * Runs the voice library end to end against a real server process and a sound server, and judges
 * it by the sound that arrives and the callbacks that are reported. A Client drives one connection
 * through the library's functions; its waiting methods look in the shared Events store, where the
 * callbacks leave their records. For the sound tests a tone is played into the sink mic_a, whose
 * monitor serves as the speaker's microphone, and recorders listen at the monitors of the sinks
 * that the clients play to. Sound and events arrive some time after the call that causes them, so
 * most checks wait for a state before they measure it.
 */
#include "audio/library/VoiceLibraryHarness.h"
#include "server/ServerProcess.h"
#include "support/SoundServer.h"
#include "support/Wait.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace audio::library;
using voicetest::Api;
using voicetest::Event;
using voicetest::Events;

namespace {

// Used three times over: in the server's settings, in the cipher of the packet callbacks and in
// startConnection. A connection needs the first two to agree.
constexpr char kPassword[] = "relay password for the tests";
/// The library's folder, which holds the back-end folder, as the client's audio folder does.
constexpr char kResources[] = NEVARO_VOICE_RESOURCES;
constexpr double kTone = 440;
/// A tone this strong came through; below the silence mark nothing did.
constexpr double kHeard = 0.05;
constexpr double kSilence = 0.005;
// The order matters: the library's list of playback devices is compared with this one as a whole.
const QStringList kSinks{"mic_a", "spk_a", "spk_b", "spk_c", "spk_d"};

Api& api()
{
    return Api::get();
}

/// One connection of the library under test.
struct Client {
    unsigned long long handler = 0;

    // Needs an initialised library, so a Client can only be made after SetUp. Nothing here gives
    // the handler back; that is left to the shutdown in TearDown.
    Client() { EXPECT_EQ(api().spawnNewServerConnectionHandler(0, &handler), Ok); }

    // Returns only when the attempt has ended one way or the other, and gives true for an
    // established connection alone. It reads the first such event of the handler, so a second
    // connect on the same Client would see the outcome of the first.
    bool connect(std::uint16_t port, const char* nickname)
    {
        char* identity = nullptr;
        EXPECT_EQ(api().createIdentity(&identity), Ok);
        const unsigned result =
            api().startConnection(handler, identity, "127.0.0.1", port, nickname, nullptr, "", kPassword);
        api().freeMemory(identity);
        // The slot is tested before numbers[0] is read, because some other slots record no numbers
        // at all.
        const auto ended = [this](const Event& e) {
            return e.slot == 0 && e.handler == handler &&
                   (e.numbers[0] == StatusConnectionEstablished || e.numbers[0] == StatusDisconnected);
        };
        return result == Ok && Events::get().waitFor(ended) &&
               Events::get().matching(ended).front().numbers[0] == StatusConnectionEstablished;
    }
    unsigned short id() const
    {
        unsigned short own = 0;
        EXPECT_EQ(api().getClientID(handler, &own), Ok);
        return own;
    }
    // Gives 0 when no channel of that name is known, which join uses to go on waiting. The path is
    // a list of names closed by an empty string and a null pointer.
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
    // Channel id 0 stands for the channel that is still to be made: its variables are collected
    // under that id, and the flush then asks for the creation. The result of the flush is returned
    // unchecked, since some tests expect a refusal.
    unsigned create(const char* name, const char* password, int maximum = -1)
    {
        EXPECT_EQ(api().setChannelVariableAsString(handler, 0, ChannelName, name), Ok);
        EXPECT_EQ(api().setChannelVariableAsString(handler, 0, ChannelPassword, password), Ok);
        EXPECT_EQ(api().setChannelVariableAsInt(handler, 0, ChannelCodec, CodecFullband), Ok);
        EXPECT_EQ(api().setChannelVariableAsInt(handler, 0, ChannelMaxClients, maximum), Ok);
        return api().flushChannelCreation(handler, 0);
    }
    /// Moves into the channel of that name once its creation has been announced to this client.
    unsigned join(const char* name, const char* password)
    {
        unsigned long long channel = 0;
        EXPECT_TRUE(test::waitUntil([&] { return (channel = channelNamed(name)) != 0; })) << name << " is announced";
        return api().requestClientMove(handler, id(), channel, password, nullptr);
    }
    // The change is sent on by the flush; without it the variable would only have been set.
    void setSelf(VariableId variable, int value)
    {
        EXPECT_EQ(api().setClientSelfVariableAsInt(handler, variable, value), Ok);
        EXPECT_EQ(api().flushClientSelfUpdates(handler), Ok);
    }
    // Waits up to the default limit of waitFor for an event of this handler. An empty match
    // accepts any event of the slot, and an event that is already recorded counts at once.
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
        // The file has to be there before the server starts, and the cipher has to be set before a
        // client connects.
        m_server.writeFile("server.ini", QByteArray("[voice]\nrelay_password = ") + kPassword + "\n");
        m_server.start();
        voicetest::setServerPassword(kPassword);
        ASSERT_EQ(api().initClientLib(&voicetest::callbacks(), nullptr, LogTypeNone, "log", kResources), Ok);
    }
    void TearDown() override { EXPECT_EQ(api().destroyClientLib(), Ok); }

    std::uint16_t relayPort() const { return m_server.voicePort(); }
    const QByteArray& sound() const { return m_soundAddress; }

    // Made before the address is read from it, as members are initialised in the order of their
    // declaration. It is also there before SetUp initialises the library, which lists and opens
    // its devices.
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
    // Keeps the newest samples only. The caller owns the window and clears it after a change, so
    // that sound from before the change cannot count; the -1 then lasts until 200 ms of new sound
    // have come.
    if (window.size() > kWindow)
        window.erase(window.begin(), window.end() - kWindow);
    return window.size() < kWindow ? -1 : test::toneAmplitude(window, kTone);
}

/// Records for about a second and tells the tone's amplitude there.
double listen(test::SoundRecorder& recorder)
{
    // Throws away what was recorded before the call, so that only sound from now on is measured.
    recorder.take();
    std::vector<std::int16_t> samples;
    EXPECT_TRUE(test::waitUntil([&] {
        const auto more = recorder.take();
        samples.insert(samples.end(), more.begin(), more.end());
        return samples.size() >= static_cast<std::size_t>(test::SoundServer::kRate);
    }));
    return test::toneAmplitude(samples, kTone);
}

// Four clients with a sink each show who hears the speaker: a member, a client in another channel,
// one with a wrong channel password, and the speaker himself. Only the speaker connects through
// the tap, so the packets looked at in the end are his, in both directions.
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
    // 0.3 lies well above kHeard, so a tone that gets through cannot be taken for silence even
    // when it arrives weaker.
    const test::TonePlayer tone(sound(), "mic_a", kTone, 0.3);

    // Everybody starts in the default channel, where nothing is relayed.
    EXPECT_LT(listen(atListener), kSilence);

    ASSERT_EQ(speaker.create("123456789", "secret"), Ok);
    EXPECT_NE(speaker.channelNamed("123456789"), 0u) << "findable on return from the flush";
    // The creator is a member without a join of his own.
    EXPECT_EQ(speaker.ownChannel(), speaker.channelNamed("123456789"));
    ASSERT_EQ(listener.join("123456789", "secret"), Ok);
    EXPECT_EQ(intruder.join("123456789", "guess"), ChannelPasswordWrong);
    ASSERT_EQ(stranger.create("987654321", ""), Ok);

    // The sound takes a while to start after the join. The short window finds the moment when it
    // does, and only then is a full second measured.
    std::vector<std::int16_t> window;
    ASSERT_TRUE(test::waitUntil([&] { return heard(atListener, window) > kHeard; }));
    EXPECT_GT(listen(atListener), kHeard);
    EXPECT_LT(listen(atSpeaker), kSilence) << "a speaker does not hear himself";
    EXPECT_LT(listen(atStranger), kSilence) << "another channel hears nothing";
    EXPECT_LT(listen(atIntruder), kSilence) << "a wrong channel password gets no sound";
    // The numbers are the talk status, 1 for talking, and the client it is about. Both the speaker
    // and the listener are told.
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
    // The amplitude has to be 0 or more, because the -1 of a window that is not yet full would
    // otherwise pass as silence.
    ASSERT_TRUE(test::waitUntil([&] {
        const double amplitude = heard(atListener, window);
        return amplitude >= 0 && amplitude < kSilence;
    }));
    EXPECT_LT(listen(atListener), kSilence);

    const auto packets = tap.packets();
    ASSERT_FALSE(packets.empty());
    for (const auto& packet : packets) {
        // One byte comes before a whole number of 16-byte blocks: a packet of 33 bytes gives 32 %
        // 16 = 0 and passes, one of 40 gives 39 % 16 = 7 and fails.
        ASSERT_EQ((packet.size - 1) % 16, 0u) << packet.size;
        // A packet of a single byte would pass the check above, as 0 % 16 is 0.
        ASSERT_GT(packet.size, 1u);
        // Only the upper four bits are fixed: 0x83 & 0xF0 is 0x80, so every value from 0x80 to
        // 0x8F passes.
        ASSERT_EQ(packet.flag & 0xF0, 0x80) << int(packet.flag);
    }
}

// One speaker and one listener go through the settings in turn, each step starting from the state
// that the last one left. That is why the microphone level is put back to 30000 before the
// playback device is tried.
TEST_F(VoiceLibraryTest, TheActivationLevelTheMicrophoneLevelAndThePlaybackDeviceSwitchAct)
{
    Client speaker;
    Client listener;
    ASSERT_TRUE(speaker.connect(relayPort(), "speaker"));
    ASSERT_TRUE(listener.connect(relayPort(), "listener"));
    ASSERT_EQ(speaker.create("123456789", ""), Ok);
    ASSERT_EQ(listener.join("123456789", ""), Ok);
    ASSERT_EQ(api().openCaptureDevice(speaker.handler, "", "mic_a.monitor"), Ok);
    ASSERT_EQ(api().openPlaybackDevice(listener.handler, "", "spk_b"), Ok);
    test::SoundRecorder atListener(sound(), "spk_b.monitor");
    // Counts the reports so far that the speaker has begun to talk, as his own handler got them.
    // It does not wait, so it is called only after the sound itself has been listened for.
    const auto talking = [&] {
        return Events::get()
            .matching([&](const Event& e) {
                return e.slot == 22 && e.handler == speaker.handler &&
                       e.numbers == std::vector<long long>{1, speaker.id()};
            })
            .size();
    };
    // A failed ASSERT leaves only this lambda, not the test.
    const auto set = [&](const char* name, const char* value) {
        ASSERT_EQ(api().setPreProcessorConfigValue(speaker.handler, name, value), Ok) << name;
    };

    // A level of 0 lets through what is louder than 40 dB below full scale: a tone of 0.005 (about -49 dB) is
    // neither sent nor shown as talking.
    set(kVoiceActivationLevel, "0");
    {
        // The block ends the quiet player before the loud one starts, so the two tones do not mix.
        const test::TonePlayer quiet(sound(), "mic_a", kTone, 0.005);
        // The usual silence mark of 0.005 is as strong as this tone, so it could not tell whether
        // the tone came through. A fifth of it, 0.001, can.
        EXPECT_LT(listen(atListener), kSilence * 0.2);
        EXPECT_LT(listen(atListener), kSilence * 0.2);
        EXPECT_EQ(talking(), 0u);
    }
    const test::TonePlayer tone(sound(), "mic_a", kTone, 0.3);
    std::vector<std::int16_t> window;
    ASSERT_TRUE(test::waitUntil([&] { return heard(atListener, window) > kHeard; }));
    // One start, although the tone has gone on for a while: talking is reported when it begins,
    // not for each packet.
    EXPECT_EQ(talking(), 1u);
    // A dropped stretch of sound only lowers a reading: the higher of two is the full level.
    const double full = std::max(listen(atListener), listen(atListener));

    // The microphone level scales the sound; at 0 nothing passes the activation level any more.
    set(kAgcLevel, "15000");
    window.clear();
    // Sound from before the change is still on its way, so this first waits for a clear drop. With
    // a full level of 0.3 the wait ends below 0.21; the step after it then accepts 0.105 to 0.195,
    // a share of 0.35 to 0.65.
    ASSERT_TRUE(test::waitUntil([&] {
        const double amplitude = heard(atListener, window);
        return amplitude > 0 && amplitude < full * 0.7;
    }));
    // A loaded machine can drop or stretch a window of sound, so the level is read until a whole window shows it.
    double scaled = 0;
    EXPECT_TRUE(test::waitUntil([&] {
        scaled = listen(atListener) / full;
        return std::abs(scaled - 0.5) <= 0.15;
    })) << "the last window's share of the full level: "
        << scaled;
    set(kAgcLevel, "0");
    // The level of 0 has to be seen as the end of talking before it is raised again, otherwise the
    // sound heard next would prove nothing.
    EXPECT_TRUE(speaker.sawEvent(22, [&](const Event& e) { return e.numbers[0] == 0; }));
    set(kAgcLevel, "30000");
    window.clear();
    ASSERT_TRUE(test::waitUntil([&] { return heard(atListener, window) > kHeard; }));

    // With its playback device switched off the listener hears nothing, at once and without a flush.
    ASSERT_EQ(api().setClientSelfVariableAsInt(listener.handler, ClientOutputHardware, 0), Ok);
    window.clear();
    ASSERT_TRUE(test::waitUntil([&] {
        const double amplitude = heard(atListener, window);
        return amplitude >= 0 && amplitude < kSilence;
    }));
    EXPECT_LT(listen(atListener), kSilence);
    // Starts at -1, so that the 0 expected below must have been written by the call.
    int value = -1;
    ASSERT_EQ(api().getClientSelfVariableAsInt(listener.handler, ClientOutputHardware, &value), Ok);
    EXPECT_EQ(value, 0);
    ASSERT_EQ(api().setClientSelfVariableAsInt(listener.handler, ClientOutputHardware, 1), Ok);
    window.clear();
    EXPECT_TRUE(test::waitUntil([&] { return heard(atListener, window) > kHeard; }));
}

} // namespace

namespace {

// Slot 0 holds the connection status: numbers[0] is the status and numbers[1] the error.
bool isStatus(const Event& e, unsigned long long handler)
{
    return e.slot == 0 && e.handler == handler;
}

TEST_F(VoiceLibraryTest, ChannelsFollowTheRelaysRules)
{
    // Inside the established status, the own id and the channel list are already there.
    std::atomic<bool> readyBeforeEstablished{false};
    // Runs on a thread of the library, which is why the flag is atomic. The conditions are tried
    // in order, so the list is fetched only for the established status, and `channels` stays null
    // in the other cases and is not freed.
    voicetest::onStatus([&](unsigned long long handler, int status) {
        unsigned short id = 0;
        unsigned long long* channels = nullptr;
        if (status == StatusConnectionEstablished && api().getClientID(handler, &id) == Ok && id != 0 &&
            api().getChannelList(handler, &channels) == Ok && channels[0] != 0)
            readyBeforeEstablished = true;
        if (channels != nullptr)
            api().freeMemory(channels);
    });
    Client first;
    Client second;
    Client third;
    ASSERT_TRUE(first.connect(relayPort(), "first"));
    // Taken off before the others connect, so the flag speaks for the first client alone. The
    // check also refers to a local variable, so it must not outlive the test.
    voicetest::onStatus({});
    ASSERT_TRUE(second.connect(relayPort(), "second"));
    ASSERT_TRUE(third.connect(relayPort(), "third"));
    EXPECT_TRUE(readyBeforeEstablished);
    const auto statuses = Events::get().matching([&](const Event& e) { return isStatus(e, first.handler); });
    // A connection that succeeds passes through four statuses, reported once each and in rising
    // order from 1 to 4.
    ASSERT_EQ(statuses.size(), 4u);
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        EXPECT_EQ(statuses[i].numbers[0], static_cast<long long>(i + 1));
        EXPECT_NE(statuses[i].thread, std::this_thread::get_id()) << "events come from the library's threads";
    }
    EXPECT_NE(first.id(), second.id());

    // One channel per name; the second creator joins it instead. The maximum holds.
    ASSERT_EQ(first.create("room", "", 2), Ok);
    // The refusal leaves the channel to its first creator, so `second` still has to join. With
    // that the maximum of 2 is reached and `third` is turned away.
    EXPECT_EQ(second.create("room", ""), ChannelNameInUse);
    ASSERT_EQ(second.join("room", ""), Ok);
    EXPECT_EQ(third.join("room", ""), ChannelFull);
    const unsigned long long room = first.channelNamed("room");
    unsigned short* members = nullptr;
    ASSERT_EQ(api().getChannelClientList(third.handler, room, &members), Ok);
    // The sum makes the check independent of the order of the list: ids 3 and 5 give 8 either way.
    // The 0 that closes the list then shows that there are just two members.
    EXPECT_EQ(members[0] + members[1], first.id() + second.id());
    EXPECT_EQ(members[2], 0);
    api().freeMemory(members);

    // A codec change reaches the other member as an update.
    ASSERT_EQ(api().setChannelVariableAsInt(first.handler, room, ChannelCodec, CodecWideband), Ok);
    // The flush sends the change that was set under the channel's own id, as the creation does for
    // id 0.
    ASSERT_EQ(api().flushChannelUpdates(first.handler, room), Ok);
    // The same change is reported twice: slot 6 carries only the channel, slot 7 also the client
    // that made it.
    EXPECT_TRUE(second.sawEvent(6, [&](const Event& e) { return e.numbers[0] == static_cast<long long>(room); }));
    EXPECT_TRUE(second.sawEvent(7, [&](const Event& e) { return e.numbers[1] == first.id(); }));
    int codec = -1;
    ASSERT_EQ(api().getChannelVariableAsInt(second.handler, room, ChannelCodec, &codec), Ok);
    EXPECT_EQ(codec, CodecWideband);

    // A kick from the channel puts the member back in the default channel; the temporary channel goes with its
    // last member.
    ASSERT_EQ(api().requestClientKickFromChannel(first.handler, second.id(), "out", nullptr), Ok);
    EXPECT_TRUE(second.sawEvent(13, [&](const Event& e) { return e.numbers[0] == second.id(); }));
    // The kick ends the membership but not the connection, so `second` can still ask for its
    // channel.
    EXPECT_NE(second.ownChannel(), room);
    ASSERT_EQ(api().stopConnection(first.handler, "Leaving"), Ok);
    // `first` was the only member left after the kick, so its leaving removes the channel. `third`
    // was never in it and is told all the same.
    EXPECT_TRUE(third.sawEvent(4, [&](const Event& e) { return e.numbers[0] == static_cast<long long>(room); }));
    EXPECT_EQ(third.channelNamed("room"), 0u);
    // A connection that the client ends itself is reported with Ok as its error, unlike the
    // ServerStopped expected further down.
    EXPECT_TRUE(Events::get().waitFor([&](const Event& e) {
        return isStatus(e, first.handler) && e.numbers == std::vector<long long>{StatusDisconnected, Ok};
    }));

    // A stop of the relay reaches every client, then the connection ends.
    EXPECT_TRUE(m_server.stop());
    // `first` has already left, so only these two are still connected when the relay stops.
    for (const Client* client : {&second, &third}) {
        EXPECT_TRUE(client->sawEvent(20));
        EXPECT_TRUE(Events::get().waitFor([&](const Event& e) {
            return isStatus(e, client->handler) &&
                   e.numbers == std::vector<long long>{StatusDisconnected, ServerStopped};
        }));
    }
}

TEST_F(VoiceLibraryTest, AWrongServerPasswordGetsNoConnection)
{
    // Only the cipher of the callbacks changes; connect still passes the right password to
    // startConnection. SetUp sets the right one again for the next test.
    voicetest::setServerPassword("not the relay's password");
    Client client;
    EXPECT_FALSE(client.connect(relayPort(), "guest"));
    const auto statuses = Events::get().matching([&](const Event& e) { return isStatus(e, client.handler); });
    // connect also returns false when it runs out of time, so the statuses are needed to show that
    // the library itself gave up: it began to connect and then reported the server as unreachable,
    // with nothing in between.
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0].numbers[0], StatusConnecting);
    EXPECT_EQ(statuses[1].numbers, (std::vector<long long>{StatusDisconnected, ServerUnreachable}));
}

TEST_F(VoiceLibraryTest, CallsThatNeedNoConnection)
{
    Client client;
    char* text = nullptr;
    ASSERT_EQ(api().getErrorMessage(Ok, &text), Ok);
    EXPECT_GT(std::strlen(text), 0u);
    // Texts handed out by the library are given back through its own freeMemory.
    api().freeMemory(text);
    ASSERT_EQ(api().getClientLibVersion(&text), Ok);
    EXPECT_GT(std::strlen(text), 0u);
    api().freeMemory(text);

    // The default mode stays the library's; lists come without a connection and hold the sound server's devices.
    char* mode = nullptr;
    ASSERT_EQ(api().getDefaultCaptureMode(&mode), Ok);
    char*** devices = nullptr;
    ASSERT_EQ(api().getPlaybackDeviceList(mode, &devices), Ok);
    QStringList descriptors;
    // The list is closed by a null pointer, and each entry is a pair of strings. The strings, the
    // pair and the outer array are separate allocations, so each is freed by itself, the inner
    // ones first.
    for (char*** pair = devices; *pair != nullptr; ++pair) {
        descriptors.append(QString::fromUtf8((*pair)[1]));
        api().freeMemory((*pair)[0]);
        api().freeMemory((*pair)[1]);
        api().freeMemory(*pair);
    }
    api().freeMemory(devices);
    // Compares the whole list, so a device too many or in another place fails as well as a missing
    // one.
    EXPECT_EQ(descriptors, kSinks);
    char** pair = nullptr;
    ASSERT_EQ(api().getDefaultCaptureDevice("", &pair), Ok);
    EXPECT_GT(std::strlen(pair[1]), 0u);
    for (char* item : {pair[0], pair[1]})
        api().freeMemory(item);
    api().freeMemory(pair);

    // Values read back as they were written.
    const std::pair<const char*, const char*> values[] = {
        {kEchoCanceling, "false"}, {kDenoise, "true"}, {kVoiceActivationLevel, "-20.0"}, {kAgcLevel, "16000"}};
    for (const auto& [name, value] : values) {
        ASSERT_EQ(api().setPreProcessorConfigValue(client.handler, name, value), Ok) << name;
        ASSERT_EQ(api().getPreProcessorConfigValue(client.handler, name, &text), Ok);
        // The text has to come back letter for letter: \"-20.0\" must not turn into \"-20\".
        EXPECT_STREQ(text, value);
        api().freeMemory(text);
    }
    // A switch takes no other word, and the refusal is an error code, not a silent default.
    EXPECT_EQ(api().setPreProcessorConfigValue(client.handler, kDenoise, "maybe"), InvalidArgument);
    ASSERT_EQ(api().setPlaybackConfigValue(client.handler, kVolumeModifier, "-15"), Ok);
    // Written as text and read back as a number.
    float volume = 0;
    ASSERT_EQ(api().getPlaybackConfigValueAsFloat(client.handler, kVolumeModifier, &volume), Ok);
    EXPECT_FLOAT_EQ(volume, -15);

    // Devices work without a connection, and so does a graceful shutdown.
    ASSERT_EQ(api().openPlaybackDevice(client.handler, "", ""), Ok);
    ASSERT_EQ(api().initiateGracefulPlaybackShutdown(client.handler), Ok);
    // The shutdown reports its end by a callback, so the device is closed only after that has
    // come.
    EXPECT_TRUE(client.sawEvent(32));
    EXPECT_EQ(api().closePlaybackDevice(client.handler), Ok);
    EXPECT_EQ(api().stopConnection(client.handler, "Leaving"), Ok);

    EXPECT_EQ(api().playWaveFile(client.handler, "/dev/null"), NotSupported);
    // The client is not connected either, so this shows that the null pointer is noticed before
    // the missing connection.
    EXPECT_EQ(api().getClientID(client.handler, nullptr), InvalidArgument);
    unsigned short id = 0;
    EXPECT_EQ(api().getClientID(client.handler, &id), NotConnected);
    // Refused while the library is running, whatever the other arguments are.
    EXPECT_EQ(api().initClientLib(&voicetest::callbacks(), nullptr, LogTypeNone, "", ""), AlreadyInitialised);

    // Shutting down twice, and without initialisation, is harmless.
    EXPECT_EQ(api().destroyClientLib(), Ok);
    EXPECT_EQ(api().destroyClientLib(), Ok);
    // After the shutdown the calls answer with an error code instead of using what is gone.
    EXPECT_EQ(api().spawnNewServerConnectionHandler(0, &client.handler), NotInitialised);
    EXPECT_EQ(api().getDefaultPlayBackMode(&mode), NotInitialised);
    // Without its sound back end the library does not start.
    EXPECT_EQ(api().initClientLib(&voicetest::callbacks(), nullptr, LogTypeNone, "log", "/nowhere/"), Failed);
    // Neither the shutdown nor the failed start keeps the library from being initialised again.
    ASSERT_EQ(api().initClientLib(&voicetest::callbacks(), nullptr, LogTypeNone, "log", kResources), Ok);
    // The name \"log\" was given to the library at each start that had a log folder, but with
    // LogTypeNone.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("log"))) << "nothing is made in the current folder";
}

} // namespace
