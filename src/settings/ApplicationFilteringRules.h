#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <mutex>

namespace session::settings::preferences {

/// The window filter of a session: a behaviour (no filtering, white list or black list) and the window-title rules
/// that decide which windows a presenter may share.
///
/// Any thread may call any member: the rule list and, wherever they change together, the behaviour are guarded by
/// the rule lock, which no member takes twice; the behaviour alone is atomic. The rule records themselves are shared,
/// not copied, between the rule sets that hold them, and are not changed once they are in a set.
class ApplicationFilteringRules : public QObject {
    Q_OBJECT

public:
    enum FilteringBehavior : int {
        /// Every window may be shown.
        FB_NOT_SET = 0,
        /// A window may be shown when a rule matches its title.
        FB_WHITE_LIST = 1,
        /// A window may be shown when no rule matches its title.
        FB_BLACK_LIST = 2,
    };
    Q_ENUM(FilteringBehavior)

    /// One window-title rule.
    struct FilteringRule {
        enum Type : int {
            /// Matches nothing, and makes a rule set invalid.
            RT_NONE = 0,
            /// Matches a title that contains the pattern, letter case ignored.
            RT_TEXT = 1,
            /// Matches a title that the regular expression matches whole, letter case ignored.
            RT_REGEX = 2,
        };

        int type = RT_NONE;
        QString pattern;
    };
    using Rule = QSharedPointer<FilteringRule>;
    using Rules = QList<Rule>;

    explicit ApplicationFilteringRules(QObject* parent = nullptr);
    /// A set without parent holding the other's behaviour and (shared) rules.
    ApplicationFilteringRules(const ApplicationFilteringRules& other);
    ApplicationFilteringRules& operator=(const ApplicationFilteringRules& other);

    FilteringBehavior getFilteringBehavior() const { return m_behavior.load(std::memory_order_relaxed); }
    void setFilteringBehavior(FilteringBehavior behavior) { m_behavior.store(behavior, std::memory_order_relaxed); }

    /// Back to no filtering and no rules.
    void clearApplicationFilteringRules();
    void appendApplicationFilteringRule(const Rule& rule);
    /// A copy of the list; the records are the same.
    Rules getApplicationFilteringRules() const;
    void setApplicationFilteringRules(const Rules& rules);
    /// Replaces behaviour and rules in one step, so that no reader sees the one without the other.
    void assign(FilteringBehavior behavior, const Rules& rules);

    /// May a window with this title be shown: with a black list when no rule matches it, with a white list when one
    /// does (so never, without rules), and always without filtering.
    bool validateWindowTitle(const QString& title) const;
    bool validateWindowTitleWhiteList(const QString& title) const;
    bool validateWindowTitleBlackList(const QString& title) const;

    /// Is the rule set usable: without rules only when nothing is filtered; otherwise when every rule is, the walk
    /// stopping at the first that is not. An invalid regular expression is logged at CRIT, once per call.
    bool validateRules() const;

    // The checks of a single rule. An empty pointer, and a rule of type `RT_NONE`, is invalid and matches nothing.
    static bool validateRule(const Rule& rule);
    static bool validateWindowTitleRule(const Rule& rule, const QString& title);
    /// A text rule is valid when its pattern is not empty.
    static bool validateRuleTypeText(const QString& pattern);
    /// A regular-expression rule is valid when its pattern compiles; one that does not is logged at CRIT.
    static bool validateRuleTypeRegex(const QString& pattern);
    /// The title contains the pattern, letter case ignored: an empty pattern matches every title.
    static bool validateWindowTitleRuleTypeText(const QString& pattern, const QString& title);
    /// The pattern matches the whole title, letter case ignored; a pattern that does not compile matches nothing.
    static bool validateWindowTitleRuleTypeRegex(const QString& pattern, const QString& title);

private:
    /// Whether some rule matches the title. The caller holds `m_ruleLock`.
    bool anyRuleMatches(const QString& title) const;

    std::atomic<FilteringBehavior> m_behavior = FB_NOT_SET;
    mutable std::mutex m_ruleLock;
    /// Guarded by m_ruleLock.
    Rules m_rules;
};

} // namespace session::settings::preferences
