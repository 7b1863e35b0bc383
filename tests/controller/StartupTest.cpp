/*
 * Checks the controller's initialize() and its language service on the plain OrvFixture, which
 * leaves the call to initialize() to the tests. The order of the startup steps is read from log
 * lines and compared with signals that leave the controller. The language tests call
 * initializeTranslationData() first, because lookups by locale, by stored setting and by index all
 * work on the list it fills. Startup and Languages are two names for one fixture, which only group
 * the tests.
 */
#include "OrvFixture.h"
#include "base/LogGroup.h"
#include "controller/LanguageService.h"
#include "controller/SessionEventPoster.h"
#include "scheduler/TextTemplates.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "support/Unshared.h"
#include "support/Wait.h"
#include "web/CommThreadController.h"
#include "web/SessionWorkerThreadController.h"

#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>

#include <mutex>

using namespace controller;

namespace {

/// Keeps the texts of the lines it is given.
class CollectingLog : public Log {
public:
    // Enabled from the start, so that no line is lost between joining the LogGroup and the first
    // step.
    CollectingLog() { setEnabled(true); }

    QStringList lines() const
    {
        // Lines can be written by other threads while a test reads. A plain copy of a QStringList
        // would still share its data with m_lines after the lock is released, hence the unshared
        // one.
        const std::lock_guard locker(m_lock);
        return test::unshared(m_lines);
    }

protected:
    void writeEvent(Level, const QString& line, const QDateTime&) override
    {
        const std::lock_guard locker(m_lock);
        // Trimmed so that a line break at the end cannot defeat the comparisons that look at how a
        // line ends.
        m_lines.append(line.trimmed());
    }

private:
    // Mutable because the const lines() has to lock it too.
    mutable std::mutex m_lock;
    QStringList m_lines;
};

using Startup = test::OrvFixture;

TEST_F(Startup, RunsItsStepsInOrderAndOnce)
{
    const auto log = QSharedPointer<CollectingLog>::create();
    // The log and the connections have to be in place before initialize(), since the steps are
    // reported while it runs.
    LogGroup::Instance()->add(log);
    QStringList outside;
    QObject::connect(orv.get(), &Orv::checkForAutoJoin, orv.get(),
                     [&] { outside.append(QStringLiteral("auto-join")); });
    QObject::connect(&orv->configuration().getProfileStore(), &ProfileStore::requestLoadProfiles, orv.get(),
                     [&] { outside.append(QStringLiteral("profiles")); });
    QObject::connect(orv.get(), &Orv::checkForUpdate, orv.get(), [&] { outside.append(QStringLiteral("update")); });

    orv->initialize();
    // The second call must do nothing: a step run again would appear twice in the steps or among
    // the outside signals.
    orv->initialize();

    QStringList steps;
    // Captures what follows the prefix, so a line ending in "Orv::initialize: roles" yields
    // "roles".
    const QRegularExpression step(QStringLiteral("Orv::initialize: (.+)$"));
    bool brand = false;
    for (const QString& line : log->lines()) {
        if (const auto match = step.match(line); match.hasMatch())
            steps.append(match.captured(1));
        brand = brand || line.endsWith(QLatin1String("Brand Title: Nevaro"));
    }
    // LogGroup is shared by the whole process, so the log is taken out before the checks, where a
    // failing ASSERT would leave the test early.
    LogGroup::Instance()->remove(log);

    EXPECT_EQ(
        steps.join(QLatin1String(", ")),
        QStringLiteral("session communicator, configuration, account, picture downloads, web service, status icon, "
                       "log, language, connection configurations, auto-join, profiles, roles, update check, "
                       "session worker"));
    EXPECT_TRUE(brand);
    // The signals must come in the same order as the steps that cause them: auto-join, profiles,
    // update check.
    EXPECT_EQ(outside, (QStringList{"auto-join", "profiles", "update"}));
    EXPECT_TRUE(orv->isInitialized());
    EXPECT_TRUE(orv->sessionController().isRunning());
    EXPECT_TRUE(orv->commThreadController().isRunning());
    ASSERT_TRUE(orv->sessionWorker());
    EXPECT_TRUE(orv->sessionWorker()->isRunning());
    EXPECT_FALSE(Orv::isPresenter());
    EXPECT_FALSE(Orv::isViewer());
    // The cast gives both pointers the listener interface's type, so that the same base object is
    // compared.
    EXPECT_EQ(orv->sessionCommunicator().getEventListener(),
              static_cast<session::communicator::ISessionEventListener*>(&orv->sessionEventPoster()));
}

TEST_F(Startup, ChoosesTheStoredLanguageOnTheFirstTurnOfTheEventLoop)
{
    orv->configuration().setAppSetting(QStringLiteral("LANGUAGE"), "ptp");
    QStringList switched;
    QObject::connect(orv.get(), &Orv::languageChanged, orv.get(), [&](const QString& code) { switched.append(code); });
    orv->initialize();
    // Nothing may have been switched when initialize() returns; the choice is left to the event
    // loop, so slots connected before that turn still hear of it.
    EXPECT_TRUE(switched.isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return !switched.isEmpty(); }));
    EXPECT_EQ(switched, QStringList{QStringLiteral("ptp")});
    EXPECT_EQ(orv->languages().getCurrentShortLanguage(), QStringLiteral("ptp"));
}

TEST_F(Startup, TheControllerIsNotMadeAgainAfterShutdown)
{
    orv->initialize();
    auto& controller = orv->sessionController();
    EXPECT_TRUE(controller.isRunning());
    orv.reset();
    // After this, Instance() gives null instead of building a new controller.
    Orv::Delete();
    EXPECT_FALSE(Orv::Instance());
}

using Languages = test::OrvFixture;

TEST_F(Languages, TheListHasEveryLanguageInOrder)
{
    orv->languages().initializeTranslationData();
    const auto& list = orv->languages().languages();
    ASSERT_EQ(list.size(), 35);
    EXPECT_EQ(list.first().code, QStringLiteral("ar"));
    // Positions matter as well as contents, since setLanguage() chooses by index into this list.
    EXPECT_EQ(list[11].displayName, QStringLiteral("Deutsch (German)"));
    EXPECT_EQ(list[11].file, QStringLiteral(":/languages/orv_de.qm"));
    EXPECT_EQ(list[11].customFile, QStringLiteral(":/languages/custom_de.qm"));
    // The language's own name for itself, not the adjective "of Korea".
    EXPECT_EQ(list[17].displayName, QStringLiteral("한국어 (Korean)"));
    EXPECT_EQ(list.last().code, QStringLiteral("vi"));
    // A foreign root element and text that is not XML both give an empty list.
    EXPECT_TRUE(LanguageService::readLanguageList("<other><de/></other>").isEmpty());
    EXPECT_TRUE(LanguageService::readLanguageList("not xml").isEmpty());
}

TEST_F(Languages, TheSystemLanguageIsFoundByCodeOrWholeNameElseEnglish)
{
    auto& languages = orv->languages();
    languages.initializeTranslationData();
    const auto codeFor = [&](const char* locale) {
        // value() returns a default entry for an index outside the list, so a failed lookup shows
        // as an empty code and not as an access out of bounds.
        return languages.languages().value(languages.indexForLocale(QLocale(QString::fromLatin1(locale)))).code;
    };
    EXPECT_EQ(codeFor("C"), QStringLiteral("en"));
    EXPECT_EQ(codeFor("de_DE"), QStringLiteral("de"));
    EXPECT_EQ(codeFor("pt_BR"), QStringLiteral("pt"));
    // The region decides here: Portugal has an entry of its own, while Brazil gets the general
    // one. The two Chinese locales are told apart in the same way.
    EXPECT_EQ(codeFor("pt_PT"), QStringLiteral("ptp"));
    EXPECT_EQ(codeFor("zh_CN"), QStringLiteral("zh"));
    EXPECT_EQ(codeFor("zh_TW"), QStringLiteral("tw"));
    EXPECT_EQ(codeFor("nb_NO"), QStringLiteral("no"));
    EXPECT_EQ(codeFor("sw_KE"), QStringLiteral("en"));
}

TEST_F(Languages, AStoredChoiceWinsAndAnUnknownOneIsReplaced)
{
    auto& languages = orv->languages();
    languages.initializeTranslationData();
    EXPECT_TRUE(languages.getCurrentShortLanguage().isEmpty());
    auto& settings = orv->configuration();
    settings.setAppSetting(QStringLiteral("LANGUAGE"), "ptp");
    EXPECT_EQ(languages.languages()[languages.getLanguageIndexFromConfig()].code, QStringLiteral("ptp"));
    // No entry has this code, so the lookup falls back to the index from getLanguageIndex() and
    // writes that language's code over the setting.
    settings.setAppSetting(QStringLiteral("LANGUAGE"), "xx");
    const int chosen = languages.getLanguageIndexFromConfig();
    EXPECT_EQ(chosen, languages.getLanguageIndex());
    EXPECT_EQ(settings.getAppSettingString(QStringLiteral("LANGUAGE"), {}), languages.languages()[chosen].code);

    languages.setLanguage(1);
    // With 35 languages the valid indexes are 0 to 34. Both 35 and -1 are ignored, so the language
    // chosen by index 1 stays.
    languages.setLanguage(static_cast<int>(languages.languages().size()));
    languages.setLanguage(-1);
    EXPECT_EQ(languages.getCurrentShortLanguage(), QStringLiteral("bs"));
    // Links to the maker's pages and the invitations name the language in use.
    EXPECT_EQ(TextTemplates::Instance()->appendUilangToURL(QStringLiteral("https://x/jump/telco")),
              QStringLiteral("https://x/jump/telco?uilang=bs"));
}

TEST_F(Languages, QtsOwnTextsFollowTheLanguageWhileTheProgramsFilesKeepTheirs)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "the system has no translations of Qt's own texts";
    auto& languages = orv->languages();
    languages.initializeTranslationData();
    // A code that is not in the list changes nothing, and the checks would then meet the texts of
    // the language before.
    const auto choose = [&](const char* code) {
        const auto& list = languages.languages();
        for (qsizetype index = 0; index < list.size(); ++index) {
            if (list[index].code == QLatin1StringView(code))
                languages.setLanguage(static_cast<int>(index));
        }
    };
    // Lambdas, so that each call asks the translators installed at that moment. The first context
    // belongs to Qt and the second to the program, which shows that both sets of files are loaded
    // side by side.
    const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    const auto join = [] { return QCoreApplication::translate("JoinSessionWidget", "Join Session"); };
    // English comes last on purpose for the check: the German and Chinese texts must be gone again
    // for the source texts to appear.
    for (const auto& [code, button, title] :
         {std::tuple{"de", "&Ja", "Sitzung beitreten"}, std::tuple{"zh", "是(&Y)", "加入会话"},
          std::tuple{"en", "&Yes", "Join Session"}}) {
        choose(code);
        EXPECT_EQ(yes(), QString::fromUtf8(button)) << code;
        EXPECT_EQ(join(), QString::fromUtf8(title)) << code;
    }
}

} // namespace
