/*
 * Checks the words a user reads when a session or directory call is refused, and what the log
 * holds for calls that are not expected. The first tests call the text functions directly with
 * codes and server texts and compare the result. Two tests install a translator of their own for
 * the whole application, look at the texts, and remove it again. The last two go through the event
 * poster: one reads the log lines back from a recording sink, the other waits until refusals
 * reported on a second thread have become notices.
 */
#include "controller/ReasonTexts.h"

#include "OrvFixture.h"
#include "base/LogGroup.h"
#include "base/RecordingSink.h"
#include "controller/SessionEventPoster.h"
#include "support/Wait.h"

#include <QCoreApplication>
#include <QTranslator>

#include <thread>

using namespace controller;

namespace {

TEST(ReasonTextsTest, KnownRefusalsHaveTheirTextAndOthersKeepTheServers)
{
    struct Case {
        int code;
        const char* text;
    };
    // Codes 6 and 107 share one text, and so do 9 and 20. The last two rows, 42 and 0, stand for
    // codes without a text of their own, where the server's words come through unchanged.
    const Case cases[] = {
        {6, "Authentication failed (incorrect username or password)."},
        {107, "Authentication failed (incorrect username or password)."},
        {7, "Account disabled."},
        {8, "The maximum number of concurrent sessions has been reached."},
        {9, "Session ID is not available."},
        {20, "Session ID is not available."},
        {52, "The name you have used is too long."},
        {101, "Unsupported protocol version. Please use the latest version."},
        {103, "Session has not yet started."},
        {104, "The maximum number of participants has been reached."},
        {106, "Session has been locked."},
        {151, "Nevaro is unable to reconnect to the session. Please verify that you are connected to the Internet "
              "and join the meeting again."},
        {42, "the server's own words"},
        {0, "the server's own words"},
    };
    // The same server text goes in with each code, so a known code must win over words that the
    // server did send, not just fill in for missing ones.
    for (const Case& c : cases)
        EXPECT_EQ(reasonText(c.code, QStringLiteral("the server's own words")), QString::fromUtf8(c.text)) << c.code;
}

TEST(ReasonTextsTest, EveryDirectoryErrorHasAMessageAndSuccessOrWaitingHasNone)
{
    // An empty text means there is nothing to report, so a caller can tell these two codes from a
    // failure.
    EXPECT_TRUE(directoryErrorText(-1).isEmpty());
    EXPECT_TRUE(directoryErrorText(4).isEmpty());
    QStringList texts;
    for (const int code : {1, 2, 3, 6, 7, 8, 9, 10, 14, 20, 99}) {
        const QString text = directoryErrorText(code);
        EXPECT_FALSE(text.isEmpty()) << code;
        texts.append(text);
    }
    EXPECT_EQ(directoryErrorText(9), directoryErrorText(20));
    // A code without a message of its own, here 99, still gives one, and it carries the number so
    // that a report of it can be traced.
    EXPECT_TRUE(directoryErrorText(99).contains(QLatin1String("99")));
    EXPECT_NE(directoryErrorText(3), directoryErrorText(10));
    EXPECT_NE(directoryErrorText(10), directoryErrorText(14));
}

TEST(ReasonTextsTest, ANoticeAndItsReasonShareALineOnlyWhenItFits)
{
    const QString notice = QStringLiteral("Failed to join the session.");
    // Without a reason the notice stays exactly as it is, with no blank added at its end.
    EXPECT_EQ(joinNoticeAndReason(notice, {}), notice);
    EXPECT_EQ(joinNoticeAndReason(notice, QStringLiteral("Account disabled.")),
              QStringLiteral("Failed to join the session. Account disabled."));
    // The notice has 27 characters, so this reason gets 95 - 27 = 68. Joined by a blank they would
    // make 27 + 1 + 68 = 96, one more than fits, and the reason is shown alone.
    const QString longReason(95 - notice.size(), QLatin1Char('x'));
    EXPECT_EQ(joinNoticeAndReason(notice, longReason), longReason);
    // One character less gives 27 + 1 + 67 = 95, the longest line that still holds both.
    EXPECT_EQ(joinNoticeAndReason(notice, longReason.left(longReason.size() - 1)).size(), 95);
}

TEST(ReasonTextsTest, TheBrandTitleHasNoBlanks)
{
    EXPECT_EQ(getBrandTitle(), QStringLiteral("Nevaro"));
}

// The product's name in a reason is the one translation of "Nevaro" that titles and menus use too.
TEST(ReasonTextsTest, TheProductsNameIsTranslatedAsTheTitlesAre)
{
    class Renaming : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            // The null string for other texts means "not translated here": Qt then asks the next
            // translator and at last falls back to the source text. The rest of the sentence for
            // 151 therefore stays English.
            return qstrcmp(context, "QObject") == 0 && qstrcmp(source, "Nevaro") == 0 ? QStringLiteral("Névaro")
                                                                                      : QString();
        }
        // A QTranslator that has loaded no file calls itself empty, and Qt reports installing an
        // empty one as failed. This one answers from code, so it has to say that it is filled.
        bool isEmpty() const override { return false; }
    } renaming;
    QCoreApplication::installTranslator(&renaming);
    EXPECT_TRUE(reasonText(151, {}).startsWith(QStringLiteral("Névaro is unable to reconnect")))
        << reasonText(151, {}).toStdString();
    EXPECT_EQ(applicationName(), QStringLiteral("Névaro"));
    QCoreApplication::removeTranslator(&renaming);
    EXPECT_EQ(getBrandTitle(), QStringLiteral("Nevaro")) << "the log's title is never translated";
}

// Our server's texts for a refusal that its code alone does not name are shown in the user's language; other texts
// of a server stay as they came.
TEST(ReasonTextsTest, TheServersKnownTextsAreTranslated)
{
    class German : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            // A translation is looked up by context and exact source text, so a sentence looked up
            // under another context than this one would stay English here.
            if (qstrcmp(context, "Orv") != 0)
                return {};
            if (qstrcmp(source, "The session has ended.") == 0)
                return QStringLiteral("Die Sitzung ist beendet.");
            if (qstrcmp(source, "The participant has left the session.") == 0)
                return QStringLiteral("Der Teilnehmer hat die Sitzung verlassen.");
            return {};
        }
        bool isEmpty() const override { return false; }
    } german;
    QCoreApplication::installTranslator(&german);
    struct Case {
        int code;
        const char* serverText;
        const char* shown;
    };
    // All rows with 102 share the code, so only the text can tell them apart. The third lacks the
    // full stop, which makes it another string, and it comes back as it was sent.
    const Case cases[] = {
        {102, "The session has ended.", "Die Sitzung ist beendet."},
        {102, "The participant has left the session.", "Der Teilnehmer hat die Sitzung verlassen."},
        {102, "The session has ended", "The session has ended"},
        {42, "Something else happened.", "Something else happened."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reasonText(c.code, QString::fromUtf8(c.serverText)), QString::fromUtf8(c.shown)) << c.serverText;
    QCoreApplication::removeTranslator(&german);
}

// The session layer's calls for viewers of another kind come from no server of ours: each leaves a line in the log,
// with a peer's text made printable, and changes nothing.
TEST(ReasonTextsTest, ExtendedViewerCallsAreLoggedAsUnexpected)
{
    const auto log = QSharedPointer<test::RecordingSink>::create();
    LogGroup::Instance()->add(log);
    QObject receiver;
    SessionEventPoster poster(receiver);
    poster.onExtendedViewerJoinOK(3, 4);
    // The text holds a real escape character, one byte. The expected line below has the four
    // visible characters \x1b in its place.
    poster.onExtendedViewerJoinDeny(3, 7, QStringLiteral("no\x1b[2J"));
    poster.onDisconnectExtendedViewer(9);
    // The sink is taken out before the first assertion that can leave the test, so it never stays
    // in the shared log group for later tests.
    LogGroup::Instance()->remove(log);
    const QStringList lines = log->lines();
    ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString();
    const char* expected[] = {
        "ViewerEventListener::onExtendedViewerJoinOK: viewerHubID:3, viewerID:4. Unexpected Event! Not Implemented.",
        "ViewerEventListener::onExtendedViewerJoinDeny: viewerHubID:3, reasonCode:7, reason:no\\x1b[2J, Unexpected "
        "Event! Not Implemented.",
        "ViewerEventListener::onDisconnectExtendedViewer: viewerServerID:9, Unexpected Event! Not Implemented."};
    // Only the end of a line is compared, so whatever the log puts before the message does not
    // matter.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lines[i].trimmed().endsWith(QString::fromUtf8(expected[i]))) << lines[i].toStdString();
}

using RefusalEvents = test::OrvFixture;

// Two refusals reported before the first is handled: each notice keeps its own reason.
TEST_F(RefusalEvents, EachRefusalCarriesItsOwnReason)
{
    orv->setViewer(true);
    std::thread session([&] {
        orv->sessionEventPoster().onJoinFailed(106, QStringLiteral("locked"));
        orv->sessionEventPoster().onJoinFailed(99, QStringLiteral("Some server text"));
    });
    // This thread waits here without handling events, so both refusals are posted before either
    // becomes a notice. If the reason were kept in one shared place, the second would overwrite
    // the first.
    session.join();
    ASSERT_TRUE(test::waitUntil([&] { return notices.size() == 2; }));
    // Code 106 has its own text, which replaces the "locked" that was sent; 99 has none and keeps
    // the server's text. Both fit on the notice's line.
    EXPECT_EQ(notices[0], QStringLiteral("Failed to join the session. Session has been locked."));
    EXPECT_EQ(notices[1], QStringLiteral("Failed to join the session. Some server text"));
}

} // namespace
