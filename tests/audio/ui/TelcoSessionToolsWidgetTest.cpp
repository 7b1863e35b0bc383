/*
 * Checks the telephone page: its sorted country list, the country it chooses, the access code and
 * keys shown for each role, the question before ending, and the reading direction of numbers. The
 * fixture sets the locale, the language, the session key and the shared dial-in list before a test
 * makes its widget, because the page draws on them. Later changes to the list, the locale or the
 * stored country are followed by onUpdateTelcoWidgetDisplay(), which makes the page choose again.
 * Two tests at the end need no widget and cover the grouping of the access code and the flag
 * pictures.
 */
#include "audio/ui/TelcoSessionToolsWidget.h"

#include "VoiceUiFixture.h"
#include "audio/ui/CountryTable.h"
#include "audio/ui/EndTelcoDialog.h"
#include "audio/ui/TelcoList.h"
#include "base/XMLItem.h"
#include "scheduler/TextTemplates.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using test::FakePanelHost;
using test::FakeVoiceController;
using Keys = ConfigurationManager::ApplicationSettings;

struct Row {
    const char* code;
    const char* name;
    const char* number;
};

// Goes through the list's own XML reader instead of setting its members, so the rows arrive as
// they would from a server answer with abb, name and num.
void fillDialInList(std::initializer_list<Row> rows)
{
    XMLItem list("answer");
    list.addSubItem(XMLItem("reason", "Success"));
    for (const Row& row : rows) {
        XMLItem& entry = list.addSubItem(XMLItem("entry"));
        entry.addSubItem(XMLItem("abb", row.code));
        entry.addSubItem(XMLItem("name", row.name));
        entry.addSubItem(XMLItem("num", row.number));
    }
    TelcoList::Instance()->extractInfoFromXML(list);
}

/// Answers the next modal dialog that opens, from the event loop.
void answerNextDialog(bool accept)
{
    // Call this before the code that opens the dialog, since that code does not return until the
    // dialog is answered. The timer then fires inside the dialog's event loop. If no dialog is
    // active yet, it queues itself again with the same answer.
    QTimer::singleShot(0, [accept] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            accept ? dialog->accept() : dialog->reject();
        else
            answerNextDialog(accept);
    });
}

/// Whether the first group of digits in `text` shows left of its last group, laid out in a paragraph of `direction`.
/// Measured between two digits of each group, where the cursor's place is unambiguous.
bool readsLeftToRight(const QString& text, Qt::LayoutDirection direction)
{
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough to keep the short texts on one line; the two positions can be compared only
    // within the same line.
    line.setLineWidth(1000);
    layout.endLayout();
    const QRegularExpression twoDigits(QStringLiteral("\\d\\d"));
    // A match starts before its first digit, so adding 1 puts the cursor between the two. In "123
    // 456 789" the first match starts at 0 and the cursor goes to 1. In "+1 555 0100" the lone 1
    // is no pair, so 555 is compared with 0100.
    const int first = static_cast<int>(text.indexOf(twoDigits)) + 1;
    const int last = static_cast<int>(text.lastIndexOf(twoDigits)) + 1;
    return line.cursorToX(first) < line.cursorToX(last);
}

class TelcoSessionToolsWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default locale belongs to the whole process and decides the country when none is
        // stored, so it is set before a widget is made and put back to C in teardown.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TextTemplates::Instance()->setCurrentLanguage(QStringLiteral("en"));
        m_controller.sessionKey = QStringLiteral("123-456-789");
        // The rows are chosen to tell cases apart. By received name Deutschland comes before
        // Oesterreich, but by translated name Austria comes before Germany, so the order reveals
        // which name was sorted. Germany appears twice with different numbers, and XX is not in
        // the country table.
        fillDialInList({{"US", "USA", "+1 555 0100"},
                        {"DE", "Deutschland", "+49 30 1111"},
                        {"DE", "Deutschland", "+49 89 2222"},
                        {"XX", "Atlantis", "+999 1"},
                        {"AT", "Oesterreich", "+43 1 3333"}});
    }
    void TearDown() override
    {
        TelcoList::Instance()->clearTelcoLists();
        QLocale::setDefault(QLocale::c());
    }

    // The widget is returned hidden. Tests that check visibility or height have to call show()
    // themselves, and the style sheet is already applied by then.
    std::unique_ptr<TelcoSessionToolsWidget> makeWidget(bool master)
    {
        auto widget = std::make_unique<TelcoSessionToolsWidget>(
            m_host, m_controller, session::view::panel::IPanel::PANEL_AUDIO_SESSION, master);
        widget->setStyleSheet(test::programStyleSheet());
        return widget;
    }

    // Dereferences the result, so the type and the object name must both match a child of the
    // widget.
    template <typename Type>
    static Type& part(QWidget& widget, const char* name)
    {
        return *widget.findChild<Type*>(QLatin1String(name));
    }

    FakeVoiceController m_controller;
    FakePanelHost m_host;
};

TEST_F(TelcoSessionToolsWidgetTest, ListsTheCountriesSortedWithFlagsAndShowsTheAccessCodeForTheRole)
{
    auto widget = makeWidget(true);
    widget->show();
    auto& countries = part<QComboBox>(*widget, "m_countryDropdown");
    // The five rows plus the prompt at index 0, which is why the first country is at index 1.
    ASSERT_EQ(6, countries.count());
    // Sorted by the translated names; a code outside the table keeps the received name and has no flag.
    EXPECT_EQ(QStringLiteral("   Atlantis"), countries.itemText(1));
    EXPECT_EQ(QStringLiteral("   Austria"), countries.itemText(2));
    EXPECT_EQ(QStringLiteral("   Germany"), countries.itemText(3));
    EXPECT_EQ(QStringLiteral("   Germany"), countries.itemText(4));
    EXPECT_EQ(QStringLiteral("   United States"), countries.itemText(5));
    EXPECT_TRUE(countries.itemIcon(1).isNull());
    EXPECT_FALSE(countries.itemIcon(3).isNull());

    // Nothing stored: the locale's country is chosen and remembered by its flag.
    EXPECT_EQ(5, countries.currentIndex());
    EXPECT_EQ(QStringLiteral("+1 555 0100"), part<QLabel>(*widget, "m_numberField").text());
    EXPECT_EQ(QStringLiteral("123 456 789"), part<QLabel>(*widget, "m_accessCodeField").text());
    EXPECT_EQ(QStringLiteral("*"), part<QPushButton>(*widget, "PhoneButtonAccessCode").text());
    EXPECT_TRUE(part<QPushButton>(*widget, "m_btnTelcoSessionEnd").isVisible());
    EXPECT_TRUE(part<QLabel>(*widget, "m_lockLabel").isVisible());
    EXPECT_EQ(QStringLiteral("7"), part<QPushButton>(*widget, "PhoneButton33").text());
    EXPECT_EQ(330, widget->height());
    test::keepScreenshot(*widget, QStringLiteral("telco_master"));

    // Index 3 is the first of the two German rows. What is stored is the path of the flag, which
    // names the country and not the number.
    widget->onComboCountryItemClicked(3);
    EXPECT_EQ(QStringLiteral("+49 30 1111"), part<QLabel>(*widget, "m_numberField").text());
    EXPECT_EQ(QStringLiteral(":/images/flags/de.png"), m_controller.stored(Keys::ITEM_TELCO_COUNTRY));
}

TEST_F(TelcoSessionToolsWidgetTest, AParticipantSeesOneFeatureKeyAndNoEndButtonAndGrowsWhenMadeMaster)
{
    auto widget = makeWidget(false);
    widget->show();
    EXPECT_EQ(QStringLiteral("#"), part<QPushButton>(*widget, "PhoneButtonAccessCode").text());
    EXPECT_FALSE(part<QPushButton>(*widget, "m_btnTelcoSessionEnd").isVisible());
    EXPECT_FALSE(part<QLabel>(*widget, "m_muteLabel").isVisible());
    EXPECT_FALSE(part<QPushButton>(*widget, "PhoneButton12").isVisible());
    EXPECT_TRUE(part<QPushButton>(*widget, "PhoneButton23").isVisible());
    EXPECT_EQ(QStringLiteral("6"), part<QPushButton>(*widget, "PhoneButton23").text());
    // Measured, not written down as a number: it need only be smaller than the master's 330, and
    // it is compared with the old height reported to the host below.
    const int participantHeight = widget->height();
    EXPECT_LT(participantHeight, 330);
    test::keepScreenshot(*widget, QStringLiteral("telco_participant"));

    // The role changes on the widget that is already showing. It has to grow in place, reveal the
    // end button, swap # for * and report both heights to the host.
    widget->onUpdateTelcoWidgetDisplay(true);
    EXPECT_EQ(330, widget->height());
    ASSERT_FALSE(m_host.heightChanges.isEmpty());
    EXPECT_EQ(participantHeight, m_host.heightChanges.last().oldHeight);
    EXPECT_EQ(330, m_host.heightChanges.last().newHeight);
    EXPECT_TRUE(part<QPushButton>(*widget, "m_btnTelcoSessionEnd").isVisible());
    EXPECT_EQ(QStringLiteral("*"), part<QPushButton>(*widget, "PhoneButtonAccessCode").text());
}

TEST_F(TelcoSessionToolsWidgetTest, TheRememberedCountryWinsAndAnUnknownOneFallsBackToThePrompt)
{
    // Stored before the widget is made, because the page reads it while being built. The locale
    // still says United States, which has a row too, so index 3 shows that the stored country goes
    // first.
    m_controller.configuration().setAppSetting(Keys::ITEM_TELCO_COUNTRY, QStringLiteral(":/images/flags/de.png"),
                                               Keys::GROUP_AUDIO_CONFIG_SETTINGS);
    auto widget = makeWidget(false);
    auto& countries = part<QComboBox>(*widget, "m_countryDropdown");
    // Rows 3 and 4 are both Germany and share a flag; the first of them is taken.
    EXPECT_EQ(3, countries.currentIndex());
    EXPECT_EQ(QStringLiteral("+49 30 1111"), part<QLabel>(*widget, "m_numberField").text());

    // A stored country that is gone and a locale without a row: the prompt, and no number.
    m_controller.configuration().setAppSetting(Keys::ITEM_TELCO_COUNTRY, QStringLiteral(":/images/flags/fr.png"),
                                               Keys::GROUP_AUDIO_CONFIG_SETTINGS);
    // Both ways of choosing now fail: no row has the French flag, and none is for Japan.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    widget->onUpdateTelcoWidgetDisplay(false);
    EXPECT_EQ(0, countries.currentIndex());
    EXPECT_EQ(QStringLiteral("        Choose your country"), countries.itemText(0));
    EXPECT_TRUE(part<QLabel>(*widget, "m_numberField").text().isEmpty());

    // Choosing a row clears the prompt; a row outside the table stores an empty country.
    widget->onComboCountryItemClicked(1);
    EXPECT_TRUE(countries.itemText(0).isEmpty());
    EXPECT_EQ(QString(), m_controller.stored(Keys::ITEM_TELCO_COUNTRY));

    // The C locale names no country, so no row is guessed from it.
    fillDialInList({{"EC", "Ecuador", "+593 2 4444"}});
    QLocale::setDefault(QLocale::c());
    widget->onUpdateTelcoWidgetDisplay(false);
    EXPECT_EQ(0, countries.currentIndex());
    EXPECT_TRUE(part<QLabel>(*widget, "m_numberField").text().isEmpty());
}

TEST_F(TelcoSessionToolsWidgetTest, EndingAsksFirstAndADeclineKeepsTheButton)
{
    auto widget = makeWidget(true);
    QSignalSpy ends(widget.get(), &TelcoSessionToolsWidget::telcoSessionEnd);
    // Queued before the call that asks. The spy covers both rounds: 0 after the decline, and 1 in
    // total after the acceptance.
    answerNextDialog(false);
    widget->onTelcoSessionEnd();
    EXPECT_EQ(0, ends.count());
    EXPECT_TRUE(part<QPushButton>(*widget, "m_btnTelcoSessionEnd").isEnabled());
    answerNextDialog(true);
    widget->onTelcoSessionEnd();
    EXPECT_EQ(1, ends.count());
}

TEST_F(TelcoSessionToolsWidgetTest, NumbersToDialReadLeftToRightOnARightToLeftPage)
{
    // A control: the bare digits do not read left to right in a right-to-left paragraph. If the
    // labels pass below, it is because of what the page did to their texts.
    ASSERT_FALSE(readsLeftToRight(QStringLiteral("123 456 789"), Qt::RightToLeft));
    auto widget = makeWidget(false);
    auto& code = part<QLabel>(*widget, "m_accessCodeField");
    auto& number = part<QLabel>(*widget, "m_numberField");
    // Changed after the widget was built, so the page has to rework both texts when its direction
    // changes.
    widget->setLayoutDirection(Qt::RightToLeft);
    EXPECT_TRUE(readsLeftToRight(code.text(), Qt::RightToLeft)) << code.text().toStdString();
    EXPECT_TRUE(readsLeftToRight(number.text(), Qt::RightToLeft)) << number.text().toStdString();
    widget->setLayoutDirection(Qt::LeftToRight);
    // Compared exactly, so anything added to the texts for the other direction must be gone again.
    EXPECT_EQ(QStringLiteral("123 456 789"), code.text());
    EXPECT_EQ(QStringLiteral("+1 555 0100"), number.text());
}

TEST(TelcoAccessCode, GroupsTheKeyInThrees)
{
    // Dashes are dropped before grouping, so the first two keys give the same text. Short keys are
    // filled with spaces up to the second gap, three places, a gap, three places and a gap, eight
    // in all: "12" is followed by six spaces and the empty key becomes eight.
    const std::pair<const char*, const char*> cases[] = {
        {"123-456-789", "123 456 789"}, {"123456789", "123 456 789"}, {"12", "12      "}, {"", "        "}};
    for (const auto& [key, shown] : cases)
        EXPECT_EQ(QString::fromLatin1(shown), TelcoSessionToolsWidget::formatAccessCode(QString::fromLatin1(key)))
            << key;
}

TEST(TelcoFlags, EveryCountryWithAPictureHasARealSixteenByElevenFlag)
{
    for (const telco::Country& country : telco::kCountries) {
        const QString code = QString::fromLatin1(country.code.data(), 2);
        // The table's codes are in capitals and the picture names in small letters, hence
        // toLower().
        const QImage flag(QStringLiteral(":/images/flags/%1.png").arg(code.toLower()));
        const bool without = code == QLatin1String("AQ") || code == QLatin1String("ZR");
        // Works in both directions: a missing picture fails for an ordinary country, and a picture
        // that turns up for AQ or ZR fails as well.
        EXPECT_EQ(without, flag.isNull()) << code.toStdString();
        if (flag.isNull())
            continue;
        EXPECT_EQ(QSize(16, 11), flag.size()) << code.toStdString();
        // A picture, not a blank: more than one colour, mostly opaque.
        QSet<QRgb> colours;
        int opaque = 0;
        for (int y = 0; y < flag.height(); ++y) {
            for (int x = 0; x < flag.width(); ++x) {
                colours.insert(flag.pixel(x, y));
                opaque += qAlpha(flag.pixel(x, y)) > 200 ? 1 : 0;
            }
        }
        EXPECT_GT(colours.size(), 1) << code.toStdString();
        // Half of the 176 pixels is 88, so at least 89 must have an alpha above 200.
        EXPECT_GT(opaque, 16 * 11 / 2) << code.toStdString();
    }
    // For these codes a picture that loads is enough; size and colours are not examined.
    for (const std::string_view extra : telco::kExtraFlagCodes)
        EXPECT_FALSE(QImage(QStringLiteral(":/images/flags/%1.png").arg(QString::fromLatin1(extra.data(), 2).toLower()))
                         .isNull());
}

} // namespace
