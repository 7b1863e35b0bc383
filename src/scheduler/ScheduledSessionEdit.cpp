/*
 * Lays out the meeting form by hand, moves a record's values into its controls and reads them back
 * on Save. createNewReservation() and editReservation() set the mode, the working copy and the
 * opening start, then call fillForm(). saveChangesAndClose() begins from the working copy, so
 * values without a control survive, and overwrites what the controls show. Save and Cancel both
 * answer the list first and hide afterwards; hideEvent() then reports that the editor is gone.
 * DURATIONS, the text prefixes and the duration combo box are tied by index and must keep one
 * order.
 */
#include "scheduler/ScheduledSessionEdit.h"

#include "scheduler/SchedulerSessionsList.h"
#include "scheduler/TextTemplates.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/DPI.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/QCustomLineEdit.h"
#include "ui/shell/RightToLeftMirror.h"
#include "ui/shell/Tools.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTextLayout>
#include <QTimeEdit>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

// The form at 96 DPI.
constexpr int kWidth = 250;
constexpr QRect kTitleRect{0, 0, 250, 23};
constexpr QRect kTopicLabelRect{10, 28, 230, 16};
constexpr QRect kTopicRect{10, 45, 230, 22};
constexpr QRect kDateRect{10, 73, 100, 22};
constexpr QRect kTimeRect{114, 73, 58, 22};
// Wide enough for "  AM" beside the drop-down arrow.
constexpr QRect kAmPmRect{176, 73, 64, 22};
constexpr QRect kZoneLabelRect{10, 100, 230, 16};
constexpr QRect kZoneRect{10, 117, 230, 22};
constexpr QRect kDurationLabelRect{10, 144, 110, 16};
constexpr QRect kDurationRect{10, 161, 110, 22};
constexpr QRect kRecurrenceLabelRect{130, 144, 110, 16};
constexpr QRect kRecurrenceRect{130, 161, 110, 22};
constexpr QRect kNameLabelRect{10, 188, 110, 16};
constexpr QRect kNameRect{10, 205, 110, 22};
constexpr QRect kPasswordLabelRect{130, 188, 110, 16};
constexpr QRect kPasswordRect{130, 205, 110, 22};
constexpr QRect kIncludeRect{10, 234, 20, 20};
constexpr QRect kIncludeLabelRect{30, 232, 210, 28};
// The tops of this and the following rectangles are 0 because buildForm() works them out from the
// include box; only x, width and height count here.
constexpr QRect kRemindRect{10, 0, 230, 20};
// The label takes what its text needs, at least its width here, and the field the rest of the row.
constexpr QRect kEmailLabelRect{10, 0, 85, 18};
constexpr QRect kEmailRect{95, 0, 145, 22};
constexpr int kEmailMinimumWidth = 100;
constexpr QRect kSaveRect{60, 0, 85, 24};
constexpr QRect kCancelRect{155, 0, 85, 24};
// The lower part follows the include box: these offsets are scaled by the vertical factor.
constexpr int kRemindGap = 5;
constexpr int kEmailLabelOffset = 20;
constexpr int kEmailOffset = 22;
constexpr int kButtonsOffset = 30;
constexpr int kBottomMargin = 10;

constexpr int kTopicLength = 255;
constexpr int kNameLength = 25;
constexpr int kPasswordLength = 20;
constexpr int kEmailLength = 200;

/// Room above and below the day names and the day numbers in each row of the date's calendar pop-up.
constexpr int kCalendarRowPadding = 3;
/// Room on either side of the longest day name.
constexpr int kCalendarColumnPadding = 3;

/// The duration list's texts: the number as it stands, then the translated word.
constexpr const char* kDurationPrefixes[] = {"5 ", "10 ", "15 ", "20 ", "30 ", "45 ", "1 ", "1.5 ", "2 ",
                                             "3 ", "4 ",  "5 ",  "6 ",  "7 ",  "8 ",  "9 ", "10 "};
// retranslate() walks both arrays with one index, so an entry added to DURATIONS needs its prefix
// at the same place. Index 7, for example, joins "1.5 " with the word for 90 minutes and shows
// "1.5 hours". The assertion catches a differing length, not a differing order.
static_assert(std::size(kDurationPrefixes) == ScheduledSessionEdit::kDurationCount);

void place(QWidget& widget, const QRect& rect)
{
    widget.setGeometry(tools::DPI::scaled(rect));
}

// For the lower rows, whose top is already in screen pixels: `top` is used as given, while x,
// width and height are scaled from the design.
void placeAt(QWidget& widget, const QRect& rect, int top)
{
    const QRect scaled = tools::DPI::scaled(rect);
    widget.setGeometry(scaled.x(), top, scaled.width(), scaled.height());
}

/// The size of one line of `text` as drawn, whichever fonts its characters come from: digits and day names of some
/// languages come from taller and wider fonts than the widget's own.
QSize lineSize(const QFont& font, const QString& text)
{
    // The line is given no width, so endLayout() lays it out unwrapped; its measures must
    // therefore be read after that call. Rounding up keeps a fraction of a pixel from being cut
    // off.
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return {int(std::ceil(line.naturalTextWidth())), int(std::ceil(line.height()))};
}

/// Gives the calendar pop-up the size its cells need. The calendar measures its rows by its font's line height alone
/// and shares whatever height it gets among them, so the six weeks end flush with the pop-up's lower edge and taller
/// glyphs of another script are cut; long day names of some languages are cut short.
void fitCalendarCells(QCalendarWidget& calendar)
{
    // These are the object names Qt gives the calendar's inner widgets, not names set here. If
    // either is not found, the calendar keeps its size.
    auto* view = calendar.findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    auto* bar = calendar.findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    if (view == nullptr || bar == nullptr)
        return;
    // Applies the style sheet first, since it may change the font that is measured below.
    view->ensurePolished();
    const QLocale locale = calendar.locale();
    QFont bold = view->font();
    bold.setBold(true);
    int width = 0;
    int height = 0;
    // The first sample holds all ten digits and counts for the height only; the day names after it
    // count for height and width. Each sample is measured in the normal and the bold font, and the
    // largest result wins.
    QStringList samples{locale.toString(1234567890LL)};
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        samples << locale.dayName(day, QLocale::ShortFormat);
    for (const QString& sample : samples)
        for (const QFont& font : {view->font(), bold}) {
            const QSize size = lineSize(font, sample);
            height = std::max(height, size.height());
            if (sample != samples.first())
                width = std::max(width, size.width());
        }
    const int frame = 2 * view->frameWidth();
    // The model's rows include the line of day names, so six weeks make seven rows. With a text
    // height of 16, the rows take 7 * (16 + 2 * 3) = 154 pixels, to which the navigation bar and
    // the frame are added.
    const int rows = view->model()->rowCount();
    const int columns = view->model()->columnCount();
    calendar.setMinimumHeight(bar->sizeHint().height() + rows * (height + 2 * kCalendarRowPadding) + frame);
    calendar.setMinimumWidth(columns * (width + 2 * kCalendarColumnPadding) + frame);
}

QString productName()
{
    return QCoreApplication::translate("QObject", "Nevaro");
}

} // namespace

// A combo box without a selection reports -1, which lands in the fallback here instead of reading
// outside the array.
int getDuration(int index)
{
    if (index < 0 || index >= ScheduledSessionEdit::kDurationCount)
        return ScheduledSessionEdit::DURATIONS[ScheduledSessionEdit::kDefaultDurationIndex];
    return ScheduledSessionEdit::DURATIONS[index];
}

// Relies on DURATIONS rising. Minutes between two entries round up: 50 gives index 6, so the form
// shows "1 hour" and Save stores 60. Zero and negative values give index 0, which is 5 minutes.
int getDurationIdx(int minutes)
{
    for (int index = 0; index < ScheduledSessionEdit::kDurationCount; ++index)
        if (ScheduledSessionEdit::DURATIONS[index] >= minutes)
            return index;
    return 3;
}

bool validateEmailAddress(const QString& address)
{
    // The empty test must come first, because front() needs at least one character.
    if (address.isEmpty() || !address.front().isLetter())
        return false;
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at <= 0 || address.count(QLatin1Char('@')) != 1)
        return false;
    const qsizetype dot = address.lastIndexOf(QLatin1Char('.'));
    return dot >= at + 2 && address.size() - dot - 1 >= 2;
}

// The controls are children of the editor and are deleted with it. They are created in the order
// in which the header declares them, and Qt's default tab order follows creation, so moving a
// member also moves its stop in the tab order.
ScheduledSessionEdit::ScheduledSessionEdit(Panel& panel, SchedulerSessionsList& list,
                                           ConfigurationManager& configuration)
    : QWidget(&list)
    , m_panel(panel)
    , m_list(list)
    , m_configuration(configuration)
    , m_frTitle(new PanelTitle(this))
    , m_lblTopic(new QLabel(this))
    , m_Topic(new QCustomLineEdit(this))
    , m_Date(new QDateEdit(this))
    , m_Time(new QTimeEdit(this))
    , m_AMPM(new QComboBox(this))
    , m_lblLocalTimeZone(new QLabel(this))
    , m_LocalTimeZone(new QLineEdit(this))
    , m_lblDuration(new QLabel(this))
    , m_ExpectedDuration(new QComboBox(this))
    , m_lblRecurrence(new QLabel(this))
    , m_RecurrencePattern(new QComboBox(this))
    , m_lblYourName(new QLabel(this))
    , m_Name(new QCustomLineEdit(this))
    , m_lblSessionPassword(new QLabel(this))
    , m_SessionPassword(new QCustomLineEdit(this))
    , m_IncludeConferenceCallInformation(new QCheckBox(this))
    , m_IncludePhoneConferenceInformation(new QLabel(this))
    , m_RemindMe(new QCheckBox(this))
    , m_lblEmailAddress(new QLabel(this))
    , m_EmailAddress(new QCustomLineEdit(this))
    , m_Save(new QPushButton(this))
    , m_Cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("ScheduledSessionEdit"));
    buildForm();
    connect(m_Save, &QPushButton::clicked, this, &ScheduledSessionEdit::saveChangesAndClose);
    connect(m_Cancel, &QPushButton::clicked, this, &ScheduledSessionEdit::discardChangesAndClose);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &ScheduledSessionEdit::discardChangesAndClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, &m_panel, &Panel::onBtnRollPanel);
    // Both boxes use toggled, not clicked, so the slots also run when fillForm() changes a box by
    // code.
    connect(m_IncludeConferenceCallInformation, &QCheckBox::toggled, this,
            &ScheduledSessionEdit::includeCallInfoAndEnableCallInfoSection);
    connect(m_RemindMe, &QCheckBox::toggled, this, &ScheduledSessionEdit::enableEmailReminder);
    m_Date->setDate(QDate::currentDate());
    m_Time->setTime(QTime::currentTime());
    // Matches the unticked reminder box: toggled is emitted only on a change, so no signal would
    // disable the field at the start.
    m_EmailAddress->setEnabled(false);
    // Fills the combo boxes as well as the texts; until this call they have no entries to select.
    retranslate();
}

ScheduledSessionEdit::~ScheduledSessionEdit() = default;

// Places the controls by fixed geometry instead of a layout. The table gives each one its object
// name and scaled rectangle, then the rows below the include box are placed a second time, each
// from the one above it. Runs once, from the constructor, before any text is set.
void ScheduledSessionEdit::buildForm()
{
    const struct {
        QWidget* widget;
        const char* name;
        QRect rect;
    } controls[] = {
        {m_frTitle, "m_frTitle", kTitleRect},
        {m_lblTopic, "m_lblTopic", kTopicLabelRect},
        {m_Topic, "m_Topic", kTopicRect},
        {m_Date, "m_Date", kDateRect},
        {m_Time, "m_Time", kTimeRect},
        {m_AMPM, "m_AMPM", kAmPmRect},
        {m_lblLocalTimeZone, "m_lblLocalTimeZone", kZoneLabelRect},
        {m_LocalTimeZone, "m_LocalTimeZone", kZoneRect},
        {m_lblDuration, "m_lblDuration", kDurationLabelRect},
        {m_ExpectedDuration, "m_ExpectedDuration", kDurationRect},
        {m_lblRecurrence, "m_lblRecurrence", kRecurrenceLabelRect},
        {m_RecurrencePattern, "m_RecurrencePattern", kRecurrenceRect},
        {m_lblYourName, "m_lblYourName", kNameLabelRect},
        {m_Name, "m_Name", kNameRect},
        {m_lblSessionPassword, "m_lblSessionPassword", kPasswordLabelRect},
        {m_SessionPassword, "m_SessionPassword", kPasswordRect},
        {m_IncludeConferenceCallInformation, "m_IncludeConferenceCallInformation", kIncludeRect},
        {m_IncludePhoneConferenceInformation, "m_IncludePhoneConferenceInformation", kIncludeLabelRect},
        {m_RemindMe, "m_RemindMe", kRemindRect},
        {m_lblEmailAddress, "m_lblEmailAddress", kEmailLabelRect},
        {m_EmailAddress, "m_EmailAddress", kEmailRect},
        {m_Save, "m_Save", kSaveRect},
        {m_Cancel, "m_Cancel", kCancelRect},
    };
    for (const auto& control : controls) {
        control.widget->setObjectName(QLatin1String(control.name));
        place(*control.widget, control.rect);
    }
    // The title strip keeps its place; only its size follows the display.
    m_frTitle->setGeometry(QRect(kTitleRect.topLeft(), tools::DPI::scaled(kTitleRect.size())));
    setFixedWidth(tools::DPI::scaledWidth(kWidth));

    m_Topic->setMaxLength(kTopicLength);
    m_Name->setMaxLength(kNameLength);
    m_SessionPassword->setMaxLength(kPasswordLength);
    m_EmailAddress->setMaxLength(kEmailLength);
    m_Date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_Date->setCalendarPopup(true);
    m_Date->setTimeSpec(Qt::LocalTime);
    m_Date->calendarWidget()->setProperty("class", QStringLiteral("#qt_calendar_navigationbar"));
    // The zone is shown, not edited, so Save reads back the text that fillForm() put here.
    m_LocalTimeZone->setReadOnly(true);
    m_LocalTimeZone->setEnabled(false);
    // A check box cannot wrap its own text, so the wording sits in a separate label beside a box
    // without text. As buddy, the box receives the focus if the label's text has a shortcut key.
    m_IncludePhoneConferenceInformation->setWordWrap(true);
    m_IncludePhoneConferenceInformation->setBuddy(m_IncludeConferenceCallInformation);
    m_Save->setDefault(true);

    // The lower part follows the include box, whatever height its label took.
    const double h = tools::DPI::getHScaleFactorDPI();
    // bottom() is the last pixel row inside the rectangle, hence the + 1. At a factor of 1 the box
    // ends at 254, the reminder starts at 259, the address label at 279, its field at 281 and the
    // buttons at 309; the height is then 309 + 24 + 10 = 343, the value of kDesignedHeight.
    const int remindTop = m_IncludeConferenceCallInformation->geometry().bottom() + 1 + int(kRemindGap * h);
    placeAt(*m_RemindMe, kRemindRect, remindTop);
    placeAt(*m_lblEmailAddress, kEmailLabelRect, remindTop + int(kEmailLabelOffset * h));
    placeAt(*m_EmailAddress, kEmailRect, remindTop + int(kEmailOffset * h));
    const int buttonsTop = m_lblEmailAddress->y() + int(kButtonsOffset * h);
    placeAt(*m_Save, kSaveRect, buttonsTop);
    placeAt(*m_Cancel, kCancelRect, buttonsTop);
    setFixedHeight(m_Cancel->y() + m_Cancel->height() + int(kBottomMargin * h));
}

// Starts from the design rectangles each time, not from the current geometry, so a long label in
// one language leaves no trace after a change to a shorter one. Only the border between label and
// field moves; the row's right edge stays.
void ScheduledSessionEdit::fitEmailRow()
{
    const QRect label = tools::DPI::scaled(kEmailLabelRect);
    const QRect field = tools::DPI::scaled(kEmailRect);
    const int right = field.x() + field.width();
    // The most the label may take while the field keeps its minimum: 240 - 10 - 100 = 130 at 96
    // DPI.
    const int widest = right - label.x() - tools::DPI::scaledWidth(kEmailMinimumWidth);
    // The font from the style sheet must be in place before the text is measured.
    m_lblEmailAddress->ensurePolished();
    const int needed = m_lblEmailAddress->fontMetrics().horizontalAdvance(m_lblEmailAddress->text()) + 2;
    // A text needing 120 pixels gets 120, and the field runs from 130 to 240; one needing 60 keeps
    // the design's 85, and one needing 200 is held at 130. std::clamp requires the lower bound not
    // to exceed the upper, so changes to the row's rectangles must keep 85 <= 130 true in kind.
    const int labelWidth = std::clamp(needed, label.width(), widest);
    const int fieldLeft = label.x() + labelWidth;
    RightToLeftMirror::place(*m_lblEmailAddress,
                             QRect(label.x(), m_lblEmailAddress->y(), labelWidth, m_lblEmailAddress->height()));
    RightToLeftMirror::place(*m_EmailAddress,
                             QRect(fieldLeft, m_EmailAddress->y(), right - fieldLeft, m_EmailAddress->height()));
}

// Called at the end of construction and on every language change, so it has to work both on empty
// combo boxes and on ones that hold the user's choice.
void ScheduledSessionEdit::retranslate()
{
    m_frTitle->setTitle(tr("Scheduler"));
    fitCalendarCells(*m_Date->calendarWidget());
    m_lblTopic->setText(tr("Topic"));
    m_lblLocalTimeZone->setText(tr("Time Zone"));
    m_lblDuration->setText(tr("Duration"));
    m_lblRecurrence->setText(tr("Recurrence"));
    m_lblYourName->setText(tr("Your Name"));
    m_lblSessionPassword->setText(tr("Session Password"));
    m_IncludePhoneConferenceInformation->setText(tr("Include Phone Conference Information"));
    m_RemindMe->setText(tr("Remind Me"));
    m_lblEmailAddress->setText(tr("Email Address"));
    // Has to follow the label's new text, which it measures.
    fitEmailRow();
    m_Save->setText(tr("Save"));
    m_Cancel->setText(tr("Cancel"));

    // Refilling the lists keeps their choices.
    const int duration = m_ExpectedDuration->currentIndex();
    m_ExpectedDuration->clear();
    for (int index = 0; index < kDurationCount; ++index) {
        const QString word = DURATIONS[index] < 60 ? tr("min") : DURATIONS[index] == 60 ? tr("hour") : tr("hours");
        m_ExpectedDuration->addItem(QLatin1String(kDurationPrefixes[index]) + word);
    }
    m_ExpectedDuration->setCurrentIndex(duration < 0 ? kDefaultDurationIndex : duration);
    const int recurrence = m_RecurrencePattern->currentIndex();
    m_RecurrencePattern->clear();
    // The position is the stored value: Save writes the index to m_recurrence and fillForm()
    // selects by it. Reordering these entries would change the meaning of stored meetings.
    m_RecurrencePattern->addItems({tr("one-time"), tr("daily"), tr("weekly")});
    m_RecurrencePattern->setCurrentIndex(std::max(recurrence, 0));
    const int half = m_AMPM->currentIndex();
    m_AMPM->clear();
    // Index 0 is AM and 1 is PM; formTime() passes the index on for the conversion to 24 hours.
    m_AMPM->addItems({QStringLiteral("  AM"), QStringLiteral("  PM")});
    m_AMPM->setCurrentIndex(std::max(half, 0));
}

// The given record supplies no values. It is kept only to be handed back on Cancel, while the form
// starts from a fresh ReservationData.
void ScheduledSessionEdit::createNewReservation(const ReservationData::Pointer& record)
{
    m_reservation = record;
    m_editMode = false;
    m_work = ReservationData();
    const QDateTime now = QDateTime::currentDateTime();
    // Built from hour and minute alone, so seconds are dropped, as formTime() does when the form
    // is read.
    m_work.m_startLocal = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()));
    m_work.m_duration = getDuration(kDefaultDurationIndex);
    m_work.m_organizer = m_configuration.getAccountDisplayName().left(ConfigurationManager::kMaxDisplayNameLength);
    m_work.m_remindEmail = m_configuration.getSchedulerRemindEmail();
    m_work.m_timeZone = Tools::getLocalTimeZoneFromOS();
    // A new meeting has no earlier start to keep; a value left from a previous edit is cleared.
    m_openedStart = QDateTime();
    fillForm();
    show();
    // Comes after fillForm(), because ticking the reminder box there can move the focus to the
    // address field.
    m_Topic->setFocus();
}

// Works on a copy, so typing and Save leave the list's record alone. A null record opens the form
// with default values.
void ScheduledSessionEdit::editReservation(const ReservationData::Pointer& record)
{
    m_reservation = record;
    m_editMode = true;
    m_work = record ? *record : ReservationData();
    // A meeting without a zone name shows its offset text in the zone field instead, and Save
    // stores that text as the zone.
    if (m_work.m_timeZone.isEmpty())
        m_work.m_timeZone = m_work.m_utcOffset;
    // Matters most for a meeting with its own dial-in text: Save keeps that text as it stands
    // here, whereas the standard text is built anew.
    m_work.m_callInfo.replace(QLatin1String("<url_telco>"),
                              TextTemplates::Instance()->appendUilangToURL(m_configuration.getWebSiteAddress() +
                                                                           QLatin1String("/jump/telco")));
    // Taken before the user can change anything; Save compares the controls with it.
    m_openedStart = m_work.m_startLocal;
    fillForm();
}

void ScheduledSessionEdit::fillForm()
{
    // Asked at each fill, so a form opened after a change of the system's clock format follows it.
    const bool twelveHour = Tools::isAMPMClockFormatInUse();
    const QTime time = m_work.m_startLocal.time();
    m_Topic->setText(m_work.m_topic);
    // A record without a valid date opens on today.
    m_Date->setDate(m_work.m_startLocal.date().isValid() ? m_work.m_startLocal.date() : QDate::currentDate());
    if (twelveHour) {
        m_Time->setDisplayFormat(QStringLiteral("h:mm"));
        m_Time->setTimeRange(QTime(1, 0), QTime(12, 59, 59));
        m_Time->setTime(Tools::getAMPMTimeFrom24hTime(time));
        m_AMPM->setCurrentIndex(Tools::getAMPMIndexFrom24hTime(time));
    } else {
        m_Time->setDisplayFormat(QStringLiteral("HH:mm"));
        // The range is set before the time, because the control keeps its value inside the range:
        // with 1:00 to 12:59 left from a 12-hour fill, 15:30 could not be shown.
        m_Time->setTimeRange(QTime(0, 0), QTime(23, 59, 59));
        m_Time->setTime(time);
    }
    m_AMPM->setVisible(twelveHour);
    m_ExpectedDuration->setCurrentIndex(getDurationIdx(m_work.m_duration));
    // The list has three entries; a stored value outside 0 to 2 selects the nearest end rather
    // than nothing.
    m_RecurrencePattern->setCurrentIndex(std::clamp(m_work.m_recurrence, 0, int(ReservationData::Weekly)));
    m_Name->setText(m_work.m_organizer);
    m_SessionPassword->setText(m_work.m_password);
    m_LocalTimeZone->setText(m_work.m_timeZone);
    m_IncludeConferenceCallInformation->setChecked(m_work.m_includeCallInfo);
    m_RemindMe->setChecked(m_work.m_remindMe);
    m_EmailAddress->setText(m_work.m_remindEmail);
    // Set directly, since the box above sends its signal only when its state changes.
    m_EmailAddress->setEnabled(m_work.m_remindMe);
    m_IncludeConferenceCallInformation->show();
    m_IncludePhoneConferenceInformation->show();
}

// Returns whole minutes, so the saved start has no seconds and comparing it with the opening start
// is not upset by seconds in the control.
QTime ScheduledSessionEdit::formTime() const
{
    const QTime shown = m_Time->time();
    const QTime time =
        Tools::isAMPMClockFormatInUse() ? Tools::get24hTimeFromAMPMTime(shown, m_AMPM->currentIndex()) : shown;
    return QTime(time.hour(), time.minute());
}

// Tries three sources in turn: the named zone, then the system's zone for a new meeting or one
// without a stored offset, and last the stored offset itself. A New York meeting moved from
// January to July thus goes from five to four hours behind UTC.
QString ScheduledSessionEdit::offsetTextFor(const QDate& date, const QTime& time) const
{
    const QDateTime start(date, time);
    // A meeting of a known zone takes that zone's offset at its own start, across daylight-saving changes.
    if (const QTimeZone zone = ReservationData::zoneNamed(m_work.m_timeZone); zone.isValid())
        return ReservationData::offsetTextAt(zone, start);
    if (!m_editMode || m_work.m_utcOffset.isEmpty())
        return ReservationData::offsetTextAt(QTimeZone::systemTimeZone(), start);
    // The zone name is unknown, so no daylight-saving rule can be applied, and the offset stays
    // even though the start moved.
    return m_work.m_utcOffset;
}

// Checks the address before anything is built or sent; on a refusal the form stays open with its
// entries. The check applies only with the reminder ticked, so an unfinished address does not
// block saving without one.
void ScheduledSessionEdit::saveChangesAndClose()
{
    const bool remind = m_RemindMe->isChecked();
    const QString address = m_EmailAddress->text();
    if (remind && !validateEmailAddress(address)) {
        QMessageBox box(QMessageBox::Question, productName(), tr("Invalid email address."), QMessageBox::Ok, this);
        box.exec();
        m_EmailAddress->setFocus();
        return;
    }

    // A new record, separate from both m_work and the one the editor was given. Copying m_work
    // carries over the fields that no control shows.
    auto edited = ReservationData::Pointer::create(m_work);
    ReservationData& record = *edited;
    record.m_topic = m_Topic->text();
    record.m_duration = getDuration(m_ExpectedDuration->currentIndex());
    record.m_recurrence = m_RecurrencePattern->currentIndex();
    record.m_organizer = m_Name->text();
    record.m_password = m_SessionPassword->text();
    const QDate date = m_Date->date();
    const QTime time = formTime();
    record.m_startLocal = QDateTime(date, time);
    record.m_timeZone = m_LocalTimeZone->text();
    // A change that keeps the start keeps the offset the meeting had; a new start takes its zone's offset then.
    const bool sameStart = m_editMode && m_openedStart.date() == date && m_openedStart.time() == time;
    // Recomputing only for a new start keeps an edit of, say, the topic from shifting the meeting
    // in UTC.
    if (!sameStart || record.m_utcOffset.isEmpty())
        record.m_utcOffset = offsetTextFor(date, time);
    if (record.m_utcOffset.isEmpty())
        record.m_utcOffset = Tools::createUTCdelayString(QDateTime(date, time));
    // Takes no arguments and works from the record itself, so the local start, zone and offset
    // must be set before it.
    record.m_startUTC = record.utcStart();

    // Three outcomes: unticked clears the text, ticked with external text leaves it as it came
    // from m_work, and ticked without it builds the standard text with the link filled in.
    record.m_includeCallInfo = m_IncludeConferenceCallInformation->isChecked();
    if (!record.m_includeCallInfo) {
        record.m_callInfo.clear();
    } else if (!record.m_useExternalCallInfo) {
        // The key is not known yet: "<session_key>" stays for the invitation and the lounge to fill.
        record.m_callInfo = TextTemplates::Instance()->getCallInfo(true, false);
        record.m_callInfo.replace(QLatin1String("<url_telco>"),
                                  TextTemplates::Instance()->appendUilangToURL(m_configuration.getWebSiteAddress() +
                                                                               QLatin1String("/jump/telco")));
    }
    record.m_remindMe = remind;
    record.m_remindEmail = address;

    if (m_editMode)
        m_list.onEditReservation(edited);
    else
        m_list.onAddReservation(edited);
    // Remembers the address as the default for the next new meeting, but only one that passed the
    // check above, and only if it differs from the stored one.
    if (remind && address != m_configuration.getSchedulerRemindEmail())
        m_configuration.setSchedulerRemindEmail(address);
    // Comes after the list has its answer, because hiding calls back into the list through
    // hideEvent().
    hide();
}

// Serves the Cancel button and the title strip's close button. The list gets back the very record
// it gave, and the edits in m_work are dropped with the next fill.
void ScheduledSessionEdit::discardChangesAndClose()
{
    if (m_editMode)
        m_list.onDontEditReservation(m_reservation);
    else
        m_list.onDontAddReservation(m_reservation);
    hide();
}

void ScheduledSessionEdit::enableEmailReminder(bool on)
{
    m_work.m_remindMe = on;
    // Enabling must come before setFocus(), since a disabled widget does not accept the focus.
    m_EmailAddress->setEnabled(on);
    if (on)
        m_EmailAddress->setFocus();
}

void ScheduledSessionEdit::includeCallInfoAndEnableCallInfoSection(bool on)
{
    m_work.m_includeCallInfo = on;
}

void ScheduledSessionEdit::closeEvent(QCloseEvent* event)
{
    // Closing the window only hides the form; the list hears nothing.
    event->ignore();
    hide();
}

// Reached after Save, Cancel and a close alike, and also when a parent hides while the form is
// visible. After a plain close this is the one call the list receives, with no save or cancel
// answer before it.
void ScheduledSessionEdit::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_list.onEditorHidden();
}

void ScheduledSessionEdit::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
