#include "ui/settings/LanguageMenu.h"

#include "controller/LanguageService.h"
#include "controller/Orv.h"
#include "scheduler/TextTemplates.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/QCustomComboBox.h"

#include <QListWidgetItem>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

constexpr QLatin1StringView kFallbackCode{"en"};

/// The room for the text inside the closed box.
int textRoom(const QComboBox& combo)
{
    combo.ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.frame = combo.hasFrame();
    option.editable = false;
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
}

/// What the closed box shows of a language: its whole name where that fits, else the name its speakers read, which
/// comes first in it. The list keeps the whole names.
QString shownName(const QComboBox& combo, const controller::LanguageService::TranslationData& language)
{
    if (combo.fontMetrics().horizontalAdvance(language.displayName) <= textRoom(combo))
        return language.displayName;
    const QString english = QStringLiteral(" (%1)").arg(language.englishName);
    return language.displayName.endsWith(english) ? language.displayName.chopped(english.size()) : language.displayName;
}

} // namespace

LanguageMenu::LanguageMenu(QCustomComboBox& combo, Orv& orv, Scope scope, QObject* parent)
    : QObject(parent)
    , m_combo(combo)
    , m_orv(orv)
    , m_scope(scope)
{
    createLanguageMenu();
    connect(&m_combo, &QCustomComboBox::itemClicked, this, &LanguageMenu::onComboLanguageItemClicked);
}

LanguageMenu::~LanguageMenu() = default;

int LanguageMenu::languageCount() const
{
    return static_cast<int>(m_orv.languages().languages().size());
}

void LanguageMenu::createLanguageMenu()
{
    const auto& languages = m_orv.languages().languages();
    if (languages.isEmpty())
        return;
    m_combo.clear();
    // The display names are each language's own, so a change of language leaves the list as it is.
    for (int index = 0; index < languages.size(); ++index)
        m_combo.addItem(languages[index].displayName, index);
}

void LanguageMenu::showCurrentLanguage()
{
    updateLanguageIndex(m_orv.languages().getCurrentLanguageIndex());
}

void LanguageMenu::updateLanguageIndex(int index)
{
    if (index < 0 || index >= languageCount())
        return;
    m_combo.setCurrentIndex(m_combo.findData(index));
    m_combo.setEditText(shownName(m_combo, m_orv.languages().languages()[index]));
    m_currentIndex = index;
    // An in-session page shows the session's language, which the templates follow at once.
    if (m_scope == Scope::Session)
        TextTemplates::Instance()->setCurrentLanguage(findLanguageName(index));
}

void LanguageMenu::onMenuLanguage(int index)
{
    if (index < 0 || index >= languageCount())
        return;
    controller::LanguageService& languages = m_orv.languages();
    if (m_scope == Scope::Stored)
        languages.setStoredLanguage(index);
    else
        languages.setSessionLanguage(index);
    updateLanguageIndex(index);
    TextTemplates::Instance()->setCurrentLanguage(findLanguageName(index));
}

void LanguageMenu::onComboLanguageItemClicked(QListWidgetItem* item)
{
    // The chosen entry's own value, whether picked in the pop-up or stepped to by key or wheel.
    if (item)
        onMenuLanguage(item->data(Qt::UserRole).toInt());
}

QString LanguageMenu::findLanguageName(int index) const
{
    if (index < 0 || index >= languageCount())
        return kFallbackCode;
    return m_orv.languages().languages()[index].code;
}

int LanguageMenu::findLanguageIndex(const QString& code) const
{
    const auto& languages = m_orv.languages().languages();
    for (int index = 0; index < languages.size(); ++index)
        if (languages[index].code == code)
            return index;
    return 0;
}
