#include "controller/LanguageService.h"

#include "base/Log.h"
#include "controller/Orv.h"
#include "scheduler/TextTemplates.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/Tools.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QXmlStreamReader>

namespace controller {

namespace {

const QString kLanguageList = QStringLiteral(":/languages/Languages.xml");
const QString kCustomLanguageList = QStringLiteral(":/languages/CustomLanguages.xml");
constexpr QLatin1StringView kEnglish{"en"};
// Qt takes the interface's direction from this text of the installed translations: a language that translates it
// as "RTL" turns every window right to left, all others stay left to right. Listed here so that lupdate gives every
// translation the entry.
//: "RTL" for a right-to-left language, else "LTR".
[[maybe_unused]] constexpr const char* kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QByteArray readResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The code the list gives the system's language: the two languages the list splits by country have codes of
/// their own.
QString systemLanguageCode(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalChineseScript || locale.territory() == QLocale::Taiwan ||
                       locale.territory() == QLocale::HongKong
                   ? QStringLiteral("tw")
                   : QStringLiteral("zh");
    case QLocale::Portuguese:
        return locale.territory() == QLocale::Portugal ? QStringLiteral("ptp") : QStringLiteral("pt");
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk:
        return QStringLiteral("no");
    case QLocale::C:
    case QLocale::AnyLanguage:
        return {};
    default:
        return QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
    }
}

/// The locale of Qt's own translations (its dialogs and standard buttons) for a code of the language list; most
/// codes are the language's own, a few of the list's are not.
QLocale qtLocaleOf(const QString& code)
{
    static const QHash<QString, QString> kOwnCodes{{QStringLiteral("zh"), QStringLiteral("zh_CN")},
                                                   {QStringLiteral("tw"), QStringLiteral("zh_TW")},
                                                   {QStringLiteral("pt"), QStringLiteral("pt_BR")},
                                                   {QStringLiteral("ptp"), QStringLiteral("pt_PT")},
                                                   {QStringLiteral("no"), QStringLiteral("nb")}};
    return QLocale(kOwnCodes.value(code, code));
}

} // namespace

LanguageService::LanguageService(Orv& orv)
    : m_orv(orv)
{
}

LanguageService::~LanguageService()
{
    QCoreApplication::removeTranslator(&m_customTranslator);
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
}

void LanguageService::addRoutes(EventRoutes&) {}

void LanguageService::resetSessionState()
{
    const bool sessionChoice = m_state.sessionChoice;
    m_state = State{};
    if (sessionChoice)
        onSetDefaultLanguage();
}

QList<LanguageService::TranslationData> LanguageService::readLanguageList(const QByteArray& xml)
{
    QList<TranslationData> languages;
    QXmlStreamReader in(xml);
    if (!in.readNextStartElement() || in.name() != QLatin1StringView("languages"))
        return {};
    while (in.readNextStartElement()) {
        TranslationData entry;
        entry.code = in.name().toString();
        QString localName;
        while (in.readNextStartElement()) {
            if (in.name() == QLatin1StringView("localName"))
                localName = in.readElementText();
            else if (in.name() == QLatin1StringView("englishName"))
                entry.englishName = in.readElementText();
            else
                in.skipCurrentElement();
        }
        entry.displayName = QStringLiteral("%1 (%2)").arg(localName, entry.englishName);
        entry.file = QStringLiteral(":/languages/orv_%1.qm").arg(entry.code);
        entry.customFile = QStringLiteral(":/languages/custom_%1.qm").arg(entry.code);
        languages.append(entry);
    }
    return in.hasError() ? QList<TranslationData>() : languages;
}

void LanguageService::initializeTranslationData()
{
    m_languages = readLanguageList(readResource(kCustomLanguageList));
    if (m_languages.isEmpty())
        m_languages = readLanguageList(readResource(kLanguageList));
    m_currentIndex = -1;
}

int LanguageService::indexOfCode(const QString& code) const
{
    for (qsizetype i = 0; i < m_languages.size(); ++i)
        if (m_languages[i].code == code)
            return static_cast<int>(i);
    return -1;
}

int LanguageService::getLanguageIndex() const
{
    return indexForLocale(QLocale::system());
}

int LanguageService::indexForLocale(const QLocale& locale) const
{
    if (const QString code = systemLanguageCode(locale); !code.isEmpty())
        if (const int index = indexOfCode(code); index >= 0)
            return index;
    if (locale.language() == QLocale::C)
        return indexOfCode(kEnglish);
    const QString name = QLocale::languageToString(locale.language());
    for (qsizetype i = 0; i < m_languages.size(); ++i)
        if (m_languages[i].englishName.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return indexOfCode(kEnglish);
}

void LanguageService::store(int index)
{
    const QString code = m_languages[index].code;
    m_orv.configuration().setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_LANGUAGE, code);
}

int LanguageService::getLanguageIndexFromConfig()
{
    const QString stored =
        m_orv.configuration().getAppSettingString(ConfigurationManager::ApplicationSettings::ITEM_LANGUAGE, {});
    if (const int index = indexOfCode(stored); index >= 0)
        return index;
    const int index = getLanguageIndex();
    if (index >= 0)
        store(index);
    return index;
}

int LanguageService::getCurrentLanguageIndex()
{
    if (m_currentIndex < 0)
        m_currentIndex = getLanguageIndexFromConfig();
    return m_currentIndex;
}

QString LanguageService::getCurrentShortLanguage() const
{
    return m_currentIndex >= 0 && m_currentIndex < m_languages.size() ? m_languages[m_currentIndex].code : QString();
}

void LanguageService::setLanguage(int index)
{
    if (index < 0 || index >= m_languages.size())
        return;
    m_currentIndex = index;
    QCoreApplication::removeTranslator(&m_customTranslator);
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
    // Qt's own texts come from the system's Qt translations, when it has them; installed first, so that the
    // program's own files win where both translate a text.
    if (m_qtTranslator.load(qtLocaleOf(m_languages[index].code), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTranslator);
    // A file that is missing leaves its translator out: its texts stay in English.
    if (m_translator.load(m_languages[index].file))
        QCoreApplication::installTranslator(&m_translator);
    // Installed last, so looked up first: the custom texts replace the main ones.
    if (m_customTranslator.load(m_languages[index].customFile))
        QCoreApplication::installTranslator(&m_customTranslator);
    logInfo("Interface language: %1", m_languages[index].code);
    // Figures such as byte counts take their decimal mark from the language read, not from the system's locale.
    Tools::setInterfaceLocale(qtLocaleOf(m_languages[index].code));
    // Invitations and the links to the web site follow every switch, also the return to the stored language.
    TextTemplates::Instance()->setCurrentLanguage(m_languages[index].code);
    emit m_orv.languageChanged(m_languages[index].code);
}

void LanguageService::setSessionLanguage(int index)
{
    if (index < 0 || index >= m_languages.size())
        return;
    m_state.sessionChoice = true;
    setLanguage(index);
}

void LanguageService::setStoredLanguage(int index)
{
    if (index < 0 || index >= m_languages.size())
        return;
    store(index);
    setLanguage(index);
}

void LanguageService::onSetDefaultLanguage()
{
    m_state.sessionChoice = false;
    setLanguage(getLanguageIndexFromConfig());
}

} // namespace controller
