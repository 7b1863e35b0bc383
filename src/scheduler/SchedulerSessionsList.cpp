/*
 * Shows the account's planned meetings as rows of a one-column tree and lets the user create,
 * edit, delete and start them or send out invitations. A row holds a shared record, found by its
 * key, and updateRow() turns that record into texts and colours on the tree item. Requests leave
 * through getReservations() or sendRequest(), and the worker's reply comes back to
 * onCommThreadResponse() or onCommThreadError(), with the record's address as the tag for a
 * change. m_inFlight holds the record in between, so a created, changed or deleted meeting reaches
 * the rows only once the server has agreed. The editor takes the place of the list inside the same
 * widget, which changes its height to match.
 */
#include "scheduler/SchedulerSessionsList.h"

#include "audio/ui/TelcoList.h"
#include "base/Convert.h"
#include "base/XMLItem.h"
#include "controller/AccountState.h"
#include "controller/Orv.h"
#include "controller/WebServiceHost.h"
#include "scheduler/MeetingInvitation.h"
#include "scheduler/ScheduledSessionEdit.h"
#include "scheduler/SchedulerListItemDelegate.h"
#include "settings/ConfigurationKeys.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "ui/shell/BalloonTooltip.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/InlinePicture.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/Tools.h"
#include "web/CommThread.h"
#include "web/CommThreadController.h"
#include "web/SessionWorkerThread.h"
#include "web/SessionWorkerThreadController.h"
#include "web/WebRequestCode.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>

namespace {

// Zero could not serve here: errorCodeOf() gives 0 for an answer that carries no code, and such an
// answer must not count as a success.
constexpr int kSuccess = -1;
// The web service's failure codes that the list tells apart.
constexpr int kListRefused = 0;
constexpr int kSessionGone = 3;
constexpr int kAlreadyScheduled = 4;
constexpr int kLimitReached = 5;
constexpr int kSessionRunning = 14;

// The form at 96 DPI.
constexpr int kWidth = 250;
constexpr int kDesignedHeight = 435;
/// The list is this much shorter than its form.
constexpr int kReduction = 100;
// The title and the frame are placed in the form, the list and the buttons in the frame. The frame
// ends at 25 + 410 = 435, the designed height, so a change to one of these needs the other.
constexpr QRect kTitleRect{0, 0, 250, 23};
constexpr QRect kFrameRect{0, 25, 250, 410};
constexpr QRect kListRect{10, 6, 230, 365};
constexpr QRect kNewRect{10, 375, 22, 22};
constexpr QRect kDeleteRect{32, 375, 22, 22};
constexpr QRect kEditRect{54, 375, 22, 22};
constexpr QRect kInvitationRect{219, 375, 22, 22};
constexpr int kRowHeight = 85;
constexpr int kBalloonIconSide = 22;
constexpr int kTopicShownWhole = 20;
constexpr int kTopicCut = 25;

constexpr int kFirstTelcoDelayMs = 10;
constexpr int kTelcoRetryDelayMs = 1000;

const QColor kEvenRow{250, 250, 255};
const QColor kOddRow{255, 255, 255};
const QColor kToday{254, 128, 0};
const QColor kRunning{128, 254, 0};
const QColor kUnreadable{0x50, 0x50, 0xFF};

// An answer without "err_code" gives 0. For the meeting list that equals kListRefused, so the rows
// are emptied and the error box is shown; for a create, update or delete it ends in the general
// server error.
int errorCodeOf(const XMLItem& answer)
{
    const XMLItem* code = answer.getSubItem("err_code");
    return code ? Convert::str2int(code->m_value) : 0;
}

/// The list's modal boxes: titled dialogs, which the window manager keeps above the main window even while that
/// stays on top of other windows.
constexpr Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::WindowTitleHint;

QString productName()
{
    return QCoreApplication::translate("QObject", "Nevaro");
}

/// The modal warning over the main window with one OK button.
void showMessageBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, productName(), text, QMessageBox::Ok, parent, kBoxFlags);
    box.setDefaultButton(QMessageBox::Ok);
    // The text is shown literally, so markup characters in a translation are not interpreted.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Without an AM/PM mark in its format, QTime prints the hour as it is stored. The time is
// therefore converted to the twelve-hour clock first and the suffix is added by hand.
QString clockText(const QTime& time, bool twelveHour)
{
    if (!twelveHour)
        return time.toString(QStringLiteral("HH:mm"));
    return Tools::getAMPMTimeFrom24hTime(time).toString(QStringLiteral("hh:mm")) +
           (Tools::getAMPMIndexFrom24hTime(time) == 1 ? QLatin1String(" PM") : QLatin1String(" AM"));
}

} // namespace

// The order of the steps matters: the form is laid out at 96 DPI, scaled, and only then shortened,
// since the shortening starts from the scaled heights. The menu actions have to exist before
// retranslate(), which gives them their texts. Registering with the web service host comes last,
// when the list is complete.
SchedulerSessionsList::SchedulerSessionsList(session::view::panel::IPanel::PanelID panelId, Panel& panel, Orv& orv,
                                             QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
    , m_orv(orv)
    , m_frTitle(new PanelTitle(this))
    , m_frameScheduler(new QFrame(this))
    , m_ScheduledSessions(new QTreeWidget(m_frameScheduler))
    , m_btnNew(new QToolButton(m_frameScheduler))
    , m_btnDelete(new QToolButton(m_frameScheduler))
    , m_btnEdit(new QToolButton(m_frameScheduler))
    , m_btnInvitation(new QToolButton(m_frameScheduler))
    , m_delegate(new SchedulerListItemDelegate(m_ScheduledSessions))
    , m_panelId(panelId)
{
    setObjectName(QStringLiteral("SchedulerSessionsList"));
    buildForm();
    setupObjectsWithScaleFactorDPI();
    clearTelcoList();
    m_ScheduledSessions->setItemDelegateForColumn(0, m_delegate);

    connect(m_btnNew, &QToolButton::clicked, this, &SchedulerSessionsList::createNewReservation);
    connect(m_btnEdit, &QToolButton::clicked, this, &SchedulerSessionsList::editCurrentReservation);
    connect(m_btnDelete, &QToolButton::clicked, this, &SchedulerSessionsList::deleteSelectedReservation);
    connect(m_btnInvitation, &QToolButton::clicked, this, &SchedulerSessionsList::onBtnInvitation);
    connect(m_ScheduledSessions, &QTreeWidget::currentItemChanged, this, &SchedulerSessionsList::enableButtons);
    connect(m_ScheduledSessions, &QTreeWidget::doubleClicked, this, &SchedulerSessionsList::startSelectedSession);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &SchedulerSessionsList::onClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, &m_panel, &Panel::onBtnRollPanel);

    OnInitDialog();
    m_ScheduledSessions->setFocus();

    // The list is shorter than its form: the frame and the list lose the difference, the buttons move up.
    const int k = int(kReduction * tools::DPI::getHScaleFactorDPI());
    // At a scale factor of 1, k is 100: the frame goes from 410 to 310, the list from 365 to 265,
    // the buttons from y 375 to 275 and the whole widget from 435 to 335. The frame then still
    // ends with the widget, at 25 + 310 = 335.
    m_frameScheduler->setFixedHeight(m_frameScheduler->height() - k);
    m_ScheduledSessions->setFixedHeight(m_ScheduledSessions->height() - k);
    for (QToolButton* button : {m_btnNew, m_btnDelete, m_btnEdit, m_btnInvitation})
        button->move(button->x(), button->y() - k);
    // Kept as a member because the editor changes the widget's height, and onEditorHidden() needs
    // this value to go back.
    m_listHeight = getOriginalHeight() - k;
    setFixedHeight(m_listHeight);
    setOriginalHeight(m_listHeight);
    setCurrentHeight(m_listHeight);

    createInvitationMenuActions();
    retranslate();

    // Queued, so the slot runs in the thread the worker object lives in and gets copies of the
    // strings. If there is no session worker at this moment, the signal stays unconnected and a
    // double-click starts nothing.
    if (SessionWorkerThreadController* worker = m_orv.sessionWorker())
        connect(this, &SchedulerSessionsList::startSessionScheduled, worker->worker(),
                &SessionWorkerThread::onStartSessionScheduled, Qt::QueuedConnection);
    // Queued as well: the panel is hidden from the event loop, after the code that emitted the
    // signal has returned.
    connect(&m_orv, &Orv::closeSchedulerSessionsList, this, &SchedulerSessionsList::onClose, Qt::QueuedConnection);
    connect(&m_orv, &Orv::panelSchedulerHide, this, &SchedulerSessionsList::onClose, Qt::QueuedConnection);
    connect(&m_orv, &Orv::clearScheduledSessionsList, this, &SchedulerSessionsList::clearSessionsList);
    connect(&m_orv, &Orv::clearSchedulerTelcoList, this, &SchedulerSessionsList::clearTelcoList);
    connect(&m_orv, &Orv::plannedSessionAlreadyStarted, this, &SchedulerSessionsList::forceGetReservations);
    m_orv.webServiceHost().setSchedulerSessionsList(this);
}

SchedulerSessionsList::~SchedulerSessionsList()
{
    // Another list may have registered itself since; its registration must survive the end of this
    // one.
    if (m_orv.webServiceHost().schedulerSessionsList() == this)
        m_orv.webServiceHost().setSchedulerSessionsList(nullptr);
}

// Sets names, fixed properties and the geometry at 96 DPI. The texts come from retranslate(), and
// setupObjectsWithScaleFactorDPI() replaces the geometry with the scaled one.
void SchedulerSessionsList::buildForm()
{
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frameScheduler->setObjectName(QStringLiteral("m_frameScheduler"));
    m_ScheduledSessions->setObjectName(QStringLiteral("m_ScheduledSessions"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_frameScheduler->setFrameShape(QFrame::StyledPanel);
    m_frameScheduler->setFrameShadow(QFrame::Raised);
    m_frTitle->setGeometry(kTitleRect);
    m_frameScheduler->setGeometry(kFrameRect);
    m_ScheduledSessions->setGeometry(kListRect);

    m_ScheduledSessions->setColumnCount(1);
    m_ScheduledSessions->setHeaderHidden(true);
    m_ScheduledSessions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ScheduledSessions->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Holds because addListItem() gives each row the same height; rows of different heights would
    // be laid out wrongly with this set.
    m_ScheduledSessions->setUniformRowHeights(true);
    m_ScheduledSessions->setRootIsDecorated(false);
    m_ScheduledSessions->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ScheduledSessions->setEditTriggers(QAbstractItemView::NoEditTriggers);

    const struct {
        QToolButton* button;
        const char* name;
        QRect rect;
        const char* icon;
    } buttons[] = {
        {m_btnNew, "m_btnNew", kNewRect, ":/images/scheduler/new.svg"},
        {m_btnDelete, "m_btnDelete", kDeleteRect, ":/images/scheduler/delete.svg"},
        {m_btnEdit, "m_btnEdit", kEditRect, ":/images/scheduler/edit.svg"},
        {m_btnInvitation, "m_btnInvitation", kInvitationRect, ":/images/scheduler/invitation.svg"},
    };
    for (const auto& entry : buttons) {
        entry.button->setObjectName(QLatin1String(entry.name));
        entry.button->setGeometry(entry.rect);
        entry.button->setIcon(QIcon(QLatin1String(entry.icon)));
        entry.button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        entry.button->setAutoRaise(true);
        entry.button->setStyleSheet(QStringLiteral("border:none"));
    }
}

// Works from the design constants and not from the current geometry, so the scale is not applied
// twice. It also undoes the constructor's shortening, which therefore has to come after it.
void SchedulerSessionsList::setupObjectsWithScaleFactorDPI()
{
    setFixedSize(tools::DPI::scaled(QSize(kWidth, kDesignedHeight)));
    m_frTitle->setGeometry(QRect(kTitleRect.topLeft(), tools::DPI::scaled(kTitleRect.size())));
    m_frameScheduler->setGeometry(tools::DPI::scaled(kFrameRect));
    m_ScheduledSessions->setGeometry(tools::DPI::scaled(kListRect));
    const QRect rects[] = {kNewRect, kDeleteRect, kEditRect, kInvitationRect};
    QToolButton* const buttons[] = {m_btnNew, m_btnDelete, m_btnEdit, m_btnInvitation};
    for (int index = 0; index < 4; ++index) {
        const QRect rect = rects[index];
        // The width gives both sides, so a button stays square even where the horizontal and
        // vertical scales differ.
        const int side = tools::DPI::scaledWidth(rect.width());
        buttons[index]->setGeometry(tools::DPI::scaledWidth(rect.x()), tools::DPI::scaledHeight(rect.y()), side, side);
        buttons[index]->setIconSize(QSize(side, side));
    }
    setOriginalHeight(height());
    setLabelHeight(m_frTitle->height());
}

// The actions are created without text, which retranslate() fills in here and after each change of
// language.
void SchedulerSessionsList::createInvitationMenuActions()
{
    m_invitationMenu = new QMenu(this);
    m_invitationMenu->setObjectName(QStringLiteral("m_invitationMenu"));
    m_invitationMenu->setWindowOpacity(0.99);
    m_actEmailInvitation = m_invitationMenu->addAction(QString());
    m_actCopyInvitation = m_invitationMenu->addAction(QString());
    m_actAddToCalendar = m_invitationMenu->addAction(QString());
    m_actEmailInvitation->setObjectName(QStringLiteral("m_actEmailInvitation"));
    m_actCopyInvitation->setObjectName(QStringLiteral("m_actCopyInvitation"));
    m_actAddToCalendar->setObjectName(QStringLiteral("m_actAddToCalendar"));
    int entry = 0;
    for (QAction* action : {m_actEmailInvitation, m_actCopyInvitation, m_actAddToCalendar}) {
        // The lambda copies the entry number: 0 is email, 1 is copy and 2 is calendar, the cases
        // of onMenuInvitationChange(). Reordering the actions means reordering those cases.
        connect(action, &QAction::triggered, this, [this, entry] { onMenuInvitationChange(entry); });
        ++entry;
    }
}

// Fetches the translated words that rows and invitations are built from. The seven day names are
// one translated string split at spaces, so a translation has to keep one word for each day,
// starting with Monday. Rows already filled keep their old words until updateRow() runs again.
void SchedulerSessionsList::OnInitDialog()
{
    m_dayNames =
        tr("Monday Tuesday Wednesday Thursday Friday Saturday Sunday").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    m_strMin = tr("min");
    m_strHour = tr("hour");
    m_strHours = tr("hours");
    m_strDaily = tr("daily");
}

// Loading.

void SchedulerSessionsList::getReservations()
{
    // Has to come before onLoadingStart(), which disables New while the request runs; the other
    // way round New would be enabled again at once.
    enableButtons();
    const std::time_t now = std::time(nullptr);
    // Limits how often the list is asked for. A call that comes too early sends nothing and leaves
    // the present rows as they are; whoever needs a fresh list now sets the time to 0 first, as
    // forceGetReservations() does.
    if (now < m_nextListRequestTime)
        return;
    const QSharedPointer<CommThread>& worker = m_orv.commThreadController().commThread();
    if (!worker)
        return;
    // Set only once a worker is there, so that a call without one does not use up the interval.
    m_nextListRequestTime = now + kListRequestInterval;
    onLoadingStart();
    worker->requestSchedulerList();
}

// For cases where the rows are known to be out of date, such as a meeting that was deleted or
// started meanwhile. The dial-in numbers are asked for again too, unless they are already there.
void SchedulerSessionsList::forceGetReservations()
{
    m_nextListRequestTime = 0;
    scheduleOfflineTelcoList(kFirstTelcoDelayMs);
    getReservations();
}

// Besides the rows, this forgets that the list was shown and when it was last requested, so the
// next show loads it afresh without waiting for the interval.
void SchedulerSessionsList::clearSessionsList()
{
    removeAllRows();
    m_listShown = false;
    m_nextListRequestTime = 0;
    enableButtons();
}

// Gives back the full number of retries along with emptying the lists; a count left from earlier
// would cut the next round short.
void SchedulerSessionsList::clearTelcoList()
{
    TelcoList::Instance()->clearTelcoLists();
    m_offlineTelcoRetries = 0;
}

// Makes the box a child of the list on first use, after which move() counts from the list's own
// corner: a box 150 wide in a list 250 wide lands at x = 50. Changing parent or window flags hides
// a widget, so callers show the box after this call.
void SchedulerSessionsList::centreBox(QWidget& box)
{
    if (box.parentWidget() != this) {
        box.setParent(this);
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    }
    box.move((width() - box.width()) / 2, (height() - box.height()) / 2);
    box.raise();
}

void SchedulerSessionsList::onLoadingStart()
{
    // A box as tall as the list would not fit inside it, so it is left out, and New then stays
    // enabled during the request.
    if (m_loadingDialog.height() >= height())
        return;
    centreBox(m_loadingDialog);
    m_loadingDialog.showNormal();
    m_btnNew->setEnabled(false);
}

// Answers.

ReservationData::Pointer SchedulerSessionsList::finished(ReservationData* tag)
{
    // Taking the entry out ends the hold that sendRequest() began. A null tag, as a list request
    // has, or one that is not in m_inFlight gives a null record, which the handlers have to allow
    // for.
    ReservationData::Pointer record = tag ? m_inFlight.take(tag) : ReservationData::Pointer();
    // The start page's list hears the same answer after this one, with the same tag: a record that no row keeps (a
    // deleted meeting, a refused change) must outlive that delivery too.
    if (record)
        QTimer::singleShot(0, this, [held = record]() mutable { held.reset(); });
    return record;
}

void SchedulerSessionsList::onCommThreadResponse(int code, XMLItem& answer, ReservationData* tag)
{
    // Handled before the rest because a dial-in answer reports its result as a "reason" text
    // instead of an error code and belongs to no record. Anything but "Success", a missing reason
    // included, leads to another try a second later.
    if (code == TelcoListOffline) {
        const XMLItem* reason = answer.getSubItem("reason");
        if (reason && QString::fromUtf8(reason->m_value.toByteArray()) == u"Success") {
            TelcoList::Instance()->extractInfoFromXML(answer);
            m_offlineTelcoRetries = 0;
        } else {
            scheduleOfflineTelcoList(kTelcoRetryDelayMs);
        }
        return;
    }
    const int errorCode = errorCodeOf(answer);
    // Called for every remaining code, including those the switch ignores, so that no answered
    // record stays behind in m_inFlight.
    const ReservationData::Pointer record = finished(tag);
    switch (code) {
    case List:
        handleListAnswer(errorCode, answer);
        break;
    case New:
        handleNewAnswer(errorCode, answer, record);
        break;
    case Update:
        handleUpdateAnswer(errorCode, record);
        break;
    case Delete:
        handleDeleteAnswer(errorCode, record);
        break;
    default:
        break;
    }
}

// A good answer replaces all rows, so the selection is lost and Edit, Delete and the invitation
// button end up disabled. An answer without a "list" item leaves an empty list. If two meetings
// carry the same key, addListItem() keeps one row with the later record.
void SchedulerSessionsList::handleListAnswer(int errorCode, XMLItem& answer)
{
    if (errorCode == kSuccess) {
        removeAllRows();
        if (const XMLItem* meetings = answer.getSubItem("list")) {
            for (int index = 0; index < meetings->subItemCount(); ++index) {
                auto record = ReservationData::Pointer::create();
                record->load(meetings->subItem(index));
                addListItem(record);
            }
        }
        sortList();
        enableButtons();
        m_loadingDialog.hide();
        return;
    }
    // Failures other than a refusal keep the old rows on screen.
    m_loadingDialog.hide();
    enableButtons();
    if (errorCode == kListRefused) {
        removeAllRows();
        centreBox(m_errorDialog);
        m_errorDialog.show();
    }
}

// The record is the one the editor handed to onAddReservation(), and it gets its key from the
// server only here. A success whose record is not known adds no row and just refreshes the
// buttons.
void SchedulerSessionsList::handleNewAnswer(int errorCode, XMLItem& answer, const ReservationData::Pointer& record)
{
    if (errorCode == kSuccess && record) {
        // Must be set before addListItem(), which looks for the row by this key.
        record->m_key = QString::fromUtf8(answer["session"]["key"].m_value.toByteArray());
        if (findReservation(record->m_key) < 0) {
            addListItem(record);
            sortList();
        }
        activateWindow();
        m_ScheduledSessions->setFocus();
        // The row is looked up again because sortList() may have moved the record.
        m_ScheduledSessions->setCurrentItem(m_ScheduledSessions->topLevelItem(findReservation(record->m_key)));
    } else if (errorCode == kLimitReached) {
        QMessageBox box(QMessageBox::Question, productName(), tr("You have reached the scheduled sessions limit."),
                        QMessageBox::Ok, window());
        box.exec();
    } else if (errorCode != kSuccess) {
        // 1 and 9 are the server's own failures; any other refusal leaves the meeting unsaved just the same.
        showNotice(tr("Unable to schedule the session. Server error."));
    }
    enableButtons();
}

// A meeting whose row has gone since the request was sent is not brought back. Where the server
// reports the meeting as deleted or running, the rows are out of date and get reloaded.
void SchedulerSessionsList::handleUpdateAnswer(int errorCode, const ReservationData::Pointer& record)
{
    switch (errorCode) {
    case kSuccess:
        // The stored copy replaces the row's record only now.
        if (record && findReservation(record->m_key) >= 0) {
            addListItem(record);
            sortList();
            activateWindow();
            m_ScheduledSessions->setCurrentItem(m_ScheduledSessions->topLevelItem(findReservation(record->m_key)));
        }
        break;
    case kSessionGone:
        // Requested before the modal box opens: the box runs its own event loop, so the new list
        // can arrive while the message is still being read.
        forceGetReservations();
        showMessageBox(window(), tr("Update failed because the session has been deleted."));
        break;
    case kAlreadyScheduled:
        showNotice(tr("Unable to schedule the session. This session has already been scheduled."));
        break;
    case kSessionRunning:
        forceGetReservations();
        showMessageBox(window(), tr("Update failed because the session is running at the moment."));
        break;
    default:
        showNotice(tr("Unable to schedule the session. Server error."));
        break;
    }
    enableButtons();
}

// takeTopLevelItem() hands the item over to the caller, which has to delete it. The rows below
// move up by one and change their stripe: after row 1 goes, the former row 2 needs the odd colour.
void SchedulerSessionsList::handleDeleteAnswer(int errorCode, const ReservationData::Pointer& record)
{
    switch (errorCode) {
    case kSuccess:
        if (record) {
            if (const int row = findReservation(record->m_key); row >= 0)
                delete m_ScheduledSessions->takeTopLevelItem(row);
            // The colours alternate by row.
            for (int row = 0; row < rowCount(); ++row)
                updateRow(row);
        }
        break;
    // The meeting is already gone, which is what the user wanted, so the list is reloaded without
    // a message.
    case kSessionGone:
        forceGetReservations();
        break;
    case kSessionRunning:
        forceGetReservations();
        showMessageBox(window(), tr("Delete failed because the session is running at the moment."));
        break;
    default:
        showNotice(tr("Unable to schedule the session. Server error."));
        break;
    }
    enableButtons();
}

// Called when a request failed without a usable answer. Dial-in requests are repeated quietly; for
// the others the user chooses between sending the request again and closing the panel.
void SchedulerSessionsList::onCommThreadError(int code, XMLItem&, ReservationData* tag, int error)
{
    if (code == TelcoListOffline) {
        scheduleOfflineTelcoList(kTelcoRetryDelayMs);
        return;
    }
    // Without a connection, and with the main window in view, the worker next offers its own dialog, whose retry
    // sends this very request again: its record stays held for that answer, and Retry here does not send it twice.
    const bool workerRetries = error == WR_NO_CONNECTION && m_orv.webServiceHost().isMainWindowVisible();
    const ReservationData::Pointer record = workerRetries ? ReservationData::Pointer() : finished(tag);
    if (error == WR_CANCELLED && !workerRetries)
        return enableButtons();
    // Nothing is under way any more: the box goes, and the guard that the failed request set must not swallow Retry.
    m_loadingDialog.hide();
    if (code == List)
        m_nextListRequestTime = 0;
    enableButtons();
    QMessageBox box(QMessageBox::Warning, productName(), tr("Unable to communicate with the server."),
                    QMessageBox::Retry | QMessageBox::Cancel, window(), kBoxFlags);
    box.setObjectName(QStringLiteral("SchedulerConnectionFailure"));
    if (box.exec() != QMessageBox::Retry) {
        onClose();
        return;
    }
    // The record is null if the worker keeps the request for its own retry or if no entry matched
    // the tag. A create, update or delete is then not sent from here, and Retry only brings the
    // buttons back.
    if (record && (code == New || code == Update || code == Delete))
        sendRequest(code, record);
    else if (code == List)
        getReservations();
    else
        enableButtons();
}

// Rows.

int SchedulerSessionsList::rowCount() const
{
    return m_ScheduledSessions->topLevelItemCount();
}

// A negative row, a row past the end and an item without a record all give null, so callers can
// pass the result of findReservation() without testing it first.
ReservationData::Pointer SchedulerSessionsList::getItemData(int row) const
{
    const QTreeWidgetItem* item = row >= 0 ? m_ScheduledSessions->topLevelItem(row) : nullptr;
    return item ? item->data(0, Qt::UserRole).value<ReservationData::Pointer>() : ReservationData::Pointer();
}

void SchedulerSessionsList::setItemData(int row, const ReservationData::Pointer& record)
{
    if (QTreeWidgetItem* item = m_ScheduledSessions->topLevelItem(row))
        item->setData(0, Qt::UserRole, QVariant::fromValue(record));
}

// Compares the key exactly as the server sent it, not the grouped form shown in the row. Gives -1
// if no row matches; callers that go on to use the row need to allow for that.
int SchedulerSessionsList::findReservation(const QString& key) const
{
    for (int row = 0; row < rowCount(); ++row)
        if (const ReservationData::Pointer record = getItemData(row); record && record->m_key == key)
            return row;
    return -1;
}

void SchedulerSessionsList::removeAllRows()
{
    m_ScheduledSessions->clear();
}

// Keeps the rule of one row for each key: a record with a known key takes over the existing row,
// any other gets a new row at the end. The order is not restored here, so callers run sortList()
// once they have added their records.
int SchedulerSessionsList::addListItem(const ReservationData::Pointer& record)
{
    int row = findReservation(record->m_key);
    if (row < 0) {
        auto* item = new QTreeWidgetItem(m_ScheduledSessions);
        item->setSizeHint(0, QSize(m_ScheduledSessions->width() - 2, tools::DPI::scaledHeight(kRowHeight)));
        row = rowCount() - 1;
    }
    // A record replaced by another one for the same key is released by its last holder.
    setItemData(row, record);
    updateRow(row);
    return row;
}

// Groups the key for reading only: "123456789" becomes "123-456-789" and "123456" becomes
// "123-456". Dashes already present are removed first, so a grouped key comes out unchanged. The
// second test is against 7 because the first dash already counts.
QString SchedulerSessionsList::fixSessionKeyToDisplay(const QString& key)
{
    QString shown = key;
    shown.remove(QLatin1Char('-'));
    if (shown.size() > 3)
        shown.insert(3, QLatin1Char('-'));
    if (shown.size() > 7)
        shown.insert(7, QLatin1Char('-'));
    return shown;
}

// Derives everything the row shows from its record and its position. It has to run again whenever
// the record, the row number, the language or the clock format changes, since the texts are stored
// in the item.
void SchedulerSessionsList::updateRow(int row)
{
    QTreeWidgetItem* item = m_ScheduledSessions->topLevelItem(row);
    const ReservationData::Pointer record = getItemData(row);
    if (!item || !record)
        return;
    const bool today = record->isToday();
    // The later tests win: a meeting that is both today's and running gets the running colour, and
    // one without a valid start gets kUnreadable whatever else applies. An invalid date gives an
    // empty text, which is how it is recognised.
    QColor background = row % 2 == 0 ? kEvenRow : kOddRow;
    if (today)
        background = kToday;
    if (record->m_active)
        background = kRunning;
    const QString date = record->m_startLocal.toString(QStringLiteral("yyyy-MM-dd"));
    if (date.isEmpty())
        background = kUnreadable;

    // The UTC offset stands in where the record names no time zone.
    const QString zone = record->m_timeZone.isEmpty() ? record->m_utcOffset : record->m_timeZone;
    const QString time =
        clockText(record->m_startLocal.time(), Tools::isAMPMClockFormatInUse()) + QLatin1Char(' ') + zone;
    // A single date would mislead for a repeating meeting, so weekly ones show their weekdays and
    // daily ones the word for daily.
    QString firstLine = date;
    if (record->isWeekly())
        firstLine = MeetingInvitation::weekdayText(*record, m_dayNames);
    else if (record->isDaily())
        firstLine = m_strDaily;
    QString duration = record->getDurationStr(m_strHours, m_strHour, m_strMin);
    if (!duration.isEmpty())
        duration = QLatin1String(" (") + duration + QLatin1Char(')');
    QString topic = record->m_topic.isEmpty() ? QStringLiteral(" ") : record->m_topic;
    if (topic.size() > kTopicShownWhole && topic.size() > kTopicCut)
        topic = topic.left(kTopicCut) + QLatin1String("...");
    else if (topic.size() > kTopicShownWhole)
        topic += QLatin1String("...");

    item->setData(0, Qt::BackgroundRole, QBrush(background));
    item->setData(0, FirstLineRole, firstLine);
    item->setData(0, DurationRole, duration);
    item->setData(0, TimeRole, time);
    item->setData(0, TopicRole, topic);
    item->setData(0, OrganizerRole, record->m_organizer);
    item->setData(0, KeyRole, fixSessionKeyToDisplay(record->m_key));
    // The weight depends on the day alone, so a running meeting of today stays bold although its
    // colour is no longer that of today.
    QFont font;
    font.setWeight(today ? QFont::Bold : QFont::Normal);
    item->setData(0, Qt::FontRole, font);
}

// Gives the local time by which a meeting is ordered. The first start of a repeating meeting may
// lie far back, so a weekly one is first moved by adjustWeeklyDate() in relation to `now`.
QDateTime SchedulerSessionsList::sortKey(const ReservationData& record, const QDateTime& now)
{
    QDateTime key = record.m_startUTC.toLocalTime();
    if (record.isWeekly() && key.isValid())
        ReservationData::adjustWeeklyDate(key, now);
    // Comes last so that today overrides the weekly date. The clock time is kept: if today is the
    // 10th, a meeting that began on the 3rd at 09:00 counts as the 10th at 09:00.
    if (record.isToday(now))
        key.setDate(now.date());
    return key;
}

// Moves the records between the rows while the tree items stay where they are. Selection belongs
// to the item, so the current meeting is remembered by its record and selected again by its key.
void SchedulerSessionsList::sortList()
{
    // Read once, so that all keys are measured against the same moment even when midnight passes
    // during the loop.
    const QDateTime now = QDateTime::currentDateTime();
    std::vector<std::pair<QDateTime, ReservationData::Pointer>> rows;
    for (int row = 0; row < rowCount(); ++row)
        if (const ReservationData::Pointer record = getItemData(row))
            rows.emplace_back(sortKey(*record, now), record);
    // Stable: meetings with the same start keep the web service's order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Has to be read before the records are handed out again; afterwards the current item may hold
    // a different meeting.
    const ReservationData::Pointer current = currentRecord();
    for (int row = 0; row < int(rows.size()); ++row)
        setItemData(row, rows[std::size_t(row)].second);
    for (int row = 0; row < rowCount(); ++row)
        updateRow(row);
    if (current)
        m_ScheduledSessions->setCurrentItem(m_ScheduledSessions->topLevelItem(findReservation(current->m_key)));
}

ReservationData::Pointer SchedulerSessionsList::currentRecord() const
{
    QTreeWidgetItem* item = m_ScheduledSessions->currentItem();
    return item ? getItemData(m_ScheduledSessions->indexOfTopLevelItem(item)) : ReservationData::Pointer();
}

// Sets all four buttons from the current row. It runs on each change of the current item and after
// answers, and it also ends the disabled state that onLoadingStart() gave to New.
void SchedulerSessionsList::enableButtons()
{
    const ReservationData::Pointer record = currentRecord();
    const bool current = m_ScheduledSessions->currentItem() != nullptr;
    m_btnNew->setEnabled(true);
    m_btnEdit->setEnabled(current);
    m_btnDelete->setEnabled(current);
    m_btnInvitation->setEnabled(current);
    // A running meeting can be neither changed nor deleted, but its invitation can still be sent.
    if (record && record->m_active) {
        m_btnEdit->setEnabled(false);
        m_btnDelete->setEnabled(false);
    }
}

// Takes the meeting from the current row and ignores the index passed in. A meeting that already
// runs is not started again.
void SchedulerSessionsList::startSelectedSession(const QModelIndex&)
{
    const ReservationData::Pointer record = currentRecord();
    if (!record || record->m_active)
        return;
    enableButtons();
    emit startSessionScheduled(record->m_key, record->m_password, record->m_organizer, record->m_callInfo,
                               record->m_includeCallInfo);
}

// Create, edit and delete.

void SchedulerSessionsList::ensureEditor()
{
    // The editor is made on first use and then kept, so m_sessionEdit can be null before that.
    // Code that does not call ensureEditor() first has to test it.
    if (m_sessionEdit)
        return;
    m_sessionEdit = new ScheduledSessionEdit(m_panel, *this, m_orv.configuration());
    m_sessionEdit->hide();
}

// Needs ensureEditor() and a filled editor first. The list's title and frame are hidden because
// the editor sits at the same place with a title of its own.
void SchedulerSessionsList::showEditor()
{
    m_frTitle->hide();
    m_frameScheduler->hide();
    m_sessionEdit->move(0, 0);
    m_sessionEdit->show();
    m_sessionEdit->raise();
    applyHeight(m_sessionEdit->height());
}

// The way back from showEditor(): without it the title and the frame would stay hidden and the
// panel would keep the editor's height.
void SchedulerSessionsList::onEditorHidden()
{
    m_frTitle->show();
    m_frameScheduler->show();
    applyHeight(m_listHeight);
}

// Changes the three heights together, as the panel's layout reads the original and current ones
// besides the real size. The old height is read first because the next line overwrites it.
void SchedulerSessionsList::applyHeight(int height)
{
    const int oldHeight = getOriginalHeight();
    setOriginalHeight(height);
    setCurrentHeight(height);
    setFixedHeight(height);
    // The host is told only of a real change in an open panel: going from a list of 335 to an
    // editor of 400 reports 335 and 400. A hidden, rolled-up or still moving panel is not
    // reported.
    if (m_panel.isPanelVisible() && !isProcessing() && !isRolledUp() && oldHeight != height)
        m_panel.host().onPanelHeightChanged(m_panel.getID(), oldHeight, height);
}

// Follows what is on screen, so the answer changes when the editor opens or closes and should not
// be stored by the caller.
PanelTitle* SchedulerSessionsList::getWidgetTitle()
{
    return m_sessionEdit && m_sessionEdit->isVisible() ? m_sessionEdit->title() : m_frTitle;
}

void SchedulerSessionsList::createNewReservation()
{
    ensureEditor();
    // An open editor is left alone, so a second click on New does not replace what has been typed.
    if (m_sessionEdit->isVisible())
        return;
    m_sessionEdit->createNewReservation(ReservationData::Pointer::create());
    showEditor();
}

void SchedulerSessionsList::editCurrentReservation()
{
    const ReservationData::Pointer record = currentRecord();
    if (!record)
        return;
    ensureEditor();
    m_sessionEdit->editReservation(record);
    showEditor();
}

// The selection is dropped because the new meeting has no row yet; handleNewAnswer() selects it
// once the server has given it a key.
void SchedulerSessionsList::onAddReservation(const ReservationData::Pointer& record)
{
    m_ScheduledSessions->setCurrentItem(nullptr);
    enableButtons();
    sendRequest(New, record);
}

void SchedulerSessionsList::onEditReservation(const ReservationData::Pointer& record)
{
    enableButtons();
    sendRequest(Update, record);
}

void SchedulerSessionsList::onDontAddReservation(const ReservationData::Pointer&)
{
    enableButtons();
}

void SchedulerSessionsList::onDontEditReservation(const ReservationData::Pointer&)
{
    enableButtons();
}

void SchedulerSessionsList::deleteSelectedReservation()
{
    // Held here: the row may go while the question is open.
    const ReservationData::Pointer record = currentRecord();
    if (!record)
        return;
    QMessageBox box(QMessageBox::Question, productName(), tr("Are you sure you want to delete this scheduled session?"),
                    QMessageBox::Yes | QMessageBox::No, this, kBoxFlags);
    box.setObjectName(QStringLiteral("SchedulerDeleteQuestion"));
    // No is the default, so pressing Enter by reflex does not delete the meeting.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;
    enableButtons();
    sendRequest(Delete, record);
}

// Sends one change for a record. Any code other than New and Update is sent as a delete, so
// callers must pass one of the three. Without a worker or a record nothing is sent and no message
// appears.
void SchedulerSessionsList::sendRequest(int code, const ReservationData::Pointer& record)
{
    const QSharedPointer<CommThread>& worker = m_orv.commThreadController().commThread();
    if (!worker || !record)
        return;
    // The worker gets only the bare address as its tag, which does not keep the record alive. The
    // entry made here does, until finished() takes it out, so it must be in place before the
    // request goes off.
    m_inFlight.insert(record.data(), record);
    const ReservationFields fields = record->fields();
    if (code == New)
        worker->requestSchedulerNew(record.data(), fields);
    else if (code == Update)
        worker->requestSchedulerUpdate(record.data(), fields);
    else
        worker->requestSchedulerDelete(record.data(), fields);
}

void SchedulerSessionsList::showNotice(const QString& text)
{
    m_orv.notify(text);
}

// With the flag cleared, the next show asks for the list again, subject to the interval in
// getReservations().
void SchedulerSessionsList::onClose()
{
    m_listShown = false;
    m_panel.host().hidePanel(m_panelId);
}

// The dial-in list outside a session.

void SchedulerSessionsList::scheduleOfflineTelcoList(int delayMs)
{
    // Bound to this list, so a timer that is still waiting does not fire after the list is
    // destroyed.
    QTimer::singleShot(delayMs, this, &SchedulerSessionsList::onTimerOfflineTelcoList);
}

// One step of the retry chain, which goes on only while each failed answer schedules the next
// step. It ends as soon as dial-in numbers are there, and it does nothing without a login.
void SchedulerSessionsList::onTimerOfflineTelcoList()
{
    if (!TelcoList::Instance()->m_dialInNumbers.isEmpty() || m_orv.account().authInfo().login().isEmpty())
        return;
    // The count goes back to 0 when the chain gives up, so that a later show or forced reload has
    // its full number of tries again.
    if (m_offlineTelcoRetries >= kOfflineTelcoRetries) {
        m_offlineTelcoRetries = 0;
        return;
    }
    m_orv.onGetTelcoListOffline(m_offlineTelcoRetries);
    ++m_offlineTelcoRetries;
}

// Invitations.

void SchedulerSessionsList::onBtnInvitation()
{
    if (m_invitationMenu)
        m_invitationMenu->exec(QCursor::pos());
}

// The numbers are those bound to the actions in createInvitationMenuActions().
void SchedulerSessionsList::onMenuInvitationChange(int entry)
{
    switch (entry) {
    case 0:
        onBtnEmailInvitation();
        break;
    case 1:
        onBtnCopyInvitation();
        break;
    case 2:
        onBtnAddToCalendar();
        break;
    default:
        break;
    }
}

// Collects the addresses, words and clock format for the invitation text that email, clipboard and
// calendar share. The words are fetched again first, so the text follows the language in use now.
QString SchedulerSessionsList::prepareEmailInfo(const ReservationData& record, bool withDialInNumbers)
{
    OnInitDialog();
    const ConfigurationManager& configuration = m_orv.configuration();
    MeetingInvitation::Values values;
    values.browserJoinAddress = configuration.getBrowserJoinAddress();
    values.webSiteAddress = configuration.getWebSiteAddress();
    // A login address from the user's profile takes precedence; the configured default is used
    // only when that is empty.
    const QString own = m_orv.configuration().getProfileStore().getSessionLoginUrl();
    values.sessionLoginAddress = own.isEmpty() ? configuration.getDefaultSessionLoginAddress() : own;
    values.dayNames = m_dayNames;
    values.daily = m_strDaily;
    values.hours = m_strHours;
    values.hour = m_strHour;
    values.min = m_strMin;
    values.twelveHour = Tools::isAMPMClockFormatInUse();
    values.withDialInNumbers = withDialInNumbers;
    return MeetingInvitation::text(record, values);
}

// Opens the user's mail program with a draft; the list itself sends nothing.
void SchedulerSessionsList::onBtnEmailInvitation()
{
    const ReservationData::Pointer record = currentRecord();
    if (!record)
        return;
    const QString body = prepareEmailInfo(*record, true);
    // The placeholder is filled in after translation, so a translated subject has to keep
    // "[app_name]" unchanged.
    QString subject = tr("You have been invited to a [app_name] session");
    subject.replace(QLatin1String("[app_name]"), productName());
    QString link = QStringLiteral("mailto:?body=<body>&subject=<subject>");
    link.replace(QLatin1String("<body>"), Tools::mailEncode(body));
    link.replace(QLatin1String("<subject>"), Tools::mailEncode(subject));
    // Body and subject were encoded one by one above, hence fromEncoded(): it takes the link as
    // already encoded, where parsing it as plain text could change the escapes.
    QDesktopServices::openUrl(QUrl::fromEncoded(link.toLatin1()));
}

void SchedulerSessionsList::onBtnCopyInvitation()
{
    const ReservationData::Pointer record = currentRecord();
    if (!record)
        return;
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setText(prepareEmailInfo(*record, true), QClipboard::Clipboard);
}

void SchedulerSessionsList::onBtnAddToCalendar()
{
    const ReservationData::Pointer record = currentRecord();
    if (!record)
        return;
    // The whole invitation, dial-in numbers included, becomes the description of the entry, and
    // the translated hint points the reader there.
    const MeetingInvitation::CalendarEntry entry = MeetingInvitation::calendarEntry(
        *record, prepareEmailInfo(*record, true), productName(), Tools::createUTCdelayString(),
        Tools::getLocalTimeZoneFromOS(), tr("Session ID"),
        tr("(Find the complete conference information in the description field)"));
    Tools::createICS(m_orv.account().authInfo().login(), entry.summary, entry.location, entry.description,
                     entry.startDate, entry.startTime, entry.durationMinutes, entry.frequency);
}

// Showing, hiding, languages.

void SchedulerSessionsList::showEvent(QShowEvent* event)
{
    IPanelWidget::showEvent(event);
    if (!m_panel.getButtonState())
        m_panel.setButtonState(true);
    // The row texts contain the time in the clock format that was in use when they were built.
    // After a switch between 12 and 24 hours the interval is therefore lifted and the list loaded
    // again, even if it was loaded a moment ago.
    const bool twelveHour = Tools::isAMPMClockFormatInUse();
    if (twelveHour != m_ampmClock) {
        m_ampmClock = twelveHour;
        m_nextListRequestTime = 0;
        scheduleOfflineTelcoList(kFirstTelcoDelayMs);
        getReservations();
    } else if (!m_listShown) {
        scheduleOfflineTelcoList(kFirstTelcoDelayMs);
        getReservations();
    }
    m_listShown = true;
}

// Hiding the panel also closes an open editor and the error box, so the next show does not begin
// with either of them. Clearing m_listShown makes that show request the list again.
void SchedulerSessionsList::hideEvent(QHideEvent* event)
{
    IPanelWidget::hideEvent(event);
    if (m_sessionEdit)
        m_sessionEdit->hide();
    if (m_panel.getButtonState())
        m_panel.setButtonState(false);
    m_listShown = false;
    m_errorDialog.hide();
}

// Qt sends LanguageChange when a translator is installed or removed, which is when the stored
// texts go out of date.
void SchedulerSessionsList::changeEvent(QEvent* event)
{
    IPanelWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QString SchedulerSessionsList::getBalloonConfigItem() const
{
    return QString(ConfigurationKeys::BalloonTooltips::ITEM_SHOW_SCHEDULER);
}

QString SchedulerSessionsList::getTranslatedText() const
{
    QString text = tr("The Scheduler allows you to organize an upcoming or reoccurring session and send the details "
                      "to participants in advance.[newline][newline]To schedule a session, click [icon1], fill in "
                      "the required information and click Save. To invite participants click [icon2].[newline]"
                      "[newline]To start a scheduled session, double-click on the respective session.");
    const int side = int(kBalloonIconSide * tools::DPI::getHScaleFactorDPI());
    // The placeholders are replaced after translation, so translators can move them about but have
    // to keep their spelling. The pictures are scaled like the buttons they stand for.
    text.replace(QLatin1String("[newline]"), QLatin1String("<br/>"));
    text.replace(QLatin1String("[icon1]"), tools::inlinePicture(QStringLiteral(":/images/scheduler/new.svg"), side));
    text.replace(QLatin1String("[icon2]"),
                 tools::inlinePicture(QStringLiteral(":/images/scheduler/invitation.svg"), side));
    return text;
}

// Renews every text that was fixed when it was set. The constructor uses it for the first texts
// too, so a new text needs to be set only here.
void SchedulerSessionsList::retranslate()
{
    setWindowTitle(QString());
    m_btnNew->setToolTip(tr("New"));
    m_btnDelete->setToolTip(tr("Delete"));
    m_btnEdit->setToolTip(tr("Edit"));
    m_btnInvitation->setToolTip(tr("Email/Copy Invitation"));
    m_ScheduledSessions->headerItem()->setText(0, tr("Date"));
    // The three actions are created together, so testing one of them is enough.
    if (m_actEmailInvitation) {
        m_actEmailInvitation->setText(tr("Email Invitation"));
        m_actCopyInvitation->setText(tr("Copy Invitation"));
        m_actAddToCalendar->setText(tr("Add to Calendar"));
    }
    // The balloon takes its text when it is made, so a change of language needs a new one.
    setBalloon(new BalloonTooltip(getTranslatedText(), this, m_orv.configuration(), nullptr));
    m_frTitle->setTitle(tr("Scheduler"));
    TelcoList::Instance()->rebuildCountryListDueToTranslations();
    // Must come before sortList(), which rebuilds each row through updateRow() and so needs the
    // new words for the days, hours and minutes.
    OnInitDialog();
    sortList();
}
