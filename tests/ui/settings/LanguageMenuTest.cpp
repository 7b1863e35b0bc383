// The settings pages' language drop-down, on a controller of its own with a small German translation.

#include "ui/settings/LanguageMenu.h"

#include "ComboPick.h"
#include "controller/LanguageService.h"
#include "controller/OrvFixture.h"
#include "scheduler/TextTemplates.h"
#include "settings/ConfigurationManager.h"
#include "support/Wait.h"
#include "ui/shell/QCustomComboBox.h"
#include "ui/shell/Tools.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

using Keys = ConfigurationManager::ApplicationSettings;

/// Counts the language-change events that reach it, as every open page receives them.
class Page : public QWidget {
public:
    // Tests set this back to 0 just before the action they watch, so the value counts events since
    // then and not since the page was made.
    int changes = 0;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        // The base class still has to see the event, as QWidget does work of its own for changes
        // of style, font and the like.
        QWidget::changeEvent(event);
    }
};

// The drop-down sits on a page of its own, and the menu under test is made later by each test, so
// that a test can decide what the controller knows beforehand.
class LanguageMenuTest : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        // Gives every test the same stored language to start from, whatever the defaults are.
        orv->configuration().setAppSetting(Keys::ITEM_LANGUAGE, "en");
        page.setGeometry(100, 100, 260, 80);
        // The page owns the drop-down and deletes it; the pointer kept here must not be deleted.
        combo = new QCustomComboBox(&page);
        combo->setGeometry(10, 10, 200, 22);
    }

    void TearDown() override
    {
        // The menu was built on the controller, so it goes before the base class takes its own
        // things down.
        menu.reset();
        OrvFixture::TearDown();
    }

    /// The controller reads its language list at start-up; until then it knows none.
    void readLanguages()
    {
        orv->languages().initializeTranslationData();
        // Sets the current language once more now that the list is filled. The order matters,
        // since an index means nothing while the list is empty.
        orv->languages().setLanguage(orv->languages().getCurrentLanguageIndex());
    }

    // A test that wants entries calls readLanguages() first. The window is made active because the
    // picks by keyboard need the focus.
    void makeMenu(LanguageMenu::Scope scope)
    {
        menu = std::make_unique<LanguageMenu>(*combo, *orv, scope);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    }

    void pick(int row, bool byKeyboard)
    {
        test::pickRow(*combo, row, byKeyboard ? test::PickBy::Return : test::PickBy::Click);
    }

    QString storedLanguage() { return orv->configuration().getAppSettingString(Keys::ITEM_LANGUAGE, {}); }
    // Translates the source text "Settings": it comes back unchanged without a matching
    // translation and as "Einstellungen" once the German one is in use.
    static QString germanTitle() { return QCoreApplication::translate("SettingsWidget", "Settings"); }

    // Members are destroyed in reverse order, so the menu goes before the page and with it the
    // drop-down the menu was built on.
    Page page;
    QCustomComboBox* combo = nullptr;
    std::unique_ptr<LanguageMenu> menu;
};

TEST_F(LanguageMenuTest, ListsEveryLanguageByNameInFileOrderAndShowsTheOneInUse)
{
    readLanguages();
    makeMenu(LanguageMenu::Scope::Stored);
    const auto& languages = orv->languages().languages();
    // Has to hold before the loop, which uses each row as an index into the language list.
    ASSERT_EQ(combo->count(), languages.size());
    for (int row = 0; row < combo->count(); ++row) {
        EXPECT_EQ(combo->item(row)->text(), languages[row].displayName);
        // Row number and language index are the same, which is why the tests can pass a found
        // language index to pick() as a row.
        EXPECT_EQ(combo->itemData(row).toInt(), row);
        EXPECT_TRUE(combo->item(row)->icon().isNull());
    }
    const int portuguese = menu->findLanguageIndex(QStringLiteral("ptp"));
    EXPECT_EQ(combo->item(portuguese)->text(), QStringLiteral("Português-Portugal (Portuguese)"));

    menu->showCurrentLanguage();
    EXPECT_EQ(combo->shownText(), QStringLiteral("English (English)"));
    EXPECT_EQ(menu->currentLanguageIndex(), menu->findLanguageIndex(QStringLiteral("en")));

    // A switch made elsewhere shows at the next load.
    orv->languages().setSessionLanguage(menu->findLanguageIndex(QStringLiteral("fr")));
    // The menu does not follow the session switch by itself here; this call makes the box show it.
    menu->showCurrentLanguage();
    EXPECT_EQ(combo->shownText(), QStringLiteral("Français (French)"));
    EXPECT_EQ(combo->currentIndex(), menu->findLanguageIndex(QStringLiteral("fr")));
}

// The closed box shows a language's whole name where it fits and otherwise the language's name for itself; its list
// keeps the whole names.
TEST_F(LanguageMenuTest, TheBoxShowsEachNameWholeOrTheLanguagesOwnPartOfIt)
{
    readLanguages();
    makeMenu(LanguageMenu::Scope::Session);
    const auto& languages = orv->languages().languages();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // The free width is asked from the style, because the arrow and the frame take their share of
    // the 200 pixels and that share differs between styles.
    const int room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
    for (int index = 0; index < languages.size(); ++index) {
        SCOPED_TRACE(languages[index].code.toStdString());
        orv->languages().setSessionLanguage(index);
        menu->showCurrentLanguage();
        EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->shownText()), room);
        // The shown text is the whole name or a beginning of it. "Deutsch (German)" fits whole,
        // while the Indonesian entry is shortened to "Bahasa Indonesia".
        EXPECT_TRUE(languages[index].displayName.startsWith(combo->shownText()));
        EXPECT_EQ(combo->item(index)->text(), languages[index].displayName);
    }
    orv->languages().setSessionLanguage(menu->findLanguageIndex(QStringLiteral("id")));
    menu->showCurrentLanguage();
    EXPECT_EQ(combo->shownText(), QStringLiteral("Bahasa Indonesia"));
    orv->languages().setSessionLanguage(menu->findLanguageIndex(QStringLiteral("de")));
    menu->showCurrentLanguage();
    EXPECT_EQ(combo->shownText(), QStringLiteral("Deutsch (German)"));
}

TEST_F(LanguageMenuTest, APreferencesPickSwitchesRetranslatesAndIsStoredAsItsCode)
{
    readLanguages();
    for (const bool byKeyboard : {false, true}) {
        SCOPED_TRACE(byKeyboard ? "Return" : "click");
        // The menu is made in the first pass and kept for the second, so the keyboard pick also
        // shows that a menu still works after a switch.
        if (!menu)
            makeMenu(LanguageMenu::Scope::Stored);
        // Goes back to English so that the pick is a real change in both passes.
        orv->languages().setStoredLanguage(menu->findLanguageIndex(QStringLiteral("en")));
        // Qt posts language-change events to the windows. Those of the return to English are
        // delivered here, before the counter is cleared, or they would be taken for the effect of
        // the pick.
        QCoreApplication::processEvents();
        page.changes = 0;

        const int german = menu->findLanguageIndex(QStringLiteral("de"));
        pick(german, byKeyboard);
        EXPECT_EQ(storedLanguage(), QStringLiteral("de"));
        EXPECT_EQ(TextTemplates::Instance()->currentLanguage(), QStringLiteral("de"));
        EXPECT_EQ(germanTitle(), QStringLiteral("Einstellungen"));
        EXPECT_EQ(combo->shownText(), QStringLiteral("Deutsch (German)"));
        EXPECT_EQ(menu->currentLanguageIndex(), german);
        EXPECT_TRUE(test::waitUntil([&] { return page.changes > 0; })) << "open pages hear of the switch";
    }

    // Picking the language in use runs the switch again.
    page.changes = 0;
    pick(menu->findLanguageIndex(QStringLiteral("de")), false);
    EXPECT_TRUE(test::waitUntil([&] { return page.changes > 0; }));
    EXPECT_EQ(storedLanguage(), QStringLiteral("de"));
}

TEST_F(LanguageMenuTest, AnInSessionPickSwitchesForTheSessionOnlyAndTheStoredOneReturnsAtItsEnd)
{
    readLanguages();
    enterSession(1, false);
    makeMenu(LanguageMenu::Scope::Session);
    pick(menu->findLanguageIndex(QStringLiteral("de")), false);
    EXPECT_EQ(germanTitle(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(TextTemplates::Instance()->currentLanguage(), QStringLiteral("de"));
    // This is the difference from a pick with the Stored scope: the interface is German while the
    // configuration still says "en".
    EXPECT_EQ(storedLanguage(), QStringLiteral("en"));

    // Showing the session's language also sets the templates.
    TextTemplates::Instance()->setCurrentLanguage(QStringLiteral("xx"));
    menu->showCurrentLanguage();
    // The templates were set to a code that matches no language, so "de" can only have come back
    // through showCurrentLanguage().
    EXPECT_EQ(TextTemplates::Instance()->currentLanguage(), QStringLiteral("de"));

    orv->clearSession(false, {}, false);
    // Waits for the untranslated text to return, which shows that the German translation is no
    // longer in use after the session has ended.
    ASSERT_TRUE(test::waitUntil([&] { return germanTitle() == QStringLiteral("Settings"); }));
    EXPECT_EQ(TextTemplates::Instance()->currentLanguage(), QStringLiteral("en"));
    menu->showCurrentLanguage();
    EXPECT_EQ(combo->shownText(), QStringLiteral("English (English)"));
}

// Byte counts read with the decimal mark of the language chosen, whatever the system's locale: a German interface
// on a system without a locale of its own (LANG=C) shows "2,5 MB".
TEST_F(LanguageMenuTest, ByteCountsFollowTheInterfaceLanguageNotTheSystemLocale)
{
    // A copy of the default locale, which is valid for the whole process and is put back at the
    // end of the test.
    const QLocale system;
    QLocale::setDefault(QLocale::c());
    readLanguages();
    struct Case {
        const char* code;
        const char* shown;
    };
    const auto& languages = orv->languages().languages();
    // Returns -1 for an unknown code, unlike the menu's own look-up, which falls back to 0 and
    // would hide a missing language. No menu is made in this test.
    const auto indexOf = [&](const char* code) {
        for (int index = 0; index < languages.size(); ++index) {
            if (languages[index].code == QLatin1StringView(code))
                return index;
        }
        return -1;
    };
    // German comes twice: the last entry shows that the comma returns after languages that use the
    // point.
    const Case cases[] = {{"de", "2,5 MB"}, {"fr", "2,5 MB"}, {"en", "2.5 MB"}, {"ar", "2.5 MB"}, {"de", "2,5 MB"}};
    for (const auto& [code, shown] : cases) {
        ASSERT_GE(indexOf(code), 0) << code;
        orv->languages().setSessionLanguage(indexOf(code));
        // Counted in millions: 2,500,000 bytes are 2.5 MB, where a division by 1,048,576 would
        // give about 2.4.
        EXPECT_EQ(Tools::bytes2MBytes(2'500'000, false), QLatin1StringView(shown)) << code;
    }
    orv->languages().setSessionLanguage(indexOf("en"));
    QLocale::setDefault(system);
}

TEST_F(LanguageMenuTest, LookUpsFallBackToTheFirstEntryAndToEnglish)
{
    readLanguages();
    makeMenu(LanguageMenu::Scope::Stored);
    EXPECT_EQ(menu->findLanguageIndex(QStringLiteral("xx")), 0);
    EXPECT_EQ(menu->findLanguageIndex(QStringLiteral("DE")), 0) << "codes compare exactly";
    EXPECT_EQ(menu->findLanguageName(menu->findLanguageIndex(QStringLiteral("ptp"))), QStringLiteral("ptp"));
    // Indexes just outside either end, -1 and the number of entries, both give "en".
    EXPECT_EQ(menu->findLanguageName(-1), QStringLiteral("en"));
    EXPECT_EQ(menu->findLanguageName(combo->count()), QStringLiteral("en"));

    const QString shown = combo->shownText();
    // One past the last row, so it must be ignored and the shown text must stay.
    menu->updateLanguageIndex(combo->count());
    EXPECT_EQ(combo->shownText(), shown);
}

TEST_F(LanguageMenuTest, WithoutLanguagesTheDropDownStaysEmptyAndNothingSwitches)
{
    // readLanguages() is left out on purpose here, so the menu meets an empty list and the entry
    // added by hand shows whether it clears the drop-down.
    combo->addItem(QStringLiteral("left over"));
    makeMenu(LanguageMenu::Scope::Stored);
    EXPECT_EQ(combo->count(), 1) << "an empty list leaves the drop-down alone";
    menu->showCurrentLanguage();
    // With no languages even index 0 is out of range, so the call may neither switch nor store
    // anything.
    menu->onMenuLanguage(0);
    EXPECT_EQ(menu->currentLanguageIndex(), 0);
    EXPECT_EQ(menu->findLanguageName(0), QStringLiteral("en"));
    EXPECT_EQ(menu->findLanguageIndex(QStringLiteral("en")), 0);
    EXPECT_EQ(storedLanguage(), QStringLiteral("en"));
}

} // namespace
