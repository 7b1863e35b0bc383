// The about box: its two lines, its link and its life as a pop-up.

#include "ui/settings/ORVInfoDialog.h"

#include "controller/OrvFixture.h"
#include "settings/ConfigurationManager.h"
#include "support/Wait.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QUrl>

namespace {

/// Receives the links the program hands to the browser.
class Browser : public QObject {
    Q_OBJECT

public:
    // Kept in order of arrival, so both the number of clicks that got through and the latest
    // address can be checked.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by its name, so it has to remain a slot named "open" with a
    // single QUrl parameter.
    void open(const QUrl& url) { opened.append(url); }
};

using AboutBox = test::OrvFixture;

TEST_F(AboutBox, NamesTheProductAndLinksToTheWebSite)
{
    ORVInfoDialog box;
    const auto* product = box.findChild<QLabel*>(QStringLiteral("m_label"));
    const auto* link = box.findChild<QLabel*>(QStringLiteral("m_lblLink"));
    ASSERT_TRUE(product && link);
    EXPECT_TRUE(product->text().contains(QStringLiteral("Nevaro")));
    EXPECT_FALSE(product->text().contains(QStringLiteral("[app_name]")));
    const QString site = orv->configuration().getWebSiteAddress();
    EXPECT_EQ(link->text(), QStringLiteral("<a href=\"%1\">%1</a>").arg(site));
    EXPECT_EQ(box.size(), QSize(250, 68));
    // The mask leaves just the window type and drops the additional hint flags, which may differ.
    EXPECT_EQ(box.windowFlags() & Qt::WindowType_Mask, Qt::Popup);
    EXPECT_EQ(box.property("class").toString(), QStringLiteral("settings_viewer info"));
    EXPECT_TRUE(box.windowTitle().isEmpty());
    EXPECT_TRUE(box.isHidden()) << "the owner shows it";
}

TEST_F(AboutBox, TheLinkOpensTheBrowserAndAClickOutsideClosesTheBox)
{
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    ORVInfoDialog box;
    Browser browser;
    // Applies to addresses that begin with http and lasts for the whole process. The receiver is a
    // local object, so the handler is removed again before the test ends.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");

    // The second round shows that a box closed by a click outside can be opened and used again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // With its size of 250 by 68 the box covers the owner from (20, 20) to about (270, 88).
        // The later click at (350, 250) is thus inside the owner and outside the box.
        box.move(owner.mapToGlobal(QPoint(20, 20)));
        box.showNormal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty() && round == 0)
            box.grab().save(QDir(folder).filePath(QStringLiteral("about_box.png")));
        auto* link = box.findChild<QLabel*>(QStringLiteral("m_lblLink"));
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        // Exactly one address for each click: 1 after the first round and 2 after the second.
        ASSERT_TRUE(test::waitUntil([&] { return browser.opened.size() == round + 1; }));
        EXPECT_EQ(browser.opened.last(), QUrl(orv->configuration().getWebSiteAddress()));
        // Following the link must leave the box open; only the click outside closes it.
        EXPECT_TRUE(box.isVisible());

        // Through the window system, as a real click arrives: that is where a pop-up learns of clicks outside.
        QTest::mouseClick(owner.windowHandle(), Qt::LeftButton, {}, QPoint(350, 250));
        EXPECT_TRUE(test::waitUntil([&] { return !box.isVisible(); }));
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

} // namespace

#include "ORVInfoDialogTest.moc"
