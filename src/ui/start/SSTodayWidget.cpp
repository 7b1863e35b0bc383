#include "ui/start/SSTodayWidget.h"

#include "base/Convert.h"
#include "base/XMLItem.h"
#include "controller/WebServiceHost.h"
#include "scheduler/SchedulerPanel.h"
#include "scheduler/SchedulerSessionsList.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/Tools.h"
#include "ui/start/StartPageLayout.h"
#include "ui/start/StartSessionInstantSessionsWidget.h"
#include "ui/start/StartSessionPanel.h"
#include "web/CommThread.h"
#include "web/CommThreadController.h"
#include "web/SessionWorkerThread.h"
#include "web/SessionWorkerThreadController.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int kSuccess = -1;
constexpr int kRowHeight = 24;
constexpr int kIconSide = 20;
/// Room beside the time and the key, so that they never touch the topic.
constexpr int kColumnPadding = 2;
enum Column : int { TimeColumn = 0, TopicColumn = 1, KeyColumn = 2, ColumnCount = 4 };

bool succeeded(const XMLItem& answer)
{
    const XMLItem* code = answer.getSubItem("err_code");
    return code && Convert::str2int(code->m_value) == kSuccess;
}

QString clockText(const QTime& time, bool twelveHour, const QString& separator)
{
    if (!twelveHour)
        return time.toString(QStringLiteral("HH:mm"));
    const QString suffix = Tools::getAMPMIndexFrom24hTime(time) == 1 ? QStringLiteral("PM") : QStringLiteral("AM");
    return Tools::getAMPMTimeFrom24hTime(time).toString(QStringLiteral("hh:mm")) + separator + suffix;
}

} // namespace

SSTodayWidget::SSTodayWidget(StartSessionPanel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel)
    , m_orv(&panel.orv())
    , m_lblTodaySessions(new QLabel(this))
    , m_lstSessions(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("SSTodayWidget"));
    m_lblTodaySessions->setObjectName(QStringLiteral("m_lblTodaySessions"));
    m_lstSessions->setObjectName(QStringLiteral("m_lstSessions"));
    setFixedWidth(tools::DPI::scaledWidth(start_page::kWidth));
    start_page::place(*m_lblTodaySessions, QRect(10, 0, 235, 27));
    start_page::place(*m_lstSessions, QRect(0, 27, 250, 53));
    m_lblTodaySessions->setWordWrap(true);
    m_lblTodaySessions->setProperty("class", QStringLiteral("subtitle label"));
    m_lstSessions->setProperty("class", QStringLiteral("sessions list"));
    m_lstSessions->setStyleSheet(QStringLiteral("QTreeWidget\n{\n\tborder: none;\n\tbackground: #ffffff;\n}"));
    m_lstSessions->setColumnCount(ColumnCount);
    m_lstSessions->setHeaderHidden(true);
    m_lstSessions->setRootIsDecorated(false);
    m_lstSessions->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_lstSessions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lstSessions->setAutoScroll(false);
    m_lstSessions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstSessions->setIconSize(QSize(kIconSide, kIconSide));
    m_lstSessions->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    const int width = m_lstSessions->width();
    m_lstSessions->setColumnWidth(TimeColumn, width * 26 / 100);
    m_lstSessions->setColumnWidth(TopicColumn, width * 37 / 100);
    m_lstSessions->setColumnWidth(KeyColumn, width * 37 / 100);
    retranslate();
    connect(m_lstSessions, &QTreeWidget::doubleClicked, this, &SSTodayWidget::onTodaySessionClicked);
    setFixedHeight(0);
    if (SessionWorkerThreadController* worker = panel.orv().sessionWorker())
        connect(this, &SSTodayWidget::startTodaySession, worker->worker(), &SessionWorkerThread::onStartTodaySession,
                Qt::QueuedConnection);
    panel.orv().webServiceHost().setTodaySessions(this);
}

SSTodayWidget::~SSTodayWidget()
{
    if (m_orv && m_orv->webServiceHost().todaySessions() == this)
        m_orv->webServiceHost().setTodaySessions(nullptr);
}

void SSTodayWidget::onCommThreadResponse(int code, XMLItem& answer, ReservationData* record)
{
    const bool ok = succeeded(answer);
    switch (code) {
    case List: {
        clearList();
        if (ok) {
            if (const XMLItem* meetings = answer.getSubItem("list")) {
                for (int index = 0; index < meetings->subItemCount(); ++index) {
                    ReservationData meeting;
                    meeting.load(meetings->subItem(index));
                    addNewSession(meeting);
                }
            }
        }
        sortList();
        m_nextRefreshTime = QDateTime::currentSecsSinceEpoch() + kRefreshSeconds;
        enableStartSessionButton();
        break;
    }
    case New:
        if (ok && record) {
            record->m_key = QString::fromUtf8(answer["session"]["key"].m_value.toByteArray());
            if (findReservation(record->m_key) < 0) {
                addNewSession(*record);
                sortList();
            }
        }
        break;
    case Update:
        if (ok && record) {
            if (const int row = findReservation(record->m_key); row >= 0)
                removeRow(row);
            addNewSession(*record);
            sortList();
        }
        break;
    case Delete:
        if (ok && record) {
            if (const int row = findReservation(record->m_key); row >= 0)
                removeRow(row);
            sortList();
        }
        break;
    default:
        break;
    }
}

void SSTodayWidget::onCommThreadError(int, XMLItem&, ReservationData*, int)
{
    enableStartSessionButton();
}

void SSTodayWidget::onProfileListChanged()
{
    setFixedHeight(0);
}

void SSTodayWidget::clearSessionsList()
{
    clearList();
    m_nextRefreshTime = 0;
}

void SSTodayWidget::clearList()
{
    m_lstSessions->clear();
    m_records.clear();
}

void SSTodayWidget::addNewSession(const ReservationData& record)
{
    if (findReservation(record.m_key) >= 0 || !record.isToday())
        return;
    m_records.push_back(record);
    auto* item = new QTreeWidgetItem(m_lstSessions);
    item->setSizeHint(TimeColumn, QSize(0, tools::DPI::scaledHeight(kRowHeight)));
    updateRow(rowCount() - 1);
}

int SSTodayWidget::findReservation(const QString& key) const
{
    const auto found =
        std::find_if(m_records.begin(), m_records.end(), [&](const ReservationData& r) { return r.m_key == key; });
    return found == m_records.end() ? -1 : static_cast<int>(found - m_records.begin());
}

const ReservationData* SSTodayWidget::getItemData(int row) const
{
    return row >= 0 && row < rowCount() ? &m_records[static_cast<std::size_t>(row)] : nullptr;
}

int SSTodayWidget::getSelectedItemIndex() const
{
    QTreeWidgetItem* item = m_lstSessions->currentItem();
    return item ? m_lstSessions->indexOfTopLevelItem(item) : -1;
}

void SSTodayWidget::removeRow(int row)
{
    delete m_lstSessions->takeTopLevelItem(row);
    m_records.erase(m_records.begin() + row);
}

void SSTodayWidget::adjustWeeklyDate(QDateTime& start, const QDateTime& now)
{
    ReservationData::adjustWeeklyDate(start, now);
}

QDateTime SSTodayWidget::sortKey(const ReservationData& record, const QDateTime& now)
{
    QDateTime key = record.m_startUTC.toLocalTime();
    if (record.isWeekly())
        adjustWeeklyDate(key, now);
    if (record.isToday(now))
        key.setDate(now.date());
    return key;
}

void SSTodayWidget::sortList()
{
    updateWidgetHeight();
    fitColumns();
    const QDateTime now = QDateTime::currentDateTime();
    // Stable, so that meetings at the same time keep their order.
    std::stable_sort(m_records.begin(), m_records.end(), [&](const ReservationData& a, const ReservationData& b) {
        return sortKey(a, now) < sortKey(b, now);
    });
    for (int row = 0; row < rowCount(); ++row)
        updateRow(row);
}

void SSTodayWidget::updateRow(int row)
{
    QTreeWidgetItem* item = m_lstSessions->topLevelItem(row);
    const ReservationData* record = getItemData(row);
    if (!item || !record)
        return;
    const QTime meetingTime = record->m_startLocal.time();
    // A meeting planned in another zone shows when it starts here.
    const bool otherZone =
        Tools::createUTCdelayString() != record->m_utcOffset && Tools::getLocalTimeZoneFromOS() != record->m_timeZone;
    const QTime localTime = otherZone ? record->m_startUTC.toLocalTime().time() : meetingTime;
    const bool twelveHour = Tools::isAMPMClockFormatInUse();
    item->setIcon(TimeColumn, twelveHour ? QIcon() : QIcon(QStringLiteral(":/images/scheduler/today_session.svg")));
    item->setToolTip(TimeColumn,
                     clockText(meetingTime, twelveHour, QStringLiteral(" ")) + QLatin1Char(' ') + record->m_timeZone);
    item->setText(TimeColumn, clockText(localTime, twelveHour, QStringLiteral("  ")));
    item->setText(TopicColumn, record->m_topic.isEmpty() ? QStringLiteral(" ") : record->m_topic);
    // A topic longer than its column is cut: the whole of it shows on hovering.
    item->setToolTip(TopicColumn, record->m_topic.isEmpty() ? QString() : Tools::plainTooltip(record->m_topic));
    item->setText(KeyColumn, QStringLiteral("(%1)").arg(record->getGUIKey()));
    fitColumns();
}

void SSTodayWidget::fitColumns()
{
    // The time and the key take what they need; the topic, the one text that varies, gets all the rest.
    const QFontMetrics metrics = m_lstSessions->fontMetrics();
    const int margins =
        2 * (m_lstSessions->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_lstSessions) + 1) +
        tools::DPI::scaledWidth(kColumnPadding);
    int time = 0;
    int key = 0;
    for (int row = 0; row < rowCount(); ++row) {
        const QTreeWidgetItem* item = m_lstSessions->topLevelItem(row);
        const int icon = item->icon(TimeColumn).isNull() ? 0 : m_lstSessions->iconSize().width() + margins / 2;
        time = std::max(time, icon + metrics.horizontalAdvance(item->text(TimeColumn)) + margins);
        key = std::max(key, metrics.horizontalAdvance(item->text(KeyColumn)) + margins);
    }
    // The list shows at most a few rows; beyond them the scroll bar takes its share of the width.
    const bool scrolls = rowCount() > kMaxVisibleRows;
    const int width = m_lstSessions->width() - 2 * m_lstSessions->frameWidth() -
                      (scrolls ? m_lstSessions->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                                     m_lstSessions->verticalScrollBar())
                               : 0);
    m_lstSessions->setColumnWidth(TimeColumn, time);
    m_lstSessions->setColumnWidth(KeyColumn, key);
    m_lstSessions->setColumnWidth(TopicColumn, std::max(0, width - time - key));
}

void SSTodayWidget::updateWidgetHeight()
{
    StartSessionInstantSessionsWidget* page = m_panel.instantSessionsWidget();
    if (!page)
        return;
    const int rows = rowCount();
    if (rows > 0) {
        m_lblTodaySessions->show();
        const int rowHeight = m_lstSessions->visualItemRect(m_lstSessions->topLevelItem(0)).height();
        const int listHeight = std::min(rows, kMaxVisibleRows) * std::max(rowHeight, 1);
        m_lstSessions->setFixedHeight(listHeight);
        setFixedHeight(m_lstSessions->y() + listHeight);
    } else {
        m_lblTodaySessions->hide();
        m_lstSessions->setFixedHeight(0);
        setFixedHeight(0);
    }
    page->updatePanelHeight();
}

void SSTodayWidget::onTodaySessionClicked(const QModelIndex&)
{
    const int row = getSelectedItemIndex();
    const ReservationData* record = getItemData(row);
    if (!record || record->m_active)
        return;
    StartSessionInstantSessionsWidget* page = m_panel.instantSessionsWidget();
    if (!page)
        return;
    emit startTodaySession(page->getCurrentProfileId(), record->m_key, record->m_password, record->m_organizer,
                           record->m_callInfo, record->m_includeCallInfo);
}

void SSTodayWidget::onShowMessage(const QString& text)
{
    QMessageBox box(QMessageBox::Information, tr("Nevaro"), text, QMessageBox::Ok, window(),
                    Qt::Dialog | Qt::WindowTitleHint);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void SSTodayWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    sortList();
    // Planned meetings come from the scheduler: a window without it has none to list and asks for none.
    const auto scheduler =
        m_panel.host().getPanel(session::view::panel::IPanel::PANEL_SCHEDULER).objectCast<SchedulerPanel>();
    if (!scheduler)
        return;
    // There is no timer: the list is asked for on the first show, after a change of the system's time zone, and
    // on a show once the last answer is old enough.
    const QString zone = Tools::getLocalTimeZoneFromOS();
    if (zone != m_lastTimeZone) {
        m_lastTimeZone = zone;
        requestList();
        return;
    }
    if (QDateTime::currentSecsSinceEpoch() < m_nextRefreshTime)
        return;
    // The scheduler's list, once it exists, keeps its own limit of one request in 600 seconds and shows that it
    // loads; its answer arrives here too.
    if (scheduler->schedulerList() && m_panel.orv().isInitialized())
        scheduler->schedulerList()->getReservations();
    else
        requestList();
}

void SSTodayWidget::requestList()
{
    // Before the controller's start-up the web-service worker has no account to ask for.
    if (!m_panel.orv().isInitialized())
        return;
    if (const auto& worker = m_panel.orv().commThreadController().commThread())
        worker->requestSchedulerList();
}

void SSTodayWidget::enableStartSessionButton()
{
    m_panel.enableStartButton();
}

void SSTodayWidget::retranslate()
{
    m_lblTodaySessions->setText(tr("Today's Scheduled Sessions"));
}

void SSTodayWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
