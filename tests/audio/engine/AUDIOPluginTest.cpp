#include "audio/engine/AUDIOPlugin.h"

#include "StandInResources.h"
#include "base/Log.h"
#include "base/LogGroup.h"
#include "support/Unshared.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <openssl/evp.h>

using audio::ts3sdk::AUDIOPlugin;

namespace {

class RecordingSink : public Log {
public:
    RecordingSink() { setEnabled(true); }
    QStringList lines() const
    {
        // Takes the same lock as writeEvent, so a test can read the lines while another thread is
        // still logging.
        const QMutexLocker lock(&m_mutex);
        return test::unshared(m_lines);
    }

protected:
    void writeEvent(Level, const QString& line, const QDateTime&) override
    {
        const QMutexLocker lock(&m_mutex);
        m_lines.append(line);
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};

using Bytes = std::vector<unsigned char>;

Bytes md5(const Bytes& input)
{
    // The buffer has room for the largest digest OpenSSL knows and is then cut to the length
    // reported, 16 bytes for MD5.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    EVP_Digest(input.data(), input.size(), digest.data(), &length, EVP_md5(), nullptr);
    digest.resize(length);
    return digest;
}

/// The voice key as a peer derives it: MD5 over each zero-padded half of the password, ":" and the password's
/// lower-case hex, the two digests side by side.
Bytes voiceKey(const std::string& password)
{
    // Only the first 32 bytes of the password reach this block, and a shorter one leaves zeros at
    // the end. A 26-character password fills the first half and puts 10 characters and 6 zeros
    // into the second.
    Bytes material(32, 0);
    std::copy_n(password.begin(), std::min<std::size_t>(password.size(), 32), material.begin());
    // The hex text covers the whole password, so characters beyond the 32nd still change the key.
    const QByteArray hex = QByteArray::fromStdString(password).toHex();
    Bytes key;
    for (int half = 0; half < 2; ++half) {
        Bytes input(material.begin() + half * 16, material.begin() + half * 16 + 16);
        input.push_back(':');
        input.insert(input.end(), hex.begin(), hex.end());
        const Bytes digest = md5(input);
        key.insert(key.end(), digest.begin(), digest.end());
    }
    // Two 16-byte digests make the 32 bytes that AES-256 takes as its key.
    return key;
}

/// AES-256-ECB over whole blocks, without padding of its own.
Bytes aes(const Bytes& key, const Bytes& data, bool encrypt)
{
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(context, EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0);
    // With padding off, the data must be a multiple of 16 bytes; callers zero-pad before they
    // encrypt.
    EVP_CIPHER_CTX_set_padding(context, 0);
    Bytes out(data.size() + 16);
    int length = 0;
    int tail = 0;
    EVP_CipherUpdate(context, out.data(), &length, data.data(), static_cast<int>(data.size()));
    EVP_CipherFinal_ex(context, out.data() + length, &tail);
    EVP_CIPHER_CTX_free(context);
    out.resize(static_cast<std::size_t>(length + tail));
    return out;
}

/// Runs `packet` through one of the packet callbacks and gives back what the library would then use.
Bytes transform(void (*callback)(char**, unsigned int*), Bytes packet)
{
    // The copy gets 32 bytes of spare capacity behind the packet, so a result longer than the
    // input still fits the allocation if it is written in place.
    packet.reserve(packet.size() + 32);
    char* data = reinterpret_cast<char*>(packet.data());
    unsigned int size = static_cast<unsigned int>(packet.size());
    callback(&data, &size);
    // The callback may have pointed `data` at another buffer, so the result is read through the
    // pointer and size it left, and copied before `packet` goes away. A dropped packet shows as
    // size 0 and becomes an empty vector.
    return {reinterpret_cast<unsigned char*>(data), reinterpret_cast<unsigned char*>(data) + size};
}

Bytes encrypt(const Bytes& packet)
{
    // The callbacks are static, so this works with no plug-in object too, which the clear-text
    // test relies on.
    return transform(&AUDIOPlugin::ts3client_onCustomPacketEncryptEvent_Callback, packet);
}

Bytes decrypt(const Bytes& packet)
{
    return transform(&AUDIOPlugin::ts3client_onCustomPacketDecryptEvent_Callback, packet);
}

class AUDIOPluginTest : public ::testing::Test {
protected:
    void SetUp() override { LogGroup::Instance()->add(m_sink); }
    void TearDown() override
    {
        // The plug-in goes first, while the sink is still registered and the temporary folder
        // still exists.
        AUDIOPlugin::Delete();
        LogGroup::Instance()->remove(m_sink);
    }

    QString audioFolder() const { return m_home.path() + QStringLiteral("/Audio"); }

    /// Loads the stand-in and starts a connection with `password`, which makes the packet filters.
    void startWithPassword(const char* password)
    {
        // A failed ASSERT only leaves this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE. The resources must be mounted before the first call; a later
        // one finds the library loaded and only starts another connection.
        AUDIOPlugin* plugin = AUDIOPlugin::Instance();
        if (!plugin->isLoaded()) {
            ASSERT_TRUE(plugin->initializePlugin(audioFolder()));
        }
        ASSERT_EQ(0u, plugin->ts3client_startConnection(1, "identity", "127.0.0.1", 9, "1", nullptr, "", password));
    }

    QTemporaryDir m_home;
    QSharedPointer<RecordingSink> m_sink = QSharedPointer<RecordingSink>::create();
};

TEST_F(AUDIOPluginTest, CopiesLoadsAndRemovesTheLibraryAndItsBackEnd)
{
    const test::StandInResources resources;
    ASSERT_TRUE(resources.isMounted());
    AUDIOPlugin* plugin = AUDIOPlugin::Instance();
    // Separators of either kind lead to the same places.
    ASSERT_TRUE(plugin->initializePlugin(QString(audioFolder()).replace(QLatin1Char('/'), QLatin1Char('\\'))));

    EXPECT_EQ(audioFolder() + QStringLiteral("/libaudio_linux.so"), plugin->libraryPath());
    EXPECT_EQ(audioFolder() + QStringLiteral("/soundbackends/libpulseaudio_linux.so"), plugin->backendPath());
    EXPECT_EQ(QFile(QStringLiteral(":/audio/libaudio_linux.so")).size(), QFile(plugin->libraryPath()).size());
    EXPECT_EQ(QFile(QStringLiteral(":/audio/libpulseaudio_linux.so")).size(), QFile(plugin->backendPath()).size());
    EXPECT_TRUE(plugin->isLoaded());
    EXPECT_FALSE(plugin->isInitialised());

    EXPECT_EQ(0u, plugin->ts3client_initClientLib(6, "log"));
    EXPECT_TRUE(plugin->isInitialised());
    EXPECT_EQ(QStringLiteral("stand-in error 8"), plugin->getErrorCodeDescription(8));

    EXPECT_TRUE(plugin->unload());
    EXPECT_FALSE(plugin->isLoaded());
    EXPECT_FALSE(plugin->isInitialised());
    EXPECT_FALSE(QDir(audioFolder()).exists()) << "the emptied audio folder goes with the copies";
    EXPECT_EQ(1u, plugin->ts3client_getClientLibVersion(nullptr)) << "wrappers answer 1 once the library is gone";
}

TEST_F(AUDIOPluginTest, LibraryLackingOneExportFailsCleanlyWithItsName)
{
    const test::StandInResources resources(test::StandInResources::LackingOneExport);
    ASSERT_TRUE(resources.isMounted());
    AUDIOPlugin* plugin = AUDIOPlugin::Instance();

    EXPECT_FALSE(plugin->initializePlugin(audioFolder()));

    const QString line = QStringLiteral("AUDIOPlugin::initAllFunctions: %1: can not get mandatory function "
                                        "->\"[audio]client_getChannelList\".")
                             .arg(audioFolder() + QStringLiteral("/libaudio_linux.so"));
    const QStringList lines = m_sink->lines();
    // Compares only the end of the trimmed line, so whatever the log puts in front of the message
    // does not matter.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.trimmed().endsWith(line); }))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(plugin->isLoaded());
    EXPECT_FALSE(plugin->isInitialised());
    EXPECT_FALSE(QDir(audioFolder()).exists());
    // The same call answers 0 when the library is loaded, so 1 here means that no function stayed
    // bound.
    EXPECT_EQ(1u, plugin->ts3client_initClientLib(6, "log"));
}

TEST_F(AUDIOPluginTest, ExtractionRefusesWhatItCannotCopyWhole)
{
    const test::StandInResources resources;
    AUDIOPlugin* plugin = AUDIOPlugin::Instance();
    const QString target = m_home.path() + QStringLiteral("/copy");
    struct Case {
        QString target;
        QString resource;
    };
    // In order: no target, no resource name, a resource that does not exist, and a target whose
    // parent folder is missing.
    const Case cases[] = {
        {QString(), QStringLiteral(":/audio/libaudio_linux.so")},
        {target, QString()},
        {target, QStringLiteral(":/audio/absent.so")},
        {m_home.path() + QStringLiteral("/no/such/folder/copy"), QStringLiteral(":/audio/libaudio_linux.so")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(plugin->extractLibraryResource(c.target, c.resource)) << c.target.toStdString();
        EXPECT_FALSE(QFile::exists(c.target));
    }
    // The same target that was refused above now succeeds, so the refusals came from the inputs
    // and not from the path.
    EXPECT_TRUE(plugin->extractLibraryResource(target, QStringLiteral(":/audio/libpulseaudio_linux.so")));
    EXPECT_EQ(QFile(QStringLiteral(":/audio/libpulseaudio_linux.so")).size(), QFile(target).size());
}

TEST_F(AUDIOPluginTest, PacketsAreEncipheredWithTheKeyOfTheServerPassword)
{
    const test::StandInResources resources;
    const std::string password = "pa55-word-of-the-voice-srv";
    ASSERT_NO_FATAL_FAILURE(startWithPassword(password.c_str()));
    const Bytes key = voiceKey(password);

    struct Case {
        int length;
        unsigned char flag;
    };
    // The flag is 0x80 plus the number of padding bytes: 10 bytes need 6 (0x86), 16 need none
    // (0x80), 17 need 15 (0x8F), and 1000 need 8 to reach 1008 (0x88).
    for (const Case c : {Case{10, 0x86}, Case{16, 0x80}, Case{17, 0x8F}, Case{1000, 0x88}}) {
        Bytes packet(static_cast<std::size_t>(c.length));
        // The pattern repeats only after 256 bytes, so swapped or shifted blocks would not compare
        // equal.
        for (std::size_t i = 0; i < packet.size(); ++i)
            packet[i] = static_cast<unsigned char>(i * 7 + 3);

        const Bytes sent = encrypt(packet);
        // One flag byte plus the length rounded up to whole blocks: 10 gives 17, 17 gives 33, 1000
        // gives 1009.
        ASSERT_EQ(1 + (c.length + 15) / 16 * 16, static_cast<int>(sent.size())) << c.length;
        EXPECT_EQ(c.flag, sent[0]) << c.length;
        Bytes padded = packet;
        padded.resize(sent.size() - 1, 0);
        EXPECT_EQ(aes(key, padded, true), Bytes(sent.begin() + 1, sent.end())) << c.length;

        EXPECT_EQ(packet, decrypt(sent)) << c.length;
    }

    // A packet enciphered by the peer alone comes back as it was sent.
    const Bytes hello = {'h', 'e', 'l', 'l', 'o'};
    // Five bytes of text leave 11 of padding in the block, so the flag is 0x8B.
    Bytes wire = {0x80 | 11};
    Bytes padded = hello;
    padded.resize(16, 0);
    const Bytes body = aes(key, padded, true);
    wire.insert(wire.end(), body.begin(), body.end());
    EXPECT_EQ(hello, decrypt(wire));
}

TEST_F(AUDIOPluginTest, IncomingPacketsThatAreNotOursAreDropped)
{
    const test::StandInResources resources;
    ASSERT_NO_FATAL_FAILURE(startWithPassword("secret"));
    // A body of one whole block, so that in the cases using it only the flag byte is at fault.
    const Bytes sixteen(16, 0x41);
    auto with = [&](Bytes head, const Bytes& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // 0x90 is 0x80 with a padding count of 16, one more than the highest possible 15. The 4112
    // bytes are exactly 257 blocks, so that case can fail on size alone.
    const Bytes cases[] = {
        with({0x00}, sixteen),           // plain, which only a stranger sends
        with({0x80}, Bytes(15, 0x41)),   // not whole blocks
        with({0x90}, sixteen),           // more padding than a block holds
        with({0xC0}, sixteen),           // compressed: never sent by a peer of ours
        with({0x80}, Bytes(4112, 0x41)), // larger than any voice packet
        {0x80},                          // a flag without a body
    };
    for (const Bytes& packet : cases)
        EXPECT_TRUE(decrypt(packet).empty()) << int(packet[0]) << " " << packet.size();
}

TEST_F(AUDIOPluginTest, NoPacketLeavesInTheClearWithoutThePlugInOrItsFilters)
{
    const Bytes packet = {1, 2, 3, 4, 5};
    // This must run before Instance() is first called here, and it counts on the previous test's
    // TearDown having deleted the object. Without a filter the two directions differ: outgoing
    // packets are dropped, incoming ones pass unchanged.
    EXPECT_TRUE(encrypt(packet).empty()) << "no plug-in object";
    EXPECT_EQ(packet, decrypt(packet));

    ASSERT_NE(AUDIOPlugin::Instance(), nullptr);
    EXPECT_TRUE(encrypt(packet).empty()) << "no connection started, so no filter";
    EXPECT_EQ(packet, decrypt(packet));

    const test::StandInResources resources;
    ASSERT_NO_FATAL_FAILURE(startWithPassword("secret"));
    EXPECT_EQ(encrypt(packet).size(), 17u);
    AUDIOPlugin::Delete();
    EXPECT_TRUE(encrypt(packet).empty()) << "the plug-in object is gone";
}

TEST_F(AUDIOPluginTest, ANewConnectionBringsTheKeyOfItsPassword)
{
    const test::StandInResources resources;
    ASSERT_NO_FATAL_FAILURE(startWithPassword("first"));
    // The library is still loaded, so this start replaces the filters without a reload in between.
    ASSERT_NO_FATAL_FAILURE(startWithPassword("second"));
    // Exactly one block, so the expected ciphertext needs no padding step.
    const Bytes packet(16, 0x5A);
    const Bytes sent = encrypt(packet);
    ASSERT_EQ(17u, sent.size());
    EXPECT_EQ(aes(voiceKey("second"), packet, true), Bytes(sent.begin() + 1, sent.end()));
}

TEST_F(AUDIOPluginTest, OutgoingBuffersAreKeptForTheNewestPacketsOnly)
{
    const test::StandInResources resources;
    ASSERT_NO_FATAL_FAILURE(startWithPassword("secret"));
    // Each enciphered packet is longer than the library's and lives in a buffer of ours; the first stays readable
    // while fewer than the kept number of newer ones were made.
    Bytes packet(20, 0x11);
    char* data = reinterpret_cast<char*>(packet.data());
    unsigned int size = 20;
    // Calls the callback directly instead of through encrypt(), because the test must keep the
    // returned pointer. The 20 bytes become 1 + 32 = 33.
    AUDIOPlugin::ts3client_onCustomPacketEncryptEvent_Callback(&data, &size);
    const Bytes first(data, data + size);
    for (int i = 1; i < AUDIOPlugin::kPacketBuffers; ++i)
        EXPECT_FALSE(encrypt(Bytes(20, 0x22)).empty());
    // Reads the first packet's buffer again through the old pointer; had a newer packet reused it,
    // the bytes would differ from the copy.
    EXPECT_EQ(first, Bytes(data, data + size));
}

} // namespace
