#include "filetransfer/ui/TransferProgressList.h"

#include "filetransfer/FileReceive.h"
#include "filetransfer/FileSend.h"
#include "filetransfer/TransferPanelFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

using session::view::file::ReceiveFilePercentRole;
using session::view::file::ReceiveNameRole;
using session::view::file::ReceiveTotalPercentRole;
using session::view::file::ReceivingRole;
using session::view::file::SendFilePercentRole;
using session::view::file::SendingRole;
using session::view::file::SendNameRole;
using session::view::file::SendTotalPercentRole;
using session::view::file::TransferProgressList;
using session::view::panel::IPanel;
using testing::ElementsAre;
using testing::IsEmpty;
using HeightChange = test::FakePanelHost::HeightChange;

constexpr int kAnna = 7;
constexpr int kNamesake = 8;
constexpr int kJonas = 9;
constexpr int kRow = TransferProgressList::kRowHeight;
constexpr auto kPanel = IPanel::PANEL_FILE_TRANSFER;

/// The transfers list inside a 250 x 240 owner of a visible file-transfer panel, with three participants, two of
/// them namesakes.
class TransferProgressListTest : public testing::Test {
protected:
    TransferProgressListTest()
    {
        m_controller.add(kAnna, QStringLiteral("Anna Berg"));
        m_controller.add(kNamesake, QStringLiteral("Anna Berg"));
        m_controller.add(kJonas, QStringLiteral("Jonas Keller"));
        m_host.panel = QSharedPointer<test::OwnerPanel>::create(m_host, m_owner);
        m_host.panel->setPanelVisible(true);
        m_list->setGeometry(10, 238, 230, 0);
    }

    QTreeWidgetItem* row(int index) const { return m_list->topLevelItem(index); }
    int rows() const { return m_list->topLevelItemCount(); }

    test::FakeTransferController m_controller;
    test::OwnerWidget m_owner;
    test::FakePanelHost m_host;
    TransferProgressList* m_list = new TransferProgressList(m_owner, m_host, kPanel, m_controller);
};

TEST_F(TransferProgressListTest, TheFirstTransferMakesA30PixelRowAndGrowsTheWidgetAndTheWindow)
{
    EXPECT_EQ(m_list->height(), 0);
    m_list->onSendTransferStarted(kAnna);

    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(m_list->visualItemRect(row(0)).height(), kRow);
    EXPECT_EQ(row(0)->text(0), QStringLiteral("Anna Berg"));
    EXPECT_TRUE(m_list->haveSending(kAnna));
    EXPECT_FALSE(m_list->haveReceiving(kAnna));
    EXPECT_EQ(m_list->height(), kRow);
    EXPECT_TRUE(m_list->isVisibleTo(&m_owner));
    EXPECT_EQ(m_owner.height(), test::OwnerWidget::kHeight + kRow);
    EXPECT_EQ(m_owner.getOriginalHeight(), test::OwnerWidget::kHeight + kRow);
    EXPECT_THAT(m_host.heightChanges, ElementsAre(HeightChange{kPanel, 0, kRow}));

    // Receiving from the same participant uses the same row.
    m_list->onReceiveTransferStarted(kAnna);
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(m_list->haveReceiving(kAnna));
    EXPECT_EQ(m_host.heightChanges.size(), 1);

    // A participant who is not in the session gets no row.
    m_list->onSendTransferStarted(42);
    EXPECT_EQ(rows(), 1);
}

TEST_F(TransferProgressListTest, NamesakesHaveRowsProgressAndCancelsOfTheirOwn)
{
    m_list->onSendTransferStarted(kAnna);
    m_list->onSendTransferStarted(kNamesake);
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(m_list->height(), 2 * kRow);

    m_list->onSendTotalProgressUpdate(kNamesake, 2, QStringLiteral("/home/mia/b.pdf"), 1, 40, 80);
    EXPECT_EQ(row(0)->data(1, SendTotalPercentRole).toInt(), 0);
    EXPECT_EQ(row(1)->data(1, SendTotalPercentRole).toInt(), 40);
    EXPECT_EQ(row(1)->data(1, SendFilePercentRole).toInt(), 80);

    m_list->setCurrentItem(row(1));
    m_list->onBtnCancel();
    EXPECT_THAT(m_controller.cancels, ElementsAre(kNamesake));
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(row(0)->data(0, session::view::file::ParticipantIdRole).toInt(), kAnna);
    EXPECT_EQ(m_list->height(), kRow);
    EXPECT_EQ(m_owner.height(), test::OwnerWidget::kHeight + kRow);
}

TEST_F(TransferProgressListTest, TheEndOfOneDirectionKeepsTheRowForTheOther)
{
    m_owner.show();
    m_list->onSendTransferStarted(kAnna);
    m_list->onReceiveTransferStarted(kAnna);
    m_list->onSendTotalProgressUpdate(kAnna, 1, QStringLiteral("/home/anna/a.txt"), 1, 50, 60);
    m_list->onReceiveTotalProgressUpdate(kAnna, 1, QStringLiteral("c.txt"), 1, 20, 30);

    m_list->onSendTransferCompleted(kAnna);
    ASSERT_EQ(rows(), 1);
    EXPECT_FALSE(m_list->haveSending(kAnna));
    EXPECT_TRUE(m_list->haveReceiving(kAnna));
    EXPECT_EQ(row(0)->data(1, SendTotalPercentRole).toInt(), 0);
    EXPECT_EQ(row(0)->data(1, SendNameRole).toString(), QString());
    EXPECT_EQ(row(0)->data(1, ReceiveTotalPercentRole).toInt(), 20);
    // A report that was still on its way does not bring the ended direction back.
    m_list->onSendTotalProgressUpdate(kAnna, 1, QStringLiteral("/home/anna/a.txt"), 1, 100, 100);
    EXPECT_EQ(row(0)->data(1, SendTotalPercentRole).toInt(), 0);
    // The receiving side still shows and can be cancelled.
    m_list->onReceiveTotalProgressUpdate(kAnna, 1, QStringLiteral("c.txt"), 1, 90, 95);
    EXPECT_EQ(row(0)->data(1, ReceiveFilePercentRole).toInt(), 95);
    EXPECT_EQ(m_list->height(), kRow);

    m_list->onReceiveTransferCompleted(kAnna);
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(m_list->isVisibleTo(&m_owner));
    EXPECT_EQ(m_list->height(), 0);
    EXPECT_EQ(m_owner.height(), test::OwnerWidget::kHeight);
    EXPECT_EQ(m_owner.getOriginalHeight(), test::OwnerWidget::kHeight);
    EXPECT_THAT(m_host.heightChanges, ElementsAre(HeightChange{kPanel, 0, kRow}, HeightChange{kPanel, kRow, 0}));

    // Without a row, an end still says so.
    m_list->onReceivefilesCanceledForUser(kAnna);
    m_list->onSendFilesCanceledForUser(kAnna);
    // A refusal is told as one, never as a completion.
    m_list->onSendFileDeclined(QStringLiteral("Anna"));
    EXPECT_THAT(m_controller.notices,
                ElementsAre(QStringLiteral("Sending files completed."), QStringLiteral("Receiving files completed."),
                            QStringLiteral("Receiving files canceled."), QStringLiteral("Sending files canceled."),
                            QStringLiteral("Anna declined the files.")));
    EXPECT_EQ(m_owner.height(), test::OwnerWidget::kHeight);
}

TEST_F(TransferProgressListTest, TooltipsDescribeEachRunningDirectionAsPlainText)
{
    m_list->onReceiveTransferStarted(kAnna);
    m_list->onReceiveTotalProgressUpdate(kAnna, 2, QStringLiteral("notes.txt"), 1, 35, 70);
    m_list->onUpdateProgressTooltips();
    EXPECT_EQ(row(0)->toolTip(0), QStringLiteral("Receiving file: notes.txt 70%\nTotal progress: 35%"));
    EXPECT_EQ(row(0)->toolTip(1), row(0)->toolTip(0));

    m_list->onSendTransferStarted(kAnna);
    m_list->onSendTotalProgressUpdate(kAnna, 1, QStringLiteral("/home/anna/plan.odt"), 1, 5, 10);
    m_list->onUpdateProgressTooltips();
    EXPECT_EQ(row(0)->toolTip(0), QStringLiteral("Sending file: /home/anna/plan.odt  10%\nTotal progress: 5%\n\n"
                                                 "Receiving file: notes.txt 70%\nTotal progress: 35%"));

    // A name that looks like markup is shown as it is.
    m_list->onReceiveTransferStarted(kJonas);
    m_list->onReceiveTotalProgressUpdate(kJonas, 1, QStringLiteral("<b>bold</b> %1.txt"), 1, 1, 2);
    m_list->onUpdateProgressTooltips();
    const QString tooltip = row(1)->toolTip(0);
    EXPECT_THAT(tooltip.toStdString(), testing::HasSubstr("&lt;b&gt;bold&lt;/b&gt;"));
    EXPECT_THAT(tooltip.toStdString(), testing::Not(testing::HasSubstr("<b>")));
}

TEST_F(TransferProgressListTest, CancelWithoutCurrentRowCancelsEverybody)
{
    m_owner.show();
    QSignalSpy cancelled(m_list, &TransferProgressList::transfersCancelled);
    m_list->onSendTransferStarted(kAnna);
    m_list->onReceiveTransferStarted(kJonas);
    m_list->setCurrentItem(nullptr);

    m_list->onBtnCancel();
    EXPECT_THAT(m_controller.cancels, ElementsAre(-1));
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(m_list->haveSending(kAnna));
    EXPECT_EQ(m_list->height(), 0);
    EXPECT_FALSE(m_list->isVisibleTo(&m_owner));
    EXPECT_EQ(m_owner.height(), test::OwnerWidget::kHeight);
    EXPECT_EQ(m_host.heightChanges.last(), (HeightChange{kPanel, 2 * kRow, 0}));
    ASSERT_EQ(cancelled.size(), 1);
    EXPECT_TRUE(cancelled.at(0).at(0).toBool());
}

TEST_F(TransferProgressListTest, CancellingEverythingBeforeTheWidgetShowedLeavesItsFilesAlone)
{
    QSignalSpy cancelled(m_list, &TransferProgressList::transfersCancelled);
    m_host.panel->setPanelVisible(false);
    m_list->onSendTransferStarted(kAnna);
    EXPECT_THAT(m_host.heightChanges, IsEmpty());

    m_list->cancelFileTransfer(-1);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(m_owner.height(), test::OwnerWidget::kHeight);
    EXPECT_THAT(m_host.heightChanges, IsEmpty());
    EXPECT_EQ(cancelled.size(), 0);
}

TEST_F(TransferProgressListTest, ARolledUpOrProcessingPanelKeepsItsSizeButCountsTheRows)
{
    for (const bool processing : {true, false}) {
        SCOPED_TRACE(processing ? "processing" : "rolled up");
        if (processing)
            m_host.panel->setProcessing(true);
        else
            m_host.panel->setRolledUp(true);
        m_list->onSendTransferStarted(kAnna);
        EXPECT_EQ(m_owner.getOriginalHeight(), test::OwnerWidget::kHeight + kRow);
        EXPECT_EQ(m_owner.height(), test::OwnerWidget::kHeight);
        m_list->onSendTransferCompleted(kAnna);
        EXPECT_EQ(m_owner.getOriginalHeight(), test::OwnerWidget::kHeight);
        EXPECT_THAT(m_host.heightChanges, IsEmpty());
        m_host.panel->setProcessing(false);
        m_host.panel->setRolledUp(false);
    }
}

TEST_F(TransferProgressListTest, TheCancelButtonFollowsTheSelectionAndCancelsTheCurrentRow)
{
    QPushButton cancel;
    cancel.setEnabled(false);
    m_list->setCancelButton(&cancel);
    m_list->onSendTransferStarted(kAnna);
    m_list->onSendTransferStarted(kJonas);
    EXPECT_FALSE(cancel.isEnabled());

    m_list->setCurrentItem(row(1));
    EXPECT_TRUE(cancel.isEnabled());
    EXPECT_TRUE(m_list->canCancel());
    EXPECT_THAT(m_list->getSelectedTransfersIDs(), ElementsAre(kJonas));
    cancel.click();
    EXPECT_THAT(m_controller.cancels, ElementsAre(kJonas));
    EXPECT_EQ(rows(), 1);
    m_list->clearSelection();
    EXPECT_FALSE(cancel.isEnabled());
}

TEST_F(TransferProgressListTest, TheAdaptersReportsArriveQueued)
{
    session::communicator::file::FileSend send;
    session::communicator::file::FileReceive receive;
    m_list->connectAdapters(&send, &receive);

    send.onTransferStarted(kAnna);
    receive.onTransferStarted(kJonas);
    EXPECT_EQ(rows(), 0);
    QApplication::processEvents();
    ASSERT_EQ(rows(), 2);

    send.onTotalProgressUpdate(kAnna, 1, QStringLiteral("/tmp/a"), 1, 10, 20);
    receive.onTotalProgressUpdate(kJonas, 1, QStringLiteral("b"), 1, 30, 40);
    send.onTransferCompleted(kAnna);
    QApplication::processEvents();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(row(0)->data(1, ReceiveNameRole).toString(), QStringLiteral("b"));
    EXPECT_EQ(row(0)->data(1, ReceiveTotalPercentRole).toInt(), 30);
    EXPECT_THAT(m_controller.notices, ElementsAre(QStringLiteral("Sending files completed.")));
}

TEST_F(TransferProgressListTest, ThreeRowsShowTheirBarsUnderTheStyleSheet)
{
    qApp->setStyleSheet(test::programStyleSheet());
    m_owner.show();
    m_list->onSendTransferStarted(kAnna);
    m_list->onReceiveTransferStarted(kAnna);
    m_list->onReceiveTransferStarted(kJonas);
    m_list->onSendTransferStarted(kNamesake);
    m_list->onSendTotalProgressUpdate(kAnna, 3, QStringLiteral("/home/me/a"), 1, 45, 80);
    m_list->onReceiveTotalProgressUpdate(kAnna, 1, QStringLiteral("b"), 1, 70, 70);
    m_list->onReceiveTotalProgressUpdate(kJonas, 2, QStringLiteral("c"), 1, 15, 30);
    m_list->onSendTotalProgressUpdate(kNamesake, 1, QStringLiteral("/home/me/d"), 1, 100, 100);
    QApplication::processEvents();

    EXPECT_EQ(m_list->height(), 3 * kRow);
    EXPECT_EQ(m_owner.height(), test::OwnerWidget::kHeight + 3 * kRow);
    const QImage picture = m_list->grab().toImage();
    // The picture has the screen's pixels; the list lays out in the widget's own.
    const auto colourAt = [&](int x, int y) {
        return picture.pixelColor(QPointF(QPointF(x, y) * picture.devicePixelRatio()).toPoint());
    };
    const int barsLeft = m_list->columnWidth(0) + 3;
    // Anna's row: a green pair above a red pair; Jonas's: red only.
    EXPECT_EQ(colourAt(barsLeft, 4), QColor(0, 180, 0));
    EXPECT_EQ(colourAt(barsLeft, kRow - 5), QColor(220, 0, 0));
    EXPECT_EQ(colourAt(barsLeft, kRow + 4), QColor(Qt::white));
    EXPECT_EQ(colourAt(barsLeft, 2 * kRow - 5), QColor(220, 0, 0));
    for (int i = 0; i < rows(); ++i) {
        const QRect name = m_list->visualItemRect(row(i));
        EXPECT_GE(m_list->columnWidth(0), m_list->fontMetrics().horizontalAdvance(row(i)->text(0)));
        EXPECT_GE(name.height(), m_list->fontMetrics().height());
    }
    test::keepScreenshot(m_owner, QStringLiteral("transfer-progress-list"));
    qApp->setStyleSheet(QString());
}

} // namespace
