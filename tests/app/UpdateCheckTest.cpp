/*
 * Feeds handmade manifests to the update check and compares what it shows, opens and asks of its
 * host. RecordingHost stands in for the controller, PageRecorder for the browser, and BoxAnswer
 * for the user at the modal offer. Manifest text is built by manifest() or offering(), and
 * respond() parses it and passes the element tree to AutoUpdate. An offer blocks that call until
 * its box is closed, so a BoxAnswer has to exist before respond() is called with a later version.
 * The later tests also watch the client's signals and read the record it keeps.
 */
#include "app/AutoUpdate.h"
#include "app/IUpdateHost.h"
#include "app/URIUpdate.h"
#include "base/XMLItem.h"
#include "support/Wait.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <gmock/gmock.h>

#include <functional>

using application::update::CheckUpdate;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr const char* kOwnVersion = "5.10.0";

/// The controller's side: what the update check asked of it, in order.
class RecordingHost : public IUpdateHost {
public:
    // No answer follows from this, so a test delivers one itself through respond(),
    // onCommThreadResponse() or onCommThreadError().
    void requestCheckForUpdates() override { calls << "request"; }
    QString getVersionNumber() const override { return kOwnVersion; }
    void enableCheckForUpdates() override { calls << "enable"; }
    void onMenuExit() override { calls << "exit"; }
    QWidget* dialogParent() const override { return parent; }

    QStringList calls;
    // A test that looks for the "no new version" box sets its own widget here, because it finds
    // the box with findChildren() on that widget.
    QWidget* parent = nullptr;
};

/// Takes the place of the browser for every scheme an offered page may name.
class PageRecorder : public QObject {
    Q_OBJECT

public:
    PageRecorder()
    {
        // QDesktopServices calls the slot by its name, so open() must stay a slot of a class with
        // Q_OBJECT. The destructor has to go through the same schemes.
        for (const char* scheme : {"http", "https", "file", "ftp", "javascript", "mailto"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~PageRecorder() override
    {
        // The handlers are registered for the whole process. They must be gone before this object
        // is, or a later openUrl() would call into a destroyed recorder.
        for (const char* scheme : {"http", "https", "file", "ftp", "javascript", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QStringList opened;

public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

/// A manifest as the server writes it, taken through the element tree as the answer dispatch hands it over.
XMLItem answerOf(const QByteArray& manifest)
{
    XMLItem answer;
    // An ASSERT cannot be used in a function that returns a value, so a manifest that does not
    // parse is reported here and the test still goes on with the item.
    EXPECT_TRUE(answer.parse(manifest.constData())) << manifest.constData();
    return answer;
}

/// Hands the manifest to the update check as the answer dispatch does.
void respond(AutoUpdate& update, const QByteArray& manifest)
{
    XMLItem answer = answerOf(manifest);
    // With a later version this returns only after the offer has been closed, so the checks that
    // follow can read the result at once.
    update.onCommThreadResponse(answer);
}

// Elements are written in list order and repeated names are kept, which the tests on duplicates
// need. Nothing is escaped, so a value must not contain "<" or a bare "&". The attributes need
// their own leading blank: {"version", "5.9.0"} with " version=\"2.0\"" gives <auto_update
// version="2.0"><version>5.9.0</version></auto_update>.
QByteArray manifest(const QList<std::pair<const char*, const char*>>& elements, const char* rootAttributes = "")
{
    QByteArray text = QByteArray("<auto_update") + rootAttributes + ">";
    for (const auto& [name, value] : elements)
        text += QByteArray("<") + name + ">" + value + "</" + name + ">";
    return text + "</auto_update>";
}

// The extra elements come after the four standard ones. Passing another "web" therefore puts two
// into the manifest, and the update check uses the later one, which is how a test replaces a
// default.
QByteArray offering(const char* version, std::initializer_list<std::pair<const char*, const char*>> more = {})
{
    QList<std::pair<const char*, const char*>> elements = {{"version", version},
                                                           {"url", "http://updates.example/setup.dmg"},
                                                           {"viewer_url", "http://updates.example/viewer.dmg"},
                                                           {"web", "https://updates.example/download"}};
    elements.append(more);
    return manifest(elements);
}

/// How the next modal box is to be closed.
enum class Close { Ok, Cancel, Escape, WindowControl };

/// Waits, inside the box's own event loop, for the next modal message box, keeps its text and closes it.
class BoxAnswer {
public:
    // The caller is stuck inside the box while it is open, so a repeating timer looks for it from
    // the nested event loop. The lambda captures this object, and the connection ends with the
    // timer it owns.
    explicit BoxAnswer(Close close)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, close] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopping first limits this object to one box, so a loop that expects several offers
            // needs a new BoxAnswer for each round.
            m_timer.stop();
            // Everything is copied out before the box is closed, because its owner may destroy it
            // as soon as it returns.
            texts << box->text();
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            title = box->windowTitle();
            switch (close) {
            case Close::Ok:
            case Close::Cancel:
                // The labels must match exactly. Without a match nothing is clicked, and the box
                // stays open with the timer already stopped.
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == (close == Close::Ok ? "OK" : "Cancel"))
                        button->click();
                break;
            case Close::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Close::WindowControl:
                // QMessageBox treats the closing of its window like its escape button, so this
                // path ends as a refusal without a click on "Cancel".
                box->close();
                break;
            }
        });
        m_timer.start();
    }

    // Stays empty when no modal box appeared, which tells that case apart from a box without text.
    QStringList texts;
    QStringList buttons;
    QString defaultButton;
    QString title;

private:
    QTimer m_timer;
};

const QString kOptionalOffer = "There is a new version available!\nWould you like to upgrade now?";
const QString kMandatoryOffer = "There is a new version available! It contains important new features that require "
                                "an update.\nNevaro will quit if you cancel the update.";

TEST(UpdateCheckTest, OnlyTheFirstThreeNumbersOfALaterVersionMakeAnOffer)
{
    struct Case {
        const char* offered;
        bool later;
    };
    for (const Case& c : {Case{"5.10.1", true}, Case{"5.11.0", true}, Case{"6", true}, Case{"5.10.10", true},
                          Case{"5..10.1", true}, Case{"5.9.9", false}, Case{"5.10", false}, Case{"5.10.0", false},
                          Case{"5.10.0.7", false}, Case{"5.9.0", false}, Case{"x.y.z", false}, Case{"", false}}) {
        SCOPED_TRACE(c.offered);
        EXPECT_EQ(CheckUpdate::isLaterVersion(kOwnVersion, c.offered), c.later);
    }
}

TEST(UpdateCheckTest, ALaterVersionIsOfferedAndOkOpensItsPageButNoOtherScheme)
{
    RecordingHost host;
    PageRecorder pages;
    AutoUpdate update(host);

    struct Case {
        const char* web;
        QStringList opened;
    };
    // The offer appears for each of these addresses, and only what OK does with the address
    // differs. An http or https page is opened, the others are not.
    for (const Case& c :
         {Case{"https://updates.example/download", {"https://updates.example/download"}},
          Case{"http://updates.example/d?x=1", {"http://updates.example/d?x=1"}}, Case{"file:///etc/passwd", {}},
          Case{"javascript:alert(1)", {}}, Case{"ftp://updates.example/x", {}}, Case{"updates.example", {}}}) {
        SCOPED_TRACE(c.web);
        host.calls.clear();
        pages.opened.clear();
        BoxAnswer answer(Close::Ok);
        respond(update, offering("5.10.1", {{"web", c.web}}));

        EXPECT_THAT(answer.texts, ElementsAre(kOptionalOffer));
        // The platform orders them; Linux desktops put the default button last or first.
        EXPECT_THAT(answer.buttons, UnorderedElementsAre("Cancel", "OK"));
        EXPECT_EQ(answer.defaultButton, "OK");
        EXPECT_EQ(answer.title, "Nevaro");
        // The recorder also claims file, ftp and javascript, so an empty list for those means that
        // the update check did not try to open them, not that the desktop took them.
        EXPECT_EQ(pages.opened, c.opened);
        // The page opened: the button keeps its state. An address that was not opened gives the button back.
        if (c.opened.isEmpty())
            EXPECT_THAT(host.calls, ElementsAre("enable"));
        else
            EXPECT_THAT(host.calls, ElementsAre());
    }
}

TEST(UpdateCheckTest, AMandatoryUpdateQuitsHoweverItsBoxIsClosed)
{
    RecordingHost host;
    PageRecorder pages;
    AutoUpdate update(host);
    for (Close close : {Close::Ok, Close::Cancel, Close::Escape, Close::WindowControl}) {
        // A failure names the case by its position in the enum: 0 is Ok, 1 Cancel, 2 Escape and 3
        // WindowControl.
        SCOPED_TRACE(int(close));
        host.calls.clear();
        pages.opened.clear();
        BoxAnswer answer(close);
        respond(update, offering("5.10.1", {{"mandatory", "1"}}));

        EXPECT_THAT(answer.texts, ElementsAre(kMandatoryOffer));
        // ElementsAre also checks the order. After a refusal the button is enabled before the exit
        // is requested, while OK opens the page and exits without touching the button.
        if (close == Close::Ok)
            EXPECT_THAT(host.calls, ElementsAre("exit"));
        else
            EXPECT_THAT(host.calls, ElementsAre("enable", "exit"));
        EXPECT_EQ(pages.opened.size(), close == Close::Ok ? 1 : 0);
    }

    // Only "1", "yes" and "true", in that very case, make an update mandatory.
    for (const char* text : {"Yes", "TRUE", "0", "no"}) {
        SCOPED_TRACE(text);
        host.calls.clear();
        BoxAnswer answer(Close::Cancel);
        respond(update, offering("5.10.1", {{"mandatory", text}}));
        EXPECT_THAT(answer.texts, ElementsAre(kOptionalOffer));
        // Cancelling an optional offer gives the button back and does not quit, so the absence of
        // "exit" matters here as much as the text.
        EXPECT_THAT(host.calls, ElementsAre("enable"));
    }
}

TEST(UpdateCheckTest, OnlyACheckTheUserAskedForSaysThatThereIsNoNewVersion)
{
    QWidget window;
    RecordingHost host;
    host.parent = &window;
    AutoUpdate update(host);
    // versionAvailable reports the compared version whether or not it is later, so both answers
    // below add an entry.
    QSignalSpy versions(&update.client(), &CheckUpdate::versionAvailable);

    // The automatic check at start-up.
    respond(update, offering("5.10.0.7"));
    EXPECT_THAT(window.findChildren<QMessageBox*>(), IsEmpty());
    EXPECT_THAT(host.calls, IsEmpty()) << "the button keeps the state a check nobody asked for found it in";

    // "viewer_version" alone decides: 6.0.0 is not what is compared.
    update.setReportNoUpdate(true);
    // If the "version" element were compared, 6.0.0 would open the modal offer, and no BoxAnswer
    // is waiting here to close it.
    respond(update, offering("6.0.0", {{"viewer_version", "5.10.0"}}));
    const QList<QMessageBox*> boxes = window.findChildren<QMessageBox*>();
    // A fatal check, because the lines below index the list.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->text(), "There is no new version available!");
    EXPECT_EQ(boxes[0]->windowTitle(), "Nevaro");
    // This box does not block: respond() has already returned while it is still open.
    EXPECT_FALSE(boxes[0]->isModal());
    // The wish to be told is used up by one answer, so a later automatic check is silent again.
    EXPECT_FALSE(update.reportNoUpdate());
    EXPECT_THAT(host.calls, ElementsAre("enable"));
    ASSERT_EQ(versions.size(), 2);
    EXPECT_EQ(versions[1][0].toString(), "5.10.0");

    // The box goes when it is closed.
    const QPointer<QMessageBox> box = boxes[0];
    box->button(QMessageBox::Ok)->click();
    // The box may be deleted only once the event loop runs, after click() has returned, so the
    // guarded pointer is polled until it turns null.
    EXPECT_TRUE(test::waitUntil([&] { return box.isNull(); }));
}

TEST(UpdateCheckTest, ARefusedManifestOrAFailedRequestShowsNothingAndEnablesTheButton)
{
    QWidget window;
    RecordingHost host;
    host.parent = &window;
    AutoUpdate update(host);
    update.setReportNoUpdate(true);
    QSignalSpy offers(&update.client(), &CheckUpdate::updateAvailable);
    QSignalSpy nothingNew(&update.client(), &CheckUpdate::updateNotAvailable);

    // The third manifest lacks "viewer_url", which the accepted ones in these tests all carry. The
    // missing "web" is no reason for refusal, as the next test does without it too.
    const QList<QByteArray> refused = {
        offering("5.10.1", {{"md5", ""}}),
        offering("5.10.1", {{"extra", "1"}}),
        manifest({{"version", "5.10.1"}, {"url", "http://updates.example/setup.dmg"}}),
        manifest({{"version", "5.10.1"}}, " version=\"1.0\" channel=\"beta\""),
        QByteArray("<other><version>5.10.1</version></other>"),
        QByteArray("<auto_update/>"),
        QByteArray("not xml at all"),
    };
    for (const QByteArray& text : refused) {
        SCOPED_TRACE(text.constData());
        host.calls.clear();
        XMLItem answer;
        // The result is ignored on purpose, unlike in answerOf(): the last text does not parse,
        // and the update check has to cope with the item as it was left.
        answer.parse(text.constData());
        update.onCommThreadResponse(answer);
        EXPECT_THAT(host.calls, ElementsAre("enable"));
    }
    host.calls.clear();
    update.onCommThreadError(3);
    EXPECT_THAT(host.calls, ElementsAre("enable"));

    EXPECT_EQ(offers.size(), 0);
    EXPECT_EQ(nothingNew.size(), 0);
    EXPECT_THAT(window.findChildren<QMessageBox*>(), IsEmpty());
    // A refusal does not use up the wish to be told, in contrast to an answer that was understood.
    EXPECT_TRUE(update.reportNoUpdate());
    // Several refused manifests named 5.10.1, and none of them may leave its version in the
    // record.
    EXPECT_TRUE(update.client().information().getVersion().isEmpty());
}

TEST(UpdateCheckTest, TheRootsVersionAttributeIsReplacedByTheManifestsOwnVersionElement)
{
    RecordingHost host;
    AutoUpdate update(host);
    QSignalSpy versions(&update.client(), &CheckUpdate::versionAvailable);
    const QByteArray text = manifest({{"version", "5.9.0"},
                                      {"url", "http://updates.example/setup.dmg"},
                                      {"viewer_url", "http://updates.example/viewer/"}},
                                     " version=\"2.0\"");
    respond(update, text);

    ASSERT_EQ(versions.size(), 1);
    // The element's 5.9.0 is reported, not the 2.0 of the root attribute.
    EXPECT_EQ(versions[0][0].toString(), "5.9.0");
    const auto& record = update.client().information();
    // Without a "local_file" element the name is the last segment of the address, so
    // ".../setup.dmg" gives "setup.dmg". The viewer address ends in a slash and leaves an empty
    // name.
    EXPECT_EQ(record.getLocalFile(), "setup.dmg");
    EXPECT_EQ(record.getViewerLocalFile(), "");
    // Without a "viewer_version" element the plain version takes its place.
    EXPECT_EQ(record.getViewerVersion(), "5.9.0");
    EXPECT_FALSE(record.isMandatory());
    EXPECT_THAT(host.calls, IsEmpty());
}

TEST(UpdateCheckTest, AManifestReadDirectlyChecksTheRootAndTakesTheLaterOfRepeatedElements)
{
    application::update::UpdateCheckClient client;
    QSignalSpy offers(&client, &CheckUpdate::updateAvailable);
    EXPECT_FALSE(client.checkInformation(kOwnVersion, QByteArray()));
    EXPECT_FALSE(client.checkInformation(kOwnVersion, QByteArray("")));
    EXPECT_FALSE(client.checkInformation(kOwnVersion, manifest({{"version", "5.10.1"}}, " version=\"2.0\"")));

    // The first version, 5.9.0, would offer nothing, so the offer proves that the later 5.10.1 was
    // compared. "local_file" takes precedence over the "a.dmg" that the address would give.
    const QByteArray twice = manifest({{"version", "5.9.0"},
                                       {"url", "http://u/a.dmg"},
                                       {"viewer_url", "http://u/v.dmg"},
                                       {"local_file", "mine.dmg"},
                                       {"version", "5.10.1"}},
                                      " version=\"1.0\"");
    EXPECT_TRUE(client.checkInformation(kOwnVersion, twice));
    // The spy has watched since before the refused calls, so those sent no offer and the repeated
    // element did not cause a second one.
    EXPECT_EQ(offers.size(), 1);
    EXPECT_EQ(client.information().getVersion(), "5.10.1");
    EXPECT_EQ(client.information().getLocalFile(), "mine.dmg");
}

TEST(UpdateCheckTest, TheCheckAsksOnceARunOrWhenAskedAndTheLinkUpdaterOnlyRecords)
{
    RecordingHost host;
    AutoUpdate update(host);
    update.checkForUpdate();
    update.checkForUpdate();
    // The second automatic check is dropped. The two user requests below are both passed on
    // although no answer has come in between, which makes three in all.
    EXPECT_THAT(host.calls, ElementsAre("request")) << "once a run by itself";
    EXPECT_FALSE(update.reportNoUpdate());
    update.checkOnUserRequest();
    update.checkOnUserRequest();
    EXPECT_THAT(host.calls, ElementsAre("request", "request", "request")) << "whenever the user asks";
    EXPECT_TRUE(update.reportNoUpdate());

    application::update::URIUpdate links;
    QSignalSpy boxes(&links, &application::update::URIUpdate::showInformationMessageBox);
    // Only the values are kept: they can be read back, and no message box is requested.
    links.checkURIUpdate("Nevaro", "/opt/nevaro/nevaro", "/home/u/Service", "nevaro");
    EXPECT_EQ(links.scheme(), "nevaro");
    EXPECT_EQ(links.serviceFolder(), "/home/u/Service");
    EXPECT_EQ(boxes.size(), 0);
}

} // namespace

#include "UpdateCheckTest.moc"
