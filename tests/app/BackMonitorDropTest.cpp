/*
 * Sends a hand-made drop event to the floating preview and then looks into the main window's
 * file-transfer panel to see what was listed.
 */
#include "app/FileTransferPanels.h"
#include "app/SharingPanels.h"
#include "controller/OrvFixture.h"
#include "filetransfer/ui/FileTransferPanel.h"
#include "ui/settings/BackMonitorDialog.h"
#include "ui/shell/MainWindow.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class BackMonitorDropTest : public test::OrvFixture {};

// Files dropped on the presenter's floating preview are listed for sending in the file-transfer panel, which the
// drop does not open.
TEST_F(BackMonitorDropTest, DroppedFilesJoinTheFileTransferList)
{
    MainWindow window(*orv);
    application::registerFileTransferPanel(window);
    window.initMainWindow();
    const auto monitor = application::makeBackMonitor(window, *orv);

    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("agenda.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("points");
    file.close();
    QMimeData data;
    // Only the first address is a local file. The web address must be left out, which is why
    // exactly one entry is expected below.
    data.setUrls({QUrl::fromLocalFile(path), QUrl(QStringLiteral("https://example.com/not-a-file"))});
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    // Cleared first, so that an accepted event afterwards can only be the handler's doing.
    event.setAccepted(false);
    // event() is protected in QWidget but public in QObject; the call is virtual, so it still
    // reaches the widget's own handling.
    static_cast<QObject*>(monitor.get())->event(&event);
    EXPECT_TRUE(event.isAccepted());

    const auto panel = window.getPanel(session::view::panel::IPanel::PANEL_FILE_TRANSFER)
                           .objectCast<session::view::file::FileTransferPanel>();
    ASSERT_TRUE(panel);
    ASSERT_NE(panel->fileTransferWidget(), nullptr);
    // Found by object name, so renaming the tree widget breaks this test.
    auto* files = panel->fileTransferWidget()->findChild<QTreeWidget*>(QStringLiteral("m_treeFiles"));
    ASSERT_NE(files, nullptr);
    ASSERT_EQ(files->topLevelItemCount(), 1);
    EXPECT_EQ(files->topLevelItem(0)->text(0), QStringLiteral("agenda.txt"));
    EXPECT_FALSE(panel->isPanelVisible());
}

} // namespace
