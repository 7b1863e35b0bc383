#include "base/LogGroup.h"
#include "base/RecordingSink.h"
#include "video/HooksClient.h"
#include "video/HooksPlugin.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <climits>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using tools::hooks::HooksClient;
using tools::hooks::HooksPlugin;

class HooksTest : public testing::Test {
protected:
    void SetUp() override { LogGroup::Instance()->add(m_log); }
    void TearDown() override { LogGroup::Instance()->remove(m_log); }

    QStringList takeLines()
    {
        QStringList lines = m_log->lines().mid(m_seen);
        m_seen += lines.size();
        for (QString& line : lines)
            line.chop(2); // "\r\n"
        return lines;
    }

    static QList<uint> statuses(const QSignalSpy& spy)
    {
        QList<uint> values;
        for (const QList<QVariant>& arguments : spy)
            values.append(arguments.at(0).toUInt());
        return values;
    }

    QSharedPointer<test::RecordingSink> m_log = QSharedPointer<test::RecordingSink>::create();
    qsizetype m_seen = 0;
};

TEST_F(HooksTest, NothingIsEverInstalledAndNothingIsLogged)
{
    for (const long windowId : {0L, -1L, 0x2a00007L, LONG_MAX}) {
        EXPECT_FALSE(HooksClient::installHookProcedures(windowId)) << windowId;
        EXPECT_FALSE(HooksClient::isInstalled()) << windowId;
        EXPECT_FALSE(HooksClient::uninstallHookProcedures()) << windowId;
        EXPECT_FALSE(HooksClient::isInstalled()) << windowId;
    }
    EXPECT_THAT(takeLines(), IsEmpty());
}

TEST_F(HooksTest, InitialiseFailsAndSaysWhyOnce)
{
    const QSignalSpy changes(&HooksPlugin::Instance(), &HooksPlugin::libInitStatusChanged);

    EXPECT_FALSE(HooksClient::Initialise(QDir::homePath()));
    EXPECT_THAT(takeLines(), ElementsAre("CRIT> HooksClient::Initialise: Error initializePlugin",
                                         "CRIT> HooksClient::Initialise: Error initializing clientlib: 1"));
    EXPECT_FALSE(HooksClient::isInitialised());
    EXPECT_EQ(HooksPlugin::Instance().property("libInitStatus").toUInt(), HooksPlugin::NotInitialised);

    EXPECT_FALSE(HooksClient::Initialise(QString())) << "a second try fails the same way";
    EXPECT_EQ(takeLines().size(), 2);
    EXPECT_EQ(changes.count(), 0) << "a failed start changes no status";
}

TEST_F(HooksTest, VersionQueriesAnswerNothingWhileNotInitialised)
{
    EXPECT_EQ(HooksClient::getHooksLibVersion(), QString());
    EXPECT_EQ(HooksClient::getHooksLibVersionNumber(), 0);
    EXPECT_THAT(takeLines(), ElementsAre("CRIT> HooksClient::getHooksLibVersion: library not initialised!",
                                         "CRIT> HooksClient::getHooksLibVersionNumber: library not initialised!"));
}

// Only a caller that writes the property can make the plug-in count as initialised; its entry points still have no
// library behind them, and unloading puts the status back.
TEST_F(HooksTest, AWrittenStatusReachesEntryPointsThatAnswerNoLibrary)
{
    HooksPlugin& plugin = HooksPlugin::Instance();
    const QSignalSpy changes(&plugin, &HooksPlugin::libInitStatusChanged);

    ASSERT_TRUE(plugin.setProperty("libInitStatus", uint(HooksPlugin::Initialised)));
    EXPECT_TRUE(HooksClient::isInitialised());
    EXPECT_TRUE(HooksClient::Initialise(QDir::homePath()));
    EXPECT_EQ(HooksClient::getHooksLibVersion(), QString());
    EXPECT_EQ(HooksClient::getHooksLibVersionNumber(), 0);
    EXPECT_THAT(takeLines(),
                ElementsAre("CRIT> HooksClient::getHooksLibVersion: Error querying clientlib version: 1",
                            "CRIT> HooksClient::getHooksLibVersionNumber: Error querying clientlib version number: 1"));

    char* text = nullptr;
    int number = -7;
    EXPECT_EQ(plugin.hooks_getHooksLibVersion(&text), HooksPlugin::NoLibrary);
    EXPECT_EQ(plugin.hooks_getHooksLibVersionNumber(&number), HooksPlugin::NoLibrary);
    EXPECT_EQ(plugin.hooks_freeMemory(nullptr), HooksPlugin::NoLibrary);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(number, -7);

    HooksClient::Delete();
    EXPECT_FALSE(HooksClient::isInitialised());
    plugin.setLibInitStatus(HooksPlugin::Initialised);
    const int reset = plugin.metaObject()->indexOfProperty("libInitStatus");
    ASSERT_TRUE(plugin.metaObject()->property(reset).reset(&plugin));
    EXPECT_FALSE(HooksClient::isInitialised());
    EXPECT_EQ(statuses(changes), QList<uint>({0, 1, 0, 1}));
}

TEST_F(HooksTest, DeleteOnlyUnloadsAndRemovesNoFile)
{
    const QSignalSpy changes(&HooksPlugin::Instance(), &HooksPlugin::libInitStatusChanged);
    HooksClient::Delete();
    HooksClient::Delete();
    EXPECT_EQ(statuses(changes), QList<uint>({1, 1}));
    EXPECT_FALSE(HooksClient::isInitialised());

    const QTemporaryDir hooksDir;
    ASSERT_TRUE(hooksDir.isValid());
    QFile resident(hooksDir.filePath(QStringLiteral("hooks.so")));
    ASSERT_TRUE(resident.open(QIODevice::WriteOnly));
    resident.close();
    EXPECT_FALSE(HooksClient::Initialise(hooksDir.path()));
    HooksClient::Delete();
    EXPECT_EQ(QDir(hooksDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("hooks.so")});
    EXPECT_THAT(takeLines(),
                testing::Contains(QStringLiteral("CRIT> HooksClient::Initialise: Error initializePlugin")));
}

} // namespace
