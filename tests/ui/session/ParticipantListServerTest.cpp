/*
 * Runs the participant list widget against a local server process, with further participants
 * played by Guest objects that speak the session protocol themselves. The fixture signs in, builds
 * the widget, starts a session as "Ann" and switches on the features the tests use. A test then
 * acts either on the widget, whose effect it looks for in the messages a guest recorded, or
 * through a guest, whose effect it looks for in the rows and in the controller's state. Whatever
 * crosses the server arrives later and is polled with waitUntil, while local effects are checked
 * straight after the call.
 */
#include "../../controller/LocalServerSignIn.h"
#include "controller/ColorRecord.h"
#include "controller/ModuleText.h"
#include "controller/OrvFixture.h"
#include "controller/PresenterSwitch.h"
#include "controller/RemoteControl.h"
#include "controller/SessionLifecycle.h"
#include "server/ServerProcess.h"
#include "session/communicator/ModuleMessageHandler.h"
#include "session/communicator/NullSessionEventListener.h"
#include "session/communicator/SessionCommands.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "session/wire/MessageIds.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/UserFeatures.h"
#include "support/Wait.h"
#include "ui/session/ParticipantListWidget.h"
#include "ui/shell/QCustomComboBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

using namespace session::communicator::channel::modules;

/// A second participant without a controller of its own: a session communicator that joins, speaks and listens.
class Guest : public session::communicator::NullSessionEventListener {
public:
    // Returns before the join is complete: callers wait for the guest's row in the widget before
    // they rely on id(). The guest signs in with the account already configured in Orv, so only
    // the session key and the name tell it apart.
    Guest(const QString& key, const QString& name)
    {
        // The connector, the listener and the server addresses are all in place before start(), so
        // no callback can come while the guest is still half wired.
        auto& communicator = *m_controller.getSessionCommunicator();
        communicator.setConnector(session::communicator::SessionConnector::makeDefault(communicator));
        communicator.setEventListener(this);
        for (const QString& url : Orv::Instance()->sessionCommunicator().getServerUrls())
            communicator.addServerUrl(url);
        m_controller.start();
        const auto account = Orv::Instance()->configuration().getAccountAuthInfo();
        communicator.joinSession(account.login(), account.password(), key, {}, name, false);
    }
    // Stopping in the destructor's body ends the communication while the lock, the message list
    // and the atomics that the callbacks write to still exist.
    ~Guest() override { m_controller.stop(true); }

    // Only records the question. The test decides on the answer and gives it later with
    // acceptPresenting(), refusePresenting() or handOverTo().
    void onAskBecomePresenter(int partyId, const QString&, bool) override
    {
        // The asker is stored before the count goes up, so a test that has seen the new count also
        // reads the asker belonging to it.
        m_askedBy = partyId;
        ++m_asks;
    }
    int askedBy() const { return m_askedBy; }
    // Tells a repeated question from an earlier one, which askedBy() cannot do when the same
    // participant asks again.
    int asks() const { return m_asks; }
    void acceptPresenting() { m_controller.getModuleMessageHandler()->sendBecomePresenterOK(); }
    void refusePresenting() { m_controller.getModuleMessageHandler()->sendBecomePresenterDenied(2, "Deny"); }
    /// As presenter, asks `participant` to take over, steps down once it agrees and then has the server start it.
    void handOverTo(int participant)
    {
        // Stored before the request goes out, because onRespStopPresenterOK() reads it at the far
        // end of the chain: request agreed, stop requested, stop confirmed, start requested for
        // this id.
        m_handOverTo = participant;
        m_controller.getModuleMessageHandler()->sendBecomePresenterRequest(participant, false);
    }
    void onBecomePresenterOK() override { m_controller.getSessionCommands()->sendStopPresenterRequest(); }
    // The other side of stepping down: when the guest is told to stop presenting it agrees at
    // once, so a role switch never waits for the test here.
    void onReqStopPresenter() override { m_controller.getSessionCommands()->sendStopPresenterOK(); }
    void onRespStopPresenterOK() override
    {
        m_controller.getSessionCommands()->sendStartPresenterRequest(m_handOverTo);
    }
    /// The server asks the guest to present, once the presenter stepped down: he says yes at once.
    void onReqStartPresenter() override { m_controller.getSessionCommands()->sendStartPresenterOK(); }

    // Read from the communicator on each call rather than kept, since the id is not known yet when
    // the constructor returns.
    int id() { return m_controller.getSessionCommunicator()->getPartyId(); }
    // Leaves the session but keeps the object, so what it received can still be read; the
    // destructor stops the controller later.
    void leave() { m_controller.getSessionCommunicator()->leaveSession(); }
    void sendText(unsigned char message, int to, const QString& text)
    {
        // Kept in a local so that the pointer passed below stays valid for the whole call.
        const QByteArray bytes = controller::ModuleText::write(text);
        m_controller.getSessionCommunicator()->sendModuleMessage(
            message, to, reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()), id());
    }

    // Keeps the raw payload, because messages of different kinds are decoded differently: texts()
    // reads them as module text, while a colour record is parsed from the bytes of last().
    void onModuleMessage(int, unsigned char message, const unsigned char* data, int size) override
    {
        const std::lock_guard lock(m_lock);
        m_received.emplace_back(message, QByteArray(reinterpret_cast<const char*>(data), size));
    }
    /// The texts of every message of this kind received so far.
    QStringList texts(unsigned char message) const
    {
        const std::lock_guard lock(m_lock);
        QStringList found;
        for (const auto& [id, payload] : m_received)
            if (id == message)
                found << controller::ModuleText::read(payload);
        return found;
    }
    /// The payload of the last message of this kind; empty when none came.
    QByteArray last(unsigned char message) const
    {
        const std::lock_guard lock(m_lock);
        // Walks from the newest message back, so a later colour or sign wins over earlier ones of
        // the same kind.
        for (auto it = m_received.rbegin(); it != m_received.rend(); ++it)
            if (it->first == message)
                return it->second;
        return {};
    }
    bool received(unsigned char message) const
    {
        const std::lock_guard lock(m_lock);
        return std::any_of(m_received.begin(), m_received.end(), [&](const auto& m) { return m.first == message; });
    }

private:
    // Guards m_received, which the callback appends to while a test polls it. It is mutable so
    // that the const readers can lock it.
    mutable std::mutex m_lock;
    std::vector<std::pair<unsigned char, QByteArray>> m_received;
    std::atomic<int> m_askedBy{0};
    std::atomic<int> m_asks{0};
    std::atomic<int> m_handOverTo{0};
    // Declared last, so it is constructed after the members its callbacks use and destroyed before
    // them.
    session::communicator::SessionCommunicatorController m_controller;
};

// Gives each test a running session in which the local user is "Ann", with the widget already
// listening when the first guest joins.
class ParticipantListWithServer : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        test::signInAtLocalServer(*orv, server);
        orv->initialize();
        widget = std::make_unique<ParticipantListWidget>(*orv);
        orv->createSessionViewingDirection({}, {}, QStringLiteral("Ann"), false, 0);
        // A fatal failure here keeps the test body from running, so the tests may take a running
        // session and its key for granted. The collected notices say why it did not start.
        ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; }))
            << notices.join('|').toStdString();
        // Set by hand, so the two choices and the signs do not depend on the features the session
        // came with.
        auto* features = orv->sessionCommunicator().getSessionSettings().getUserFeatures();
        features->setRemoteControlEnabled(true);
        features->setSwitchPresenterEnabled(true);
        features->setStatusSignalsEnabled(true);
    }

    QString rowName(int id) const
    {
        // A missing row gives a visible placeholder instead of an empty string. Polling may thus
        // begin before the row exists, and a row with a blank name is not mistaken for no row.
        const QTreeWidgetItem* row = widget->itemToRenameFound(id);
        return row ? row->text(ParticipantListWidget::ColName) : QStringLiteral("<no row>");
    }

    /// Opens a choice as a press does and picks the entry naming `id`; false when there is none.
    static bool choose(QCustomComboBox& choice, int id)
    {
        // The signal is what has the widget fill the list, so it must come before the entries are
        // counted. Each entry carries its participant's id under Qt::UserRole.
        emit choice.Clicked();
        for (int i = 0; i < choice.count(); ++i)
            if (choice.item(i)->data(Qt::UserRole).toInt() == id) {
                // A disabled entry counts as not offered. Emitting itemClicked by hand would get
                // past the check Qt makes for a real click, so it is made here.
                if (!choice.item(i)->flags().testFlag(Qt::ItemIsEnabled))
                    return false;
                emit choice.itemClicked(choice.item(i));
                // Returns right after the signal, since a handler may refill the list the loop is
                // walking.
                return true;
            }
        return false;
    }

    // Declared before the widget and therefore destroyed after it.
    servertest::ServerProcess server;
    std::unique_ptr<ParticipantListWidget> widget;
};

// A guest joins, renames himself with commas and non-ASCII, shows a sign, gets a new name from the organizer and
// leaves: the rows agree with the list throughout, and what the organizer does reaches the guest.
TEST_F(ParticipantListWithServer, JoinsRenamesSignsAndLeavesAgree)
{
    const int ownId = orv->getParticipantID();
    EXPECT_EQ(rowName(ownId), QStringLiteral("Ann"));
    Guest guest(orv->lifecycle().state().sessionKey, QStringLiteral("Bob"));
    ASSERT_TRUE(test::waitUntil([&] { return widget->tree()->topLevelItemCount() == 2; }));
    const int guestId = guest.id();
    // Everything below looks rows up by this id, so a guest without one would make the later
    // failures misleading.
    ASSERT_NE(guestId, 0);
    ASSERT_TRUE(test::waitUntil([&] { return rowName(guestId) == QStringLiteral("Bob"); }))
        << rowName(guestId).toStdString();

    // The message separates its own fields with commas as well. For guest 7 it reads "7,1,Bö, the
    // 2nd, ☺", so the name has to be taken as everything after the second comma; splitting at each
    // comma would leave "Bö".
    const QString own = QStringLiteral("Bö, the 2nd, ☺");
    guest.sendText(MM_PARTICIPANT_RENAMED, ownId, QStringLiteral("%1,1,%2").arg(guestId).arg(own));
    ASSERT_TRUE(test::waitUntil([&] { return rowName(guestId) == own; })) << rowName(guestId).toStdString();
    EXPECT_EQ(orv->participants().getParticipantById(guestId)->getName(), own);

    // A guest may not rename someone else.
    guest.sendText(MM_PARTICIPANT_RENAMED, ownId, QStringLiteral("%1,1,Mallory").arg(ownId));
    // Doubles as a marker: it is sent after the forbidden rename, so once the sign shows, that
    // rename has been dealt with too. Without it the check that "Ann" is unchanged could pass
    // merely because nothing had arrived yet.
    guest.sendText(MM_EMOTION_STATUS_SEND, ownId, QStringLiteral("%1;3;1").arg(guestId));
    ASSERT_TRUE(test::waitUntil([&] {
        return widget->itemToRenameFound(guestId)->toolTip(ParticipantListWidget::ColSign) ==
               QStringLiteral("Faster please");
    }));
    EXPECT_EQ(rowName(ownId), QStringLiteral("Ann"));

    widget->applyRename(guestId, QStringLiteral("Robert, Ünal"));
    // Needs no wait, because the organizer's own list changes within the call; only the message to
    // the guest travels through the server.
    EXPECT_EQ(rowName(guestId), QStringLiteral("Robert, Ünal"));
    ASSERT_TRUE(test::waitUntil([&] {
        return guest.texts(MM_PARTICIPANT_RENAMED).contains(QStringLiteral("%1,1,Robert, Ünal").arg(guestId));
    }));

    widget->setOwnStatusSign(ownId, 7);
    ASSERT_TRUE(test::waitUntil(
        [&] { return guest.texts(MM_EMOTION_STATUS_SEND).contains(QStringLiteral("%1;7;1").arg(ownId)); }));

    // The organizer recolours the guest: everyone hears of it, and the guest's swatch follows.
    widget->changeColor(guestId);
    // Stands in for the user's pick in the dialog. changeColor() comes first, as it ties the
    // dialog to the guest.
    emit widget->colorDialog()->colorSelected(QColor(200, 40, 120));
    EXPECT_EQ(orv->participants().getParticipantById(guestId)->getColor(), QColor(200, 40, 120));
    ASSERT_TRUE(test::waitUntil([&] {
        // Until a colour message comes, last() gives empty bytes, so the record is tested before
        // its fields are read.
        const auto record = controller::ColorRecord::fromBytes(guest.last(MM_PARTICIPANT_COLOR));
        return record && record->participantId == guestId && record->color == QColor(200, 40, 120);
    }));

    // A late joiner learns the organizer's new name from the organizer, and gets a row of his own.
    widget->applyRename(ownId, QStringLiteral("Ann, Ørsted"));
    // Joins only after the rename, so the message awaited below cannot be the one sent when the
    // name changed. Its middle field is 0, where the renames above carry 1.
    Guest late(orv->lifecycle().state().sessionKey, QStringLiteral("Cy"));
    ASSERT_TRUE(test::waitUntil([&] { return widget->tree()->topLevelItemCount() == 3; }));
    ASSERT_TRUE(test::waitUntil(
        [&] { return late.texts(MM_PARTICIPANT_RENAMED).contains(QStringLiteral("%1,0,Ann, Ørsted").arg(ownId)); }));
    EXPECT_EQ(rowName(late.id()), QStringLiteral("Cy"));

    guest.leave();
    ASSERT_TRUE(test::waitUntil([&] { return widget->tree()->topLevelItemCount() == 2; }));
    // The count alone would also fit if the wrong row had gone, so both the missing row and the
    // remaining one are checked by id.
    EXPECT_EQ(rowName(guestId), QStringLiteral("<no row>"));
    EXPECT_EQ(rowName(late.id()), QStringLiteral("Cy"));
}

// Over the closed Control and Presenter boxes the wheel and the arrow keys hand nothing to anybody: only a pick in the
// open list does.
TEST_F(ParticipantListWithServer, TheWheelAndTheArrowKeysHandNothingOver)
{
    Guest bob(orv->lifecycle().state().sessionKey, QStringLiteral("Bob"));
    Guest cy(orv->lifecycle().state().sessionKey, QStringLiteral("Cy"));
    // The lookups give null until a participant is known, hence the checks before isConnected().
    // The ids are read afresh on every poll.
    ASSERT_TRUE(test::waitUntil([&] {
        const auto first = orv->participants().getParticipantById(bob.id());
        const auto second = orv->participants().getParticipantById(cy.id());
        return widget->tree()->topLevelItemCount() == 3 && first && first->isConnected() && second &&
               second->isConnected();
    }));

    // In both states 0 means nobody, so this holds as long as neither control nor the role has
    // been offered to anyone.
    const auto nothingHandedOver = [&] {
        return orv->remoteControl().state().holderId == 0 && orv->presenterSwitch().state().nextPresenterId == 0;
    };
    for (QCustomComboBox* box : {widget->controlChoice(), widget->presenterChoice()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        emit box->Clicked();
        // With fewer entries the wheel and the keys would have nothing to move to, and the test
        // would pass without proving anything.
        ASSERT_GE(box->count(), 2) << "both guests are offered";
        const QString shown = box->shownText();
        const QPointF inside(box->width() / 2.0, box->height() / 2.0);
        // Two notches down and three up end one notch above the start, so both directions are
        // tried, including past the first entry.
        for (const int notch : {-120, -120, 120, 120, 120}) {
            QWheelEvent turn(inside, box->mapToGlobal(inside), {}, QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            // sendEvent() delivers before it returns, so the check that follows already sees what
            // this one event did.
            QCoreApplication::sendEvent(box, &turn);
            EXPECT_TRUE(nothingHandedOver()) << "wheel " << notch;
        }
        // Two steps down and two up would cancel out, so the state is checked after each key and
        // not just at the end.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &press);
            EXPECT_TRUE(nothingHandedOver()) << "key " << key;
        }
        EXPECT_EQ(box->shownText(), shown);
    }
    EXPECT_FALSE(bob.received(MM_REMOTE_CONTROL_SET_ICON));
    EXPECT_FALSE(cy.received(MM_REMOTE_CONTROL_SET_ICON));
}

// Control handed from one guest to another and taken back: each change is told once, the old holder's end before
// the new holder's start.
TEST_F(ParticipantListWithServer, EveryoneHearsOnceOfEachHolderAndInOrder)
{
    Guest bob(orv->lifecycle().state().sessionKey, QStringLiteral("Bob"));
    Guest cy(orv->lifecycle().state().sessionKey, QStringLiteral("Cy"));
    ASSERT_TRUE(test::waitUntil([&] { return widget->tree()->topLevelItemCount() == 3; }));
    const int bobId = bob.id();
    const int cyId = cy.id();
    ASSERT_TRUE(test::waitUntil([&] {
        const auto first = orv->participants().getParticipantById(bobId);
        const auto second = orv->participants().getParticipantById(cyId);
        return first && first->isConnected() && second && second->isConnected();
    }));
    // Three picks make the whole sequence: Bob gets control, Cy takes it over from him, and
    // picking Cy again, now the holder, takes it back.
    ASSERT_TRUE(choose(*widget->controlChoice(), bobId));
    ASSERT_TRUE(choose(*widget->controlChoice(), cyId));
    EXPECT_EQ(orv->remoteControl().state().holderId, cyId);
    ASSERT_TRUE(choose(*widget->controlChoice(), cyId));
    EXPECT_EQ(orv->remoteControl().state().holderId, 0);
    // A last message after them: once it is there, everything sent before it is too.
    orv->sendModuleMessage(MM_GROUP_CHAT_ALLOWED, bobId, {});
    ASSERT_TRUE(test::waitUntil([&] { return bob.received(MM_GROUP_CHAT_ALLOWED); }));
    // With Bob as 2 and Cy as 3 this is "2;start;m", "2;stop;m", "3;start;m", "3;stop;m". Bob is
    // told of Cy's turn as well, although he holds nothing by then.
    const QStringList expected{QStringLiteral("%1;start;m").arg(bobId), QStringLiteral("%1;stop;m").arg(bobId),
                               QStringLiteral("%1;start;m").arg(cyId), QStringLiteral("%1;stop;m").arg(cyId)};
    // Comparing the whole list, not just looking for entries, is what catches a message that is
    // repeated, missing or out of order.
    EXPECT_EQ(bob.texts(MM_REMOTE_CONTROL_SET_ICON), expected);
}

// The Control box gives the guest control and takes it back; the Presenter box hands him the role.
TEST_F(ParticipantListWithServer, ChoicesMoveControlAndTheRole)
{
    Guest guest(orv->lifecycle().state().sessionKey, QStringLiteral("Bob"));
    ASSERT_TRUE(test::waitUntil([&] { return widget->tree()->topLevelItemCount() == 2; }));
    const int guestId = guest.id();
    // A row can be there before its participant counts as connected, so that is awaited separately
    // before the choices are used.
    ASSERT_TRUE(test::waitUntil([&] {
        const auto record = orv->participants().getParticipantById(guestId);
        return record && record->isConnected();
    }));
    EXPECT_TRUE(widget->controlChoice()->isEnabled());

    ASSERT_TRUE(choose(*widget->controlChoice(), guestId)) << "the guest's entry is offered and enabled";
    EXPECT_EQ(orv->remoteControl().state().holderId, guestId);
    EXPECT_FALSE(widget->itemToRenameFound(guestId)->icon(ParticipantListWidget::ColRemoteControl).isNull());
    EXPECT_EQ(widget->controlChoice()->shownText(), QStringLiteral("Bob"));
    ASSERT_TRUE(test::waitUntil(
        [&] { return guest.texts(MM_REMOTE_CONTROL_SET_ICON).contains(QStringLiteral("%1;start;m").arg(guestId)); }));

    // Choosing the holder again takes control back.
    ASSERT_TRUE(choose(*widget->controlChoice(), guestId));
    EXPECT_EQ(orv->remoteControl().state().holderId, 0);
    EXPECT_TRUE(widget->itemToRenameFound(guestId)->icon(ParticipantListWidget::ColRemoteControl).isNull());

    ASSERT_TRUE(choose(*widget->presenterChoice(), guestId));
    // The pick only notes whom the role is meant for; the role itself stays put until the guest
    // accepts.
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, guestId);
    ASSERT_TRUE(test::waitUntil([&] { return guest.askedBy() == orv->getParticipantID(); }));

    // The guest accepts: the role moves, and the list shows him as presenter.
    guest.acceptPresenting();
    // Accepting sets off an exchange over the server, during which the list may have no presenter
    // at all, hence the null check. On a timeout the streamed state shows how far the switch got.
    ASSERT_TRUE(test::waitUntil([&] {
        const auto presenter = widget->getPresenterFromParticipantsList();
        return presenter && presenter->getId() == guestId;
    })) << notices.join('|').toStdString()
        << " presenting:" << Orv::isPresenter()
        << " guest presents:" << orv->participants().getParticipantById(guestId)->isPresenter()
        << " next:" << orv->presenterSwitch().state().nextPresenterId
        << " stopped:" << orv->presenterSwitch().state().stoppedForSwitch;
    EXPECT_FALSE(Orv::isPresenter());
    EXPECT_EQ(widget->presenterChoice()->shownText(), QStringLiteral("Bob"));
}

// While a guest presents, the organizer that chooses itself asks the presenter for the role: a refusal is told, and a
// hand-over, asked of the organizer as any hand-over is, makes it present again.
TEST_F(ParticipantListWithServer, TheOrganizerChoosingItselfAsksThePresenterForTheRole)
{
    Guest guest(orv->lifecycle().state().sessionKey, QStringLiteral("Bob"));
    ASSERT_TRUE(test::waitUntil([&] { return widget->tree()->topLevelItemCount() == 2; }));
    const int guestId = guest.id();
    ASSERT_TRUE(test::waitUntil([&] {
        const auto record = orv->participants().getParticipantById(guestId);
        return record && record->isConnected();
    }));
    const auto presenterIs = [&](int id) {
        const auto presenter = widget->getPresenterFromParticipantsList();
        return presenter && presenter->getId() == id;
    };
    ASSERT_TRUE(choose(*widget->presenterChoice(), guestId));
    // Counted rather than compared by asker: the organizer asks in all three rounds of this test,
    // so askedBy() would look the same each time.
    ASSERT_TRUE(test::waitUntil([&] { return guest.asks() == 1; }));
    guest.acceptPresenting();
    // Waits for both halves of the move, the list naming the guest and the local side having
    // stopped, so that the next choice starts from a settled state.
    ASSERT_TRUE(test::waitUntil([&] { return presenterIs(guestId) && !Orv::isPresenter(); }))
        << notices.join('|').toStdString();

    const int own = orv->getParticipantID();
    ASSERT_TRUE(choose(*widget->presenterChoice(), own)) << "the organizer's own entry is offered and enabled";
    ASSERT_TRUE(test::waitUntil([&] { return guest.asks() == 2; }));
    EXPECT_EQ(guest.askedBy(), own);
    // While the presenter is being asked, the organizer's own id is noted as the next presenter;
    // the refusal below must reset it to 0.
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, own);
    guest.refusePresenting();
    ASSERT_TRUE(test::waitUntil([&] {
        return notices.contains(QStringLiteral("Bob did not hand the presenter role over."));
    })) << notices.join('|').toStdString();
    EXPECT_EQ(orv->presenterSwitch().state().nextPresenterId, 0);
    EXPECT_FALSE(Orv::isPresenter());

    // The same choice once more shows that a refusal does not stand in the way of a new request.
    ASSERT_TRUE(choose(*widget->presenterChoice(), own));
    ASSERT_TRUE(test::waitUntil([&] { return guest.asks() == 3; }));
    // Instead of a plain yes, the guest plays the presenter's part of a hand-over: it asks the
    // organizer, steps down once that is agreed and then has the server start the organizer.
    guest.handOverTo(own);
    ASSERT_TRUE(test::waitUntil([&] { return Orv::isPresenter() && presenterIs(own); }))
        << notices.join('|').toStdString() << " next:" << orv->presenterSwitch().state().nextPresenterId;
    EXPECT_EQ(orv->presenterSwitch().state().askedPresenterId, 0);
}

// "Disconnect" asks first; No keeps the viewer, Yes has the server put him out, and his row goes.
TEST_F(ParticipantListWithServer, DisconnectAsksAndPutsTheViewerOut)
{
    Guest guest(orv->lifecycle().state().sessionKey, QStringLiteral("Bob"));
    ASSERT_TRUE(test::waitUntil([&] { return widget->tree()->topLevelItemCount() == 2; }));
    const int guestId = guest.id();
    // No comes first, because Yes ends the guest's stay and would leave nobody to ask about.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString question;
        // The question box is modal and holds up disconnectParticipant() until it is answered, so
        // the answer is queued beforehand; the timer fires inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            question = box->text();
            box->button(answer)->click();
        });
        widget->disconnectParticipant(guestId);
        EXPECT_EQ(question, QStringLiteral("Are you sure you want to disconnect \n Bob?"));
        if (answer == QMessageBox::No) {
            // Lets pending events run first, so that a removal wrongly set off by No would show in
            // the count.
            drainEvents();
            EXPECT_EQ(widget->tree()->topLevelItemCount(), 2);
        }
    }
    // After Yes the row goes only when the server's news arrives, so this is polled; the one row
    // left is the organizer's.
    ASSERT_TRUE(test::waitUntil([&] { return widget->tree()->topLevelItemCount() == 1; }));
}

} // namespace
