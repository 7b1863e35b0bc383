/*
 * Turns the web service's XML answer into aligned rows of dial-in numbers with a country name and
 * flag for each. extractInfoFromXML() fills the lists; a country code becomes a numeric id, which
 * is looked up in kCountries for the flag and the translatable name.
 * rebuildCountryListDueToTranslations() repeats that lookup from the kept codes, so a language
 * change needs no new answer.
 */
#include "audio/ui/TelcoList.h"

#include "audio/ui/CountryTable.h"
#include "base/XMLItem.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

using telco::Country;
using telco::kCountries;

constexpr int kCodeLength = 2;
constexpr int kLetterWeight = 100;
constexpr int kIdBase = 101;
constexpr const char* kTranslationContext = "QObject";

// "DE" gives 3 * 100 + 4 + 101 = 405. The second letter adds at most 25, less than the weight of
// 100, so two upper-case codes cannot share an id, and ids rise in alphabetical order.
int idOf(std::string_view code)
{
    return (code[0] - 'A') * kLetterWeight + (code[1] - 'A') + kIdBase;
}

// A binary search, so kCountries must stay sorted by code. An entry out of order can be missed,
// and its rows then show the received name without a flag.
const Country* findCountry(int countryId)
{
    const auto* found = std::lower_bound(kCountries.begin(), kCountries.end(), countryId,
                                         [](const Country& country, int id) { return idOf(country.code) < id; });
    return found != kCountries.end() && idOf(found->code) == countryId ? found : nullptr;
}

QString flagPath(std::string_view code)
{
    return QStringLiteral(":/images/flags/") + QString::fromLatin1(code).toLower() + QStringLiteral(".png");
}

} // namespace

QSharedPointer<TelcoList> TelcoList::singleton;

TelcoList::TelcoList() = default;

TelcoList::~TelcoList() = default;

QSharedPointer<TelcoList> TelcoList::Instance()
{
    if (!singleton)
        singleton = QSharedPointer<TelcoList>::create();
    return singleton;
}

void TelcoList::clearTelcoLists()
{
    m_hasTelcoList = false;
    m_countryCodes.clear();
    m_countryNames.clear();
    m_dialInNumbers.clear();
    m_flagIcons.clear();
    m_entryNames.clear();
}

void TelcoList::extractInfoFromXML(XMLItem& answer)
{
    // Cleared before parsing, so an unreadable answer leaves an empty list and not the previous
    // rows.
    clearTelcoLists();
    const String text = answer.generate(XMLItem::kIndentedForm, true);
    QDomDocument document;
    if (!document.setContent(QString::fromLatin1(text.data(), text.length())))
        return;
    const QDomNodeList entries = document.documentElement().elementsByTagName(QStringLiteral("entry"));
    for (int index = 0; index < entries.size(); ++index) {
        QString code;
        QString name;
        QString number;
        for (QDomElement child = entries.at(index).firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            const QString tag = child.tagName();
            if (tag == QLatin1String("abb"))
                code = child.text();
            else if (tag == QLatin1String("name"))
                name = child.text();
            else if (tag == QLatin1String("num"))
                number = child.text();
        }
        // Skipping before the first append keeps the lists equally long.
        if (code.isEmpty() || name.isEmpty() || number.isEmpty())
            continue;
        m_countryCodes.append(code);
        m_entryNames.append(name);
        appendTranslatableCountryNameAndFlag(computeCountryID(code), name);
        m_dialInNumbers.append(number);
    }
    m_hasTelcoList = !m_countryNames.isEmpty();
}

int TelcoList::computeCountryID(const QString& code)
{
    if (code.size() != kCodeLength)
        return 0;
    // A plain char may be negative; unsigned char keeps the value in 0 to 255. Lower-case "de"
    // gives 3637, not the 405 of "DE".
    const auto byte = [](QChar character) {
        return static_cast<int>(static_cast<unsigned char>(character.toLatin1()));
    };
    return (byte(code[0]) - 'A') * kLetterWeight + (byte(code[1]) - 'A') + kIdBase;
}

void TelcoList::appendTranslatableCountryNameAndFlag(int countryId, const QString& receivedName)
{
    if (const Country* country = findCountry(countryId)) {
        m_flagIcons.append(flagPath(country->code));
        m_countryNames.append(QCoreApplication::translate(kTranslationContext, country->name));
    } else {
        m_flagIcons.append(QString());
        m_countryNames.append(receivedName);
    }
}

void TelcoList::rebuildCountryListDueToTranslations()
{
    // The old names are moved out, leaving the list empty for the appends below. A row outside the
    // table gets back the name it showed.
    const QStringList shownNames = std::exchange(m_countryNames, {});
    m_flagIcons.clear();
    for (int index = 0; index < m_countryCodes.size(); ++index)
        appendTranslatableCountryNameAndFlag(computeCountryID(m_countryCodes[index]), shownNames.value(index));
}
