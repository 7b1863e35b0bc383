/*
 * Drives the chat panel, the remote keyboard and the link dialogs as the viewer Cid sees them.
 * Peers are played by receive(), which hands a sender, a message id and raw bytes to the event
 * poster and drains the events, so that the widgets can be read straight afterwards. The widgets
 * are found by object name, and the chat widget exists only after the panel was opened or a first
 * line came in. SetUp completes the session, with its roles, features and participants, before it
 * creates the panel.
 */
#include "ui/session/ChatPanel.h"

#include "../../controller/OrvFixture.h"
#include "../PanelStackWindow.h"
#include "controller/ChatPayload.h"
#include "controller/ModuleText.h"
#include "controller/SessionEventPoster.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/MessageIds.h"
#include "session/wire/Text.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/PresenterFeatures.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "settings/ViewerFeatures.h"
#include "ui/session/ChatWidget.h"
#include "ui/session/PushUrlDialog.h"
#include "ui/session/RemoteKeyboardPanel.h"
#include "ui/session/RemoteKeyboardWidget.h"
#include "ui/session/UrlPushOpenDialog.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/QCustomComboBox.h"
#include "ui/shell/QCustomTextEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>

#include <array>

namespace {

using namespace session::communicator::channel::modules;
using session::view::panel::IPanel;

constexpr int kAnn = 5; // organizer and presenter
constexpr int kBob = 6;
constexpr int kCid = 7; // the local viewer
constexpr int kDan = 8;
constexpr const char* kFeatures = "<features><can_chat>1</can_chat><can_url_push>1</can_url_push></features>";

/// The local viewer Cid in a session that Ann presents, with the chat panel in the tests' stacking window.
class ChatPanelTest : public test::OrvFixture {
protected:
    void SetUp() override
    {
        // Comes first, because everything below works on the orv object of the base fixture.
        OrvFixture::SetUp();
        QFile styleSheet(QStringLiteral(":/app.qtcss"));
        QFile panelStyle(QStringLiteral(":/panels.qtcss"));
        // The style is applied only if both files open; otherwise the tests go on with the look
        // they have. The panel rules are appended last, so they win over equally specific rules of
        // the first file.
        if (styleSheet.open(QIODevice::ReadOnly) && panelStyle.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(styleSheet.readAll() + panelStyle.readAll()));
        enterSession(kCid, false);
        ApplicationState::setState(ApplicationState::STATE_VIEWING);
        // Linked to the server, as in a running session.
        orv->sessionCommunicator().setState(session::communicator::SessionCommunicator::CS_RELAY);
        auto& settings = orv->sessionCommunicator().getSessionSettings();
        settings.getUserFeatures()->setChatEnabled(true);
        settings.getPresenterFeatures()->setChatIsAllowed(true);
        addParticipant(kCid, QStringLiteral("Cid"));
        addParticipant(kAnn, QStringLiteral("Ann"));
        addParticipant(kBob, QStringLiteral("Bob"));
        // The features are set in a second pass, once all three participants are in the list and
        // can be looked up by id.
        for (const int id : {kCid, kAnn, kBob})
            orv->participants().getParticipantById(id)->setFeatures(kFeatures);
        orv->sessionCommunicator().setOrganizerId(kAnn);
        orv->sessionCommunicator().setPresenterId(kAnn);
        // The presenter is held in two places, as an id in the communicator and as a flag on the
        // participant. Both are set so that they agree.
        orv->participants().getParticipantById(kAnn)->setPresenter(true);
        panel = QSharedPointer<ChatPanel>::create(window, *orv);
        window.addPanel(panel);
    }

    // The bytes go in as a pointer and a length into payload, which the caller keeps alive until
    // the events are drained. Messages from any id can be played this way, also from one who has
    // no right to send them.
    void receive(int sender, unsigned char id, const QByteArray& payload)
    {
        orv->sessionEventPoster().onModuleMessage(sender, id, reinterpret_cast<const unsigned char*>(payload.data()),
                                                  static_cast<int>(payload.size()));
        drainEvents();
    }

    // To be called only once the chat widget exists, since neither the widget nor the found box is
    // checked for null.
    QCustomComboBox& chooser() const
    {
        return *panel->chatWidget()->findChild<QCustomComboBox*>(QStringLiteral("m_comboBoxSelectParticipant"));
    }

    // Draining first lets pending layout and paint work finish, so the picture shows the state the
    // test has reached. A picture that cannot be saved fails the test but does not stop it.
    void screenshot(QWidget& widget, const QString& name)
    {
        drainEvents();
        const QString folder = QStringLiteral(NEVARO_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(widget.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    test::PanelStackWindow window;
    QSharedPointer<ChatPanel> panel;
};

TEST_F(ChatPanelTest, TheChosenRecipientSurvivesRebuildsAndALockedChooserStaysOnThePresenter)
{
    window.onPanelAction(IPanel::PANEL_CHAT);
    ASSERT_TRUE(panel->chatWidget());
    ChatWidget& chat = *panel->chatWidget();
    QCustomComboBox& box = chooser();
    ASSERT_EQ(box.count(), 3) << "All, Ann, Bob; never the local participant";
    // The entry is looked up by participant id and not by position, since positions can shift when
    // the list is rebuilt.
    box.setCurrentIndex(box.findData(kBob));
    addParticipant(kDan, QStringLiteral("Dan"));
    orv->participants().getParticipantById(kDan)->setFeatures(kFeatures);
    // The signal makes the chooser rebuild its list. Dan got his features before it, so the
    // rebuild already meets a complete participant.
    emit orv->participantsChanged();
    EXPECT_EQ(chat.selectedRecipient(), kBob) << "a rebuild keeps the chosen participant";
    EXPECT_EQ(box.shownText(), QStringLiteral("Bob"));

    // Only the presenter or organizer switches group chat.
    receive(kBob, MM_GROUP_CHAT_DISALLOWED, {});
    EXPECT_TRUE(box.isEnabled());
    // The same message as Bob's, now from the presenter. It disables the box and also moves the
    // selection from Bob to Ann.
    receive(kAnn, MM_GROUP_CHAT_DISALLOWED, {});
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(chat.selectedRecipient(), kAnn);
    emit orv->participantsChanged();
    EXPECT_FALSE(box.isEnabled()) << "the lock outlives a change of the list";
    EXPECT_EQ(chat.selectedRecipient(), kAnn);
    EXPECT_EQ(box.shownText(), QStringLiteral("Ann"));
    screenshot(window, QStringLiteral("chat-locked"));
    receive(kAnn, MM_GROUP_CHAT_ALLOWED, {});
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(chat.selectedRecipient(), kAnn) << "allowing again keeps the selection";

    // The chosen participant leaves: the box shows "All", where the next line goes.
    box.setCurrentIndex(box.findData(kBob));
    // The pointer is fetched before the removal, because the panel is told about the participant
    // after he has left the list.
    const auto bob = orv->participants().getParticipantById(kBob);
    orv->participants().removeParticipant(bob);
    panel->onParticipantRemoved(bob);
    // Recipient 0 stands for everyone, which the box shows as "All".
    EXPECT_EQ(chat.selectedRecipient(), 0);
    EXPECT_EQ(box.shownText(), QStringLiteral("All"));
}

TEST_F(ChatPanelTest, ALineBeforeThePanelOpensIsKeptAndMarkupShowsAsText)
{
    ASSERT_FALSE(panel->chatWidget());
    // A line begins with seven characters for the colour, as in #336699. "red;x:y" fills those
    // seven places without being a colour, and copied into a style it would add a rule of its own.
    // The header and the text carry markup, which has to show up as typed.
    const QString line =
        QStringLiteral("red;x:y") +
        controller::ChatPayload::message(QStringLiteral("[Ann @<i>Cid</i>] "), QStringLiteral("<b>&amp;"));
    receive(kAnn, MM_CHAT_DATA_SEND, controller::ChatPayload::write(kCid, QString(), line));
    ASSERT_TRUE(panel->chatWidget()) << "the first line makes the widget";
    EXPECT_TRUE(panel->isBlinking());
    window.onPanelAction(IPanel::PANEL_CHAT);
    EXPECT_FALSE(panel->isBlinking()) << "opening the panel ends the blinking";
    // toPlainText() gives what a reader sees. Had the markup been taken as HTML, the tags would be
    // missing here and &amp; would have become a single character.
    auto* history = panel->chatWidget()->findChild<QCustomTextEdit*>(QStringLiteral("m_textEditChatReceived"));
    EXPECT_EQ(history->toPlainText(), QStringLiteral("[Ann @<i>Cid</i>] <b>&amp;"));
    EXPECT_FALSE(history->toHtml().contains(QStringLiteral("red;x:y"))) << "a colour that is none is not used";

    // Return sends, the hint text is never sent, Shift+Return breaks the line.
    auto* input = panel->chatWidget()->findChild<QCustomTextEdit*>(QStringLiteral("m_textEditChatSend"));
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("one"));
    QTest::keyClick(input, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(input, QStringLiteral("two"));
    EXPECT_EQ(input->toPlainText(), QStringLiteral("one\ntwo"));
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_TRUE(input->toPlainText().isEmpty());
    EXPECT_TRUE(history->toPlainText().endsWith(QStringLiteral("[Cid] one\ntwo")));
    // With exactly the hint text in the field, Return sends nothing and leaves the field as it
    // was, unlike the line above, which was sent and cleared.
    input->setPlainText(ChatWidget::initialChatText());
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(input->toPlainText(), ChatWidget::initialChatText());
    // The text is set by code and not typed, so the limit has to hold for any change of the
    // field's content, not only for key presses.
    input->setPlainText(QString(2500, QLatin1Char('x')));
    EXPECT_EQ(input->toPlainText().size(), ChatWidget::kMaxChatTextLength);
    // The same line as at the start of the test, but the panel is open by now, so nothing has to
    // draw attention to it.
    receive(kAnn, MM_CHAT_DATA_SEND, controller::ChatPayload::write(kCid, QString(), line));
    EXPECT_FALSE(panel->isBlinking()) << "an open panel shows the line itself";
    input->setPlainText(QStringLiteral("Hello Ann"));
    screenshot(window, QStringLiteral("chat"));
}

// What peers send stays within bounds: a line keeps what one may type, and the history the newest lines up to its
// limits in lines and in characters, so that nothing a peer sends keeps growing what this client holds.
TEST_F(ChatPanelTest, ReceivedLinesAndTheHistoryAreBounded)
{
    // Builds a payload with a valid colour and the header "[Ann] ", so that the tests below vary
    // only the text.
    const auto lineOf = [](const QString& text) {
        return controller::ChatPayload::write(kCid, QString(),
                                              QStringLiteral("#000000") +
                                                  controller::ChatPayload::message(QStringLiteral("[Ann] "), text));
    };
    // A million characters come in and kMaxChatTextLength of them stay. The header is not counted
    // in, so it stands whole before the shortened text.
    receive(kAnn, MM_CHAT_DATA_SEND, lineOf(QString(1'000'000, u'z')));
    ASSERT_TRUE(panel->chatWidget());
    auto* history = panel->chatWidget()->findChild<QCustomTextEdit*>(QStringLiteral("m_textEditChatReceived"));
    EXPECT_EQ(history->toPlainText(), QStringLiteral("[Ann] ") + QString(ChatWidget::kMaxChatTextLength, u'z'));
    EXPECT_FALSE(history->isUndoRedoEnabled()) << "an undo record would keep every line";

    // Long lines: the characters bound the history; short ones: the count of lines does.
    for (int number = 0; number < 150; ++number)
        receive(kAnn, MM_CHAT_DATA_SEND, lineOf(QStringLiteral("%1 ").arg(number) + QString(1990, u'y')));
    QTextDocument& document = *history->document();
    EXPECT_LE(document.characterCount(), ChatWidget::kMaxHistoryCharacters);
    // Whole lines are dropped, so the history can end up somewhat below its limit. A gap of two
    // full texts or more would mean that more lines went than had to.
    EXPECT_GT(document.characterCount(), ChatWidget::kMaxHistoryCharacters - 2 * ChatWidget::kMaxChatTextLength);
    EXPECT_TRUE(document.lastBlock().text().startsWith(QStringLiteral("[Ann] 149 ")));
    EXPECT_FALSE(history->toPlainText().contains(u'z')) << "the oldest line goes first";
    // Fifty lines more than the limit are sent, numbered from 0, so the last one has the number
    // kMaxHistoryLines + 49. Each line is one block of the document, which is why blocks are
    // counted.
    for (int number = 0; number < ChatWidget::kMaxHistoryLines + 50; ++number)
        receive(kAnn, MM_CHAT_DATA_SEND, lineOf(QStringLiteral("short %1").arg(number)));
    EXPECT_EQ(document.blockCount(), ChatWidget::kMaxHistoryLines);
    EXPECT_EQ(document.lastBlock().text(), QStringLiteral("[Ann] short %1").arg(ChatWidget::kMaxHistoryLines + 49));

    // Cleared, the history is bounded as before.
    panel->chatWidget()->clearChatHistory();
    for (int number = 0; number < ChatWidget::kMaxHistoryLines + 5; ++number)
        receive(kAnn, MM_CHAT_DATA_SEND, lineOf(QStringLiteral("again %1").arg(number)));
    EXPECT_EQ(document.blockCount(), ChatWidget::kMaxHistoryLines);
}

// On a right-to-left desktop every line runs right to left, also one that begins with a name in Latin letters.
TEST_F(ChatPanelTest, LinesRunInTheDesktopsDirection)
{
    const QString line = controller::ChatPayload::message(QStringLiteral("[Ann] "), QStringLiteral("hello"));
    receive(kAnn, MM_CHAT_DATA_SEND, controller::ChatPayload::write(kCid, QStringLiteral("#336699"), line));
    ASSERT_TRUE(panel->chatWidget());
    window.onPanelAction(IPanel::PANEL_CHAT);
    auto* history = panel->chatWidget()->findChild<QCustomTextEdit*>(QStringLiteral("m_textEditChatReceived"));
    // The first line came in under left to right and the second comes in under right to left. The
    // events are processed in between, so the widgets know of the change before the second line
    // arrives.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::processEvents();
    receive(kAnn, MM_CHAT_DATA_SEND, controller::ChatPayload::write(kCid, QStringLiteral("#336699"), line));
    // The direction belongs to the whole application, so it is put back at once, for the tests
    // that follow.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::processEvents();
    // A line keeps the direction it was added with, although the application has changed direction
    // twice since the first one.
    EXPECT_EQ(history->document()->firstBlock().textDirection(), Qt::LeftToRight);
    EXPECT_EQ(history->document()->lastBlock().textDirection(), Qt::RightToLeft);
}

// In each language the recipient's label shows whole beside its chooser, and one line of the typing field fits without
// a scroll bar, whether the script of the interface or of what is typed comes from a font with taller lines than the
// field's own.
TEST_F(ChatPanelTest, EachLanguageShowsTheRecipientLabelWholeAndALineFitsTheTypingField)
{
    window.onPanelAction(IPanel::PANEL_CHAT);
    ASSERT_TRUE(panel->chatWidget());
    auto* field = panel->chatWidget()->findChild<QCustomTextEdit*>(QStringLiteral("m_textEditChatSend"));
    ASSERT_TRUE(field);
    auto* label = panel->chatWidget()->findChild<QLabel*>(QStringLiteral("m_lblChatTo"));
    // this-> is needed because the local name hides the method of the same name.
    const QWidget& chooser = this->chooser();
    // Draining comes first, since a new language or text reaches the field's layout through
    // events. Both checks are needed: the first sees the scroll bar, the second a document taller
    // than the visible area.
    const auto fits = [this, field](const std::string& what) {
        drainEvents();
        EXPECT_FALSE(field->verticalScrollBar()->isVisible()) << what;
        EXPECT_LE(field->document()->size().height(), field->viewport()->height()) << what;
    };
    for (const char* code : {"en", "th", "zh", "ko", "ar"}) {
        QTranslator translator;
        // English is the language of the texts in the source, so it is tested with no translator
        // installed.
        if (qstrcmp(code, "en") != 0) {
            ASSERT_TRUE(translator.load(QStringLiteral(":/languages/orv_%1.qm").arg(QLatin1StringView(code))));
            QCoreApplication::installTranslator(&translator);
        }
        fits(code);
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << code;
        // Where the label runs right to left the row is mirrored: the chooser stands on the left
        // and the label on the right. Naming the two by side lets one check cover both layouts.
        const QWidget& left = label->isRightToLeft() ? chooser : *label;
        const QWidget& right = label->isRightToLeft() ? *label : chooser;
        EXPECT_LT(left.geometry().right(), right.x()) << code;
        EXPECT_GE(chooser.width(), 100) << code;
        // Taken out at the end of each round, so every language is laid over the English texts and
        // not over the one before, and before the translator leaves its scope.
        QCoreApplication::removeTranslator(&translator);
    }
    // The last removal has to be carried out first, so that the Thai text meets the English
    // interface.
    drainEvents();
    field->setFocus();
    field->setPlainText(QStringLiteral("สวัสดีครับ"));
    fits("Thai typed into the English interface");
}

TEST_F(ChatPanelTest, TheRemoteKeyboardFollowsThePresentersPlatform)
{
    auto keyboard = QSharedPointer<RemoteKeyboardPanel>::create(window, *orv);
    window.addPanel(keyboard);
    orv->sessionCommunicator().getSessionSettings().getViewerFeatures()->setRemoteKeysIsAllowed(true);
    EXPECT_FALSE(keyboard->canShow()) << "not without control";
    // The text reads "7;start;m": the viewer who gets control, what happens, and the letter of the
    // presenter's platform. With "stop" in the middle the same message takes the control away
    // again.
    receive(kAnn, MM_REMOTE_CONTROL_SET_ICON, controller::ModuleText::write(QStringLiteral("%1;start;m").arg(kCid)));
    ASSERT_TRUE(keyboard->isPanelVisible());
    RemoteKeyboardWidget& widget = *keyboard->keyboardWidget();
    auto* altEsc = widget.findChild<QPushButton*>(QStringLiteral("m_btnAltEsc"));
    EXPECT_EQ(altEsc->text(), QStringLiteral("Super+Tab")) << "the presenter plays the combination with Super";
    EXPECT_EQ(widget.findChild<QPushButton*>(QStringLiteral("m_btnCtrlShiftEsc"))->text(), QStringLiteral("Super+K"));
    EXPECT_EQ(widget.findChild<QPushButton*>(QStringLiteral("m_btnWinE"))->text(), QStringLiteral("Super+N"));
    screenshot(window, QStringLiteral("remote-keyboard"));
    // With "l" this combination has no counterpart, so the button says so and is disabled.
    widget.setRemotePlatform(QStringLiteral("l"));
    EXPECT_EQ(altEsc->text(), QStringLiteral("n/a"));
    EXPECT_FALSE(altEsc->isEnabled());
    // An unknown letter changes nothing, so the label set for "l" is still there. Falling back to
    // a default would bring back another text.
    widget.setRemotePlatform(QStringLiteral("x"));
    EXPECT_EQ(altEsc->text(), QStringLiteral("n/a")) << "an unknown platform keeps the labels";
    receive(kAnn, MM_REMOTE_CONTROL_SET_ICON, controller::ModuleText::write(QStringLiteral("%1;stop;m").arg(kCid)));
    EXPECT_FALSE(keyboard->isPanelVisible());
}

TEST_F(ChatPanelTest, ANewRemoteKeyboardShowsTheWindowsKeysAndOnlyALinuxPresenterGetsTheBalloon)
{
    auto keyboard = QSharedPointer<RemoteKeyboardPanel>::create(window, *orv);
    // Made directly and not through the panel, so no message has told it a platform yet and it
    // shows its starting state. It holds on to the panel declared above, which outlives it.
    RemoteKeyboardWidget widget(*keyboard, *orv, nullptr);
    const std::array<std::pair<const char*, const char*>, 3> windowsKeys{{
        {"m_btnCtrlShiftEsc", "Ctrl+Shift+Esc"},
        {"m_btnAltEsc", "Alt+Esc"},
        {"m_btnWinE", "Win+E"},
    }};
    for (const auto& [name, label] : windowsKeys) {
        const auto* button = widget.findChild<QPushButton*>(QLatin1StringView(name));
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(button->text(), QLatin1StringView(label)) << name;
        EXPECT_TRUE(button->isEnabled()) << name;
    }
    EXPECT_EQ(widget.getBalloonConfigItem(), QStringLiteral("SHOW_REMOTE_KEYBOARD"));
    EXPECT_FALSE(widget.getBalloon()) << "the Windows keys need no explanation";
    widget.setRemotePlatform(QStringLiteral("l"));
    ASSERT_TRUE(widget.getBalloon());
    EXPECT_TRUE(
        widget.getTranslatedText().startsWith(QStringLiteral("You are remotely controlling a Linux computer.")));
    // From "l" to "m" the balloon has to go away again; it must not stay because it was offered
    // once.
    widget.setRemotePlatform(QStringLiteral("m"));
    EXPECT_FALSE(widget.getBalloon());
}

TEST_F(ChatPanelTest, ThePushDialogOnAViewersRowIsLockedOnHim)
{
    PushUrlDialog dialog(*orv);
    dialog.initialize(kBob);
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("m_cmbParticipants"));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->currentText(), QStringLiteral("Bob"));
    // Unlike the chat's chooser, this list does contain the local participant.
    EXPECT_EQ(box->count(), 3) << "All, Cid and Bob; never the presenter";
    dialog.findChild<QLineEdit*>(QStringLiteral("m_leditUrl"))->setText(QStringLiteral("https://example.com/agenda"));
    dialog.show();
    screenshot(dialog, QStringLiteral("push-link"));
}

/// Catches what the desktop would be asked to open.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // Qt keeps one handler per scheme for the whole program and calls it by the name of its slot,
    // so this needs Q_OBJECT and a slot called open. The destructor takes the handler out again,
    // or Qt would go on pointing to a destroyed object.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

TEST_F(ChatPanelTest, APushedLinkAsksFirstAndOpensOnlyOnYes)
{
    OpenedUrls opened;
    receive(kBob, MM_URL_PUSH, tools::Text::encode(QStringLiteral("example.com")).toLatin1());
    // The dialogs are top-level windows that nothing hands to the test, so it searches all of
    // them. Only visible ones count, because a closed dialog may exist for a while before it is
    // deleted.
    const auto dialogs = [] {
        QList<UrlPushOpenDialog*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<UrlPushOpenDialog*>(widget); dialog && dialog->isVisible())
                found.append(dialog);
        return found;
    };
    EXPECT_TRUE(dialogs().isEmpty()) << "only the presenter pushes links";
    receive(kAnn, MM_URL_PUSH, tools::Text::encode(QStringLiteral("example.com/a%2Fb")).toLatin1());
    // This text also brings up a question, but Yes on it opens nothing, so two dialogs lead to one
    // address in the end.
    receive(kAnn, MM_URL_PUSH, tools::Text::encode(QStringLiteral("/etc/passwd")).toLatin1());
    ASSERT_EQ(dialogs().size(), 2);
    EXPECT_TRUE(opened.urls.isEmpty()) << "nothing opens before the answer";
    // The order of the top-level widgets is not fixed, so the dialog for the picture is picked by
    // its text.
    for (UrlPushOpenDialog* dialog : dialogs())
        if (dialog->url() == QStringLiteral("example.com/a%2Fb"))
            screenshot(*dialog, QStringLiteral("pushed-link"));
    // dialogs() returns a list of its own, so closing the dialogs inside the loop does not disturb
    // the iteration.
    for (UrlPushOpenDialog* dialog : dialogs())
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("m_btnYes")), Qt::LeftButton);
    drainEvents();
    EXPECT_TRUE(dialogs().isEmpty());
    // The missing scheme becomes http, and %2F stays encoded. Decoded, it would be a further slash
    // and so a different path.
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl(QStringLiteral("http://example.com/a%2Fb"))});
}

} // namespace

#include "ChatPanelTest.moc"
