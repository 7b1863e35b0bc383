#include "../../controller/LocalServerSignIn.h"
#include "SessionInformationFixture.h"
#include "controller/SessionLifecycle.h"
#include "server/ServerProcess.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantsManager.h"
#include "support/Wait.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QSettings>
#include <QUrl>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// Catches the links the panel hands to the desktop.
class LinkCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> links;

public slots:
    void open(const QUrl& link) { links.append(link); }
};

class SessionInformationWithServer : public test::SessionInformationFixture {
protected:
    void SetUp() override
    {
        SessionInformationFixture::SetUp();
        test::signInAtLocalServer(*orv, server);
        orv->initialize();
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    }

    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        SessionInformationFixture::TearDown();
    }

    void chooseInvitationEntry(int entry)
    {
        auto* menu = widget().findChild<QMenu*>(QStringLiteral("m_invitationMenu"));
        ASSERT_TRUE(menu);
        ASSERT_EQ(menu->actions().size(), 3);
        menu->actions().at(entry)->trigger();
    }

    servertest::ServerProcess server;
    LinkCatcher catcher;
};

// A session started with a password opens the panel with the server's key in groups; the invitation copied and
// mailed carries the key, the password in its step and percent-encoded in the link.
TEST_F(SessionInformationWithServer, TheStartedSessionShowsItsKeyAndInvitesWithThePassword)
{
    const QString password = QStringLiteral("a&b c");
    orv->createSessionViewingDirection({}, password, QStringLiteral("Ann"), false, 0);
    ASSERT_TRUE(test::waitUntil([&] { return orv->lifecycle().state().running && panel->isPanelVisible(); }))
        << notices.join('|').toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return orv->participants().getParticipantsCount() == 1; }));
    drainEvents();
    const QString key = orv->lifecycle().state().sessionKey;
    ASSERT_EQ(key.size(), 9);
    const QString grouped = key.left(3) + QLatin1Char('-') + key.mid(3, 3) + QLatin1Char('-') + key.mid(6);
    EXPECT_EQ(control("m_lblSessionID").text(), grouped);
    EXPECT_EQ(control("m_lblPassword").text(), password);
    EXPECT_TRUE(shows("m_lblLogin"));
    EXPECT_FALSE(control("m_lblLogin").text().startsWith(QStringLiteral("http://")));
    EXPECT_TRUE(shows("m_btnInvitation"));
    EXPECT_EQ(participantAreaTop(), 102);
    screenshot(QStringLiteral("session-information-presenter"));

    chooseInvitationEntry(SessionInformationWidget::COPY_INVITATION);
    const std::string invitation = QApplication::clipboard()->text().toStdString();
    EXPECT_THAT(invitation, HasSubstr("2. Enter the Session ID: " + grouped.toStdString()));
    EXPECT_THAT(invitation, HasSubstr("5. Enter the Session Password: a&b c\n"));
    EXPECT_THAT(invitation, HasSubstr("/?sp=a%26b%20c&sid=" + key.toStdString()));

    chooseInvitationEntry(SessionInformationWidget::COPY_SESSION_ID);
    EXPECT_EQ(QApplication::clipboard()->text(), key) << "as the controller holds it";

    chooseInvitationEntry(SessionInformationWidget::EMAIL_INVITATION);
    ASSERT_TRUE(test::waitUntil([&] { return !catcher.links.isEmpty(); }));
    const QUrl mail = catcher.links.first();
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    const QString query = QString::fromLatin1(mail.toEncoded());
    EXPECT_THAT(query.toStdString(), HasSubstr("subject=Join%20my%20Nevaro%20session"));
    EXPECT_THAT(query.toStdString(), HasSubstr("a%26b%20c")) << "the typed password, encoded once";
    EXPECT_THAT(query.toStdString(), HasSubstr("sp%3Da%2526b%2520c")) << "the link inside the body, encoded again";

    orv->leaveSession();
    ASSERT_TRUE(test::waitUntil([&] { return !orv->lifecycle().state().running; }));
    EXPECT_EQ(control("m_lblSessionID").text(), grouped) << "the details stay until the next session";
}

} // namespace

#include "SessionInformationServerTest.moc"
