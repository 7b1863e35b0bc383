/*
 * Turns the typed text into one addressed message per recipient and shows lines in a history
 * bounded by line and character count. Row 0 of the chooser is "All" and carries no id; the other
 * rows hold participant ids, and these rows are also the list of addressees. Two flags steer the
 * flow: one says that the input field holds the hint instead of typed text, the other whether
 * group chat is on, which decides if a viewer may choose a recipient. Keys and clicks reach the
 * input through the event filter, which removes the hint before anything is typed or sent.
 */
#include "ui/session/ChatWidget.h"

#include "controller/ChatPayload.h"
#include "controller/ChatService.h"
#include "controller/Orv.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/MessageIds.h"
#include "settings/ColorManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "ui/session/ChatSettingsButton.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/QCustomComboBox.h"
#include "ui/shell/QCustomTextEdit.h"
#include "ui/shell/RightToLeftMirror.h"
#include "ui/shell/Tools.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using session::settings::participant::ParticipantInfo;
using namespace session::communicator::channel::modules;

namespace {

/// The colour of the chat's own remarks, as opposed to lines of the participants.
constexpr char kNoticeColour[] = "#808080";

// Rectangles are given in 96 DPI units and scaled here, so callers must not scale them first.
void place(QWidget& widget, const QRect& rectangle)
{
    widget.setGeometry(tools::DPI::scaled(rectangle));
}

/// The inner margin a text field has by default, around its text.
constexpr qreal kFieldMargin = 4;

/// Narrows the field's inner margin until one line of `sample` fits its height. Some scripts come from fonts with
/// taller lines than the field's own, and a single line of them would otherwise bring up a scroll bar.
void fitOneLine(QTextEdit& field, const QString& sample)
{
    // The style may change the font, so it has to be applied before the line is measured.
    field.ensurePolished();
    QTextLayout layout(sample, field.font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal room = field.height() - 2 * field.frameWidth();
    // With a height of 28 and a frame of 1 the room is 26. A line of 20.3 rounds up to 21, and
    // half of the remaining 5, rounded down, gives a margin of 2. A line of 15 would give 5 and is
    // held at 4; a line taller than the room gives a negative value and ends at 0.
    const qreal margin = std::clamp(std::floor((room - std::ceil(line.height())) / 2), 0.0, kFieldMargin);
    if (field.document()->documentMargin() != margin)
        field.document()->setDocumentMargin(margin);
}

QIcon participantIcon(const QColor& color)
{
    QPixmap picture(10, 10);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Tools::modifyColor(color, -60));
    // A QRect built from two points includes both corners, so the circle's box is 7 by 7 pixels
    // and a transparent edge stays around it for the outline.
    painter.drawEllipse(QRect(QPoint(2, 2), QPoint(8, 8)));
    return QIcon(picture);
}

} // namespace

ChatWidget::ChatWidget(Panel& panel, Orv& orv, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
    , m_orv(orv)
    , m_frTitle(new PanelTitle(this))
    , m_textEditChatReceived(new QCustomTextEdit(this))
    , m_lblChatTo(new QLabel(this))
    , m_comboBoxSelectParticipant(new QCustomComboBox(this))
    , m_textEditChatSend(new QCustomTextEdit(this))
    , m_btnSend(new QPushButton(this))
    , m_btnChatSettings(new ChatSettingsButton(this))
{
    setObjectName(QStringLiteral("ChatWndClass"));
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_textEditChatReceived->setObjectName(QStringLiteral("m_textEditChatReceived"));
    m_lblChatTo->setObjectName(QStringLiteral("m_lblChatTo"));
    m_comboBoxSelectParticipant->setObjectName(QStringLiteral("m_comboBoxSelectParticipant"));
    m_textEditChatSend->setObjectName(QStringLiteral("m_textEditChatSend"));
    m_btnSend->setObjectName(QStringLiteral("m_btnSend"));
    m_btnSend->setProperty("class", QStringLiteral("chat_send"));
    m_textEditChatReceived->setReadOnly(true);
    // Nobody undoes the history, and an undo record would keep every line ever shown.
    m_textEditChatReceived->setUndoRedoEnabled(false);
    // Qt drops the oldest blocks beyond this count by itself; the limit on characters is kept by
    // dropOldestHistoryBeyondLimit(). A message with line breaks still counts as one block,
    // because its breaks are put in as br tags inside one div.
    m_textEditChatReceived->document()->setMaximumBlockCount(kMaxHistoryLines);
    m_textEditChatReceived->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    m_textEditChatSend->setAcceptRichText(false);
    m_lblChatTo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_btnChatSettings->setFlat(true);
    m_btnChatSettings->hide();
    setupObjectsWithScaleFactorDPI();

    connect(m_btnSend, &QPushButton::clicked, this, &ChatWidget::onBtnSend);
    connect(m_textEditChatSend, &QTextEdit::textChanged, this, &ChatWidget::onChatTextChanged);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &ChatWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, &m_panel, &Panel::onBtnRollPanel);
    // The settings button stays hidden and serves through click(), which works on an invisible
    // button but does nothing on a disabled one.
    connect(m_frTitle, &PanelTitle::btnWheelPanel, m_btnChatSettings, &QPushButton::click);
    connect(m_btnChatSettings, &ChatSettingsButton::groupChatToggled, this, &ChatWidget::sendGroupChatAllowed);
    connect(m_comboBoxSelectParticipant, &QCustomComboBox::itemClicked, this,
            [this] { m_textEditChatSend->setFocus(Qt::OtherFocusReason); });
    // Must come before updateParticipantList(), which ends by applying m_groupChatAllowed: the
    // stored state is loaded here, and without it the default of true would be shown.
    initControls();
    updateParticipantList();
}

ChatWidget::~ChatWidget() = default;

QString ChatWidget::initialChatText()
{
    return QObject::tr("Click here to chat");
}

// Works on the plain average of the three channels. For (200, 150, 100) the grey level is 150, so
// the colour is modified by -50; black has level 0 and is modified by +100.
QString ChatWidget::chatColorFor(const QColor& color)
{
    const int grey = (color.red() + color.green() + color.blue()) / 3;
    return Tools::modifyColor(color, 100 - grey).name();
}

void ChatWidget::initControls()
{
    m_chatColor = chatColorFor(m_orv.colors().getParticipantColor(m_orv.getParticipantID()));
    m_groupChatAllowed = m_orv.chat().state().groupChatAllowed;
    m_btnChatSettings->setIsGroupChatAllowed(m_groupChatAllowed);
    m_btnChatSettings->setUserCanAllowAndDisallowGroupChat(Orv::isPresenter());
    setInitialChatText();
    // Both objects need the filter: in a scroll area mouse presses arrive at the viewport, while
    // keys and focus go to the field itself.
    m_textEditChatSend->installEventFilter(this);
    m_textEditChatSend->viewport()->installEventFilter(this);
    retranslate();
    updateWheelButton();
}

bool ChatWidget::isOrganizer() const
{
    const int own = m_orv.getParticipantID();
    // Without the test for 0, an own id of 0 would match an organizer id of 0 and pass for the
    // organizer.
    return own != 0 && m_orv.sessionCommunicator().getOrganizerId() == own;
}

void ChatWidget::updateWheelButton()
{
    m_frTitle->setWheelButtonVisible(isOrganizer() && Orv::isPresenter());
}

QString ChatWidget::ownName() const
{
    const auto own = m_orv.participants().getParticipantById(m_orv.getParticipantID());
    return own ? own->getName() : QString();
}

void ChatWidget::updateParticipantList()
{
    // Rows are rebuilt and may change places, so the choice is remembered by id and not by index.
    const int selected = selectedRecipient();
    m_comboBoxSelectParticipant->clear();
    m_comboBoxSelectParticipant->addItem(tr("All"));
    const int own = m_orv.getParticipantID();
    for (const int id : m_orv.participants().idKeys()) {
        if (id == own)
            continue;
        if (const auto participant = m_orv.participants().getParticipantById(id))
            onParticipantAdded(*participant);
    }
    // Selecting "All" first gives the fallback: selectRecipient() changes nothing when the
    // remembered id is no longer listed.
    m_comboBoxSelectParticipant->setCurrentIndex(0);
    selectRecipient(selected);
    // The rebuild may have moved a locked chooser away from the presenter, so the lock is applied
    // again with the unchanged state.
    setIsGroupChatAllowed(m_groupChatAllowed);
}

// Adding someone already listed does nothing, so each id has at most one row and a broadcast
// reaches it once. The local user is left out, which keeps own lines from being sent back to
// oneself.
void ChatWidget::onParticipantAdded(const ParticipantInfo& participant)
{
    const int id = participant.getId();
    if (!participant.canChat() || id == m_orv.getParticipantID() || m_comboBoxSelectParticipant->findData(id) >= 0)
        return;
    const QIcon icon = participantIcon(m_orv.colors().getParticipantColor(id));
    m_comboBoxSelectParticipant->addItem(icon, participant.getName(), id);
}

void ChatWidget::onParticipantRemoved(int id)
{
    const int index = m_comboBoxSelectParticipant->findData(id);
    // Covers both -1 for an id that is not listed and 0 for "All", a row that must stay.
    if (index <= 0)
        return;
    // Has to be read before the removal, after which the same index stands for another row or for
    // none.
    const bool wasSelected = index == m_comboBoxSelectParticipant->currentIndex();
    m_comboBoxSelectParticipant->removeItem(index);
    // The box must show the one the next line goes to: "All" once the chosen participant is gone.
    if (wasSelected || m_comboBoxSelectParticipant->currentIndex() >= m_comboBoxSelectParticipant->count())
        m_comboBoxSelectParticipant->setCurrentIndex(0);
    else
        m_comboBoxSelectParticipant->setCurrentIndex(m_comboBoxSelectParticipant->currentIndex());
}

// Changes the chooser only; history lines keep the name they were written with. An id without a
// row is ignored.
void ChatWidget::renameParticipant(int id, const QString& name)
{
    const int index = m_comboBoxSelectParticipant->findData(id);
    if (index > 0)
        m_comboBoxSelectParticipant->setItemText(index, name, name,
                                                 index == m_comboBoxSelectParticipant->currentIndex());
}

// Affects lines sent from now on. Those already shown carry their colour in their own HTML.
void ChatWidget::updateChatColor(const QColor& color)
{
    m_chatColor = chatColorFor(color);
}

int ChatWidget::selectedRecipient() const
{
    const int index = m_comboBoxSelectParticipant->currentIndex();
    return index > 0 ? m_comboBoxSelectParticipant->itemData(index).toInt() : 0;
}

void ChatWidget::selectRecipient(int id)
{
    const int index = id == 0 ? 0 : m_comboBoxSelectParticipant->findData(id);
    // An unknown id leaves the selection as it is, which updateParticipantList() relies on.
    if (index >= 0)
        m_comboBoxSelectParticipant->setCurrentIndex(index);
}

// The caller must escape the header, since it goes in as HTML. The text is escaped here, and only
// then are its line breaks turned into tags; in the other order the tags themselves would be
// escaped and show up as text.
void ChatWidget::displayChatData(const QString& color, const QString& header, const QString& text)
{
    // One pass, so that nothing in the header or text is taken for a placeholder.
    const QString line = QStringLiteral("<div><span style=\"color:%1;\">%2</span> %3</div>")
                             .arg(color, header, text.toHtmlEscaped().replace(QLatin1Char('\n'), "<br/>"));
    m_textEditChatReceived->append(line);
    dropOldestHistoryBeyondLimit();
    // The line runs in the interface's direction: by their first letter, names in Latin script would start on the
    // left of a right-to-left window.
    QTextCursor lastLine(m_textEditChatReceived->document()->lastBlock());
    // The last block is still the line just appended, as trimming takes blocks from the front and
    // leaves at least one.
    QTextBlockFormat format = lastLine.blockFormat();
    format.setLayoutDirection(layoutDirection());
    lastLine.setBlockFormat(format);
    // Scrolling comes last, when trimming and the direction have settled the height of the
    // history. The view jumps to the end even if the user had scrolled up.
    QScrollBar* bar = m_textEditChatReceived->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void ChatWidget::dropOldestHistoryBeyondLimit()
{
    QTextDocument* history = m_textEditChatReceived->document();
    // At 200,500 characters with oldest blocks of 300 and 400, two passes bring the count to
    // 199,800. The test on blocks keeps the newest line even if it exceeds the limit alone, and so
    // ends the loop.
    while (history->characterCount() > kMaxHistoryCharacters && history->blockCount() > 1) {
        QTextCursor oldest(history->firstBlock());
        // Selecting up to the start of the next block includes the paragraph separator; without it
        // an empty line would remain.
        oldest.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        oldest.removeSelectedText();
    }
}

// Empties the input field too. The hint flag must go down with it: were it still set,
// setInitialChatText() would return at once and the next show would leave the field without its
// hint.
void ChatWidget::clearChatHistory()
{
    m_textEditChatSend->clear();
    m_textEditChatReceived->clear();
    m_isInitialChatText = false;
}

void ChatWidget::setIsGroupChatAllowed(bool allowed)
{
    m_groupChatAllowed = allowed;
    // The presenter is never locked. A viewer who had chosen somebody else is moved to the
    // presenter and stays there when group chat comes back on. If the presenter has no row, the
    // selection stays as it was, and onBtnSend() refuses to send.
    const bool locked = !allowed && !Orv::isPresenter();
    if (locked) {
        const auto presenter = m_orv.participants().getPresenter();
        const int index = presenter ? m_comboBoxSelectParticipant->findData(presenter->getId()) : -1;
        if (index > 0)
            m_comboBoxSelectParticipant->setCurrentIndex(index);
    }
    m_comboBoxSelectParticipant->setEnabled(!locked);
    m_btnChatSettings->setIsGroupChatAllowed(allowed);
    updateWheelButton();
}

void ChatWidget::setUserCanAllowAndDisallowGroupChat(bool can)
{
    m_btnChatSettings->setUserCanAllowAndDisallowGroupChat(can);
    updateWheelButton();
}

// The state travels in the message id and the payload is empty. Addressees are the rows of the
// chooser, so participants who cannot chat are not told.
void ChatWidget::sendGroupChatAllowed(bool allowed)
{
    m_orv.chat().storeGroupChatStatus(allowed);
    const unsigned char message = allowed ? MM_GROUP_CHAT_ALLOWED : MM_GROUP_CHAT_DISALLOWED;
    for (int i = 1; i < m_comboBoxSelectParticipant->count(); ++i)
        if (const int id = m_comboBoxSelectParticipant->itemData(i).toInt(); id != 0)
            m_orv.sendModuleMessage(message, id, {});
}

// Every early return leaves the input untouched, so the text can be sent later; it is cleared only
// after the messages have been handed over.
void ChatWidget::onBtnSend()
{
    const QString text = m_textEditChatSend->toPlainText();
    // Text equal to the hint is refused even if the user typed it.
    if (text.isEmpty() || (m_isInitialChatText && text == initialChatText()) || text == initialChatText())
        return;
    const auto own = m_orv.participants().getParticipantById(m_orv.getParticipantID());
    if (!own)
        return;
    int recipient = selectedRecipient();
    if (!m_groupChatAllowed && !Orv::isPresenter()) {
        // Locked: the presenter only, and nobody while he is not in the list.
        const auto presenter = m_orv.participants().getPresenter();
        if (!presenter || m_comboBoxSelectParticipant->findData(presenter->getId()) <= 0)
            return;
        recipient = presenter->getId();
    }
    QString recipientName;
    if (recipient != 0) {
        const auto participant = m_orv.participants().getParticipantById(recipient);
        // The chosen participant may be gone from the participant list while the row still exists.
        if (!participant)
            return;
        recipientName = participant->getName();
    }
    if (m_orv.sessionCommunicator().getState() != session::communicator::SessionCommunicator::CS_RELAY) {
        // Without a link to the server the line could be lost: it stays in the box, to be sent once the link is back.
        displayChatData(QString::fromLatin1(kNoticeColour),
                        tr("Not sent: the connection with the server is lost. Trying to restore it.").toHtmlEscaped(),
                        {});
        return;
    }
    const QString header = controller::ChatPayload::header(own->getName(), recipientName);
    const QString message = controller::ChatPayload::message(header, text);
    // Shown directly because the local user has no row and gets no message. The header is escaped
    // for this display only; the message is built from the plain one.
    displayChatData(m_chatColor, header.toHtmlEscaped(), text);
    if (recipient != 0) {
        sentDataToSelectedParticipant(recipient, message);
    } else {
        for (int i = 1; i < m_comboBoxSelectParticipant->count(); ++i)
            if (const int id = m_comboBoxSelectParticipant->itemData(i).toInt(); id != 0)
                sentDataToSelectedParticipant(id, message);
    }
    m_textEditChatSend->clear();
    m_textEditChatSend->setFocus(Qt::OtherFocusReason);
}

void ChatWidget::sentDataToSelectedParticipant(int id, const QString& message)
{
    // The recipient's id goes into the payload as well as the address, so a payload cannot be
    // shared between recipients.
    m_orv.sendModuleMessage(MM_CHAT_DATA_SEND, id, controller::ChatPayload::write(id, m_chatColor, message));
}

void ChatWidget::onBtnClose()
{
    m_panel.host().hidePanel(m_panel.getID());
}

void ChatWidget::setInitialChatText()
{
    if (m_isInitialChatText)
        return;
    // The flag must be set before the text: setPlainText() emits textChanged at once, and
    // onChatTextChanged() has to see that this is the hint and leave it alone.
    m_isInitialChatText = true;
    m_textEditChatSend->setTextColor(Qt::gray);
    m_textEditChatSend->setPlainText(initialChatText());
    // With nothing selected this colours only text inserted later, so the hint stays grey.
    m_textEditChatSend->setTextColor(Qt::black);
}

// Runs on each show; a draft left in the field is kept.
void ChatWidget::checkForInitialChatText()
{
    if (m_textEditChatSend->toPlainText().isEmpty())
        setInitialChatText();
}

void ChatWidget::clearInitialChatText()
{
    // Without this test each click or key press would wipe what the user has typed.
    if (!m_isInitialChatText)
        return;
    m_isInitialChatText = false;
    m_textEditChatSend->clear();
    m_textEditChatSend->setTextColor(Qt::black);
}

// The sample measured at the end joins the hint with the first typed line, so the margin suits the
// taller of the two. Further lines are not measured.
void ChatWidget::onChatTextChanged()
{
    if (m_isInitialChatText)
        return;
    const QString text = m_textEditChatSend->toPlainText();
    // Replacing the text emits textChanged and enters this method again, now with exactly 2000
    // characters, so it goes no deeper. A paste that brings the text to 2300 keeps the first 2000,
    // with the cursor at the end.
    if (text.size() > kMaxChatTextLength) {
        m_textEditChatSend->setPlainText(text.left(kMaxChatTextLength));
        m_textEditChatSend->moveCursor(QTextCursor::End);
    }
    // What is typed may be in another script than the interface's.
    fitOneLine(*m_textEditChatSend, initialChatText() + text.section(QLatin1Char('\n'), 0, 0));
}

bool ChatWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_textEditChatSend && watched != m_textEditChatSend->viewport())
        return IPanelWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
        clearInitialChatText();
        break;
    case QEvent::KeyPress: {
        // The field can have the focus while the hint is shown, so keys clear it too. Since this
        // precedes sending, Enter on the hint finds an empty field and sends nothing.
        clearInitialChatText();
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !key->modifiers().testFlag(Qt::ShiftModifier)) {
            onBtnSend();
            // The key is swallowed, or the field would add a line break after sending. Shift+Enter
            // passes through and makes one.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return IPanelWidget::eventFilter(watched, event);
}

void ChatWidget::showEvent(QShowEvent* event)
{
    IPanelWidget::showEvent(event);
    checkForInitialChatText();
    updateWheelButton();
}

void ChatWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

void ChatWidget::retranslate()
{
    m_frTitle->setTitle(tr("Chat"));
    m_lblChatTo->setText(tr("To:"));
    fitRecipientRow();
    m_btnSend->setText(tr("Send"));
    // The first call, from initControls(), finds the chooser still empty; updateParticipantList()
    // adds "All" afterwards.
    if (m_comboBoxSelectParticipant->count() > 0)
        m_comboBoxSelectParticipant->setItemText(0, tr("All"), tr("All"),
                                                 m_comboBoxSelectParticipant->currentIndex() == 0);
    if (m_isInitialChatText) {
        // Lowering the flag lets setInitialChatText() run again and write the hint in the new
        // language. Typed text is left alone.
        m_isInitialChatText = false;
        setInitialChatText();
    }
    // The invitation to type is in the interface's script, whose line must fit.
    fitOneLine(*m_textEditChatSend, initialChatText());
}

void ChatWidget::fitRecipientRow()
{
    // The label takes what its text needs, at least its width at 96 DPI, and the chooser the rest of the row.
    const QRect label = tools::DPI::scaled(QRect(5, 109, 30, 20));
    const QRect chooser = tools::DPI::scaled(QRect(40, 109, 205, 20));
    const int gap = chooser.x() - label.x() - label.width();
    const int right = chooser.x() + chooser.width();
    m_lblChatTo->ensurePolished();
    const int needed = m_lblChatTo->fontMetrics().horizontalAdvance(m_lblChatTo->text()) + 2;
    // At 96 DPI the gap is 5 and the right edge 245, so the label may take 30 to 133 pixels: the
    // chooser keeps at least half its width. A text needing 50 puts the chooser at 60 with a width
    // of 185.
    const int labelWidth = std::clamp(needed, label.width(), right - label.x() - gap - chooser.width() / 2);
    const int chooserLeft = label.x() + labelWidth + gap;
    RightToLeftMirror::place(*m_lblChatTo, QRect(label.x(), label.y(), labelWidth, label.height()));
    RightToLeftMirror::place(*m_comboBoxSelectParticipant,
                             QRect(chooserLeft, chooser.y(), right - chooserLeft, chooser.height()));
}

void ChatWidget::setupObjectsWithScaleFactorDPI()
{
    setFixedSize(tools::DPI::scaled(QSize(kWidth, kHeight)));
    place(*m_frTitle, {0, 0, 250, 23});
    place(*m_textEditChatReceived, {5, 27, 240, 78});
    place(*m_lblChatTo, {5, 109, 30, 20});
    place(*m_comboBoxSelectParticipant, {40, 109, 205, 20});
    // The send button is wide enough for its longer translations ("Senden").
    place(*m_textEditChatSend, {5, 133, 168, 28});
    place(*m_btnSend, {178, 133, 67, 28});
    place(*m_btnChatSettings, {225, 2, 20, 20});
    // Must follow the two fixed placements, which it replaces. During construction the label has
    // no text yet and gets its minimum width; retranslate() fits the row again.
    fitRecipientRow();
    // The sizes are read back after scaling, so the panel base gets real pixels and not the 96 DPI
    // values.
    setOriginalHeight(height());
    setCurrentHeight(height());
    setLabelHeight(m_frTitle->height());
    setLabelWidth(width());
}
