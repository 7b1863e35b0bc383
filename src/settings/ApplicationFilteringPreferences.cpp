#include "settings/ApplicationFilteringPreferences.h"

#include <array>
#include <utility>

namespace session::settings::preferences {

namespace {

using Behavior = ApplicationFilteringRules::FilteringBehavior;
using RuleType = ApplicationFilteringRules::FilteringRule::Type;

constexpr char kBehavior[] = "behavior";
constexpr char kRule[] = "rule";
constexpr char kType[] = "type";

constexpr std::array<std::pair<Behavior, const char*>, 2> kBehaviorNames{{
    {ApplicationFilteringRules::FB_WHITE_LIST, "white"},
    {ApplicationFilteringRules::FB_BLACK_LIST, "black"},
}};
constexpr std::array<std::pair<RuleType, const char*>, 2> kTypeNames{{
    {ApplicationFilteringRules::FilteringRule::RT_TEXT, "text"},
    {ApplicationFilteringRules::FilteringRule::RT_REGEX, "regex"},
}};

/// The name of a value in a table, or null.
template <typename Value, std::size_t Size>
const char* nameOf(const std::array<std::pair<Value, const char*>, Size>& table, int value)
{
    for (const auto& [known, name] : table)
        if (known == value)
            return name;
    return nullptr;
}

/// The value of a name in a table, compared without ASCII case, or `fallback`.
template <typename Value, std::size_t Size>
Value valueOf(const std::array<std::pair<Value, const char*>, Size>& table, const String& name, Value fallback)
{
    const QByteArray lower = name.toByteArray().toLower();
    for (const auto& [value, known] : table)
        if (lower == known)
            return value;
    return fallback;
}

} // namespace

ApplicationFilteringPreferences::ApplicationFilteringPreferences(const ApplicationFilteringPreferences& other)
    : m_rules(other.m_rules)
{
}

ApplicationFilteringPreferences&
ApplicationFilteringPreferences::operator=(const ApplicationFilteringPreferences& other)
{
    m_rules = other.m_rules;
    return *this;
}

XMLItem ApplicationFilteringPreferences::asXmlItem() const
{
    // A copy holds behaviour and rules of one moment, although another thread may be loading a new filter.
    const ApplicationFilteringRules filter(m_rules);
    XMLItem element(kElementName);
    if (const char* behavior = nameOf(kBehaviorNames, filter.getFilteringBehavior()))
        element.addSubItem(XMLItem(kBehavior, behavior));
    for (const ApplicationFilteringRules::Rule& rule : filter.getApplicationFilteringRules()) {
        if (!rule)
            continue;
        // The local 8-bit encoding is UTF-8.
        XMLItem& ruleElement = element.addSubItem(XMLItem(kRule, rule->pattern.toUtf8().constData()));
        if (const char* type = nameOf(kTypeNames, rule->type))
            ruleElement.addSubItem(XMLItem(kType, type));
    }
    return element;
}

void ApplicationFilteringPreferences::load(const XMLItem& element)
{
    if (element.m_name != kElementName)
        return;
    const Behavior behavior =
        valueOf(kBehaviorNames, element[kBehavior].m_value, ApplicationFilteringRules::FB_NOT_SET);
    ApplicationFilteringRules::Rules rules;
    for (int index = 0; index < element.subItemCount(); ++index) {
        const XMLItem& child = element.subItem(index);
        if (child.m_name.toByteArray().toLower() != kRule)
            continue;
        const String& type = child[kType].m_value;
        if (type.isEmpty())
            continue;
        const auto rule = ApplicationFilteringRules::Rule::create();
        rule->type = valueOf(kTypeNames, type, ApplicationFilteringRules::FilteringRule::RT_NONE);
        rule->pattern = QString::fromUtf8(child.m_value.data(), child.m_value.length());
        rules.append(rule);
    }
    // One step, so that a reader on another thread never sees the filter half loaded.
    m_rules.assign(behavior, rules);
}

} // namespace session::settings::preferences
