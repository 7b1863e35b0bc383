/*
 * Runs chat lines, the group chat switch and pushed links through a real server process, with
 * guests as independent peers at the other end. A test starts a session, waits until it runs and
 * only then lets guests join with its key. Client, server and guests each keep their own pace, so
 * results are awaited and not read at once. Where a message must not arrive, the test first waits
 * for one that was sent later. The last test needs no server and checks how pushed text becomes a
 * web address.
 */
#include "../../controller/SessionGuest.h"
#include "../PanelStackWindow.h"
#include "controller/ChatPayload.h"
#include "controller/ChatService.h"
#include "controller/ModuleText.h"
#include "controller/ParticipantService.h"
#include "controller/RemoteControl.h"
#include "controller/SessionLifecycle.h"
#include "controller/SessionRoles.h"
#include "server/ServerProcess.h"
#include "session/communicator/NullSessionEventListener.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/communicator/SessionConnector.h"
#include "session/wire/MessageIds.h"
#include "session/wire/WireNumbers.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/PresenterFeatures.h"
#include "settings/ProfileStore.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "support/Wait.h"
#include "ui/session/ChatPanel.h"
#include "ui/session/ChatSettingsButton.h"
#include "ui/session/ChatWidget.h"
#include "ui/session/PushUrlDialog.h"
#include "ui/session/UrlPushOpenDialog.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/QCustomComboBox.h"
#include "ui/shell/QCustomTextEdit.h"
#include "web/SessionWorkerThread.h"
#include "web/SessionWorkerThreadController.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QSettings>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

using namespace controller;
using namespace session::communicator::channel::modules;
using session::view::panel::IPanel;

namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class ChatWithServer : public test::ServerSessionFixture {};

// Both ways through the real server: the guest, an independent peer, gets the line byte for byte; its own line,
// sent before anyone opened the panel, is in the history with its markup shown as text.
TEST_F(ChatWithServer, LinesTravelByteForByteAndArriveBeforeThePanelIsOpened)
{
    test::PanelStackWindow window;
    auto panel = QSharedPointer<ChatPanel>::create(window, *orv);
    window.addPanel(panel);
    orv->createSessionViewingDirection({}, {}, QStringLiteral("Bo"), false, 0);
    // If the session does not start in time, the notices collected so far are printed, as they may
    // name the reason.
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; })) << notices.join('|').toStdString();
    // The guest joins with the key of the running session, so it cannot be made any earlier. The
    // count of 2 below is this client and the guest.
    test::Guest guest(orv->lifecycle().state().sessionKey);
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 2; }));
    auto& settings = orv->sessionCommunicator().getSessionSettings();
    settings.getUserFeatures()->setChatEnabled(true); // the test account has no chat of its own
    // On failure the three values behind this are printed, so one can see which of them kept the
    // panel from showing.
    ASSERT_TRUE(panel->canShow()) << int(ApplicationState::state()) << settings.getUserFeatures()->isChatEnabled()
                                  << settings.getPresenterFeatures()->isChatAllowed();
    const int guestId = otherId();

    // Unopened panel: the guest's line creates the widget. Its header names someone else and carries markup.
    const QString line = QStringLiteral("#ff0000") +
                         ChatPayload::message(QStringLiteral("[<i>Eve</i>] "), QStringLiteral("<b>x</b> & y"));
    // The recipient is named twice: as the addressee of the message and again at the start of the
    // payload. The last argument is the guest's own id as the sender.
    guest.send(MM_CHAT_DATA_SEND, orv->getParticipantID(), ChatPayload::write(orv->getParticipantID(), QString(), line),
               guestId);
    ASSERT_TRUE(test::waitUntil([&] { return panel->chatWidget() != nullptr; }));
    auto* history = panel->chatWidget()->findChild<QCustomTextEdit*>(QStringLiteral("m_textEditChatReceived"));
    // A second wait, because the widget may already exist while its history is still empty.
    ASSERT_TRUE(test::waitUntil([&] { return !history->toPlainText().isEmpty(); }));
    // The header claims to come from Eve, but the history shows the name that the participants
    // list has for the sender, so a peer cannot pass for someone else by its header.
    EXPECT_EQ(history->toPlainText(), QStringLiteral("[Bob] <b>x</b> & y")) << "the listed name, markup as text";
    EXPECT_TRUE(history->toHtml().contains(QStringLiteral("#ff0000")));

    // Own name Bo, text hi, colour #646464, to the guest: 36 bytes, starting with the guest's id.
    ChatWidget& chat = *panel->chatWidget();
    // White is not taken over as it is. The widget turns it into #646464, which is also the colour
    // the expected bytes carry.
    chat.updateChatColor(Qt::white);
    EXPECT_EQ(chat.chatColor(), QStringLiteral("#646464"));
    auto* input = chat.findChild<QCustomTextEdit*>(QStringLiteral("m_textEditChatSend"));
    input->setFocus();
    input->setPlainText(QStringLiteral("hi"));
    chat.onBtnSend();
    ASSERT_TRUE(test::waitUntil([&] { return guest.m_listener.first(MM_CHAT_DATA_SEND).has_value(); }));
    // Built by hand and not with ChatPayload, so that a mistake made in both writing and reading
    // would still be noticed. The size is 4 bytes of id, 15 characters of 2 bytes and 2 closing
    // zero bytes: 4 + 30 + 2 = 36.
    QByteArray expected;
    session::communicator::channel::wire::appendUint32(expected, static_cast<std::uint32_t>(guestId));
    // The 5 after the colour is the length of the header "[Bo] " with its space, and it tells a
    // reader where the text begins. The characters are written as UTF-16 with the low byte first.
    for (const QChar unit : QStringLiteral("#6464645[Bo] hi"))
        expected.append(char(unit.unicode() & 0xFF)).append(char(unit.unicode() >> 8));
    expected.append(2, '\0');
    const auto received = guest.m_listener.first(MM_CHAT_DATA_SEND);
    EXPECT_EQ(received->payload.size(), 36);
    // Compared as hexadecimal text, so that a failure prints readable bytes.
    EXPECT_EQ(received->payload.toHex(), expected.toHex());
    EXPECT_EQ(received->sender, orv->getParticipantID());
    EXPECT_TRUE(input->toPlainText().isEmpty());
}

// A private line reaches only its recipient; switching group chat off tells every viewer, also one who joins later.
TEST_F(ChatWithServer, PrivateLinesAndTheGroupChatSwitchReachWhomTheyShould)
{
    test::PanelStackWindow window;
    auto panel = QSharedPointer<ChatPanel>::create(window, *orv);
    window.addPanel(panel);
    orv->createSessionViewingDirection({}, {}, QStringLiteral("Bo"), false, 0);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; })) << notices.join('|').toStdString();
    orv->sessionCommunicator().getSessionSettings().getUserFeatures()->setChatEnabled(true);
    test::Guest first(orv->lifecycle().state().sessionKey);
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 2; }));
    // Read before the second guest joins, while the list holds only one participant besides this
    // client.
    const int firstId = otherId();
    test::Guest second(orv->lifecycle().state().sessionKey);
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 3; }));
    window.onPanelAction(IPanel::PANEL_CHAT);
    ChatWidget& chat = *panel->chatWidget();
    auto& box = *chat.findChild<QCustomComboBox*>(QStringLiteral("m_comboBoxSelectParticipant"));
    ASSERT_EQ(box.count(), 3);
    // Makes the next line a private one. The choice goes by participant id, not by the position in
    // the list.
    box.setCurrentIndex(box.findData(firstId));
    auto* input = chat.findChild<QCustomTextEdit*>(QStringLiteral("m_textEditChatSend"));
    input->setFocus();
    input->setPlainText(QStringLiteral("just you"));
    chat.onBtnSend();

    // The organizer and presenter switches group chat off from the title's menu.
    QAction* action = chat.findChild<ChatSettingsButton*>(QStringLiteral("m_btnChatSettings"))->groupChatAction();
    ASSERT_TRUE(action);
    ASSERT_TRUE(action->isEnabled());
    // Each trigger flips the switch: this one turns group chat off, and the one further down turns
    // it on again.
    action->trigger();
    EXPECT_FALSE(orv->chat().state().groupChatAllowed);
    ASSERT_TRUE(test::waitUntil([&] { return second.m_listener.first(MM_GROUP_CHAT_DISALLOWED).has_value(); }));
    ASSERT_TRUE(test::waitUntil([&] { return first.m_listener.first(MM_GROUP_CHAT_DISALLOWED).has_value(); }));
    // No wait is needed here: the private line was sent before the switch, and this guest has
    // already received the switch.
    const auto line = first.m_listener.first(MM_CHAT_DATA_SEND);
    ASSERT_TRUE(line);
    // The first four bytes are the recipient's id and are skipped. The header of a private line
    // also names the recipient, hence "[Bo @Bob]".
    EXPECT_TRUE(ModuleText::read(line->payload.sliced(4)).endsWith(QStringLiteral("[Bo @Bob] just you")));
    // The second guest already has the later switch message, so a stray copy of the line would
    // have reached it by now.
    EXPECT_FALSE(second.m_listener.first(MM_CHAT_DATA_SEND).has_value()) << "a private line goes to one only";

    // This guest was not there when the switch was sent, so it can know of it only if it is told
    // on joining.
    test::Guest late(orv->lifecycle().state().sessionKey);
    ASSERT_TRUE(test::waitUntil([&] { return late.m_listener.first(MM_GROUP_CHAT_DISALLOWED).has_value(); }));

    // A peer that asks is told the switch as it stands now.
    action->trigger();
    ASSERT_TRUE(orv->chat().state().groupChatAllowed);
    ASSERT_TRUE(test::waitUntil([&] { return first.m_listener.first(MM_GROUP_CHAT_ALLOWED).has_value(); }));
    // Counts the messages, because this guest already holds one such message from the switch
    // above. Asking only whether there is one would succeed without any answer.
    const auto answers = [&] {
        const auto messages = first.m_listener.messages();
        return std::ranges::count_if(messages, [](const auto& message) { return message.id == MM_GROUP_CHAT_ALLOWED; });
    };
    const auto before = answers();
    first.send(MM_CHECK_GROUP_CHAT_STATUS, orv->getParticipantID(), {}, firstId);
    EXPECT_TRUE(test::waitUntil([&] { return answers() > before; })) << "the presenter answers a status question";

    // A presenter handed the role tells everyone the list offers what it allows, as long as the panel can be shown.
    const auto told = [](const test::Guest& guest, unsigned char id) {
        const auto messages = guest.m_listener.messages();
        return std::ranges::count_if(messages, [id](const auto& message) { return message.id == id; });
    };
    // Both counts are taken before the call. Taken afterwards, they could already include a quick
    // delivery, and the wait would never see them grow.
    const auto firstBefore = told(first, MM_GROUP_CHAT_DISALLOWED);
    const auto secondBefore = told(second, MM_GROUP_CHAT_DISALLOWED);
    orv->chat().setGroupChatStatus(false);
    EXPECT_TRUE(test::waitUntil([&] {
        return told(first, MM_GROUP_CHAT_DISALLOWED) > firstBefore &&
               told(second, MM_GROUP_CHAT_DISALLOWED) > secondBefore;
    }));
    // Without the chat feature the panel cannot be shown. The switch then still changes this
    // client's own state, but no message goes out.
    orv->sessionCommunicator().getSessionSettings().getUserFeatures()->setChatEnabled(false);
    ASSERT_FALSE(panel->canShow());
    const auto allowedBefore = told(first, MM_GROUP_CHAT_ALLOWED);
    orv->chat().setGroupChatStatus(true);
    EXPECT_TRUE(orv->chat().state().groupChatAllowed);
    // What follows arrives after anything the hidden panel might have sent.
    orv->sessionCommunicator().getSessionSettings().getUserFeatures()->setChatEnabled(true);
    // This later message is the marker: once it has come in, an earlier one sent by the hidden
    // panel would have been counted too.
    const auto disallowedBefore = told(first, MM_GROUP_CHAT_DISALLOWED);
    orv->chat().setGroupChatStatus(false);
    ASSERT_TRUE(test::waitUntil([&] { return told(first, MM_GROUP_CHAT_DISALLOWED) > disallowedBefore; }));
    EXPECT_EQ(told(first, MM_GROUP_CHAT_ALLOWED), allowedBefore) << "a panel that cannot be shown tells nobody";
}

// With the server gone, a line is not shown as sent: it stays in the box and the history says why.
TEST_F(ChatWithServer, ALineThatCannotReachTheServerIsNotShownAsSent)
{
    test::PanelStackWindow window;
    auto panel = QSharedPointer<ChatPanel>::create(window, *orv);
    window.addPanel(panel);
    orv->createSessionViewingDirection({}, {}, QStringLiteral("Bo"), false, 0);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; })) << notices.join('|').toStdString();
    orv->sessionCommunicator().getSessionSettings().getUserFeatures()->setChatEnabled(true);
    test::Guest guest(orv->lifecycle().state().sessionKey);
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 2; }));
    window.onPanelAction(IPanel::PANEL_CHAT);
    ChatWidget& chat = *panel->chatWidget();
    auto* history = chat.findChild<QCustomTextEdit*>(QStringLiteral("m_textEditChatReceived"));
    auto* input = chat.findChild<QCustomTextEdit*>(QStringLiteral("m_textEditChatSend"));

    // The process is killed without a chance to end the session, so the client has to find out for
    // itself that the link is gone.
    server.process().kill();
    // Until the client has noticed the loss it would still take itself to be linked, so the line
    // is sent only after the state has changed.
    ASSERT_TRUE(test::waitUntil([&] {
        return orv->sessionCommunicator().getState() ==
               session::communicator::SessionCommunicator::CS_RECONNECTING_SESSION;
    }));
    input->setFocus();
    input->setPlainText(QStringLiteral("anyone there?"));
    chat.onBtnSend();
    // The text stays in the field, so the user can send it again without typing it anew.
    EXPECT_EQ(input->toPlainText(), QStringLiteral("anyone there?"));
    EXPECT_FALSE(history->toPlainText().contains(QStringLiteral("[Bo] anyone there?")));
    EXPECT_TRUE(history->toPlainText().contains(QStringLiteral("Not sent")));
    // A picture is saved only if the environment variable names a folder; when it is not set, the
    // returned text is empty.
    if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
        window.grab().save(QDir(folder).filePath(QStringLiteral("chat-not-sent.png")));
}

// The presenter's own row pushes to everyone as hexadecimal text; a viewer's row that cannot take links pushes nothing.
TEST_F(ChatWithServer, ALinkIsPushedToWhomTheRowNames)
{
    orv->createSessionViewingDirection({}, {}, QStringLiteral("Bo"), false, 0);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running; })) << notices.join('|').toStdString();
    test::Guest first(orv->lifecycle().state().sessionKey);
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 2; }));
    const int firstId = otherId();
    test::Guest second(orv->lifecycle().state().sessionKey);
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 3; }));
    // Found by elimination: the one id that is neither this client's nor the first guest's.
    int secondId = 0;
    for (const int id : orv->participants().idKeys())
        if (id != firstId && id != orv->getParticipantID())
            secondId = id;
    // Uses the dialog without showing it: the row is set, the link filled in and the send slot
    // called directly. The dialog is gone when the lambda returns.
    const auto push = [&](int row, const QString& link) {
        PushUrlDialog dialog(*orv);
        dialog.initialize(row);
        dialog.findChild<QLineEdit*>(QStringLiteral("m_leditUrl"))->setText(link);
        dialog.onBtnSend();
    };
    const auto pushes = [](const test::Guest& guest) {
        QStringList links;
        for (const auto& message : guest.m_listener.messages())
            if (message.id == MM_URL_PUSH)
                links.append(QString::fromLatin1(message.payload));
        return links;
    };

    push(orv->getParticipantID(), QStringLiteral("abc"));
    ASSERT_TRUE(test::waitUntil([&] { return pushes(first).size() == 1 && pushes(second).size() == 1; }));
    // Each character becomes four hexadecimal digits of its UTF-16 value: a is 0061, b is 0062 and
    // c is 0063.
    EXPECT_EQ(pushes(first), QStringList{QStringLiteral("006100620063")});

    // The first guest may now chat but not take links, and the second the other way round, so the
    // two rows below differ in just the feature that matters.
    orv->participants().getParticipantById(firstId)->setFeatures("<features><can_chat>1</can_chat></features>");
    orv->participants().getParticipantById(secondId)->setFeatures(
        "<features><can_url_push>1</can_url_push></features>");
    // Sent before the link to the second guest, so it has had the longer time to arrive when the
    // wait below ends.
    push(firstId, QStringLiteral("x"));
    push(secondId, QStringLiteral("y"));
    ASSERT_TRUE(test::waitUntil([&] { return pushes(second).size() == 2; }));
    EXPECT_EQ(pushes(second).last(), QStringLiteral("0079"));
    EXPECT_EQ(pushes(first).size(), 1) << "a row that cannot take links sends to nobody";
}

// Only a web address is opened, and only on Yes.
TEST(UrlPushOpenDialog, OpensOnlyWebAddressesOnYes)
{
    // An empty opened means that the text must not give a valid address.
    struct Case {
        const char* text;
        const char* opened;
    };
    // The first rows get a scheme or keep the one they have: a name that starts with "FTP."
    // becomes an ftp address, and its host is written in small letters. The other rows are a bare
    // word, local files and schemes that are not for the web, and all of them are turned down.
    const Case cases[] = {
        {"example.com", "http://example.com"},
        {"FTP.example.com", "ftp://ftp.example.com"},
        {"https://example.com/a%2Fb", "https://example.com/a%2Fb"},
        {"  word  ", ""},
        {"file:///etc/passwd", ""},
        {"/etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"mailto:a@example.com", ""},
    };
    for (const Case& c : cases) {
        const QUrl url = UrlPushOpenDialog::guessUrlFromString(QString::fromUtf8(c.text));
        // An invalid address is compared as empty text. FullyEncoded leaves %2F as it is, so a
        // slash that was decoded on the way would show up as a difference.
        EXPECT_EQ(url.isValid() ? url.toString(QUrl::FullyEncoded) : QString(), QString::fromUtf8(c.opened)) << c.text;
    }
}

} // namespace
