/*
 * Exercises the file transfer panel and its widget against the fixture's `orv`, with a fake host
 * in place of the main window. Input comes from direct calls on the panel, widget and adapters,
 * from emitted signals, or from synthetic Qt events; results are read back from child widgets
 * looked up by object name. Offers can open modal dialogs, so tests that provoke them start a
 * timer first that answers or closes the dialog while the event loop runs. The tests share the
 * participants set up by `enterWithGuests`, where Bob can receive files and Carol cannot.
 */
#include "filetransfer/ui/FileTransferWidget.h"

#include "controller/FileTransferService.h"
#include "controller/OrvFixture.h"
#include "controller/SessionEventPoster.h"
#include "filetransfer/TransferPanelFixture.h"
#include "filetransfer/ui/FileTransferPanel.h"
#include "filetransfer/ui/FileTransferRqDialog.h"
#include "filetransfer/ui/TransferProgressList.h"
#include "filetransfer/ui/TransferRoles.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/PresenterFeatures.h"
#include "settings/SessionSettings.h"
#include "settings/ViewerFeatures.h"
#include "support/Wait.h"
#include "ui/shell/ApplicationState.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

namespace {

using session::communicator::file::FileRequestInfo;
using session::communicator::file::FileRequestList;
using session::view::file::FileTransferPanel;
using session::view::file::FileTransferRqDialog;
using session::view::file::FileTransferWidget;
using session::view::panel::IPanel;

constexpr int kOwnId = 1;
constexpr int kBob = 2;
constexpr int kCarol = 3;
constexpr int kDave = 4;
// Without this feature text a participant's row is greyed and unticked. Bob gets it in
// `enterWithGuests`, and Dave in the one test that needs him as a recipient.
constexpr const char* kCanTransfer = "<f><can_file_transfer>yes</can_file_transfer></f>";

class FileTransferWidgetTest : public test::OrvFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the panel is built on a reference to `*orv`.
        OrvFixture::SetUp();
        panel = QSharedPointer<FileTransferPanel>::create(host, *orv);
        host.panel = panel;
        // The cast is unchecked, so `createWidget` has to keep returning a `FileTransferWidget`.
        widget = static_cast<FileTransferWidget*>(panel->createWidget(&window));
    }

    void TearDown() override
    {
        // Both the host's pointer and the fixture's own are let go before the base tears down,
        // because the panel holds on to `*orv`.
        host.panel.reset();
        panel.reset();
        OrvFixture::TearDown();
    }

    void enterWithGuests(bool presenter = true)
    {
        enterSession(kOwnId, presenter);
        addParticipant(kOwnId, QStringLiteral("Ann"));
        addParticipant(kBob, QStringLiteral("Bob"));
        addParticipant(kCarol, QStringLiteral("Carol"));
        // The feature is set after Bob was added, so the list is updated explicitly below to bring
        // his row in line with it.
        orv->participants().getParticipantById(kBob)->setFeatures(kCanTransfer);
        widget->updateParticipantList();
    }

    template <typename Kind = QWidget>
    Kind* child(const char* name) const
    {
        // `findChild` gives null when no child has both this name and this type, and callers
        // dereference the result unchecked. The strings must therefore match the object names in
        // the widget.
        return widget->findChild<Kind*>(QLatin1StringView(name));
    }

    QTreeWidget& files() const { return *child<QTreeWidget>("m_treeFiles"); }
    QTreeWidget& recipients() const { return *child<QTreeWidget>("m_treeRecipients"); }
    bool enabled(const char* button) const { return child<QPushButton>(button)->isEnabled(); }

    QStringList listedPaths() const
    {
        QStringList paths;
        for (int i = 0; i < files().topLevelItemCount(); ++i)
            paths << files().topLevelItem(i)->data(0, Qt::UserRole).toString();
        return paths;
    }

    /// An offer from `sender`, delivered as the engine's adapter delivers it.
    void offer(int sender)
    {
        FileRequestList list;
        FileRequestInfo file;
        file.name = QStringLiteral("notes.txt");
        file.size = 10;
        list.append(file);
        emit orv->fileTransfer().receiveAdapter().fileRequest(sender, list);
        // Events run here so that a question raised by the offer has been opened, and answered by
        // the caller's timer, before the caller checks its counts.
        drainEvents();
    }

    QWidget window;
    test::FakePanelHost host;
    QSharedPointer<FileTransferPanel> panel;
    FileTransferWidget* widget = nullptr;
};

TEST_F(FileTransferWidgetTest, RecipientsAreTheOthersTickedWhenTheyCanReceive)
{
    enterWithGuests();
    ASSERT_EQ(recipients().topLevelItemCount(), 2) << "the local participant is not a recipient";
    // These references are used again after Dave is added and Bob is renamed, so the test also
    // relies on existing rows being kept rather than rebuilt.
    QTreeWidgetItem& bob = *recipients().topLevelItem(0);
    QTreeWidgetItem& carol = *recipients().topLevelItem(1);
    EXPECT_EQ(bob.text(0), QStringLiteral("Bob"));
    EXPECT_EQ(bob.checkState(0), Qt::Checked);
    EXPECT_TRUE(bob.flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(carol.checkState(0), Qt::Unchecked);
    EXPECT_FALSE(carol.flags() & Qt::ItemIsEnabled) << "greyed, cannot be ticked";

    EXPECT_FALSE(enabled("m_btnSend")) << "no files yet";
    auto dave = QSharedPointer<session::settings::participant::ParticipantInfo>::create(kDave, "Dave");
    dave->setFeatures(kCanTransfer);
    panel->onParticipantAdded(dave);
    EXPECT_TRUE(enabled("m_btnSend")) << "a capable newcomer enables Send at once";
    ASSERT_EQ(recipients().topLevelItemCount(), 3);
    widget->addFilesToSend({QStringLiteral("/tmp/a.txt")});
    // Unticking Dave leaves Bob as the one ticked recipient, as Carol's row is disabled. Unticking
    // Bob next therefore brings the count to zero.
    recipients().topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(enabled("m_btnSend"));
    bob.setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(enabled("m_btnSend")) << "nobody ticked";
    bob.setCheckState(0, Qt::Checked);
    EXPECT_TRUE(enabled("m_btnSend"));

    // Renames follow the participant by id, and a departure takes the row.
    emit orv->participantRenamed(kBob, QStringLiteral("Bob, Jr. ö"));
    EXPECT_EQ(bob.text(0), QStringLiteral("Bob, Jr. ö"));
    orv->participants().removeParticipant(orv->participants().getParticipantById(kBob));
    // The notice carries a new object with Bob's id and his old name, while the row already shows
    // the new name. The row can be found by id, but not by object or by text. Three rows become
    // two: Carol and Dave.
    panel->onParticipantRemoved(QSharedPointer<session::settings::participant::ParticipantInfo>::create(kBob, "Bob"));
    EXPECT_EQ(recipients().topLevelItemCount(), 2);
}

TEST_F(FileTransferWidgetTest, FilesAreListedOnceEachAndDropsOnTheListAddThem)
{
    enterWithGuests();
    struct Case {
        QStringList batch;
        QStringList listed;
    };
    const QString a = QStringLiteral("/tmp/a.txt"), b = QStringLiteral("/tmp/b.txt"),
                  upperA = QStringLiteral("/tmp/A.txt");
    const Case cases[] = {
        {{a, b}, {a, b}},              // an empty list takes the batch whole, in order
        {{b, upperA}, {a, b, upperA}}, // a listed path is skipped; case counts
        {{a}, {a, b, upperA}},         // nothing new: nothing changes
    };
    // The steps build on one another. For example, the second batch {b, A} meets a list of {a, b}:
    // b is skipped, A is appended, and the result is {a, b, A}.
    for (const Case& step : cases) {
        widget->addFilesToSend(step.batch);
        EXPECT_EQ(listedPaths(), step.listed);
    }
    EXPECT_TRUE(enabled("m_btnRemove"));
    // Row 1 is b, so removing it must leave a and A in their order.
    files().topLevelItem(1)->setSelected(true);
    child<QPushButton>("m_btnRemove")->click();
    EXPECT_EQ(listedPaths(), (QStringList{a, upperA}));

    // A drop of local files on the list.
    const QTemporaryDir dropFolder;
    const QString dropped = dropFolder.filePath(QStringLiteral("dropped ü.txt"));
    QFile file(dropped);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The events keep a pointer to this data, not a copy, so it has to outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dropped)});
    // Item views receive drag and drop through their viewport, so the events are sent there and
    // not to the tree itself. `sendEvent` delivers at once, which is why the list can be checked
    // without draining events.
    QWidget* viewport = files().viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    EXPECT_EQ(listedPaths(), (QStringList{a, upperA, dropped}));

    // Send empties the list.
    child<QPushButton>("m_btnSend")->click();
    EXPECT_TRUE(listedPaths().isEmpty());
    EXPECT_FALSE(enabled("m_btnSend"));
    EXPECT_FALSE(enabled("m_btnRemove"));
}

// Files dropped on the shared screen arrive through the viewer's listener and are offered like added ones.
TEST_F(FileTransferWidgetTest, FilesDroppedOnTheViewerWindowAreAdded)
{
    orv->sessionCommunicator().getSessionSettings().getViewerFeatures()->setFileTransferIsAllowed(true);
    enterWithGuests(false);
    Array<QString, int> nothing;
    // An empty drop must add no row. Here and below the list is read right after the call with no
    // events run, so the poster has to deliver within the call.
    orv->sessionEventPoster().onFilesDropped(nothing);
    EXPECT_TRUE(listedPaths().isEmpty());
    Array<QString, int> dropped;
    dropped.append(QStringLiteral("/tmp/a.txt"));
    dropped.append(QStringLiteral("/tmp/b.txt"));
    orv->sessionEventPoster().onFilesDropped(dropped);
    EXPECT_EQ(listedPaths(), (QStringList{QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b.txt")}));
}

TEST_F(FileTransferWidgetTest, ThePanelFollowsTheSessionTheRoleAndItsSwitchLive)
{
    auto& settings = orv->sessionCommunicator().getSessionSettings();
    settings.getPresenterFeatures()->setFileTransferIsAllowed(true);
    settings.getViewerFeatures()->setFileTransferIsAllowed(false);
    // The presenter's switch is already on, so the missing session alone keeps the panel hidden.
    EXPECT_FALSE(panel->canShowInMainWindow()) << "no session";
    enterSession(kOwnId, true);
    ASSERT_EQ(ApplicationState::state(), ApplicationState::STATE_PRESENTING);
    EXPECT_TRUE(panel->canShowInMainWindow());
    EXPECT_TRUE(panel->canShowInTrayMenu());
    orv->setPresenter(false);
    orv->setViewer(true);
    // The presenter's switch is still on here, which shows that the switch of the current role
    // decides and not either of the two.
    EXPECT_FALSE(panel->canShowInMainWindow()) << "the viewers' switch is off";
    settings.getViewerFeatures()->setFileTransferIsAllowed(true);
    // Nothing is signalled between the change and the question: the answer must come from the
    // current settings, not from a value kept earlier.
    EXPECT_TRUE(panel->canShowInMainWindow());
    orv->setViewer(false);
    orv->setPresenter(true);
    settings.getPresenterFeatures()->setFileTransferIsAllowed(false);
    // The viewers' switch was left on, so this is the mirror image of the check above.
    EXPECT_FALSE(panel->canShowInMainWindow());
    EXPECT_EQ(panel->createWidget(nullptr), widget) << "one widget for good";
}

// An offer whose sender's side may not transfer files, or whose sender has gone, never reaches the user.
TEST_F(FileTransferWidgetTest, OffersFromARoleWithoutFileTransferAreDropped)
{
    enterWithGuests();
    // Bob declares the feature, but he is a viewer at this point, so his side's switch is what
    // stops his offer.
    orv->sessionCommunicator().getSessionSettings().getViewerFeatures()->setFileTransferIsAllowed(false);
    int dialogs = 0;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<FileTransferRqDialog*>(QApplication::activeModalWidget())) {
            ++dialogs;
            // Rejecting hides the dialog, so the next tick does not count it again. Without an
            // answer from this timer a modal question would stay open, as no user is there to
            // close it.
            dialog->reject();
        }
    });
    watcher.start(10);
    offer(kBob);
    // Dave was never added in this test, so his id stands for a sender who has gone.
    offer(kDave);
    EXPECT_EQ(dialogs, 0);

    // A presenter may send even so; the dialog proposes the received-files folder, and a refusal remembers
    // nothing.
    orv->participants().getParticipantById(kBob)->setPresenter(true);
    orv->sessionCommunicator().getSessionSettings().getPresenterFeatures()->setFileTransferIsAllowed(true);
    // Emitted directly because `offer` always lists one file.
    emit orv->fileTransfer().receiveAdapter().fileRequest(kBob, FileRequestList());
    drainEvents();
    EXPECT_EQ(dialogs, 0) << "an offer that lists no file asks nothing";
    offer(kBob);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(widget->rememberedFolder(kBob).isEmpty());
    // Nothing has been accepted yet, so this is the proposed default folder, and it must already
    // end with a slash.
    EXPECT_TRUE(widget->lastSaveFolder().endsWith(QLatin1Char('/')));
}

// A flood of offers from two senders: never more than one question open per sender; three offers of each wait and
// are asked in turn, the rest are refused. A sender who leaves takes its open question and its waiting offers along.
TEST_F(FileTransferWidgetTest, EachSenderHasOneQuestionOpenAndALeaverTakesItsQuestionsAlong)
{
    enterWithGuests();
    // Counts visible questions by the first word of their label, which is the sender's name: "Bob"
    // for a text that begins with "Bob ". Hidden dialogs can still be among the top-level widgets,
    // hence the visibility test.
    const auto openQuestions = [] {
        QMap<QString, int> open;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<FileTransferRqDialog*>(top); dialog != nullptr && dialog->isVisible())
                ++open[dialog->findChild<QLabel*>(QStringLiteral("m_lblInfo"))->text().section(QLatin1Char(' '), 0, 0)];
        }
        return open;
    };
    QMap<QString, int> asked;
    int mostOpenPerSender = 0;
    int mostOpen = 0;
    bool answering = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        const QMap<QString, int> open = openQuestions();
        int total = 0;
        for (const int count : open) {
            mostOpenPerSender = std::max(mostOpenPerSender, count);
            total += count;
        }
        mostOpen = std::max(mostOpen, total);
        // No question is answered until two are open at once, and from then on answering stays on.
        // Otherwise Bob's question could be rejected before Carol's appeared, and the peak of two
        // would be missed.
        answering = answering || total >= 2;
        auto* dialog = qobject_cast<FileTransferRqDialog*>(QApplication::activeModalWidget());
        if (answering && dialog != nullptr && dialog->isVisible()) {
            ++asked[dialog->findChild<QLabel*>(QStringLiteral("m_lblInfo"))->text().section(QLatin1Char(' '), 0, 0)];
            dialog->reject();
        }
    });
    watcher.start(5);
    FileRequestList list;
    list.append({QStringLiteral("notes.txt"), QStringLiteral("/far"), 10, 0, -1});
    for (int round = 0; round < 50; ++round) {
        emit orv->fileTransfer().receiveAdapter().fileRequest(kBob, list);
        emit orv->fileTransfer().receiveAdapter().fileRequest(kCarol, list);
    }
    drainEvents();
    EXPECT_TRUE(test::waitUntil([&] { return openQuestions().isEmpty() && asked.size() == 2; }));
    EXPECT_EQ(mostOpenPerSender, 1);
    EXPECT_EQ(mostOpen, 2);
    // Of Bob's 50 offers one is asked at once and three wait, so 1 + 3 = 4 questions are seen and
    // the other 46 are refused. Carol's count works out the same way.
    EXPECT_EQ(asked.value(QStringLiteral("Bob")), 4);
    EXPECT_EQ(asked.value(QStringLiteral("Carol")), 4);

    // Bob leaves while asked, with two more offers waiting.
    watcher.stop();
    asked.clear();
    QTimer leaver;
    QObject::connect(&leaver, &QTimer::timeout, [&] {
        if (openQuestions().value(QStringLiteral("Bob")) == 1 && asked.isEmpty()) {
            // `asked` now serves as a flag that lets the departure happen once. The widget is told
            // directly, while Bob stays in `orv->participants()`.
            asked[QStringLiteral("Bob")] = 1;
            widget->onParticipantRemoved(orv->participants().getParticipantById(kBob));
        }
    });
    leaver.start(5);
    for (int round = 0; round < 3; ++round)
        emit orv->fileTransfer().receiveAdapter().fileRequest(kBob, list);
    drainEvents();
    EXPECT_TRUE(test::waitUntil([&] { return !asked.isEmpty() && openQuestions().isEmpty(); }));
    // One more pass, since a waiting offer that survived Bob's departure would open its question
    // now.
    drainEvents();
    EXPECT_TRUE(openQuestions().isEmpty());
    EXPECT_TRUE(widget->rememberedFolder(kBob).isEmpty());
}

// Two recipients and a transfer the other way at once: one 30-pixel row each, both bars on the row that has both.
TEST_F(FileTransferWidgetTest, RunningTransfersShowOneRowPerParticipant)
{
    // The row heights below are measured under the program's own style sheet.
    qApp->setStyleSheet(test::programStyleSheet());
    enterWithGuests();
    addParticipant(kDave, QStringLiteral("Dave Ünal"));
    widget->updateParticipantList();
    widget->addFilesToSend({QStringLiteral("/tmp/report.pdf"), QStringLiteral("/tmp/slides.odp")});
    window.show();
    widget->show();
    // Taken before any transfer starts, as the base for both height checks.
    const int height = widget->height();

    auto& send = orv->fileTransfer().sendAdapter();
    auto& receive = orv->fileTransfer().receiveAdapter();
    // Four transfers start but only three participants take part: Bob sends and receives, so his
    // two share a row.
    send.onTransferStarted(kBob);
    send.onTransferStarted(kCarol);
    receive.onTransferStarted(kBob);
    receive.onTransferStarted(kDave);
    send.onTotalProgressUpdate(kBob, 2, QStringLiteral("/tmp/report.pdf"), 1, 40, 80);
    send.onTotalProgressUpdate(kCarol, 2, QStringLiteral("/tmp/report.pdf"), 1, 15, 30);
    receive.onTotalProgressUpdate(kBob, 1, QStringLiteral("photo.jpg"), 1, 65, 65);
    receive.onTotalProgressUpdate(kDave, 3, QStringLiteral("a <b>.txt"), 1, 50, 90);
    drainEvents();
    auto& list = widget->transfersList();
    ASSERT_EQ(list.topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.visualItemRect(list.topLevelItem(i)).height(), 30);
    // Three rows of 30 pixels make the 90.
    EXPECT_EQ(widget->height(), height + 90) << "the widget grows by its rows";
    // Called directly so that the tooltips are current without waiting. Row 0 is Bob's, so its
    // tooltip must name a file in each direction.
    list.onUpdateProgressTooltips();
    const QString tooltip = list.topLevelItem(0)->toolTip(0);
    EXPECT_TRUE(tooltip.contains(QStringLiteral("Sending file: /tmp/report.pdf")));
    EXPECT_TRUE(tooltip.contains(QStringLiteral("Receiving file: photo.jpg")));
    QApplication::processEvents();
    test::keepScreenshot(*widget, QStringLiteral("file-transfer-widget"));
    // The recipients list shows whole names: its rows fill its viewport exactly, and it scrolls by rows.
    auto* recipients = widget->findChild<QTreeWidget*>(QStringLiteral("m_treeRecipients"));
    ASSERT_EQ(recipients->topLevelItemCount(), 3);
    const int row = recipients->visualItemRect(recipients->topLevelItem(0)).height();
    // Guards the remainder below against division by zero.
    ASSERT_GT(row, 0);
    EXPECT_EQ(recipients->viewport()->height() % row, 0) << recipients->viewport()->height() << " for rows of " << row;
    // A viewport of height zero would also pass the remainder check, so at least one full row is
    // required.
    EXPECT_GE(recipients->viewport()->height(), row);
    EXPECT_EQ(recipients->verticalScrollMode(), QAbstractItemView::ScrollPerItem);

    // The end of a session takes every row, and the widget returns to its height.
    emit orv->clearSessionPanels(false, Orv::Role::Presenter);
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_EQ(widget->height(), height);
}

} // namespace
