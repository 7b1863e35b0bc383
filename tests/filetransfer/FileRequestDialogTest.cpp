/*
 * Drives the file request dialog against a fake controller and a temporary folder, and checks what
 * it shows, which folder it hands back and how it closes. A test gives the dialog an offer through
 * initialise, sets or types a folder, opens it and presses Accept. Message boxes and the folder
 * picker hold up the test's own code while they are open, so timers find them and answer them from
 * inside the event loop. Tests that need exec(), or a dialog for each case, build a local one
 * instead of using the fixture's.
 */
#include "filetransfer/TransferPanelFixture.h"
#include "filetransfer/ui/FileTransferRqDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace {

using session::communicator::file::FileRequestInfo;
using session::communicator::file::FileRequestList;
using session::view::file::FileTransferRqDialog;
using testing::ElementsAre;

// The one participant that controllerIn adds, so any other id stands for somebody who is not
// there.
constexpr int kSender = 5;

// Builds an offer from name and size pairs in the order given, which is also the order of the rows
// in the tree. All files share one source folder, so the tests vary only names and sizes.
FileRequestList offer(std::initializer_list<std::pair<const char*, std::int64_t>> files)
{
    FileRequestList list;
    for (const auto& [name, size] : files)
        list.append(FileRequestInfo{QString::fromUtf8(name), QStringLiteral("/home/mia"), size, 0});
    return list;
}

/// A request dialog for an offer from Mia, whose answers to any message box are given in advance.
class FileRequestDialogTest : public testing::Test {
protected:
    // Static, because it runs as a member initialiser while the fixture is still being built. The
    // files folder must be set here, as the dialog takes it as its default. It is only named, not
    // created.
    static test::FakeTransferController controllerIn(const QTemporaryDir& folder)
    {
        test::FakeTransferController controller;
        controller.add(kSender, QStringLiteral("Mia Wolf"));
        controller.userFilesDir = folder.filePath(QStringLiteral("Files"));
        return controller;
    }

    // A name or type that does not match gives null, so the object names in the form and the names
    // used in these tests have to change together.
    template <typename T>
    T* child(const char* name) const
    {
        return m_dialog.findChild<T*>(QString::fromLatin1(name));
    }

    // Only puts the path together, nothing is created: file("one/two") may name folders that do
    // not exist yet.
    QString file(const char* name) const { return m_folder.filePath(QString::fromUtf8(name)); }

    // Creates an empty file. The assertion ends only this helper, so after a failure the calling
    // test still runs on.
    void touch(const char* name) const
    {
        QFile created(file(name));
        ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    }

    /// Answers every message box that opens from now on with the next button; writes down each box's title and text.
    void answerBoxesWith(std::vector<QMessageBox::StandardButton> answers)
    {
        m_answers = std::move(answers);
        // An interval of 0 fires each time the event loop has dealt with its events, also in the
        // loop that a box runs while accept() has not returned. The answers must therefore be
        // given before Accept is pressed.
        m_watch.setInterval(0);
        // Call this once per test: a second call would connect a second handler to the same timer.
        QObject::connect(&m_watch, &QTimer::timeout, &m_dialog, [this] {
            for (QMessageBox* box : m_dialog.findChildren<QMessageBox*>()) {
                // A closed box can still be a child of the dialog, and an answered one can still
                // be visible. Without the mark, one box could use up two answers.
                if (!box->isVisible() || box->property("answered").toBool())
                    continue;
                box->setProperty("answered", true);
                // Title and text are joined by a bar, so a box without a title is written down as
                // "|text".
                m_boxes << box->windowTitle() + QLatin1Char('|') + box->text();
                // When the answers run out, Ok is pressed, so an unexpected box with an Ok button
                // is recorded and closed and does not block the test.
                const auto answer = m_answers.empty() ? QMessageBox::Ok : m_answers.front();
                if (!m_answers.empty())
                    m_answers.erase(m_answers.begin());
                // Escape stands for the key here, not for a button to look up.
                if (answer == QMessageBox::Escape)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->button(answer)->click();
            }
        });
        m_watch.start();
    }

    // click() runs the connected slots before it returns, so result() can be read on the next
    // line, even if a box was opened and answered in between.
    void accept() { child<QPushButton>("m_btnAccept")->click(); }

    // The order of these members matters: the controller takes its path from the folder, and the
    // dialog works on the controller. They are destroyed in reverse, so the dialog goes before the
    // controller and the folder last.
    QTemporaryDir m_folder;
    test::FakeTransferController m_controller = controllerIn(m_folder);
    FileTransferRqDialog m_dialog{m_controller};
    QTimer m_watch;
    std::vector<QMessageBox::StandardButton> m_answers;
    QStringList m_boxes;
};

TEST_F(FileRequestDialogTest, ShowsTheSenderTheSizesAndTheTotal)
{
    struct Case {
        FileRequestList files;
        QStringList sizes;
        QString info;
    };
    // Units step by 1000, not 1024: 1000000 bytes are shown as 1000.0 KB. The three sizes add up
    // to 1003500 bytes, shown as 1.0 MB, so exactly 1000000 still counts as KB.
    const Case cases[] = {
        {offer({{"notes.txt", 512}}),
         {QStringLiteral("512 bytes")},
         QStringLiteral("Mia Wolf wants to transfer 1 file(s) to your computer.\n"
                        "The total size of all files is 512 bytes")},
        {offer({{"a", 1500}, {"b", 2000}, {"c", 1000000}}),
         {QStringLiteral("1.5 KB"), QStringLiteral("2.0 KB"), QStringLiteral("1000.0 KB")},
         QStringLiteral("Mia Wolf wants to transfer 3 file(s) to your computer.\n"
                        "The total size of all files is 1.0 MB")},
    };
    for (const Case& c : cases) {
        FileTransferRqDialog dialog(m_controller);
        ASSERT_TRUE(dialog.initialise(kSender, c.files));
        const auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("m_treeFiles"));
        QStringList sizes;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            sizes << tree->topLevelItem(i)->text(1);
        EXPECT_EQ(sizes, c.sizes);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("m_lblInfo"))->text(), c.info);
    }
    // The fixture's dialog got no offer in this test, so these are the values it has straight
    // after construction.
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("File Transfer"));
    EXPECT_TRUE(m_dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(m_dialog.getDir(), m_controller.userFilesDir);
    EXPECT_FALSE(m_dialog.getRememberStatus());
}

TEST_F(FileRequestDialogTest, SizesKeepTheirOrderInARightToLeftInterface)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    FileTransferRqDialog dialog(m_controller);
    const bool initialised = dialog.initialise(kSender, offer({{"report.pdf", 2500000}}));
    // The direction belongs to the whole application. It is put back before the assertion, because
    // a failing ASSERT_TRUE leaves the function and later tests would run reversed.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    ASSERT_TRUE(initialised);
    const QString size = dialog.findChild<QTreeWidget*>(QStringLiteral("m_treeFiles"))->topLevelItem(0)->text(1);
    // 0x2066 and 0x2069 are the Unicode left-to-right isolate and its end mark. They keep "2.5 MB"
    // from being turned round inside right-to-left text, and the info line must end with the same
    // wrapped string.
    EXPECT_EQ(size, QChar(0x2066) + QStringLiteral("2.5 MB") + QChar(0x2069));
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("m_lblInfo"))->text().endsWith(size));
}

/// A language that writes every text of the dialog's context in capitals.
class CapitalsTranslator : public QTranslator {
public:
    // The null string for other contexts tells Qt that this translator has no text, so it falls
    // back to other translators or the source text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "FileTransferRqDialog") == 0 ? QString::fromUtf8(source).toUpper() : QString();
    }
    // A QTranslator that has loaded nothing counts as empty, and Qt sends no LanguageChange event
    // when an empty one is installed.
    bool isEmpty() const override { return false; }
};

TEST_F(FileRequestDialogTest, AChangeOfLanguageRetranslatesAllButTheOfferItself)
{
    ASSERT_TRUE(m_dialog.initialise(kSender, offer({{"a", 1}})));
    // Kept from before the switch, because the sentence about the offer must stay in the language
    // it was written in.
    const QString info = child<QLabel>("m_lblInfo")->text();
    CapitalsTranslator capitals;
    QCoreApplication::installTranslator(&capitals);
    // Qt posts the language change to the windows, so the new texts appear only after the events
    // are processed.
    QApplication::processEvents();
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("FILE TRANSFER"));
    EXPECT_EQ(child<QPushButton>("m_btnAccept")->text(), QStringLiteral("ACCEPT"));
    EXPECT_EQ(child<QPushButton>("m_btnDecline")->text(), QStringLiteral("DECLINE"));
    EXPECT_EQ(child<QLabel>("label")->text(), QStringLiteral("ALWAYS APPLY TO FILES TRANSFERRED BY THIS USER"));
    EXPECT_EQ(child<QLabel>("m_lblInfo")->text(), info);
    QCoreApplication::removeTranslator(&capitals);
}

TEST_F(FileRequestDialogTest, AnOfferFromSomebodyWhoLeftIsDropped)
{
    EXPECT_FALSE(m_dialog.initialise(99, offer({{"a", 1}})));

    // Leaving while the dialog is open turns an acceptance into a rejection.
    FileTransferRqDialog dialog(m_controller);
    ASSERT_TRUE(dialog.initialise(kSender, offer({{"a", 1}})));
    // The folder exists and is empty, so neither it nor a name clash can be the reason for the
    // rejection below.
    dialog.setDir(m_folder.path());
    // Queued before exec() blocks, so it runs in the dialog's own loop, with the dialog already
    // open.
    QTimer::singleShot(0, &dialog, [&] {
        m_controller.remove(kSender);
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnAccept"))->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isSenderPresent());
}

TEST_F(FileRequestDialogTest, AcceptingIntoAMissingFolderCreatesItWithoutAsking)
{
    ASSERT_TRUE(m_dialog.initialise(kSender, offer({{"a.txt", 10}})));
    answerBoxesWith({});
    // Two missing levels, so the whole path has to be created, not just its last folder.
    const QString nested = file("one/two");
    m_dialog.setDir(nested);
    m_dialog.show();
    accept();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo(nested).isDir());
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(FileRequestDialogTest, TheFolderTypedIntoTheFieldIsTheOneUsed)
{
    ASSERT_TRUE(m_dialog.initialise(kSender, offer({{"a.txt", 10}})));
    m_dialog.show();
    auto* field = child<QLineEdit>("m_editLocation");
    const QString typed = file("typed");
    // The field starts with the default folder. Unless that is selected, the typed path is
    // inserted into it and does not replace it.
    field->selectAll();
    QTest::keyClicks(field, typed);
    EXPECT_EQ(field->text(), typed);
    accept();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog.getDir(), typed);
    EXPECT_TRUE(QFileInfo(typed).isDir());
}

TEST_F(FileRequestDialogTest, AFolderThatCannotBeUsedIsReportedAndTheDialogStaysOpen)
{
    ASSERT_TRUE(m_dialog.initialise(kSender, offer({{"a.txt", 10}})));
    touch("plain");
    answerBoxesWith({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
    m_dialog.show();
    // Three different obstacles: a folder below a plain file, the plain file itself, and a path
    // that is not absolute. Each must bring up one box and leave the dialog open for another try.
    for (const QString& folder : {file("plain/inside"), file("plain"), QStringLiteral("relative/files")}) {
        m_dialog.setDir(folder);
        accept();
        EXPECT_TRUE(m_dialog.isVisible()) << folder.toStdString();
    }
    ASSERT_EQ(m_boxes.size(), 3);
    EXPECT_EQ(m_boxes.at(0), QStringLiteral("|The files cannot be saved in \"%1\".\nPlease choose another folder.")
                                 .arg(file("plain/inside")));
}

TEST_F(FileRequestDialogTest, FilesOfTheSameNameAreReplacedOnlyOnYes)
{
    // Two of the three offered names exist in the target, which must still lead to a single
    // question.
    touch("a.txt");
    touch("b.txt");
    const QString question =
        QStringLiteral("| File(s) with the same filename already exist in this location. Do you wish to replace them?");
    struct Case {
        QMessageBox::StandardButton answer;
        int result;
    };
    // No and Escape both end the dialog as rejected; they do not lead back to the choice of
    // folder.
    for (const Case& c : {Case{QMessageBox::Yes, QDialog::Accepted}, Case{QMessageBox::No, QDialog::Rejected},
                          Case{QMessageBox::Escape, QDialog::Rejected}}) {
        FileTransferRqDialog dialog(m_controller);
        ASSERT_TRUE(dialog.initialise(kSender, offer({{"a.txt", 1}, {"b.txt", 1}, {"new.txt", 1}})));
        dialog.setDir(m_folder.path());
        m_boxes.clear();
        m_answers = {c.answer};
        // answerBoxesWith watches only the fixture's dialog, so each local dialog needs a timer of
        // its own.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &dialog, [&] {
            for (QMessageBox* box : dialog.findChildren<QMessageBox*>()) {
                if (!box->isVisible() || box->property("answered").toBool())
                    continue;
                box->setProperty("answered", true);
                m_boxes << box->windowTitle() + QLatin1Char('|') + box->text();
                if (c.answer == QMessageBox::Escape)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->button(c.answer)->click();
            }
        });
        watch.start(0);
        // The click is queued because exec() blocks. Its slot then waits for the question box,
        // while the watch timer goes on firing and answers it.
        QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>(QStringLiteral("m_btnAccept"))->click(); });
        EXPECT_EQ(dialog.exec(), c.result) << c.answer;
        EXPECT_THAT(m_boxes, ElementsAre(question)) << c.answer;
    }

    // Without a clash nothing is asked.
    ASSERT_TRUE(m_dialog.initialise(kSender, offer({{"c.txt", 1}})));
    // The folder still holds a.txt and b.txt, but only c.txt is offered: files already there
    // matter only when a name matches.
    m_dialog.setDir(m_folder.path());
    m_boxes.clear();
    answerBoxesWith({});
    m_dialog.show();
    accept();
    EXPECT_EQ(m_dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(FileRequestDialogTest, BrowsingChoosesTheFolderAndCancellingKeepsIt)
{
    ASSERT_TRUE(m_dialog.initialise(kSender, offer({{"a.txt", 10}})));
    const QString chosen = file("chosen");
    ASSERT_TRUE(QDir().mkpath(chosen));
    // Cancelling comes first, while the default folder is still set; the other way round, the
    // chosen folder would be the one to keep.
    for (const bool cancel : {true, false}) {
        // The picker opens inside the call below; whatever it handles first, it is answered once it shows.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, &m_dialog, [&] {
            auto* picker = m_dialog.findChild<QFileDialog*>();
            if (picker == nullptr || !picker->isVisible() || picker->property("answered").toBool())
                return;
            picker->setProperty("answered", true);
            EXPECT_EQ(picker->windowTitle(), QStringLiteral("Select directory"));
            if (cancel) {
                picker->reject();
                return;
            }
            picker->selectFile(chosen);
            // done() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so it still reaches the picker's own version.
            static_cast<QDialog*>(picker)->done(QDialog::Accepted);
        });
        answer.start(0);
        m_dialog.onBtnBrowse();
        EXPECT_EQ(m_dialog.getDir(), cancel ? m_controller.userFilesDir : chosen);
    }
    EXPECT_EQ(child<QLineEdit>("m_editLocation")->text(), chosen);
    // One notice after both rounds, so the cancelled one gave none.
    EXPECT_THAT(m_controller.notices, ElementsAre(QStringLiteral("Folder selected.")));
}

TEST_F(FileRequestDialogTest, TheCaptionTicksTheBoxAndTheFormShowsWholeUnderTheStyleSheet)
{
    // Set before the dialog is shown, so that the sizes below are measured with the program's own
    // fonts and margins. It applies to the whole application and is taken off at the end.
    qApp->setStyleSheet(test::programStyleSheet());
    ASSERT_TRUE(m_dialog.initialise(kSender,
                                    offer({{"Quarterly report with a rather long name, final version (2).pdf", 2500000},
                                           {"notes.txt", 512},
                                           {"holiday.jpg", 1000000}})));
    m_dialog.setDir(QStringLiteral("/home/jonas/Documents/Nevaro/Files"));
    m_dialog.show();
    QApplication::processEvents();

    auto* caption = child<QLabel>("label");
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_TRUE(m_dialog.getRememberStatus());

    auto* info = child<QLabel>("m_lblInfo");
    // A wrapped label must be at least as high as its text needs at its present width, or lines
    // are cut off.
    EXPECT_GE(info->height(), info->heightForWidth(info->width()));
    EXPECT_GE(caption->height(), caption->heightForWidth(caption->width()));
    auto* tree = child<QTreeWidget>("m_treeFiles");
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        EXPECT_GE(tree->columnWidth(1), tree->fontMetrics().horizontalAdvance(tree->topLevelItem(row)->text(1))) << row;
    EXPECT_EQ(tree->topLevelItem(0)->text(1), QStringLiteral("2.5 MB"));
    // The two columns together fill the view, give or take a pixel, so no empty strip is left
    // beside them.
    EXPECT_GE(tree->columnWidth(0) + tree->columnWidth(1), tree->viewport()->width() - 1);
    for (const char* name : {"m_btnAccept", "m_btnDecline"}) {
        auto* button = child<QPushButton>(name);
        EXPECT_GE(button->width(), button->sizeHint().width()) << name;
    }
    const QImage folder = child<QPushButton>("m_btnBrowse")->icon().pixmap(16).toImage();
    ASSERT_FALSE(folder.isNull());
    // A point near the middle of the 16 pixel icon must be painted; an icon that loads but draws
    // nothing would be transparent there.
    EXPECT_NE(folder.pixelColor(8, 10).alpha(), 0);
    test::keepScreenshot(m_dialog, QStringLiteral("file-request-dialog"));
    qApp->setStyleSheet(QString());
}

} // namespace
