/*
 * Sends files between the application under test and further clients through a local server, and
 * compares what arrives with what was sent. The fixture signs the application in and builds a
 * transfer panel on it. A Guest joins the same session and answers offers through its engine,
 * while DialogAnswerer answers the dialogs on the application's side. The session must be started
 * first, because a Guest needs its key. Transfers go on while a test waits, so progress is read
 * from recorders, counters and notices, not from return values.
 */
#include "../controller/LocalServerSignIn.h"
#include "TransferRecorder.h"
#include "controller/OrvFixture.h"
#include "controller/SessionLifecycle.h"
#include "filetransfer/FileTransferEngine.h"
#include "filetransfer/TransferPanelFixture.h"
#include "filetransfer/ui/FileTransferRqDialog.h"
#include "filetransfer/ui/FileTransferWidget.h"
#include "filetransfer/ui/TransferProgressList.h"
#include "server/ServerProcess.h"
#include "session/communicator/NullSessionEventListener.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantsManager.h"
#include "support/Wait.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace {

using session::communicator::SessionCommunicator;
using session::communicator::SessionCommunicatorController;
using session::communicator::file::FileRequestList;
using session::view::file::FileTransferRqDialog;
using session::view::file::FileTransferWidget;

/// A second participant without a controller: its own session communicator and file-transfer engine, whose reports
/// a recorder keeps.
class Guest {
public:
    // Server addresses and account come from the running application, so it must be signed in
    // before a Guest is made. Callers wait for relaying() before they use the guest.
    Guest(const QString& key, const QString& name)
    {
        auto& communicator = *m_controller.getSessionCommunicator();
        communicator.setConnector(session::communicator::SessionConnector::makeDefault(communicator));
        communicator.setEventListener(&m_listener);
        for (const QString& url : Orv::Instance()->sessionCommunicator().getServerUrls())
            communicator.addServerUrl(url);
        // The listeners are attached before the start and the join, so the recorder misses no
        // report.
        engine().setFileSendListener(&recorder.sendListener());
        engine().setFileReceiveListener(&recorder.receiveListener());
        m_controller.start();
        const auto account = Orv::Instance()->configuration().getAccountAuthInfo();
        communicator.joinSession(account.login(), account.password(), key, {}, name, false);
    }
    ~Guest()
    {
        // The controller is stopped while the listeners are still attached; they are taken off
        // only after that.
        m_controller.stop(true);
        engine().setFileSendListener(nullptr);
        engine().setFileReceiveListener(nullptr);
    }

    session::communicator::file::FileTransferEngine& engine() { return *m_controller.getFileTransferEngine(); }
    int id() const { return m_controller.getSessionCommunicator()->getPartyId(); }
    // The tests read id() only once this is true.
    bool relaying() const { return m_controller.getSessionCommunicator()->getState() == SessionCommunicator::CS_RELAY; }

    test::TransferRecorder recorder;

private:
    // Declared before the controller and therefore destroyed after it, like the recorder above:
    // what receives the reports outlives what sends them.
    session::communicator::NullSessionEventListener m_listener;
    SessionCommunicatorController m_controller;
};

/// Answers every request dialog that opens, as the user would: the folder typed in, "Always apply" as asked, then
/// Accept or Decline.
class DialogAnswerer : public QObject {
public:
    // The folder is typed in even when the answer is Decline, so a refusal does not depend on an
    // empty field.
    struct Answer {
        QString folder;
        bool accept = true;
        bool alwaysApply = false;
    };

    DialogAnswerer()
    {
        // Polling is needed because the dialog is opened by an incoming offer, not by a call of
        // the test. The timer also fires while the dialog is open.
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] { answerOpenDialog(); });
        m_timer.start();
    }

    // Read anew for each dialog, so a test can change it between two offers.
    Answer answer;
    // Counts the dialogs, whether accepted or declined. An offer that is taken without asking
    // leaves it as it was, which is how the tests see that no dialog came up.
    int answered = 0;
    QString lastInfo;

private:
    void answerOpenDialog()
    {
        // The cast gives null for any other modal window, so a message box on top of the dialog is
        // left alone and Accept is not pressed again beneath it.
        auto* dialog = qobject_cast<FileTransferRqDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        ++answered;
        // Copied before the click, as the dialog may be gone afterwards.
        lastInfo = dialog->findChild<QWidget*>(QStringLiteral("m_lblInfo"))->property("text").toString();
        dialog->findChild<QLineEdit*>(QStringLiteral("m_editLocation"))->setText(answer.folder);
        dialog->findChild<QCheckBox*>(QStringLiteral("m_chkAlwaysApply"))->setChecked(answer.alwaysApply);
        // Taken after the fields are filled and before the click closes the dialog. The count
        // keeps the pictures apart: the first is file-transfer-request-1.
        test::keepScreenshot(*dialog, QStringLiteral("file-transfer-request-%1").arg(answered));
        dialog->findChild<QPushButton*>(answer.accept ? QStringLiteral("m_btnAccept") : QStringLiteral("m_btnDecline"))
            ->click();
    }

    QTimer m_timer;
};

class FileTransferSession : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        test::signInAtLocalServer(*orv, server);
        orv->initialize();
        qApp->setStyleSheet(test::programStyleSheet());
        // The panel comes last, on a client that is already signed in and initialised.
        widget = std::make_unique<FileTransferWidget>(host, *orv, session::view::panel::IPanel::PANEL_FILE_TRANSFER);
        ASSERT_TRUE(folder.isValid());
    }

    void TearDown() override
    {
        // The panel was built on *orv, so it has to go before the base fixture takes its part
        // down.
        widget.reset();
        OrvFixture::TearDown();
    }

    /// Writes a file of `size` bytes of noise into `sub` and answers its path.
    QString makeFile(const QString& sub, const QString& name, qsizetype size)
    {
        QDir().mkpath(folder.filePath(sub));
        const QString path = folder.filePath(sub + QLatin1Char('/') + name);
        // Left uninitialised because the loop writes every byte. A size of 0 skips the loop and
        // gives an empty file.
        QByteArray bytes(size, Qt::Uninitialized);
        // Each byte is the low part of a random number. With noise, blocks that are lost, repeated
        // or swapped show up in the comparison, which a file of equal bytes could hide.
        for (char& byte : bytes)
            byte = static_cast<char>(QRandomGenerator::global()->generate());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when the function returns, so the caller can offer the
        // path at once.
        file.write(bytes);
        return path;
    }

    // The marker keeps a file that cannot be opened apart from an empty one. Without it, a missing
    // copy of the 0 byte file would compare as equal.
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void expectSameFiles(const QStringList& sent, const QString& target)
    {
        // A missing file ends this helper, so the files after it are not compared, but the calling
        // test runs on.
        for (const QString& path : sent) {
            SCOPED_TRACE(path.toStdString());
            // Only the file name is kept on arrival: out/file-1.bin is looked for as file-1.bin
            // directly in the target.
            const QString received = QDir(target).filePath(QFileInfo(path).fileName());
            ASSERT_TRUE(QFileInfo::exists(received));
            EXPECT_EQ(contents(received), contents(path));
        }
    }

    void startSession()
    {
        orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
        // The session key is read from the lifecycle state, so no guest can be made before the
        // session runs. On failure the notices gathered so far are printed.
        ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; }))
            << notices.join('|').toStdString();
    }

    servertest::ServerProcess server;
    test::FakePanelHost host;
    std::unique_ptr<FileTransferWidget> widget;
    QTemporaryDir folder;
};

// Files of every awkward size, and a name beyond ASCII, travel both ways between the panel of a real client and a
// second client through the local server, and arrive byte for byte; both sides say so.
TEST_F(FileTransferSession, FilesTravelBothWaysByteIdenticalThroughTheServer)
{
    startSession();
    Guest bob(orv->lifecycle().state().sessionKey, QStringLiteral("Bob"));
    // The count of 2 is the application itself and Bob. Both conditions are needed, as the list of
    // participants and Bob's own connection are separate states.
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 2 && bob.relaying(); }));
    widget->updateParticipantList();
    const int ownId = orv->getParticipantID();
    // Kept in a variable, because it is needed again after the session has ended.
    const int bobId = bob.id();

    QStringList sent;
    // An empty file, a single byte, two sizes one byte apart, and 3145745 bytes, which is no round
    // number.
    for (const qsizetype size : {0, 1, 20000, 20001, 3 * 1024 * 1024 + 17})
        sent << makeFile(QStringLiteral("out"), QStringLiteral("file-%1.bin").arg(size), size);
    sent << makeFile(QStringLiteral("out"), QStringLiteral("Grüße ñ 日本.txt"), 4321);

    // From the panel to Bob, who first declines: the panel says so, once for the whole offer, and never that the
    // files were sent.
    widget->addFilesToSend(sent);
    auto* send = widget->findChild<QPushButton*>(QStringLiteral("m_btnSend"));
    ASSERT_TRUE(send->isEnabled()) << "Bob is ticked from the start";
    send->click();
    ASSERT_TRUE(test::waitUntil([&] { return !bob.recorder.offers().empty(); }));
    // The last argument, false, makes this a refusal, so the folder can stay empty.
    bob.engine().acceptFileTransfer(ownId, QStringLiteral("Bob"), {}, bob.recorder.offers().front().files, false);
    ASSERT_TRUE(test::waitUntil([&] { return notices.contains(QStringLiteral("Bob declined the files.")); }))
        << notices.join('|').toStdString();
    // Six files were offered, but the refusal is reported per offer, not per file.
    EXPECT_EQ(notices.count(QStringLiteral("Bob declined the files.")), 1);
    EXPECT_FALSE(notices.contains(QStringLiteral("Sending files completed.")));
    widget->addFilesToSend(sent);
    send->click();
    // The recorder keeps the declined offer as well, so the new one is the second and is read from
    // the back.
    ASSERT_TRUE(test::waitUntil([&] { return bob.recorder.offers().size() == 2; }));
    const auto offer = bob.recorder.offers().back();
    EXPECT_EQ(offer.sender, ownId);
    ASSERT_EQ(offer.files.count(), sent.size());
    const QString bobFolder = folder.filePath(QStringLiteral("bob"));
    bob.engine().acceptFileTransfer(ownId, QStringLiteral("Bob"), bobFolder, offer.files, true);
    // Both ends are awaited, since Bob's recorder and the panel's notice report separately. The
    // count is 1 for all six files: it goes up per offer.
    ASSERT_TRUE(test::waitUntil([&] {
        return bob.recorder.receiving(ownId).completed == 1 &&
               notices.contains(QStringLiteral("Sending files completed."));
    })) << notices.join('|').toStdString();
    expectSameFiles(sent, bobFolder);

    // From Bob to the panel: the first offer is declined, and Bob hears of it once; the second accepted for good.
    DialogAnswerer answerer;
    const QString annFolder = folder.filePath(QStringLiteral("ann"));
    // Folder, accept, always apply: this first answer declines.
    answerer.answer = {annFolder, false, false};
    Array<QString, int> paths;
    for (const QString& path : sent)
        paths.append(path);
    bob.engine().sendFilesTo(ownId, paths);
    ASSERT_TRUE(test::waitUntil([&] { return answerer.answered == 1; }));
    EXPECT_TRUE(answerer.lastInfo.contains(QStringLiteral("Bob"))) << answerer.lastInfo.toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return !bob.recorder.declines().empty(); })) << "the sender hears of the refusal";
    // Changed before the next offer is sent, so the second dialog already finds the new answer.
    answerer.answer = {annFolder, true, true};
    bob.engine().sendFilesTo(ownId, paths);
    ASSERT_TRUE(test::waitUntil([&] {
        return bob.recorder.sending(ownId).completed == 1 &&
               notices.contains(QStringLiteral("Receiving files completed."));
    })) << notices.join('|').toStdString();
    EXPECT_EQ(answerer.answered, 2);
    // Checked only after the second offer has gone through, so a late second notice for the
    // declined one would be seen too.
    EXPECT_THAT(bob.recorder.declines(), ::testing::ElementsAre(orv->screenName()))
        << "one notice for the offer's files";
    EXPECT_EQ(bob.recorder.sending(ownId).completed, 1) << "the declined offer completed nothing";
    expectSameFiles(sent, annFolder);

    // "Always apply": Bob's next offer lands in the same folder without asking.
    const QString later = makeFile(QStringLiteral("later"), QStringLiteral("later.bin"), 50000);
    Array<QString, int> laterPaths;
    laterPaths.append(later);
    bob.engine().sendFilesTo(ownId, laterPaths);
    // One completion from the accepted offer and one from this; the declined offer added none.
    ASSERT_TRUE(test::waitUntil([&] { return bob.recorder.sending(ownId).completed == 2; }));
    // Still 2, so the third offer brought up no dialog.
    EXPECT_EQ(answerer.answered, 2);
    expectSameFiles({later}, annFolder);
    EXPECT_FALSE(widget->rememberedFolder(bobId).isEmpty());

    // Only for this session: its end forgets the choice.
    orv->leaveSession();
    // The choice is looked up again only after the session has really ended, not right after the
    // request to leave.
    ASSERT_TRUE(test::waitUntil([&] { return !orv->lifecycle().state().running; }));
    EXPECT_TRUE(widget->rememberedFolder(bobId).isEmpty());
}

// One offer to two recipients and an offer the other way run side by side; every file arrives whole.
TEST_F(FileTransferSession, TwoRecipientsAndATransferTheOtherWayRunTogether)
{
    startSession();
    const QString key = orv->lifecycle().state().sessionKey;
    Guest bob(key, QStringLiteral("Bob"));
    Guest carol(key, QStringLiteral("Carol"));
    // Three participants: the application, Bob and Carol. Both guests must be connected before the
    // panel's list is updated, so that the offer goes to both.
    ASSERT_TRUE(test::waitUntil(
        [&] { return orv->participants().getParticipantsCount() == 3 && bob.relaying() && carol.relaying(); }));
    widget->updateParticipantList();
    const int ownId = orv->getParticipantID();

    // 4194304 and 20001 bytes: the big file keeps the transfers busy while others start, and the
    // small one shares the offer with it.
    const QStringList out{makeFile(QStringLiteral("out"), QStringLiteral("big.bin"), 4 * 1024 * 1024),
                          makeFile(QStringLiteral("out"), QStringLiteral("small.txt"), 20001)};
    widget->addFilesToSend(out);
    widget->findChild<QPushButton*>(QStringLiteral("m_btnSend"))->click();
    // The offers are left unanswered for now, so that Carol's own offer can go out before anything
    // is sent to her.
    ASSERT_TRUE(test::waitUntil([&] { return !bob.recorder.offers().empty() && !carol.recorder.offers().empty(); }));

    DialogAnswerer answerer;
    const QString annFolder = folder.filePath(QStringLiteral("ann"));
    answerer.answer = {annFolder, true, false};
    const QString back = makeFile(QStringLiteral("back"), QStringLiteral("from carol.bin"), 4 * 1024 * 1024);
    Array<QString, int> backPaths;
    backPaths.append(back);
    carol.engine().sendFilesTo(ownId, backPaths);
    // The dialog for Carol's offer is answered first. The two guests accept right after it, which
    // lets the three transfers overlap.
    ASSERT_TRUE(test::waitUntil([&] { return answerer.answered == 1; }));
    // Each guest gets a folder named after its id; in a shared one, the two copies of big.bin
    // would land on the same path.
    for (Guest* guest : {&bob, &carol})
        guest->engine().acceptFileTransfer(ownId, QStringLiteral("guest"),
                                           folder.filePath(QString::number(guest->id())),
                                           guest->recorder.offers().front().files, true);

    // Carol appears twice, because she receives from the panel and sends to it at the same time.
    ASSERT_TRUE(test::waitUntil([&] {
        return bob.recorder.receiving(ownId).completed == 1 && carol.recorder.receiving(ownId).completed == 1 &&
               carol.recorder.sending(ownId).completed == 1;
    })) << notices.join('|').toStdString();
    for (Guest* guest : {&bob, &carol})
        expectSameFiles(out, folder.filePath(QString::number(guest->id())));
    expectSameFiles({back}, annFolder);
    // Waited for and not checked at once, as a row may go a little later than the reports above
    // arrive.
    ASSERT_TRUE(test::waitUntil([&] { return widget->transfersList().topLevelItemCount() == 0; }))
        << "every row goes when its transfers end";
}

} // namespace
