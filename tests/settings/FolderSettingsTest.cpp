#include "settings/FolderSettings.h"

#include "base/LogGroup.h"
#include "base/RecordingSink.h"
#include "settings/StoreFiles.h"

#include <QDir>
#include <QFileInfo>

#include <gmock/gmock.h>

using session::settings::FolderSettings;
using test::StoreFiles;

namespace {

class FolderSettingsTest : public testing::Test {
protected:
    void SetUp() override { LogGroup::Instance()->add(m_log); }
    void TearDown() override { LogGroup::Instance()->remove(m_log); }

    QStringList criticalLines() const { return m_log->lines().filter("CRIT> "); }

    QSharedPointer<test::RecordingSink> m_log = QSharedPointer<test::RecordingSink>::create();
};

TEST_F(FolderSettingsTest, TheTreeLiesInTheOrganisationsFolder)
{
    StoreFiles::nameTheOrganisation();
    for (const bool asViewer : {false, true}) {
        FolderSettings folders(asViewer);
        folders.constructPaths();
        const QString app = StoreFiles::appFolder();
        const QString user = app + (asViewer ? "/Viewer" : "/Host");
        EXPECT_EQ(folders.getUserRootDir(), StoreFiles::dataFolder() + "/Orvendale GmbH/");
        EXPECT_EQ(folders.getUserDir(), user);
        EXPECT_EQ(folders.getUserConfigDir(), user);
        EXPECT_EQ(folders.getLogDir(), user + "/Logs");
        EXPECT_EQ(folders.getServiceDir(), user + "/Service");
        EXPECT_EQ(folders.getUpdateDir(), user + "/Update");
        EXPECT_EQ(folders.getVideoDir(), app + "/Video");
        EXPECT_EQ(folders.getRecorderFolder(), StoreFiles::documentsFolder() + "/Records");
        EXPECT_EQ(folders.getUserFilesDir(), StoreFiles::documentsFolder() + "/Files");
    }
}

TEST_F(FolderSettingsTest, WithoutAnOrganisationTheProductFolderLiesInTheDataFolder)
{
    QCoreApplication::setOrganizationName({});
    FolderSettings folders(false);
    folders.constructPaths();
    EXPECT_EQ(folders.getAppTitleDir(), StoreFiles::dataFolder() + "/Nevaro");
}

TEST_F(FolderSettingsTest, AChosenRecordingsFolderLeavesTheOthersAlone)
{
    FolderSettings folders(false);
    folders.constructPaths();
    const QString files = folders.getUserFilesDir();
    folders.setRecorderFolder("/srv/recordings");
    EXPECT_EQ(folders.getRecorderFolder(), "/srv/recordings");
    EXPECT_EQ(folders.getUserFilesDir(), files);
}

TEST_F(FolderSettingsTest, AFolderThatCannotBeCreatedIsLoggedAndTheRestAreMade)
{
    StoreFiles::nameTheOrganisation();
    QDir().mkpath(StoreFiles::userFolder());
    QFile blocker(StoreFiles::userFolder() + "/Logs");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));

    FolderSettings folders(false);
    folders.initialize();

    ASSERT_EQ(criticalLines().size(), 1);
    EXPECT_THAT(criticalLines().first().toStdString(), testing::HasSubstr("Failed creating Log Dir: "));
    EXPECT_TRUE(QFileInfo(folders.getUserFilesDir()).isDir());

    blocker.remove();
    FolderSettings again(false);
    again.initialize();
    again.initialize();
    EXPECT_EQ(criticalLines().size(), 1);
}

TEST_F(FolderSettingsTest, AnEmptyPathIsRefusedWithoutALine)
{
    EXPECT_FALSE(FolderSettings::mkPath("", "Empty"));
    EXPECT_THAT(m_log->lines(), testing::IsEmpty());
}

} // namespace
