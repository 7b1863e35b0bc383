#include "base/LogGroup.h"
#include "base/RecordingSink.h"
#include "settings/ApplicationFilteringPreferences.h"
#include "settings/ApplicationSelectionPreferences.h"
#include "settings/ProfileConfigurationPreferences.h"

#include <QRegularExpression>
#include <QStringList>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using session::settings::preferences::ApplicationFilteringPreferences;
using session::settings::preferences::ApplicationFilteringRules;
using session::settings::preferences::ApplicationSelectionPreferences;
using session::settings::preferences::ProfileConfigurationPreferences;
using Rule = ApplicationFilteringRules::FilteringRule;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

ApplicationFilteringRules::Rule rule(int type, const QString& pattern)
{
    return ApplicationFilteringRules::Rule::create(Rule{type, pattern});
}

ApplicationFilteringRules rulesOf(ApplicationFilteringRules::FilteringBehavior behavior,
                                  const ApplicationFilteringRules::Rules& rules)
{
    ApplicationFilteringRules set;
    set.assign(behavior, rules);
    return set;
}

XMLItem parsed(const char* text)
{
    XMLItem item;
    EXPECT_TRUE(item.parse(text)) << text;
    return item;
}

/// The lines at level CRIT that the process log receives while the object lives.
class CriticalLines {
public:
    CriticalLines() { LogGroup::Instance()->add(m_sink); }
    ~CriticalLines() { LogGroup::Instance()->remove(m_sink); }

    QStringList lines() const { return m_sink->lines().filter(QRegularExpression("^CRIT> ")); }

private:
    QSharedPointer<test::RecordingSink> m_sink = QSharedPointer<test::RecordingSink>::create();
};

} // namespace

TEST(SelectionPreferences, APresentElementSetsAllFiveSwitches)
{
    ApplicationSelectionPreferences selection;
    EXPECT_EQ(selection.asXmlItem().generate(XMLItem::kCompactForm, true),
              R"(<ApplicationSelectionPreferences NewApplicationsAreVisible="yes" DesktopIsVisible="yes" )"
              R"(TaskbarAndSystemAreVisible="yes" WallpaperIsVisible="yes" OrvendaleIsVisible="yes"/>)");
    selection.load(parsed("<applicationSelectionPreferences DesktopIsVisible='no'/>"));
    EXPECT_TRUE(selection.isDesktopVisible()) << "the group name is exact";

    selection.load(parsed("<ApplicationSelectionPreferences desktopisvisible='no' OrvendaleIsVisible='TRUE'/>"));
    EXPECT_FALSE(selection.isDesktopVisible());
    EXPECT_FALSE(selection.showNewApps());
    EXPECT_FALSE(selection.areTaskbarAndSystemVisible());
    EXPECT_FALSE(selection.isWallpaperVisible());
    EXPECT_TRUE(selection.isOrvendaleVisible());

    const ApplicationSelectionPreferences copy(selection);
    EXPECT_EQ(copy.asXmlItem().generate(XMLItem::kCompactForm, true),
              selection.asXmlItem().generate(XMLItem::kCompactForm, true));
}

TEST(ConfigurationPreferences, StartOffAndReadTheirOwnElementOnly)
{
    ProfileConfigurationPreferences configuration;
    EXPECT_EQ(configuration.asXmlItem().generate(XMLItem::kCompactForm, true),
              R"(<ProfileConfigurationPreferences InstantScreenBuildup="no" SessionPassword="no" )"
              R"(AutomaticallyStartRecording="no"/>)");
    configuration.load(parsed("<profileconfigurationpreferences InstantScreenBuildup='yes'/>"));
    EXPECT_FALSE(configuration.isInstantScreenBuildupEnabled());
    configuration.load(parsed("<ProfileConfigurationPreferences instantscreenbuildup='yes' SessionPassword='1'/>"));
    EXPECT_TRUE(configuration.isInstantScreenBuildupEnabled());
    EXPECT_TRUE(configuration.isSessionPasswordEnabled());
    EXPECT_FALSE(configuration.isAutomaticallyStartRecordingEnabled());
}

TEST(FilteringPreferences, WritesBehaviourAndTypedRules)
{
    ApplicationFilteringPreferences filter;
    EXPECT_EQ(filter.asXmlItem().generate(XMLItem::kCompactForm, true), "<applicationfiltering/>");
    filter.rules()->assign(ApplicationFilteringRules::FB_BLACK_LIST,
                           {rule(Rule::RT_TEXT, "Mail <inbox>"),
                            {},
                            rule(Rule::RT_REGEX, QString::fromUtf8("b\u00fcro.*")),
                            rule(Rule::RT_NONE, "untyped")});
    EXPECT_EQ(filter.asXmlItem().generate(XMLItem::kIndentedForm, true), "<applicationfiltering>\n"
                                                                         "\t<behavior>black</behavior>\n"
                                                                         "\t<rule>\n"
                                                                         "\t\t<type>text</type>\n"
                                                                         "\t\tMail &lt;inbox&gt;\n"
                                                                         "\t</rule>\n"
                                                                         "\t<rule>\n"
                                                                         "\t\t<type>regex</type>\n"
                                                                         "\t\tb\xc3\xbcro.*\n"
                                                                         "\t</rule>\n"
                                                                         "\t<rule>untyped</rule>\n"
                                                                         "</applicationfiltering>\n");

    ApplicationFilteringPreferences copy;
    copy.load(parsed(filter.asXmlItem().generate(XMLItem::kCompactForm, true).c_str()));
    EXPECT_EQ(copy.getFilteringBehavior(), ApplicationFilteringRules::FB_BLACK_LIST);
    const auto rules = copy.rules()->getApplicationFilteringRules();
    ASSERT_THAT(rules, SizeIs(2)) << "the rule without type is dropped";
    EXPECT_EQ(rules[0]->type, Rule::RT_TEXT);
    EXPECT_EQ(rules[0]->pattern, "Mail <inbox>");
    EXPECT_EQ(rules[1]->type, Rule::RT_REGEX);
    EXPECT_EQ(rules[1]->pattern, QString::fromUtf8("b\u00fcro.*"));
}

TEST(FilteringPreferences, ReadsBehaviourAndRuleTypesWithoutCase)
{
    const struct {
        const char* document;
        ApplicationFilteringRules::FilteringBehavior behavior;
        QList<int> types;
    } cases[] = {
        {"<applicationfiltering><behavior>WHITE</behavior></applicationfiltering>",
         ApplicationFilteringRules::FB_WHITE_LIST,
         {}},
        {"<applicationfiltering><Behavior>Black</Behavior></applicationfiltering>",
         ApplicationFilteringRules::FB_BLACK_LIST,
         {}},
        {"<applicationfiltering><behavior>whitelist</behavior></applicationfiltering>",
         ApplicationFilteringRules::FB_NOT_SET,
         {}},
        {"<applicationfiltering/>", ApplicationFilteringRules::FB_NOT_SET, {}},
        {"<applicationfiltering><RULE type='Regex'>a</RULE><rule><type>other</type>b</rule>"
         "<rule>c</rule><rule type=''>d</rule><rules type='text'>e</rules></applicationfiltering>",
         ApplicationFilteringRules::FB_NOT_SET,
         {Rule::RT_REGEX, Rule::RT_NONE}},
    };
    for (const auto& [document, behavior, types] : cases) {
        ApplicationFilteringPreferences filter;
        filter.rules()->assign(ApplicationFilteringRules::FB_WHITE_LIST, {rule(Rule::RT_TEXT, "old")});
        filter.load(parsed(document));
        EXPECT_EQ(filter.getFilteringBehavior(), behavior) << document;
        QList<int> read;
        for (const auto& loaded : filter.rules()->getApplicationFilteringRules())
            read << loaded->type;
        EXPECT_EQ(read, types) << document;
    }
}

TEST(FilteringPreferences, AnotherElementChangesNothing)
{
    ApplicationFilteringPreferences filter;
    filter.rules()->assign(ApplicationFilteringRules::FB_WHITE_LIST, {rule(Rule::RT_TEXT, "kept")});
    filter.load(parsed("<ApplicationFiltering><behavior>black</behavior></ApplicationFiltering>"));
    filter.load(XMLItem(""));
    EXPECT_EQ(filter.getFilteringBehavior(), ApplicationFilteringRules::FB_WHITE_LIST);
    EXPECT_THAT(filter.rules()->getApplicationFilteringRules(), SizeIs(1));
}

TEST(FilteringRules, DecideWhichTitlesMayBeShown)
{
    using enum ApplicationFilteringRules::FilteringBehavior;
    const struct {
        ApplicationFilteringRules::FilteringBehavior behavior;
        ApplicationFilteringRules::Rules rules;
        const char* title;
        bool shown;
    } cases[] = {
        {FB_WHITE_LIST, {rule(Rule::RT_TEXT, "mail")}, "Inbox - MAIL client", true},
        {FB_WHITE_LIST, {rule(Rule::RT_TEXT, "mail")}, "Calendar", false},
        {FB_WHITE_LIST, {rule(Rule::RT_REGEX, "mail.*")}, "Mail - Inbox", true},
        {FB_WHITE_LIST, {rule(Rule::RT_REGEX, "mail.*")}, "Inbox - Mail", false},
        {FB_WHITE_LIST, {rule(Rule::RT_REGEX, "(")}, "(", false},
        {FB_WHITE_LIST, {rule(Rule::RT_TEXT, "")}, "anything", true},
        {FB_WHITE_LIST, {rule(Rule::RT_NONE, ""), {}}, "anything", false},
        {FB_WHITE_LIST, {{}, rule(Rule::RT_TEXT, "doc")}, "My Documents", true},
        {FB_WHITE_LIST, {}, "anything", false},
        {FB_BLACK_LIST, {}, "anything", true},
        {FB_BLACK_LIST, {rule(Rule::RT_TEXT, "secret")}, "Top SECRET plans", false},
        {FB_BLACK_LIST, {rule(Rule::RT_TEXT, "secret")}, "Holiday photos", true},
        {FB_BLACK_LIST, {rule(Rule::RT_REGEX, "bank|tax")}, "TAX", false},
        {FB_BLACK_LIST, {rule(Rule::RT_REGEX, "bank|tax")}, "tax return", true},
        {FB_NOT_SET, {rule(Rule::RT_TEXT, "anything")}, "anything", true},
    };
    for (const auto& [behavior, rules, title, shown] : cases) {
        const ApplicationFilteringRules set = rulesOf(behavior, rules);
        EXPECT_EQ(set.validateWindowTitle(title), shown) << behavior << " " << title;
    }
}

TEST(FilteringRules, ValidationNeedsRulesForAListAndUsableRules)
{
    using enum ApplicationFilteringRules::FilteringBehavior;
    const struct {
        ApplicationFilteringRules::FilteringBehavior behavior;
        ApplicationFilteringRules::Rules rules;
        bool valid;
    } cases[] = {
        {FB_NOT_SET, {}, true},
        {FB_WHITE_LIST, {}, false},
        {FB_BLACK_LIST, {}, false},
        {FB_WHITE_LIST, {rule(Rule::RT_TEXT, "mail"), rule(Rule::RT_REGEX, "^a+$")}, true},
        {FB_WHITE_LIST, {rule(Rule::RT_TEXT, "")}, false},
        {FB_BLACK_LIST, {rule(Rule::RT_NONE, "mail")}, false},
        {FB_BLACK_LIST, {rule(Rule::RT_TEXT, "mail"), {}}, false},
        {FB_NOT_SET, {rule(Rule::RT_TEXT, "")}, false},
    };
    for (const auto& [behavior, rules, valid] : cases)
        EXPECT_EQ(rulesOf(behavior, rules).validateRules(), valid) << behavior << " " << rules.size();
}

TEST(FilteringRules, AnInvalidExpressionFailsWithOneCriticalLine)
{
    const CriticalLines log;
    const ApplicationFilteringRules rules =
        rulesOf(ApplicationFilteringRules::FB_BLACK_LIST,
                {rule(Rule::RT_TEXT, "fine"), rule(Rule::RT_REGEX, "("), rule(Rule::RT_REGEX, "[")});
    EXPECT_FALSE(rules.validateRules());
    const QStringList lines = log.lines();
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0].toStdString(),
                testing::StartsWith("CRIT> ApplicationFilteringRules::validateRuleTypeRegex: Invalid Regular "
                                    "Expression Detected: \"(\", Error: \""));
    EXPECT_TRUE(rules.validateWindowTitle("(")) << "deciding about windows logs nothing";
    EXPECT_THAT(log.lines(), SizeIs(1));
}

TEST(FilteringRules, CopiesShareTheRuleRecords)
{
    QObject parent;
    ApplicationFilteringRules rules(&parent);
    rules.assign(ApplicationFilteringRules::FB_WHITE_LIST, {rule(Rule::RT_TEXT, "a")});
    const ApplicationFilteringRules copy(rules);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.getFilteringBehavior(), ApplicationFilteringRules::FB_WHITE_LIST);
    EXPECT_EQ(copy.getApplicationFilteringRules()[0], rules.getApplicationFilteringRules()[0]);
    rules.clearApplicationFilteringRules();
    EXPECT_EQ(rules.getFilteringBehavior(), ApplicationFilteringRules::FB_NOT_SET);
    EXPECT_THAT(rules.getApplicationFilteringRules(), IsEmpty());
    EXPECT_THAT(copy.getApplicationFilteringRules(), SizeIs(1));
    ApplicationFilteringRules& self = rules;
    rules = self;
    EXPECT_THAT(rules.getApplicationFilteringRules(), IsEmpty());
}

TEST(FilteringRules, ReadersNeverSeeAFilterHalfLoaded)
{
    ApplicationFilteringPreferences filter;
    const XMLItem three = parsed("<applicationfiltering behavior='white'><rule type='text'>a</rule>"
                                 "<rule type='text'>b</rule><rule type='text'>c</rule></applicationfiltering>");
    const XMLItem none = parsed("<applicationfiltering/>");
    std::atomic<bool> done = false;
    std::thread loader([&] {
        for (int round = 0; round < 2000; ++round)
            filter.load(round % 2 ? none : three);
        done = true;
    });
    ApplicationFilteringPreferences copy;
    while (!done) {
        const auto rules = filter.rules()->getApplicationFilteringRules();
        EXPECT_TRUE(rules.isEmpty() || rules.size() == 3) << rules.size();
        EXPECT_TRUE(filter.rules()->validateWindowTitle("b")) << "either every window or the listed ones";
        const XMLItem written = filter.asXmlItem();
        EXPECT_EQ(written.subItemCount(), written["behavior"].m_value.isEmpty() ? 0 : 4) << "a behaviour and 3 rules";
        copy = filter;
        const auto copied = copy.rules()->getApplicationFilteringRules();
        EXPECT_EQ(copy.isBehaviorNotSet(), copied.isEmpty());
    }
    loader.join();
}
