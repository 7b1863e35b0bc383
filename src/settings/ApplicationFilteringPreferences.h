#pragma once

#include "base/XMLItem.h"
#include "settings/ApplicationFilteringRules.h"

namespace session::settings::preferences {

/// The window filter as a session profile and the session settings keep it, and its element "applicationfiltering".
/// Users reach the rule set through `rules()`. Threads as for ApplicationFilteringRules.
class ApplicationFilteringPreferences {
public:
    static constexpr char kElementName[] = "applicationfiltering";

    ApplicationFilteringPreferences() = default;
    ApplicationFilteringPreferences(const ApplicationFilteringPreferences& other);
    ApplicationFilteringPreferences& operator=(const ApplicationFilteringPreferences& other);

    ApplicationFilteringRules* rules() { return &m_rules; }
    const ApplicationFilteringRules* rules() const { return &m_rules; }

    ApplicationFilteringRules::FilteringBehavior getFilteringBehavior() const { return m_rules.getFilteringBehavior(); }
    bool isBehaviorNotSet() const { return getFilteringBehavior() == ApplicationFilteringRules::FB_NOT_SET; }

    /// "behavior" ("white" or "black"; none without filtering), then one "rule" per rule: the pattern as its text
    /// and a child "type", "text" or "regex" (none for a rule of no type).
    XMLItem asXmlItem() const;
    /// Reads an element named exactly "applicationfiltering" (any other is ignored), which replaces behaviour and
    /// rules entirely. A rule without "type" is dropped; one of an unknown type is kept, as a rule of no type.
    void load(const XMLItem& element);

private:
    ApplicationFilteringRules m_rules;
};

} // namespace session::settings::preferences
