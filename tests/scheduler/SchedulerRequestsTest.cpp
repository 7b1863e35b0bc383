// The scheduler against an independent web service of the test's own: a scripted HTTP peer that hands out no key, so
// every request arrives as plain XML, and that answers each scheduler command with the body the case chose.

#include "SchedulerPanelFixture.h"
#include "base/XMLItem.h"
#include "net/HttpPeer.h"
#include "scheduler/ReservationData.h"
#include "scheduler/ScheduledSessionEdit.h"
#include "scheduler/SchedulerErrorDialog.h"
#include "scheduler/SchedulerSessionsList.h"
#include "session/wire/Text.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "support/Unshared.h"
#include "support/Wait.h"
#include "ui/start/SSTodayWidget.h"
#include "ui/start/StartSessionInstantSessionsWidget.h"
#include "web/CommThread.h"
#include "web/CommThreadController.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>
#include <QTimeZone>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>
#include <QUrlQuery>

#include <ctime>
#include <mutex>

namespace {

using test::HttpPeer;
using Elements = QList<std::pair<QString, QString>>;

const QByteArray kAnswer = "<xml><err_code>-1</err_code><session><key>123456789</key></session><list/></xml>";

/// The web service: each connection carries one request, answered and closed. A key request gets no key; a POST
/// gets the body set for its "rcmd", or `kAnswer`.
class ScriptedService {
public:
    ScriptedService()
        : m_peer([this](test::PeerConnection& connection, int) { serve(connection); })
    {
    }

    void answer(const QByteArray& command, const QByteArray& body)
    {
        const std::lock_guard lock(m_mutex);
        m_answers.insert(command, body);
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(m_peer.port()); }

    /// The elements of the requests of the account with this "rcmd", in order. The connection check asks for a
    /// list too, without naming the account.
    QList<Elements> requests(const char* command) const
    {
        QList<QByteArray> bodies;
        {
            const std::lock_guard lock(m_mutex);
            bodies = test::unshared(m_bodies);
        }
        QList<Elements> found;
        for (const QByteArray& body : bodies) {
            XMLItem document;
            if (!document.parse(body.constData()))
                continue;
            Elements elements;
            for (int index = 0; index < document.subItemCount(); ++index) {
                const XMLItem& element = document.subItem(index);
                elements.append({QString::fromUtf8(element.m_name.toByteArray()),
                                 QString::fromUtf8(element.m_value.toByteArray())});
            }
            if (elements.size() > 2 && elements[1].second == QLatin1String(command) && !elements[2].second.isEmpty())
                found.append(elements);
        }
        return found;
    }

private:
    void serve(test::PeerConnection& connection)
    {
        const QByteArray head = connection.readHead();
        if (head.isEmpty())
            return;
        const int length = HttpPeer::headerValue(head, "Content-Length").toInt();
        const QByteArray body = length > 0 ? connection.read(length) : QByteArray();
        if (!head.startsWith("POST")) {
            connection.send(HttpPeer::answer(200, "Connection: close\r\n"));
            return;
        }
        QByteArray reply = kAnswer;
        {
            const std::lock_guard lock(m_mutex);
            m_bodies.append(body);
            const qsizetype from = body.indexOf("<rcmd>");
            const qsizetype to = body.indexOf("</rcmd>");
            if (from >= 0 && to > from)
                reply = m_answers.value(body.mid(from + 6, to - from - 6), kAnswer);
        }
        connection.send(HttpPeer::answer(200, "Connection: close\r\nContent-Type: text/xml\r\n", reply));
    }

    mutable std::mutex m_mutex;
    QHash<QByteArray, QByteArray> m_answers;
    QList<QByteArray> m_bodies;
    test::ScriptedPeer m_peer;
};

/// One meeting element of a "list" answer, written as the web service writes it, in this machine's zone (Berlin).
QByteArray meetingElement(const QString& key, const QDateTime& start, int recurrence, bool active, const QString& topic)
{
    const int minutes = start.offsetFromUtc() / 60;
    const QString offset = QStringLiteral("(UTC%1%2:%3)")
                               .arg(minutes < 0 ? '-' : '+')
                               .arg(qAbs(minutes) / 60, 2, 10, QLatin1Char('0'))
                               .arg(qAbs(minutes) % 60, 2, 10, QLatin1Char('0'));
    const QString local = start.toString(QStringLiteral("yyyyMMddHHmmss")) + QLatin1Char(' ') + offset +
                          QStringLiteral("_Europe/Berlin") + offset.mid(1, 6);
    return QStringLiteral("<session><active>%1</active><key>%2</key><pass>%3</pass><start_local_time>%4"
                          "</start_local_time><start_time>%5</start_time><topic>%6</topic><organizer>%7</organizer>"
                          "<duration>30</duration><recurrence>%8</recurrence></session>")
        .arg(active ? QStringLiteral("yes") : QStringLiteral("no"), key, tools::Text::encode(QStringLiteral("pw")),
             local, start.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")), tools::Text::encode(topic),
             tools::Text::encode(QStringLiteral("Ann")), QString::number(recurrence))
        .toUtf8();
}

QByteArray listAnswer(const QByteArray& meetings)
{
    return "<xml><err_code>-1</err_code><list>" + meetings + "</list></xml>";
}

/// Takes what the program hands to the desktop (a mail link, a calendar file) in place of the desktop.
class DesktopHandler : public QObject {
    Q_OBJECT

public:
    DesktopHandler()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
    }
    ~DesktopHandler() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class SchedulerRequests : public test::SchedulerPanelFixture {
protected:
    void SetUp() override
    {
        // A zone with daylight-saving time: winter now, summer at the meeting's start.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        SchedulerPanelFixture::SetUp();
        setWebServiceAddress(service.url());
        orv->configuration().setAccountAuthInfo(
            AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password")));
        orv->configuration().setAccountDisplayName(QStringLiteral("Ann"));
        orv->initialize();
    }

    qsizetype listRequests() const { return service.requests("list").size(); }

    /// Opens the scheduler and waits for the list answer that the service gives.
    void openWithList(const QByteArray& meetings)
    {
        service.answer("list", listAnswer(meetings));
        openScheduler();
        ASSERT_TRUE(test::waitUntil([&] { return listRequests() >= 1 && !loading(); }));
    }

    void select(int row)
    {
        QTreeWidget* tree = list().list();
        tree->setCurrentItem(row < 0 ? nullptr : tree->topLevelItem(row));
    }

    QToolButton* button(const char* name) const { return list().findChild<QToolButton*>(QLatin1String(name)); }
    template <typename Control>
    Control* control(const char* name) const
    {
        return list().editor()->findChild<Control*>(QLatin1String(name));
    }

    ScriptedService service;
};

// A meeting planned in winter for a summer date: the request carries the 17 elements in their order, the local
// start with the summer offset of its own zone, and the UTC start two hours earlier.
TEST_F(SchedulerRequests, ANewMeetingSendsTheSeventeenElementsWithItsZonesOffsetAtTheStart)
{
    scheduler->createWidget(nullptr);
    list().createNewReservation();
    control<QLineEdit>("m_Topic")->setText(QStringLiteral("Summer plan"));
    control<QDateEdit>("m_Date")->setDate(QDate(2027, 7, 1));
    control<QTimeEdit>("m_Time")->setTime(QTime(10, 0));
    control<QComboBox>("m_ExpectedDuration")->setCurrentIndex(7);
    control<QComboBox>("m_RecurrencePattern")->setCurrentIndex(2);
    control<QLineEdit>("m_SessionPassword")->setText(QStringLiteral("pw"));
    control<QPushButton>("m_Save")->click();
    ASSERT_TRUE(test::waitUntil([&] { return list().rowCount() == 1; }));
    EXPECT_EQ(list().getItemData(0)->m_key, QStringLiteral("123456789"));

    const auto requests = service.requests("new");
    ASSERT_EQ(requests.size(), 1);
    const Elements expected = {
        {"cmd", "reservations"},
        {"rcmd", "new"},
        {"uid", tools::Text::encode(QStringLiteral("ann"))},
        {"session_key", ""},
        {"session_password", tools::Text::encode(QStringLiteral("pw"))},
        {"start_time", "20270701080000"},
        {"start_local_time", "20270701100000 (UTC+02:00)_Europe/BerlinUTC+02"},
        {"topic", tools::Text::encode(QStringLiteral("Summer plan"))},
        {"organizer", tools::Text::encode(QStringLiteral("Ann"))},
        {"duration", "90"},
        {"recurrence", "2"},
        {"profile", "0"},
        {"include_call_info", "0"},
        {"use_external_call_info", "0"},
        {"call_info", ""},
        {"remind_me", "0"},
        {"remind_email", ""},
    };
    EXPECT_EQ(requests.first(), expected);
}

// An edit that keeps the start keeps the offset stored with the meeting; one that moves it into summer takes the
// zone's summer offset, and its UTC start follows.
TEST_F(SchedulerRequests, AnEditThatMovesTheStartAcrossTheChangeTakesTheOffsetAtTheNewStart)
{
    openWithList(meetingElement(QStringLiteral("123456789"), QDateTime(QDate(2027, 1, 12), QTime(9, 0)), 0, false,
                                QStringLiteral("Winter")));
    ASSERT_EQ(list().rowCount(), 1);
    const auto update = [&](const QDate& date) {
        select(0);
        QTest::mouseClick(button("m_btnEdit"), Qt::LeftButton);
        control<QDateEdit>("m_Date")->setDate(date);
        control<QPushButton>("m_Save")->click();
    };
    const auto startsOf = [&](int index) {
        const Elements request = service.requests("update").value(index);
        return request.size() == 17 ? request[5].second + QLatin1Char('|') + request[6].second : QString();
    };

    update(QDate(2027, 1, 12));
    ASSERT_TRUE(test::waitUntil([&] { return service.requests("update").size() == 1; }));
    EXPECT_EQ(startsOf(0), QStringLiteral("20270112080000|20270112090000 (UTC+01:00)_Europe/BerlinUTC+01"));
    update(QDate(2027, 7, 13));
    ASSERT_TRUE(test::waitUntil([&] { return service.requests("update").size() == 2; }));
    EXPECT_EQ(startsOf(1), QStringLiteral("20270713070000|20270713090000 (UTC+02:00)_Europe/BerlinUTC+02"));
    ASSERT_TRUE(test::waitUntil([&] { return list().getItemData(0)->m_utcOffset == QStringLiteral("(UTC+02:00)"); }));
    EXPECT_EQ(list().getItemData(0)->m_startUTC, QDateTime(QDate(2027, 7, 13), QTime(7, 0), QTimeZone::utc()));
}

// The list is fetched once however often the panel opens within 600 seconds, and again after the controller cleared
// it for new account data.
TEST_F(SchedulerRequests, ReopeningWithinTheIntervalSendsNoListRequest)
{
    openWithList(
        meetingElement("123456789", QDateTime(QDate::currentDate().addDays(3), QTime(9, 0)), 0, false, "Kept"));
    scheduler->hidePanel();
    openScheduler();
    list().getReservations();
    drainEvents();
    EXPECT_FALSE(loading());
    EXPECT_EQ(listRequests(), 1);
    EXPECT_EQ(list().rowCount(), 1);
    emit orv->clearScheduledSessionsList();
    EXPECT_EQ(list().rowCount(), 0);
    scheduler->hidePanel();
    openScheduler();
    ASSERT_TRUE(test::waitUntil([&] { return listRequests() == 2 && !loading(); }));
    EXPECT_EQ(listRequests(), 2);
    EXPECT_EQ(list().rowCount(), 1);
}

// Today's meetings on the start page are asked for where the scheduler is; a window without it asks for none.
TEST_F(SchedulerRequests, TheStartPageAsksForTodaysMeetingsOnlyBesideTheScheduler)
{
    start->setWidgetState(StartSessionPanel::INSTANT_SESSIONS, true);
    ASSERT_TRUE(test::waitUntil([&] { return listRequests() == 1; }));

    test::PanelStackWindow bare;
    const auto alone = QSharedPointer<StartSessionPanel>::create(bare, *orv);
    bare.addPanel(alone);
    bare.show();
    alone->setWidgetState(StartSessionPanel::INSTANT_SESSIONS, true);
    drainEvents();
    ASSERT_TRUE(alone->instantSessionsWidget()->todayWidget()->isVisible());
    // The worker asks in order: a list request of the bare window would reach the service before this one. Its
    // answer may come after the test, so the record outlives it.
    static ReservationData gone;
    gone.m_key = QStringLiteral("100000009");
    orv->commThreadController().commThread()->requestSchedulerDelete(&gone, gone.fields());
    ASSERT_TRUE(test::waitUntil([&] { return service.requests("delete").size() == 1; }));
    EXPECT_EQ(listRequests(), 1);
}

// Rows sort by their next occurrence, whatever order the service lists them in; today's are orange and bold, a
// running one green with Edit and Delete off; the start page shows today's in the same order.
TEST_F(SchedulerRequests, RowsSortByTheirNextOccurrenceInTheColoursOfTheirDay)
{
    start->setWidgetState(StartSessionPanel::INSTANT_SESSIONS, true);
    drainEvents();
    SSTodayWidget* today = start->instantSessionsWidget()->todayWidget();
    ASSERT_TRUE(today);

    const QDate date = QDate::currentDate();
    const QDate weekday = date.addDays(2);
    openWithList(meetingElement("100000005", QDateTime(date.addDays(10), QTime(9, 0)), 0, false, "In ten days") +
                 meetingElement("100000004", QDateTime(weekday.addDays(-14), QTime(10, 0)), 2, false, "Weekly") +
                 meetingElement("100000003", QDateTime(date, QTime(23, 59)), 0, false, "Tonight") +
                 meetingElement("100000002", QDateTime(date.addDays(-7), QTime(0, 1)), 1, false, "Every morning") +
                 meetingElement("100000001", QDateTime(date, QTime(0, 0)), 0, true, "Running"));
    ASSERT_EQ(list().rowCount(), 5);

    const struct {
        const char* key;
        QColor colour;
        bool bold;
        QString firstLine;
    } rows[] = {
        {"100000001", QColor(128, 254, 0), true, date.toString(QStringLiteral("yyyy-MM-dd"))},
        {"100000002", QColor(254, 128, 0), true, QStringLiteral("daily")},
        {"100000003", QColor(254, 128, 0), true, date.toString(QStringLiteral("yyyy-MM-dd"))},
        {"100000004", QColor(255, 255, 255), false, QLocale::c().dayName(weekday.dayOfWeek())},
        {"100000005", QColor(250, 250, 255), false, date.addDays(10).toString(QStringLiteral("yyyy-MM-dd"))},
    };
    QTreeWidget* tree = list().list();
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        const QTreeWidgetItem* item = tree->topLevelItem(row);
        EXPECT_EQ(list().getItemData(row)->m_key, QLatin1String(rows[row].key));
        EXPECT_EQ(item->background(0).color(), rows[row].colour);
        EXPECT_EQ(item->font(0).bold(), rows[row].bold);
        EXPECT_EQ(item->data(0, SchedulerSessionsList::FirstLineRole).toString(), rows[row].firstLine);
        EXPECT_EQ(item->data(0, SchedulerSessionsList::DurationRole).toString(), QStringLiteral(" (30 min)"));
    }
    EXPECT_EQ(tree->topLevelItem(0)->data(0, SchedulerSessionsList::KeyRole).toString(), QStringLiteral("100-000-001"));
    ASSERT_TRUE(test::waitUntil([&] { return today->rowCount() == 3; }));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(today->getItemData(row)->m_key, QLatin1String(rows[row].key));
    screenshot(QStringLiteral("scheduler_rows"));

    // The running meeting: no change, no deletion, no second start; its invitation may still go out.
    QSignalSpy starts(&list(), &SchedulerSessionsList::startSessionScheduled);
    select(0);
    EXPECT_FALSE(button("m_btnEdit")->isEnabled());
    EXPECT_FALSE(button("m_btnDelete")->isEnabled());
    EXPECT_TRUE(button("m_btnInvitation")->isEnabled());
    list().startSelectedSession(tree->currentIndex());
    select(4);
    EXPECT_TRUE(button("m_btnEdit")->isEnabled());
    EXPECT_TRUE(button("m_btnDelete")->isEnabled());
    select(-1);
    EXPECT_TRUE(button("m_btnNew")->isEnabled());
    EXPECT_FALSE(button("m_btnEdit")->isEnabled());
    EXPECT_FALSE(button("m_btnInvitation")->isEnabled());
    drainEvents();
    EXPECT_EQ(starts.size(), 0);
}

// The three invitation actions hand one text on: the clipboard holds it with nothing left to fill, the mail link
// decodes to it, and the calendar file carries it with the meeting's start, duration and rule.
TEST_F(SchedulerRequests, TheInvitationActionsHandOnOneFilledText)
{
    openWithList(meetingElement("123456789", QDateTime(QDate(2027, 3, 3), QTime(9, 30)), 2, false, "Planning"));
    ASSERT_EQ(list().rowCount(), 1);
    select(0);
    DesktopHandler desktop;
    const auto trigger = [&](const char* action) { list().findChild<QAction*>(QLatin1String(action))->trigger(); };

    trigger("m_actCopyInvitation");
    const QString text = QApplication::clipboard()->text();
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("<[a-z_]+>")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Date & Time: Wednesday at 09:30 Europe/Berlin"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("?sp=pw&sid=123456789"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2. Enter the Session ID: 123-456-789"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("5. Enter the Session Password: pw\n6. Click")));

    trigger("m_actEmailInvitation");
    trigger("m_actAddToCalendar");
    ASSERT_EQ(desktop.opened.size(), 2);
    const QUrl mail = desktop.opened[0];
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), text);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("You have been invited to a Nevaro session"));

    QFile calendar(desktop.opened[1].toLocalFile());
    ASSERT_TRUE(calendar.open(QIODevice::ReadOnly)) << desktop.opened[1].toString().toStdString();
    EXPECT_EQ(QFileInfo(calendar).fileName(), QStringLiteral("Session.ics"));
    // Unfolded, the file holds the lines of the entry.
    const QString entry = QString::fromUtf8(calendar.readAll()).replace(QStringLiteral("\r\n "), QString());
    EXPECT_TRUE(entry.contains(QStringLiteral("DTSTART:20270303T093000\r\n"))) << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("DURATION:PT30M\r\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("RRULE:FREQ=WEEKLY;INTERVAL=1\r\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("SUMMARY:Planning\r\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("UID:ann_")));
}

// Every refusal of the service has its message, as a notice or a box; the refused change leaves the row's meeting as
// it was, and the codes that mean the list is stale fetch it again.
TEST_F(SchedulerRequests, EachRefusalShowsItsMessageAndLeavesTheRowAsItWas)
{
    openWithList(meetingElement("123456789", QDateTime(QDate::currentDate().addDays(3), QTime(9, 0)), 0, false,
                                QStringLiteral("Kept")));
    ASSERT_EQ(list().rowCount(), 1);
    test::ModalAnswerer answerer([](QMessageBox& box) {
        if (QAbstractButton* yes = box.button(QMessageBox::Yes))
            yes->click();
        else
            box.buttons().first()->click();
    });

    enum Kind { Notice, Box, Nothing };
    const QString serverError = QStringLiteral("Unable to schedule the session. Server error.");
    const struct {
        const char* command;
        const char* errorCode;
        Kind kind;
        QString text;
        bool reloads;
    } cases[] = {
        {"new", "1", Notice, serverError, false},
        {"new", "9", Notice, serverError, false},
        {"new", "0", Notice, serverError, false},
        {"new", "5", Box, QStringLiteral("You have reached the scheduled sessions limit."), false},
        {"update", "3", Box, QStringLiteral("Update failed because the session has been deleted."), true},
        {"update", "4", Notice,
         QStringLiteral("Unable to schedule the session. This session has already been scheduled."), false},
        {"update", "14", Box, QStringLiteral("Update failed because the session is running at the moment."), true},
        {"update", nullptr, Notice, serverError, false},
        {"delete", "14", Box, QStringLiteral("Delete failed because the session is running at the moment."), true},
        {"delete", "3", Nothing, {}, true},
        {"delete", "7", Notice, serverError, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + (c.errorCode ? c.errorCode : "without a code"));
        service.answer(c.command, c.errorCode ? QByteArray("<xml><err_code>") + c.errorCode + "</err_code></xml>"
                                              : QByteArray("<xml/>"));
        const qsizetype noticesBefore = notices.size();
        const qsizetype boxesBefore = answerer.texts.size();
        const qsizetype listsBefore = listRequests();
        const qsizetype sentBefore = service.requests(c.command).size();
        const QString command = QLatin1String(c.command);
        if (command == u"new") {
            fillNewMeeting(QStringLiteral("Refused"), QDate::currentDate().addDays(1), QTime(8, 0), QString());
            clickSave();
        } else {
            select(0);
            if (command == u"update") {
                QTest::mouseClick(button("m_btnEdit"), Qt::LeftButton);
                control<QLineEdit>("m_Topic")->setText(QStringLiteral("Changed"));
                clickSave();
            } else {
                QTest::mouseClick(button("m_btnDelete"), Qt::LeftButton);
            }
        }
        ASSERT_TRUE(test::waitUntil([&] { return service.requests(c.command).size() == sentBefore + 1; }));
        if (c.kind == Notice) {
            ASSERT_TRUE(test::waitUntil([&] { return notices.size() > noticesBefore; }));
        }
        if (c.kind == Box) {
            ASSERT_TRUE(test::waitUntil([&] { return answerer.texts.size() > boxesBefore + (command == u"delete"); }));
        }
        if (c.reloads) {
            ASSERT_TRUE(test::waitUntil([&] { return listRequests() > listsBefore && !loading(); }));
        }
        drainEvents();
        EXPECT_EQ(notices.mid(noticesBefore), c.kind == Notice ? QStringList{c.text} : QStringList{});
        QStringList boxes = answerer.texts.mid(boxesBefore);
        boxes.removeAll(QStringLiteral("Are you sure you want to delete this scheduled session?"));
        EXPECT_EQ(boxes, c.kind == Box ? QStringList{c.text} : QStringList{});
        EXPECT_EQ(listRequests(), listsBefore + (c.reloads ? 1 : 0));
        ASSERT_EQ(list().rowCount(), 1);
        EXPECT_EQ(list().getItemData(0)->m_topic, QStringLiteral("Kept"));
    }

    // A list refusal with 0 empties the list and says why; any other keeps the rows.
    service.answer("list", "<xml><err_code>7</err_code></xml>");
    list().forceGetReservations();
    ASSERT_TRUE(test::waitUntil([&] { return !loading(); }));
    EXPECT_EQ(list().rowCount(), 1);
    service.answer("list", "<xml><err_code>0</err_code></xml>");
    list().forceGetReservations();
    ASSERT_TRUE(test::waitUntil([&] { return !loading(); }));
    EXPECT_EQ(list().rowCount(), 0);
    const auto* error = list().findChild<SchedulerErrorDialog*>();
    ASSERT_TRUE(error && error->isVisible());
    EXPECT_EQ(error->findChild<QLabel*>(QStringLiteral("lblError"))->text(),
              QStringLiteral("Scheduler failed to establish a connection."));
    screenshot(QStringLiteral("scheduler_list_refused"));
}

} // namespace

#include "SchedulerRequestsTest.moc"

// The date's calendar pop-up shows its six weeks whole, in each language and direction: each row leaves room above
// and below its text, and a frame closes the pop-up off at its lower edge.
TEST_F(SchedulerRequests, TheCalendarPopUpShowsEveryWeekWhole)
{
    scheduler->createWidget(nullptr);
    list().createNewReservation();
    auto* date = control<QDateEdit>("m_Date");
    // A December whose sixth week is there to be cut off.
    date->setDate(QDate(2026, 12, 29));
    for (const char* code : {"en", "de", "ar"}) {
        QTranslator translator;
        if (qstrcmp(code, "en") != 0) {
            ASSERT_TRUE(translator.load(QStringLiteral(":/languages/orv_%1.qm").arg(QLatin1StringView(code))));
            QCoreApplication::installTranslator(&translator);
        }
        date->calendarWidget()->setLocale(QLocale(QLatin1StringView(code)));
        drainEvents();
        const QPoint arrow(date->layoutDirection() == Qt::RightToLeft ? 6 : date->width() - 6, date->height() / 2);
        QTest::mouseClick(date, Qt::LeftButton, {}, arrow);
        QWidget* popup = date->calendarWidget()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup)) << code;
        auto* view = popup->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        ASSERT_NE(view, nullptr);
        const int text = view->fontMetrics().height();
        for (int row = 0; row < view->model()->rowCount(); ++row)
            EXPECT_GE(view->rowHeight(row), text + 6) << code << ": row " << row;
        // The first row holds the day names.
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            const QString name = view->model()->index(0, column).data().toString();
            EXPECT_GE(view->columnWidth(column), view->fontMetrics().horizontalAdvance(name) + 6)
                << code << ": the day name " << name.toStdString();
        }
        // The frame's line, which a scaled display may spread over two rows of pixels.
        const QImage picture = popup->grab().toImage();
        const QColor edge = picture.pixelColor(picture.width() / 2, picture.height() - 1);
        EXPECT_LT(edge.lightness(), 200) << code << ": the pop-up's lower edge is " << edge.name().toStdString();
        popup->hide();
        QCoreApplication::removeTranslator(&translator);
    }
}

// The reminder's address label shows whole in each language, beside its field and on the side the direction asks
// for, while the field keeps the room it needs and the row its outer edges.
TEST_F(SchedulerRequests, TheAddressLabelShowsWholeBesideItsField)
{
    scheduler->createWidget(nullptr);
    list().createNewReservation();
    auto* label = control<QLabel>("m_lblEmailAddress");
    auto* field = control<QLineEdit>("m_EmailAddress");
    for (const char* code : {"en", "de", "ar"}) {
        QTranslator translator;
        if (qstrcmp(code, "en") != 0) {
            ASSERT_TRUE(translator.load(QStringLiteral(":/languages/orv_%1.qm").arg(QLatin1StringView(code))));
            QCoreApplication::installTranslator(&translator);
        }
        drainEvents();
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << code;
        EXPECT_GE(field->width(), 100) << code;
        const QRect row = label->geometry().united(field->geometry());
        EXPECT_EQ(row.left(), label->parentWidget()->width() - 1 - row.right()) << code << ": the row is centred";
        if (label->isRightToLeft())
            EXPECT_EQ(field->geometry().right() + 1, label->x()) << code;
        else
            EXPECT_EQ(label->geometry().right() + 1, field->x()) << code;
        QCoreApplication::removeTranslator(&translator);
    }
    drainEvents();
    EXPECT_FALSE(label->isRightToLeft());
}
