#include "settings/ApplicationFilteringRules.h"

#include "base/Log.h"

#include <QRegularExpression>

#include <algorithm>

namespace session::settings::preferences {

namespace {

/// A whole-title, case-insensitive match of the pattern.
QRegularExpression wholeTitleExpression(const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern), QRegularExpression::CaseInsensitiveOption);
}

} // namespace

ApplicationFilteringRules::ApplicationFilteringRules(QObject* parent)
    : QObject(parent)
{
}

ApplicationFilteringRules::ApplicationFilteringRules(const ApplicationFilteringRules& other)
    : QObject(nullptr)
{
    const std::scoped_lock lock(other.m_ruleLock);
    m_behavior.store(other.getFilteringBehavior(), std::memory_order_relaxed);
    m_rules = other.m_rules;
}

ApplicationFilteringRules& ApplicationFilteringRules::operator=(const ApplicationFilteringRules& other)
{
    if (this != &other) {
        const std::scoped_lock lock(m_ruleLock, other.m_ruleLock);
        setFilteringBehavior(other.getFilteringBehavior());
        m_rules = other.m_rules;
    }
    return *this;
}

void ApplicationFilteringRules::clearApplicationFilteringRules()
{
    assign(FB_NOT_SET, {});
}

void ApplicationFilteringRules::appendApplicationFilteringRule(const Rule& rule)
{
    const std::scoped_lock lock(m_ruleLock);
    m_rules.append(rule);
}

ApplicationFilteringRules::Rules ApplicationFilteringRules::getApplicationFilteringRules() const
{
    const std::scoped_lock lock(m_ruleLock);
    return m_rules;
}

void ApplicationFilteringRules::setApplicationFilteringRules(const Rules& rules)
{
    const std::scoped_lock lock(m_ruleLock);
    m_rules = rules;
}

void ApplicationFilteringRules::assign(FilteringBehavior behavior, const Rules& rules)
{
    const std::scoped_lock lock(m_ruleLock);
    setFilteringBehavior(behavior);
    m_rules = rules;
}

bool ApplicationFilteringRules::validateWindowTitle(const QString& title) const
{
    // Behaviour and rules under one lock: a filter being replaced is decided by the old one or the new one.
    const std::scoped_lock lock(m_ruleLock);
    switch (getFilteringBehavior()) {
    case FB_BLACK_LIST:
        return !anyRuleMatches(title);
    case FB_WHITE_LIST:
        return anyRuleMatches(title);
    default:
        return true;
    }
}

bool ApplicationFilteringRules::validateWindowTitleWhiteList(const QString& title) const
{
    const std::scoped_lock lock(m_ruleLock);
    return anyRuleMatches(title);
}

bool ApplicationFilteringRules::validateWindowTitleBlackList(const QString& title) const
{
    const std::scoped_lock lock(m_ruleLock);
    return !anyRuleMatches(title);
}

bool ApplicationFilteringRules::anyRuleMatches(const QString& title) const
{
    return std::any_of(m_rules.cbegin(), m_rules.cend(),
                       [&title](const Rule& rule) { return validateWindowTitleRule(rule, title); });
}

bool ApplicationFilteringRules::validateRules() const
{
    const std::scoped_lock lock(m_ruleLock);
    if (m_rules.isEmpty())
        return getFilteringBehavior() == FB_NOT_SET;
    // all_of stops at the first invalid rule, so at most one expression is reported.
    return std::all_of(m_rules.cbegin(), m_rules.cend(), [](const Rule& rule) { return validateRule(rule); });
}

bool ApplicationFilteringRules::validateRule(const Rule& rule)
{
    if (!rule)
        return false;
    switch (rule->type) {
    case FilteringRule::RT_TEXT:
        return validateRuleTypeText(rule->pattern);
    case FilteringRule::RT_REGEX:
        return validateRuleTypeRegex(rule->pattern);
    default:
        return false;
    }
}

bool ApplicationFilteringRules::validateWindowTitleRule(const Rule& rule, const QString& title)
{
    if (!rule)
        return false;
    switch (rule->type) {
    case FilteringRule::RT_TEXT:
        return validateWindowTitleRuleTypeText(rule->pattern, title);
    case FilteringRule::RT_REGEX:
        return validateWindowTitleRuleTypeRegex(rule->pattern, title);
    default:
        return false;
    }
}

bool ApplicationFilteringRules::validateRuleTypeText(const QString& pattern)
{
    return !pattern.isEmpty();
}

bool ApplicationFilteringRules::validateRuleTypeRegex(const QString& pattern)
{
    const QRegularExpression expression(pattern);
    if (expression.isValid())
        return true;
    logCritical("ApplicationFilteringRules::validateRuleTypeRegex: Invalid Regular Expression Detected: \"%1\", "
                "Error: \"%2\"",
                pattern, expression.errorString());
    return false;
}

bool ApplicationFilteringRules::validateWindowTitleRuleTypeText(const QString& pattern, const QString& title)
{
    return title.contains(pattern, Qt::CaseInsensitive);
}

bool ApplicationFilteringRules::validateWindowTitleRuleTypeRegex(const QString& pattern, const QString& title)
{
    // The pattern alone decides whether it compiles: wrapped, a pattern such as "a)|(b" would.
    if (!QRegularExpression(pattern).isValid())
        return false;
    return wholeTitleExpression(pattern).match(title).hasMatch();
}

} // namespace session::settings::preferences
