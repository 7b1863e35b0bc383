/*
 * Drives the small input widgets the way a user would, with synthetic key strokes, the clipboard
 * and context menus, and compares the resulting text, cursor, signals and menu entries. Free
 * helpers read and trigger menu actions, and a timer-based reader closes the message boxes that
 * validation opens, since those block the test until somebody answers them. The clipboard is
 * shared by the tests in the process, so a test puts its own content there, or clears it, before
 * it relies on it. The tests on the custom edits, slider and level bar build their widgets on the
 * spot, while the session ID tests share a fixture with a shown, focused edit.
 */
#include "QtPrinters.h"
#include "support/Wait.h"
#include "ui/shell/AudioProgressBar.h"
#include "ui/shell/DisplayNameLineEdit.h"
#include "ui/shell/PictureQualitySlider.h"
#include "ui/shell/QCustomLineEdit.h"
#include "ui/shell/QCustomTextEdit.h"
#include "ui/shell/SessionIdLineEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

// Lists in menu order and leaves separators out. The menu is read as it stands, so entries that
// are switched on or off when the menu opens need offeredEntries() instead.
QStringList enabledEntries(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->isEnabled())
            entries << action->text();
    }
    return entries;
}

/// Opens the widget's context menu as a right click would and answers the entries it offers.
QStringList offeredEntries(QWidget& widget, QMenu& menu)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
    // Delivered synchronously, so the handler has already updated the menu when the next line
    // reads it. This works because the handler returns with the menu still open.
    QCoreApplication::sendEvent(&widget, &event);
    const QStringList entries = enabledEntries(menu);
    // The popup would otherwise stay open and catch the input of the following steps.
    menu.hide();
    return entries;
}

// Compares the full text. Without a matching entry nothing happens, and the caller's next
// expectation is what notices it.
void trigger(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            action->trigger();
    }
}

/// The text of the next message box, which it then closes, as the user would.
class MessageBoxReader {
public:
    // Has to exist before the call that opens the box: that call blocks in an event loop of its
    // own, and the timer fires inside it.
    MessageBoxReader()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // The cast gives null both when no modal widget is open and when it is some other
            // dialog, which is then left open.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Everything is copied before accept(), because the box may be gone as soon as its
                // event loop ends.
                m_text = box->text();
                m_title = box->windowTitle();
                m_onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                m_flags = box->windowFlags();
                m_frame = box->frameGeometry();
                box->accept();
            }
        });
        // The timer repeats, as the first ticks may come before the box is up. If several boxes
        // appear one after another, the last one's values remain.
        m_timer.start(10);
    }

    // Stays empty if no box has appeared.
    const QString& text() const { return m_text; }
    const QString& title() const { return m_title; }
    bool onTop() const { return m_onTop; }
    const QRect& frame() const { return m_frame; }
    /// Whether the window manager is told to give the box a title and a close button and nothing else.
    bool titleAndCloseOnly() const
    {
        // testFlags() needs the three hints together, while the second part fails as soon as one
        // of the two buttons is asked for.
        return m_flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) &&
               !(m_flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    }

private:
    QTimer m_timer;
    QString m_text;
    QString m_title;
    bool m_onTop = false;
    QRect m_frame;
    Qt::WindowFlags m_flags;
};

// Provides a visible, focused edit and a spy on textEdited, which the edit emits for a complete
// key rather than for each stroke.
class SessionIdLineEditTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_edit.show();
        m_edit.setFocus();
    }

    void type(const QString& keys) { QTest::keyClicks(&m_edit, keys); }

    SessionIdLineEdit m_edit;
    // Declared after the edit, so that it attaches to a finished object and is destroyed before
    // it.
    QSignalSpy m_edited{&m_edit, &QLineEdit::textEdited};
};

TEST(SessionIdFormatTest, OnlyDigitsRemainInGroupsOfThree)
{
    // A separator follows a group as soon as its third digit is there, hence "123-", but none
    // follows the ninth digit. Letters, blanks and existing separators are dropped first, and so
    // is a tenth digit.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"12", "12"},
        {"123", "123-"},
        {"12345", "123-45"},
        {"123456", "123-456-"},
        {"1234567", "123-456-7"},
        {"123456789", "123-456-789"},
        {"1234567890", "123-456-789"},
        {"Key: 123 456-789 (see mail)", "123-456-789"},
        {"abc", ""},
    };
    for (const auto& [text, grouped] : cases)
        EXPECT_EQ(SessionIdLineEdit::filter(QString::fromLatin1(text)), QLatin1StringView(grouped)) << text;
}

TEST_F(SessionIdLineEditTest, TypedDigitsAreGroupedAndACompleteKeyIsAnnounced)
{
    type(QStringLiteral("123"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("123-"));
    type(QStringLiteral("45678"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("123-456-78"));
    // Eight digits are not a complete key, so nothing has been announced yet.
    EXPECT_EQ(m_edited.count(), 0);
    type(QStringLiteral("9"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("123-456-789"));
    ASSERT_EQ(m_edited.count(), 1);
    EXPECT_EQ(m_edited.first().first().toString(), QStringLiteral("123-456-789"));
    type(QStringLiteral("0"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("123-456-789"));
    // The tenth digit leaves the text as it was, yet the complete key is announced once more.
    EXPECT_EQ(m_edited.count(), 2);

    // A digit typed in the middle moves the rest along; the ones beyond nine fall off.
    m_edit.setCursorPosition(1);
    // The digits become 1 0 2 3 4 5 6 7 8 9, of which the first nine remain, and the cursor stands
    // behind the new 0.
    type(QStringLiteral("0"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("102-345-678"));
    EXPECT_EQ(m_edit.cursorPosition(), 2);
}

TEST_F(SessionIdLineEditTest, OtherKeysGoOnToTheForm)
{
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Up, Qt::Key_Down}) {
        // A new event starts out accepted, so finding it not accepted shows that the edit ignored
        // it, and Qt then offers it to the parent widget.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_A ? QStringLiteral("a") : QString());
        QCoreApplication::sendEvent(&m_edit, &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }
    EXPECT_EQ(m_edit.text(), QString());
}

TEST_F(SessionIdLineEditTest, BackspaceAndDeleteTakeASeparatorTogetherWithItsDigit)
{
    m_edit.setText(QStringLiteral("1234"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("123-4"));
    m_edit.end(false);
    QTest::keyClick(&m_edit, Qt::Key_Backspace);
    EXPECT_EQ(m_edit.text(), QStringLiteral("123-"));
    // The cursor stands behind the separator of "123-". Removing the separator alone would achieve
    // nothing, as regrouping "123" puts it back, so the 3 goes too.
    QTest::keyClick(&m_edit, Qt::Key_Backspace);
    EXPECT_EQ(m_edit.text(), QStringLiteral("12"));
    EXPECT_EQ(m_edit.cursorPosition(), 2);

    m_edit.setText(QStringLiteral("123456789"));
    m_edit.setCursorPosition(3);
    // From position 3 the next character is the separator, so the 4 behind it goes along: 1 2 3 5
    // 6 7 8 9 is regrouped to "123-567-89".
    QTest::keyClick(&m_edit, Qt::Key_Delete);
    EXPECT_EQ(m_edit.text(), QStringLiteral("123-567-89"));
    EXPECT_EQ(m_edit.cursorPosition(), 3);
    m_edit.setCursorPosition(0);
    QTest::keyClick(&m_edit, Qt::Key_Delete);
    EXPECT_EQ(m_edit.text(), QStringLiteral("235-678-9"));

    // Covers "235-6", that is four digits and a separator, which leaves 7 8 9. The cursor ends at
    // the start of the removed part.
    m_edit.setSelection(0, 5);
    QTest::keyClick(&m_edit, Qt::Key_Backspace);
    EXPECT_EQ(m_edit.text(), QStringLiteral("789-"));
    EXPECT_EQ(m_edit.cursorPosition(), 0);
}

TEST_F(SessionIdLineEditTest, PastedTextKeepsOnlyItsDigitsGroupedAtTheCursor)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Meeting key: 987 654 321, see you"));
    QTest::keyClick(&m_edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_edit.text(), QStringLiteral("987-654-321"));
    // Nine digits and two separators put the cursor at 11.
    EXPECT_EQ(m_edit.cursorPosition(), 11);
    EXPECT_EQ(m_edited.count(), 1);

    m_edit.setText(QStringLiteral("12"));
    m_edit.setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("x55"));
    // Between the 1 and the 2 go two fives, giving 1 5 5 2. The cursor stays behind the pasted
    // digits, before the separator that grouping adds.
    trigger(*m_edit.ownContextMenu(), QStringLiteral("Paste"));
    EXPECT_EQ(m_edit.text(), QStringLiteral("155-2"));
    EXPECT_EQ(m_edit.cursorPosition(), 3);

    // Into a full key the digits beyond nine fall off.
    m_edit.setText(QStringLiteral("123456789"));
    QTest::keyClick(&m_edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_edit.text(), QStringLiteral("123-456-789"));

    // Copy takes the whole key, selected or not.
    m_edit.setSelection(0, 2);
    trigger(*m_edit.ownContextMenu(), QStringLiteral("Copy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("123-456-789"));
    // The clipboard holds the key just copied, so Paste is offered as well; this menu has no Cut.
    EXPECT_EQ(offeredEntries(m_edit, *m_edit.ownContextMenu()), (QStringList{"Copy", "Paste"}));
}

TEST_F(SessionIdLineEditTest, ValidationAsksForWhatIsMissing)
{
    // An empty message means that the key is valid, with or without separators.
    EXPECT_EQ(SessionIdLineEdit::validationMessage(QString()), QStringLiteral("Please enter a session ID."));
    EXPECT_EQ(SessionIdLineEdit::validationMessage(QStringLiteral("123-456-78")),
              QStringLiteral("Please enter a 9-digit session ID."));
    EXPECT_EQ(SessionIdLineEdit::validationMessage(QStringLiteral("123-456-789")), QString());
    EXPECT_EQ(SessionIdLineEdit::validationMessage(QStringLiteral("123456789")), QString());

    // Starts with the opposite of the expected result, so that the check proves validate() has
    // written it.
    bool ok = true;
    m_edit.setText(QStringLiteral("1234"));
    {
        const MessageBoxReader reader;
        m_edit.validate(&m_edit, ok);
        EXPECT_EQ(reader.text(), QStringLiteral("Please enter a 9-digit session ID."));
        EXPECT_EQ(reader.title(), QStringLiteral("Nevaro"));
        EXPECT_TRUE(reader.onTop());
        EXPECT_TRUE(reader.titleAndCloseOnly());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // One pixel of tolerance covers the rounding of the two centres when sizes are odd.
        EXPECT_LE(std::abs(reader.frame().center().x() - area.center().x()), 1) << "in the middle of the screen";
        EXPECT_LE(std::abs(reader.frame().center().y() - area.center().y()), 1);
    }
    EXPECT_FALSE(ok);
    m_edit.setText(QStringLiteral("123456789"));
    // No reader is alive here, so a box opened for a valid key would have nobody to close it.
    m_edit.validate(&m_edit, ok);
    EXPECT_TRUE(ok);
}

TEST(DisplayNameLineEditTest, AnyCharacterMakesAName)
{
    DisplayNameLineEdit edit;
    bool ok = false;
    // A single blank is enough: the name is not trimmed before it is checked.
    edit.setText(QStringLiteral(" "));
    edit.validateAndNotifyUserOfErrors(&edit, ok);
    EXPECT_TRUE(ok);

    edit.clear();
    const MessageBoxReader reader;
    edit.validateAndNotifyUserOfErrors(&edit, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(reader.text(), QStringLiteral("Please enter your name."));
}

TEST(CustomEditTest, CutTakesOnlyTheSelection)
{
    QCustomLineEdit line;
    line.setText(QStringLiteral("Hello World"));
    line.setSelection(6, 5);
    trigger(*line.contextMenu(), QStringLiteral("Cut"));
    EXPECT_EQ(line.text(), QStringLiteral("Hello "));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("World"));

    QCustomTextEdit text;
    text.setPlainText(QStringLiteral("First line\nsecond line"));
    QTextCursor cursor = text.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    // textCursor() hands out a copy, so the selection takes effect only once the cursor is set
    // back.
    text.setTextCursor(cursor);
    trigger(*text.contextMenu(), QStringLiteral("Cut"));
    EXPECT_EQ(text.toPlainText(), QStringLiteral("line\nsecond line"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("First "));
}

TEST(CustomEditTest, TheMenusOfferOnlyWhatCanAct)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QCustomLineEdit line;
    line.show();
    EXPECT_EQ(offeredEntries(line, *line.contextMenu()), QStringList{"Paste"});
    line.setText(QStringLiteral("Hello"));
    line.selectAll();
    EXPECT_EQ(offeredEntries(line, *line.contextMenu()), (QStringList{"Cut", "Copy", "Paste"}));
    line.setReadOnly(true);
    EXPECT_EQ(offeredEntries(line, *line.contextMenu()), QStringList{"Copy"});
    line.setReadOnly(false);
    // With the text masked neither Cut nor Copy is offered, which keeps it from leaving through
    // the clipboard.
    line.setEchoMode(QLineEdit::Password);
    EXPECT_EQ(offeredEntries(line, *line.contextMenu()), QStringList{"Paste"});

    QGuiApplication::clipboard()->clear();
    QCustomTextEdit text;
    text.show();
    // A scroll area gets its context menu events through the viewport, so the event goes there.
    // Without text and with an empty clipboard no entry can act.
    EXPECT_EQ(offeredEntries(*text.viewport(), *text.contextMenu()), QStringList());
    text.setPlainText(QStringLiteral("Some text"));
    EXPECT_EQ(offeredEntries(*text.viewport(), *text.contextMenu()), QStringList{"Select All"});
    trigger(*text.contextMenu(), QStringLiteral("Select All"));
    EXPECT_EQ(offeredEntries(*text.viewport(), *text.contextMenu()), (QStringList{"Cut", "Copy", "Select All"}));
}

/// A language in which every text of the edit menus has a translation of its own.
class Shouting : public QTranslator {
public:
    // The two contexts get different marks, so "COPY" and "COPY!" tell which context a menu took
    // its text from. An empty result makes Qt fall back to the source text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString text = QString::fromLatin1(source);
        if (QLatin1StringView(context) == "QObject" && QStringList{"Cut", "Copy", "Paste"}.contains(text))
            return text.toUpper();
        if (QLatin1StringView(context) == "SessionIdLineEdit" && QStringList{"Copy", "Paste"}.contains(text))
            return text.toUpper() + '!';
        return {};
    }
    // A translator without loaded messages counts as empty by default, and Qt then announces no
    // language change when it is installed.
    bool isEmpty() const override { return false; }
};

TEST(CustomEditTest, TheMenusFollowALanguageChange)
{
    QCustomLineEdit line;
    SessionIdLineEdit key;
    Shouting shouting;
    QCoreApplication::installTranslator(&shouting);
    // Qt posts the language change to the top-level widgets, so the menus are renewed only after
    // the events have run.
    QCoreApplication::processEvents();
    EXPECT_THAT(enabledEntries(*line.contextMenu()), testing::ElementsAre("CUT", "COPY", "PASTE"));
    EXPECT_THAT(enabledEntries(*key.ownContextMenu()), testing::ElementsAre("COPY!", "PASTE!"));
    QCoreApplication::removeTranslator(&shouting);
}

TEST(SmallWidgetsTest, TheSliderStepsOneLevelAndTheLevelBarIsSegmentedAtTheFormsScale)
{
    PictureQualitySlider slider;
    slider.setRange(0, 4);
    EXPECT_EQ(slider.pageStep(), 1);
    EXPECT_EQ(slider.singleStep(), 1);
    slider.setValue(3);
    EXPECT_EQ(slider.valueAsPictureQuality(), 3);

    AudioProgressBar bar;
    // A new bar has the active look; only the call below switches it to the disabled one.
    EXPECT_EQ(bar.styleSheet(), AudioProgressBar::styleSheetFor(true, 1.0));
    bar.setCustomizedDisabledAudioStyle();
    EXPECT_EQ(bar.styleSheet(), AudioProgressBar::styleSheetFor(false, 1.0));
    EXPECT_THAT(AudioProgressBar::styleSheetFor(true, 1.5).toStdString(), testing::HasSubstr("#90C883"));
    EXPECT_THAT(AudioProgressBar::styleSheetFor(false, 2.0).toStdString(), testing::HasSubstr("#C8C8C8"));

    // Every picture that the segmented looks name is there.
    static const QRegularExpression picture(QStringLiteral(R"(url\((:[^)]+)\))"));
    for (const bool active : {true, false}) {
        auto matches = picture.globalMatch(AudioProgressBar::styleSheetFor(active, 1.0));
        int count = 0;
        while (matches.hasNext()) {
            const QString path = matches.next().captured(1);
            EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
            ++count;
        }
        // Guards the loop above, which would pass without checking a picture if the expression
        // matched nothing.
        EXPECT_EQ(count, 2);
    }
}

} // namespace
