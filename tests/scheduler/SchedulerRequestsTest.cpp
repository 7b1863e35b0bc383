// The scheduler's requests as an independent web service of the test's own sees them: a scripted HTTP peer that
// hands out no key, so every request arrives as plain XML.

#include "SchedulerPanelFixture.h"
#include "base/XMLItem.h"
#include "net/HttpPeer.h"
#include "scheduler/ScheduledSessionEdit.h"
#include "scheduler/SchedulerSessionsList.h"
#include "session/wire/Text.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "support/Wait.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

#include <ctime>

namespace {

using test::HttpPeer;

const QByteArray kAnswer = "<xml><err_code>-1</err_code><session><key>123456789</key></session><list/></xml>";

/// The element names and texts of the XML requests the peer read, for one "rcmd".
QList<QList<std::pair<QString, QString>>> requestsOf(const HttpPeer& peer, const char* subCommand)
{
    QList<QList<std::pair<QString, QString>>> found;
    for (const QByteArray& request : peer.requests()) {
        const qsizetype bodyStart = request.indexOf("\r\n\r\n");
        if (!request.startsWith("POST") || bodyStart < 0)
            continue;
        XMLItem document;
        if (!document.parse(request.mid(bodyStart + 4).constData()))
            continue;
        QList<std::pair<QString, QString>> elements;
        for (int index = 0; index < document.subItemCount(); ++index) {
            const XMLItem& element = document.subItem(index);
            elements.append(
                {QString::fromUtf8(element.m_name.toByteArray()), QString::fromUtf8(element.m_value.toByteArray())});
        }
        // The connection check asks for a list too, without naming the account.
        if (elements.size() > 2 && elements[1].second == QLatin1String(subCommand) && !elements[2].second.isEmpty())
            found.append(elements);
    }
    return found;
}

class SchedulerRequests : public test::SchedulerPanelFixture {
protected:
    void SetUp() override
    {
        // A zone with daylight-saving time: winter now, summer at the meeting's start.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        SchedulerPanelFixture::SetUp();
        // Every exchange is a key request, answered with no key, and the request itself. Each answer ends its
        // connection: the peer serves one connection at a time, and the connection check keeps its own.
        for (int exchange = 0; exchange < 40; ++exchange)
            peer.add({{HttpPeer::answer(200, "Connection: close\r\n"), true},
                      {HttpPeer::answer(200, "Connection: close\r\nContent-Type: text/xml\r\n", kAnswer), true}});
        setWebServiceAddress(QString::fromLatin1(peer.url("/getServer.aspx")));
        orv->configuration().setAccountAuthInfo(
            AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password")));
        orv->configuration().setAccountDisplayName(QStringLiteral("Ann"));
        orv->initialize();
    }

    HttpPeer peer;
};

// A meeting planned in winter for a summer date: the request carries the 17 elements in their order, the local
// start with the summer offset of its own zone, and the UTC start two hours earlier.
TEST_F(SchedulerRequests, ANewMeetingSendsTheSeventeenElementsWithItsZonesOffsetAtTheStart)
{
    scheduler->createWidget(nullptr);
    list().createNewReservation();
    ScheduledSessionEdit& editor = *list().editor();
    editor.findChild<QLineEdit*>(QStringLiteral("m_Topic"))->setText(QStringLiteral("Summer plan"));
    editor.findChild<QDateEdit*>(QStringLiteral("m_Date"))->setDate(QDate(2027, 7, 1));
    editor.findChild<QTimeEdit*>(QStringLiteral("m_Time"))->setTime(QTime(10, 0));
    editor.findChild<QComboBox*>(QStringLiteral("m_ExpectedDuration"))->setCurrentIndex(7);
    editor.findChild<QComboBox*>(QStringLiteral("m_RecurrencePattern"))->setCurrentIndex(2);
    editor.findChild<QLineEdit*>(QStringLiteral("m_SessionPassword"))->setText(QStringLiteral("pw"));
    editor.findChild<QPushButton*>(QStringLiteral("m_Save"))->click();
    ASSERT_TRUE(test::waitUntil([&] { return list().rowCount() == 1; }));
    EXPECT_EQ(list().getItemData(0)->m_key, QStringLiteral("123456789"));

    const auto requests = requestsOf(peer, "new");
    ASSERT_EQ(requests.size(), 1);
    const QList<std::pair<QString, QString>> expected = {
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

// The list is fetched once however often the panel opens within 600 seconds, and again after it was cleared.
TEST_F(SchedulerRequests, ReopeningWithinTheIntervalSendsNoListRequest)
{
    const auto listRequests = [&] { return requestsOf(peer, "list").size(); };
    openScheduler();
    ASSERT_TRUE(test::waitUntil([&] { return listRequests() == 1 && !loading(); }));
    scheduler->hidePanel();
    openScheduler();
    list().getReservations();
    drainEvents();
    EXPECT_FALSE(loading());
    list().clearSessionsList();
    scheduler->hidePanel();
    openScheduler();
    ASSERT_TRUE(test::waitUntil([&] { return listRequests() == 2 && !loading(); }));
    EXPECT_EQ(listRequests(), 2);
}

} // namespace
