/*
 * Builds the participant-list widget from fixed coordinates scaled for the screen's DPI, then
 * rearranges it as the role, the password and the list's length change. Refreshes end in
 * fitParticipantList, which sets the list's height; resizeToContent then has viewSessionPassword
 * restack the areas, adds up the total height and reports a difference to the host. Setting the
 * password alone only moves the rows, so updateGUI must follow to correct the height. The
 * invitation menu builds its texts from the controller's current session, and retranslate refills
 * the captions when the language changes.
 */
#include "ui/session/SessionInformationWidget.h"

#include "controller/IVoicePanel.h"
#include "controller/Orv.h"
#include "controller/SessionLifecycle.h"
#include "controller/TelephoneService.h"
#include "scheduler/SessionInvitation.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ConfigurationKeys.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "ui/session/ParticipantListWidget.h"
#include "ui/session/SessionInformationPanel.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/BalloonTooltip.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/InlinePicture.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/ResourceIcon.h"
#include "ui/shell/Tools.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTime>
#include <QToolButton>
#include <QUrl>

#include <array>

namespace {

constexpr auto kInvitationIcon = ":/images/scheduler/invitation.svg";
/// The participant list's place in its area: below the divider, inset from both sides.
/// The whole width: the participant list places its choices and its tree within it.
constexpr QRect kListPlace(0, 8, 250, 0);
/// Without the invitation button the widget ends this much higher, within the invitation strip.
constexpr int kViewerTrim = 20;
constexpr QLatin1StringView kPlainScheme("http://");

// Truncates, so areas scaled one by one can end a pixel short of a scaled sum: at a factor of
// 1.25, 27 and 75 become 33 and 93, together 126, while 102 becomes 127.
int scaledX(int value)
{
    return static_cast<int>(value * tools::DPI::getWScaleFactorDPI());
}

int scaledY(int value)
{
    return static_cast<int>(value * tools::DPI::getHScaleFactorDPI());
}

/// Places a control laid out at 96 DPI; square pictures keep their shape by scaling their height with the width.
void place(QWidget& widget, const QRect& rectangle, bool heightByWidth = false)
{
    widget.setGeometry(scaledX(rectangle.x()), scaledY(rectangle.y()), scaledX(rectangle.width()),
                       heightByWidth ? scaledX(rectangle.height()) : scaledY(rectangle.height()));
}

// Plain text is forced because a QLabel otherwise guesses the format: a password containing
// something like "<b>" would be taken for markup and shown without it.
void setBoldText(QLabel& label, const QString& text)
{
    QFont font = label.font();
    font.setBold(true);
    label.setFont(font);
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
}

// A point size of 0 keeps the font the label inherits.
QLabel* makeLabel(QWidget* parent, const char* name, int pointSize = 0)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    if (pointSize > 0) {
        QFont font = label->font();
        font.setPointSize(pointSize);
        label->setFont(font);
    }
    return label;
}

QFrame* makeFrame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1StringView(name));
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

/// A one-pixel rule across the widget between its areas.
QFrame* makeDivider(QWidget* parent, const char* name)
{
    auto* divider = new QFrame(parent);
    divider->setObjectName(QLatin1StringView(name));
    divider->setFrameShape(QFrame::NoFrame);
    divider->setStyleSheet(QStringLiteral("background-color: #c8d0da;"));
    return divider;
}

} // namespace

SessionInformationWidget::SessionInformationWidget(SessionInformationPanel& panel, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
{
    setObjectName(QStringLiteral("SessionInformationWidget"));
    createControls();
    setupObjectsWithScaleFactorDPI();

    // The places of the arrangements, in the scaled form.
    m_fullTop = m_frameParticipantList->y();
    // Read once, before viewSessionPassword moves anything. At 96 DPI the list's area starts at
    // 102 below three detail rows, at 64 below one, and at 84 below two, the login caption being
    // 20 high. That height is already scaled and must not be scaled again.
    m_oneRowTop = m_fullTop - scaledY(38);
    m_twoRowTop = m_oneRowTop + m_lblLoginTxt->height();
    m_detailsTop = m_frameSessionInformation->y();
    m_sessionRow = m_lblSession->y();
    m_passwordRow = m_lblPasswordTxt->y();
    m_loginRow = m_lblLoginTxt->y();
    m_currentTop = m_fullTop;

    // Must come before retranslate, which walks the menu's actions to set their texts.
    createInvitationMenuActions();
    connect(m_btnInvitation, &QToolButton::clicked, this, &SessionInformationWidget::onBtnInvitation);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &SessionInformationWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, &m_panel, &Panel::onBtnRollPanel);

    m_lblTimeLeft->clear();
    m_lblTimeLeft->hide();
    setBalloon(new BalloonTooltip(getTranslatedText(), this, m_panel.orv().configuration(), nullptr));
    updateLicensee();
    connect(m_participantList, &ParticipantListWidget::rowCountChanged, this,
            &SessionInformationWidget::fitParticipantList);
    // Captions are set before the first fit, which then measures the list and settles the widget's
    // starting height.
    retranslate();
    updateParticipantList();
}

SessionInformationWidget::~SessionInformationWidget() = default;

void SessionInformationWidget::createControls()
{
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));

    m_frameSessionInformation = makeFrame(this, "m_frameSessionInformation");
    m_lblSession = makeLabel(m_frameSessionInformation, "m_lblSession");
    m_lblPasswordTxt = makeLabel(m_frameSessionInformation, "m_lblPasswordTxt");
    m_lblLoginTxt = makeLabel(m_frameSessionInformation, "m_lblLoginTxt");
    m_lblSessionID = makeLabel(m_frameSessionInformation, "m_lblSessionID", 9);
    m_lblPassword = makeLabel(m_frameSessionInformation, "m_lblPassword", 9);
    m_lblLogin = makeLabel(m_frameSessionInformation, "m_lblLogin", 9);
    for (QLabel* value : {m_lblSessionID, m_lblPassword, m_lblLogin}) {
        value->setProperty("class", QStringLiteral("mac label_big"));
        // Guests are told these; the user may select and copy them.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    m_lblLogin->setOpenExternalLinks(true);

    m_frameParticipantList = makeFrame(this, "m_frameParticipantList");
    m_lblSplitter = makeDivider(m_frameParticipantList, "m_lblSplitter");
    m_participantList = new ParticipantListWidget(m_panel.orv(), m_frameParticipantList);

    m_frameInvite = makeFrame(this, "m_frameInvite");
    m_btnInvitation = new QToolButton(m_frameInvite);
    m_btnInvitation->setObjectName(QStringLiteral("m_btnInvitation"));
    m_btnInvitation->setStyleSheet(QStringLiteral("border:none"));
    m_btnInvitation->setIcon(tools::resourceIcon(QLatin1StringView(kInvitationIcon)));
    m_btnInvitation->setCursor(Qt::PointingHandCursor);
    m_lblTimeLeft = makeLabel(m_frameInvite, "m_lblTimeLeft", 8);
    m_lblTimeLeft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_frLicense = new QFrame(this);
    m_frLicense->setObjectName(QStringLiteral("m_frLicense"));
    m_frLicense->setFrameShape(QFrame::NoFrame);
    m_lblSplitterLicense = makeDivider(m_frLicense, "m_lblSplitterLicense");
    m_lblAccountHolderTxt = makeLabel(m_frLicense, "m_lblAccountHolderTxt", 8);
    m_lblAccountHolderTxt->setWordWrap(true);
    m_lblLicensee = makeLabel(m_frLicense, "m_lblLicensee", 8);
    m_lblLicensee->setWordWrap(true);
    m_lblLicensee->setTextFormat(Qt::PlainText);
}

void SessionInformationWidget::setupObjectsWithScaleFactorDPI()
{
    setFixedSize(scaledX(kWidth), scaledY(kHeight));
    struct Placement {
        QWidget* widget;
        QRect rectangle;
        bool heightByWidth = false;
    };
    // Each rectangle is relative to the control's own parent: m_lblSession at y 10 lies in a frame
    // at y 27, so it stands at 37 in the widget. The areas stack without gaps at 96 DPI: 27 + 75 =
    // 102, 102 + 211 = 313, 313 + 27 = 340. viewSessionPassword and resizeToContent later move
    // everything below the details.
    const std::array placements{
        Placement{m_frTitle, {0, 0, 250, 23}},
        Placement{m_frameSessionInformation, {0, 27, 250, 75}},
        Placement{m_lblSession, {10, 10, 90, 20}},
        Placement{m_lblPasswordTxt, {10, 30, 90, 20}},
        Placement{m_lblLoginTxt, {10, 50, 90, 20}},
        Placement{m_lblSessionID, {110, 10, 110, 20}},
        // The values keep the captions' margin from the edge, which a right-to-left form puts on their side.
        Placement{m_lblPassword, {110, 30, 130, 20}},
        Placement{m_lblLogin, {110, 50, 130, 20}},
        Placement{m_frameParticipantList, {0, 102, 250, 211}},
        Placement{m_lblSplitter, {0, 3, 250, 1}},
        Placement{m_frameInvite, {0, 313, 250, 27}, true},
        Placement{m_btnInvitation, {9, 3, 22, 22}, true},
        Placement{m_lblTimeLeft, {45, 3, 194, 21}, true},
        Placement{m_frLicense, {0, 340, 250, 40}},
        Placement{m_lblSplitterLicense, {0, 0, 250, 1}},
        Placement{m_lblAccountHolderTxt, {10, 0, 90, 40}},
        Placement{m_lblLicensee, {100, 0, 141, 40}},
    };
    for (const Placement& placement : placements)
        place(*placement.widget, placement.rectangle, placement.heightByWidth);
    m_frTitle->move(0, 0);
    // kListPlace carries a height of 0 because the list's height comes from its size hint, here
    // and in fitParticipantList.
    m_participantList->setGeometry(scaledX(kListPlace.x()), scaledY(kListPlace.y()), scaledX(kListPlace.width()),
                                   m_participantList->sizeHint().height());
    m_btnInvitation->setIconSize(m_btnInvitation->size());
    // These heights are the base from which resizeToContent works out its first difference, so
    // they must be stored before the first fit.
    setOriginalHeight(height());
    setCurrentHeight(height());
    setLabelHeight(m_frTitle->height());
    setLabelWidth(width());
}

void SessionInformationWidget::createInvitationMenuActions()
{
    m_invitationMenu = new QMenu(this);
    m_invitationMenu->setObjectName(QStringLiteral("m_invitationMenu"));
    m_invitationMenu->setWindowOpacity(0.99);
    // The order matters: retranslate gives the actions their texts by position, so a new or moved
    // entry needs the same change in its array.
    for (const int entry : {EMAIL_INVITATION, COPY_INVITATION, COPY_SESSION_ID}) {
        QAction* action = m_invitationMenu->addAction(QString());
        action->setData(entry);
        connect(action, &QAction::triggered, this, [this, entry] { onMenuInvitationChange(entry); });
    }
}

void SessionInformationWidget::setSessionID(const QString& key)
{
    QString digits = key;
    // Existing dashes are dropped first, so a key may come grouped or not. The later dash goes in
    // first, which leaves position 3 unshifted: 123456789 becomes 123456-789, then 123-456-789. A
    // shorter key such as 12345 becomes 123-45, and three digits or fewer stay as they are.
    digits.remove(QLatin1Char('-'));
    if (digits.size() > 6)
        digits.insert(6, QLatin1Char('-'));
    if (digits.size() > 3)
        digits.insert(3, QLatin1Char('-'));
    m_sessionKeyShown = digits.trimmed();
    setBoldText(*m_lblSessionID, m_sessionKeyShown);
}

void SessionInformationWidget::setSessionPassword(const QString& password)
{
    // Kept besides the label, because the label is cleared and refilled as the layout changes. The
    // rows move at once, but the widget's own height stays as it was until the next fit.
    m_sessionPassword = password;
    viewSessionPassword();
}

// Picks the visible detail rows and restacks the areas below them. At 96 DPI the list's area
// starts at 102 for a presenter with a password, 84 without one, 64 for a viewer, and 27 for a
// viewer of an automatically created session, who sees no details at all. It works from the stored
// positions and not from the current ones, so it can run any number of times.
void SessionInformationWidget::viewSessionPassword()
{
    // Which rows show and where they stand are decided together, from the same role and kind of start.
    const bool viewer = Orv::isViewer();
    const bool automatic = ApplicationState::isStartedAsAutoCreatedSession();
    const int direction = m_panel.orv().lifecycle().state().initialViewingDirection;
    m_lblLoginTxt->setVisible(!viewer);
    m_lblLogin->setVisible(!viewer);
    m_btnInvitation->setVisible(!viewer || direction == 1 || direction == 2);
    m_lblSession->setVisible(!automatic);
    m_lblSessionID->setVisible(!automatic);
    int top = m_fullTop;
    // With a password the login row takes the third place; without one it moves up into the
    // password's row, and the list's area follows by one row.
    if (!m_sessionPassword.isEmpty()) {
        setBoldText(*m_lblPassword, m_sessionPassword);
        m_lblPassword->setVisible(!viewer);
        m_lblPasswordTxt->setVisible(!viewer);
        m_lblLoginTxt->move(m_lblLoginTxt->x(), m_loginRow);
    } else {
        m_lblPassword->clear();
        m_lblPassword->hide();
        m_lblPasswordTxt->hide();
        m_lblLoginTxt->move(m_lblLoginTxt->x(), m_passwordRow);
        top = m_twoRowTop;
    }
    // The role and the kind of start override the place chosen by the password: a viewer has no
    // login or password row, and an automatic session has no session row, so its login row moves
    // to the top.
    if (viewer) {
        top = automatic ? m_detailsTop : m_oneRowTop;
    } else if (automatic) {
        m_lblLoginTxt->move(m_lblLoginTxt->x(), m_sessionRow);
        top = m_oneRowTop;
    }
    // The value follows its caption, which the branches above may have moved.
    m_lblLogin->move(m_lblLogin->x(), m_lblLoginTxt->y());
    m_currentTop = top;
    m_frameParticipantList->move(m_frameParticipantList->x(), top);
    // The details frame ends exactly where the list's area begins: 102 - 27 = 75 with three rows,
    // 64 - 27 = 37 with one, and 0 when there is nothing to show.
    m_frameSessionInformation->setFixedHeight(top - m_detailsTop);
    m_frameParticipantList->setFixedHeight(participantFrameHeight());
    m_frameInvite->move(m_frameInvite->x(), top + m_frameParticipantList->height());
}

void SessionInformationWidget::updateGUI()
{
    if (Orv::isPresenter())
        setBoldText(*m_lblLogin, loginAddressShown());
    // Goes before the fit, because the visibility of the account holder's strip counts towards the
    // height that resizeToContent adds up.
    updateLicensee();
    fitParticipantList();
}

void SessionInformationWidget::clearFields()
{
    // Zero takes the branch that clears and hides the countdown, whatever the role.
    onCheckExpiredTime(0);
    m_participantList->clearFields();
}

QString SessionInformationWidget::shownAccountHolder(const QString& holder)
{
    // A holder of blanks only counts as none, which hides the strip. Other names keep their
    // blanks, and one over the limit is cut to the shown length with three dots added.
    if (holder.trimmed().isEmpty())
        return {};
    return holder.size() > kLicenseeMaxLength ? holder.left(kLicenseeShownLength) + QLatin1String("...") : holder;
}

void SessionInformationWidget::updateLicensee()
{
    const QString shown = shownAccountHolder(m_panel.orv().configuration().getProfileStore().getAccountHolder());
    // Only the session's creator sees the account holder. The strip's visibility changes here but
    // the height does not, so a fit has to follow, as in updateGUI.
    const bool organizer = m_panel.orv().sessionCommunicator().isCreator();
    m_lblLicensee->setText(organizer ? Tools::breakableAtAddressSign(shown) : QString());
    m_frLicense->setVisible(organizer && !shown.isEmpty());
}

void SessionInformationWidget::updateParticipantList()
{
    // The rows themselves are the list widget's business; this refreshes the login address and
    // refits the widget around the list.
    if (Orv::isPresenter())
        setBoldText(*m_lblLogin, loginAddressShown());
    fitParticipantList();
}

void SessionInformationWidget::fitParticipantList()
{
    // The list must have its new height before resizeToContent runs, since participantFrameHeight
    // reads it back from the list's geometry.
    m_participantList->setFixedHeight(m_participantList->sizeHint().height());
    resizeToContent();
}

int SessionInformationWidget::participantFrameHeight() const
{
    // QRect::bottom() is the last row inside the rectangle, hence the 1: at 96 DPI a list 200 high
    // at y 8 has its bottom at 207 and needs a frame of 208.
    return m_participantList->geometry().bottom() + 1;
}

void SessionInformationWidget::resizeToContent()
{
    viewSessionPassword();
    // At 96 DPI, with a list 200 high, a presenter with a password gets 102 + 208 + 27 = 337. A
    // viewer without the invitation button gets 64 + 208 + 27 - 20 = 279. The trim is scaled by
    // width because the invitation strip's height is too.
    int full = m_frameInvite->y() + m_frameInvite->height();
    // A viewer's strip is empty, unless the viewer started the session and may still invite.
    if (!Orv::isPresenter() && !m_btnInvitation->isVisibleTo(this))
        full -= scaledX(kViewerTrim);
    // isVisibleTo tells whether the strip would show if this widget did. isVisible is false for
    // every child while the panel is hidden and would leave the strip out of the height.
    if (m_frLicense->isVisibleTo(this)) {
        m_frLicense->move(0, full);
        full += m_frLicense->height();
    }
    const int before = getOriginalHeight();
    const int delta = full - before;
    // The areas have been restacked by now; equal heights only mean that neither the widget's size
    // nor the host needs a change.
    if (delta == 0)
        return;
    setOriginalHeight(full);
    // The current height shifts by the same amount as the original one, so a gap between the two
    // is kept: going from 337 to 377 adds 40 to both.
    setCurrentHeight(getCurrentHeight() + delta);
    // While the panel is being moved, its size is left alone; the heights stored above already
    // hold the new value.
    if (m_panel.isProcessing()) {
        // The window takes the new height as the panel's move ends; a smaller one it must know of now.
        if (delta < 0)
            m_panel.host().correctHeight(delta);
        return;
    }
    // A rolled-up panel without the full-size flag keeps its present size, and only the stored
    // heights change.
    if (m_panel.getFullSizeFlag() || !m_panel.isRolledUp())
        setFixedSize(width(), full);
    // The window counts a widget's height once it has stacked it, which shows it; before that it takes the new
    // height as it stacks the widget.
    if (m_panel.isPanelVisible() && !isHidden())
        m_panel.host().onPanelHeightChanged(m_panel.getID(), before, full);
}

QString SessionInformationWidget::sessionLoginAddress() const
{
    // The profile's own address wins; an empty one falls back to the configured default.
    // Invitations use this full form, while the label shows the one from loginAddressShown.
    const QString own = m_panel.orv().configuration().getProfileStore().getSessionLoginUrl();
    return own.isEmpty() ? m_panel.orv().configuration().getDefaultSessionLoginAddress() : own;
}

QString SessionInformationWidget::loginAddressShown() const
{
    QString address = sessionLoginAddress();
    // Only the plain http prefix is dropped, in any letter case; an https address is shown whole.
    if (address.startsWith(kPlainScheme, Qt::CaseInsensitive))
        address.remove(0, kPlainScheme.size());
    return address;
}

void SessionInformationWidget::onCheckExpiredTime(qint64 remainingSeconds)
{
    if (Orv::isPresenter() && remainingSeconds > 0) {
        // Above the limit the label is left as it is, neither shown nor hidden. From the limit
        // down the rest is written as a time of day counted from midnight, so 90 seconds read
        // 00:01:30.
        if (remainingSeconds > kCountdownSeconds)
            return;
        m_lblTimeLeft->setText(
            QTime(0, 0).addSecs(static_cast<int>(remainingSeconds)).toString(QStringLiteral("hh:mm:ss")));
        m_lblTimeLeft->show();
        return;
    }
    // Reached for anyone who is not presenting and for 0 or less. Because of isVisibleTo, the
    // countdown is also taken down while the panel itself is hidden.
    if (m_lblTimeLeft->isVisibleTo(this)) {
        m_lblTimeLeft->clear();
        m_lblTimeLeft->hide();
    }
}

void SessionInformationWidget::onBtnInvitation()
{
    // popup returns at once; the choice arrives later through the action's triggered signal, which
    // calls onMenuInvitationChange.
    if (m_invitationMenu)
        m_invitationMenu->popup(QCursor::pos());
}

void SessionInformationWidget::onMenuInvitationChange(int entry)
{
    switch (entry) {
    case EMAIL_INVITATION:
        onBtnEmailInvite();
        break;
    case COPY_INVITATION:
        onBtnCopySessionUrl();
        break;
    case COPY_SESSION_ID:
        onBtnCopySessionID();
        break;
    default:
        break;
    }
}

QString SessionInformationWidget::emailLink() const
{
    // The name is put in after translation, so each translated subject has to keep the <app_name>
    // placeholder as it is.
    const QString subject =
        tr("Join my <app_name> session")
            .replace(QLatin1StringView("<app_name>"), QCoreApplication::translate("QObject", "Nevaro"));
    QString link = QStringLiteral("mailto:?body=<body>&subject=<subject>");
    // One pass each: the encoded texts hold no "<", so neither can be taken for the other's placeholder.
    link.replace(QLatin1StringView("<body>"), Tools::mailEncode(getEmailBody(true)));
    link.replace(QLatin1StringView("<subject>"), Tools::mailEncode(subject));
    return link;
}

void SessionInformationWidget::onBtnEmailInvite()
{
    // fromEncoded expects a link that is already percent-encoded, which is why emailLink encodes
    // the body and subject. Latin-1 cannot carry other characters, so none may be left unencoded.
    QDesktopServices::openUrl(QUrl::fromEncoded(emailLink().toLatin1()));
}

void SessionInformationWidget::onBtnCopySessionUrl()
{
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setText(getEmailBody(true));
}

void SessionInformationWidget::onBtnCopySessionID()
{
    // Copies the key as the controller holds it, not the grouped form kept for the label.
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setText(m_panel.orv().lifecycle().state().sessionKey);
}

QString SessionInformationWidget::getEmailBody(bool withDialInNumbers) const
{
    Orv& orv = m_panel.orv();
    SessionInvitation::Values values;
    values.sessionKey = orv.lifecycle().state().sessionKey;
    values.sessionPassword = orv.sessionPassword();
    values.sessionLoginAddress = sessionLoginAddress();
    values.browserJoinAddress = orv.configuration().getBrowserJoinAddress();
    values.webSiteAddress = orv.configuration().getWebSiteAddress();
    // A running telephone conference, or the dial-in text of a planned meeting.
    const controller::IVoicePanel* voice = orv.voicePanel();
    // The voice panel may be null, and the test for it guards the page query; the planned
    // meeting's dial-in text is then enough on its own.
    values.withDialIn = (voice && voice->page() == controller::IVoicePanel::TelcoTools) ||
                        !orv.telephone().getConferenceCallInfo().isEmpty();
    values.withDialInNumbers = withDialInNumbers;
    return SessionInvitation::text(values);
}

void SessionInformationWidget::onBtnClose()
{
    m_panel.host().hidePanel(m_panel.getID());
}

QString SessionInformationWidget::getBalloonConfigItem() const
{
    return QString(ConfigurationKeys::BalloonTooltips::ITEM_SHOW_SESSION_INFO);
}

QString SessionInformationWidget::getTranslatedText() const
{
    // Translations must keep the [newline] and [icon1] marks, which are replaced only afterwards,
    // by a line break and by the picture that the invitation button also uses.
    QString text =
        tr("Tell your guests to go to the login URL and enter the 9-digit session ID or click on the following icon "
           "to invite participants:[newline][icon1].[newline][newline]To switch presenters, click on the drop-down "
           "menu and select the new presenter. To allow remote control, click on the drop-down menu and select the "
           "participant who will be able to control your keyboard and mouse.[newline][newline]The session control "
           "bar allows you to pause, record  and lock the session.[newline][newline]The main menu bar allows you to "
           "use additional features such as whiteboard, chat and file transfer.[newline]");
    const QString image = tools::inlinePicture(QLatin1StringView(kInvitationIcon), scaledY(22));
    return text.replace(QLatin1StringView("[newline]"), QLatin1StringView("<br/>"))
        .replace(QLatin1StringView("[icon1]"), image);
}

IBalloonTooltip* SessionInformationWidget::getBalloon() const
{
    // Null unless the local user presents, so callers have to check the result.
    return Orv::isPresenter() ? IPanelWidget::getBalloon() : nullptr;
}

PanelTitle* SessionInformationWidget::getWidgetTitle()
{
    return m_frTitle;
}

void SessionInformationWidget::retranslate()
{
    m_participantList->retranslate();
    m_frTitle->setTitle(tr("Participant List"));
    m_lblSession->setText(tr("Session"));
    m_lblPasswordTxt->setText(tr("Password"));
    m_lblLoginTxt->setText(tr("Login"));
    m_lblAccountHolderTxt->setText(tr("Account Holder:"));
    // A running countdown is blank for a moment and gets its text back with the next call of
    // onCheckExpiredTime.
    m_lblTimeLeft->clear();
    m_lblTimeLeft->setToolTip(tr("Time left for first participant to join."));
    m_btnInvitation->setToolTip(tr("Invite participants"));
    // The key is written again from the stored display form. The password is written only when
    // there is one, so its cleared label stays empty.
    setBoldText(*m_lblSessionID, m_sessionKeyShown);
    if (!m_sessionPassword.isEmpty())
        setBoldText(*m_lblPassword, m_sessionPassword);
    const std::array texts{tr("Email Session Information"), tr("Copy/Paste Session Information"),
                           tr("Copy/Paste Session ID")};
    // Texts and actions are paired by position, and the loop stops at the shorter of the two, so a
    // surplus action would keep its old text.
    const QList<QAction*> actions = m_invitationMenu->actions();
    for (qsizetype index = 0; index < actions.size() && index < qsizetype(texts.size()); ++index)
        actions[index]->setText(texts[index]);
    retranslateBalloon();
}

void SessionInformationWidget::retranslateBalloon()
{
    // The balloon is given its text at construction, so a new language gets a new balloon with the
    // text translated again.
    setBalloon(new BalloonTooltip(getTranslatedText(), this, m_panel.orv().configuration(), nullptr));
}

void SessionInformationWidget::changeEvent(QEvent* event)
{
    // The base class handles the event first, whatever its type; the captions are refilled only
    // for a language change.
    IPanelWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
