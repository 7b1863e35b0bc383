#include "audio/ui/TelcoList.h"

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

struct Country {
    std::string_view code;
    /// The English name, which is also the translation key.
    const char* name;
};

// Sorted by code, so also by country id. Some codes are obsolete or invented (AN, GC, ZR) and RS, ME, CD are missing:
// the web service speaks these codes, and stored settings hold the flag paths built from them.
constexpr std::array kCountries = std::to_array<Country>({
    {"AD", QT_TRANSLATE_NOOP("QObject", "Andorra")},
    {"AE", QT_TRANSLATE_NOOP("QObject", "United Arab Emirates")},
    {"AF", QT_TRANSLATE_NOOP("QObject", "Afghanistan")},
    {"AG", QT_TRANSLATE_NOOP("QObject", "Antigua and Barbuda")},
    {"AI", QT_TRANSLATE_NOOP("QObject", "Anguilla")},
    {"AL", QT_TRANSLATE_NOOP("QObject", "Albania")},
    {"AM", QT_TRANSLATE_NOOP("QObject", "Armenia")},
    {"AN", QT_TRANSLATE_NOOP("QObject", "Netherlands Antilles")},
    {"AO", QT_TRANSLATE_NOOP("QObject", "Angola")},
    {"AQ", QT_TRANSLATE_NOOP("QObject", "Antarctica")},
    {"AR", QT_TRANSLATE_NOOP("QObject", "Argentina")},
    {"AS", QT_TRANSLATE_NOOP("QObject", "American Samoa")},
    {"AT", QT_TRANSLATE_NOOP("QObject", "Austria")},
    {"AU", QT_TRANSLATE_NOOP("QObject", "Australia")},
    {"AW", QT_TRANSLATE_NOOP("QObject", "Aruba")},
    {"AZ", QT_TRANSLATE_NOOP("QObject", "Azerbaijan")},
    {"BA", QT_TRANSLATE_NOOP("QObject", "Bosnia and Herzegovina")},
    {"BB", QT_TRANSLATE_NOOP("QObject", "Barbados")},
    {"BD", QT_TRANSLATE_NOOP("QObject", "Bangladesh")},
    {"BE", QT_TRANSLATE_NOOP("QObject", "Belgium")},
    {"BF", QT_TRANSLATE_NOOP("QObject", "Burkina Faso")},
    {"BG", QT_TRANSLATE_NOOP("QObject", "Bulgaria")},
    {"BH", QT_TRANSLATE_NOOP("QObject", "Bahrain")},
    {"BI", QT_TRANSLATE_NOOP("QObject", "Burundi")},
    {"BJ", QT_TRANSLATE_NOOP("QObject", "Benin")},
    {"BM", QT_TRANSLATE_NOOP("QObject", "Bermuda")},
    {"BN", QT_TRANSLATE_NOOP("QObject", "Brunei Darussalam")},
    {"BO", QT_TRANSLATE_NOOP("QObject", "Bolivia")},
    {"BR", QT_TRANSLATE_NOOP("QObject", "Brazil")},
    {"BS", QT_TRANSLATE_NOOP("QObject", "Bahamas")},
    {"BT", QT_TRANSLATE_NOOP("QObject", "Bhutan")},
    {"BV", QT_TRANSLATE_NOOP("QObject", "Bouvet Island")},
    {"BW", QT_TRANSLATE_NOOP("QObject", "Botswana")},
    {"BY", QT_TRANSLATE_NOOP("QObject", "Belarus")},
    {"BZ", QT_TRANSLATE_NOOP("QObject", "Belize")},
    {"CA", QT_TRANSLATE_NOOP("QObject", "Canada")},
    {"CC", QT_TRANSLATE_NOOP("QObject", "Cocos Islands")},
    {"CF", QT_TRANSLATE_NOOP("QObject", "Central African Republic")},
    {"CG", QT_TRANSLATE_NOOP("QObject", "Congo")},
    {"CH", QT_TRANSLATE_NOOP("QObject", "Switzerland")},
    {"CI", QT_TRANSLATE_NOOP("QObject", "Cote D'Ivoire")},
    {"CK", QT_TRANSLATE_NOOP("QObject", "Cook Islands")},
    {"CL", QT_TRANSLATE_NOOP("QObject", "Chile")},
    {"CM", QT_TRANSLATE_NOOP("QObject", "Cameroon")},
    {"CN", QT_TRANSLATE_NOOP("QObject", "China")},
    {"CO", QT_TRANSLATE_NOOP("QObject", "Colombia")},
    {"CR", QT_TRANSLATE_NOOP("QObject", "Costa Rica")},
    {"CU", QT_TRANSLATE_NOOP("QObject", "Cuba")},
    {"CV", QT_TRANSLATE_NOOP("QObject", "Cape Verde")},
    {"CX", QT_TRANSLATE_NOOP("QObject", "Christmas Island")},
    {"CY", QT_TRANSLATE_NOOP("QObject", "Cyprus")},
    {"CZ", QT_TRANSLATE_NOOP("QObject", "Czech Republic")},
    {"DE", QT_TRANSLATE_NOOP("QObject", "Germany")},
    {"DJ", QT_TRANSLATE_NOOP("QObject", "Djibouti")},
    {"DK", QT_TRANSLATE_NOOP("QObject", "Denmark")},
    {"DM", QT_TRANSLATE_NOOP("QObject", "Dominica")},
    {"DO", QT_TRANSLATE_NOOP("QObject", "Dominican Republic")},
    {"DZ", QT_TRANSLATE_NOOP("QObject", "Algeria")},
    {"EC", QT_TRANSLATE_NOOP("QObject", "Ecuador")},
    {"EE", QT_TRANSLATE_NOOP("QObject", "Estonia")},
    {"EG", QT_TRANSLATE_NOOP("QObject", "Egypt")},
    {"EH", QT_TRANSLATE_NOOP("QObject", "Western Sahara")},
    {"ER", QT_TRANSLATE_NOOP("QObject", "Eritrea")},
    {"ES", QT_TRANSLATE_NOOP("QObject", "Spain")},
    {"ET", QT_TRANSLATE_NOOP("QObject", "Ethiopia")},
    {"FI", QT_TRANSLATE_NOOP("QObject", "Finland")},
    {"FJ", QT_TRANSLATE_NOOP("QObject", "Fiji")},
    {"FK", QT_TRANSLATE_NOOP("QObject", "Falkland Islands")},
    {"FM", QT_TRANSLATE_NOOP("QObject", "Micronesia")},
    {"FO", QT_TRANSLATE_NOOP("QObject", "Faroe Islands")},
    {"FR", QT_TRANSLATE_NOOP("QObject", "France")},
    {"GA", QT_TRANSLATE_NOOP("QObject", "Gabon")},
    {"GB", QT_TRANSLATE_NOOP("QObject", "United Kingdom")},
    {"GC", QT_TRANSLATE_NOOP("QObject", "GCC countries")},
    {"GD", QT_TRANSLATE_NOOP("QObject", "Grenada")},
    {"GE", QT_TRANSLATE_NOOP("QObject", "Georgia")},
    {"GF", QT_TRANSLATE_NOOP("QObject", "French Guiana")},
    {"GH", QT_TRANSLATE_NOOP("QObject", "Ghana")},
    {"GI", QT_TRANSLATE_NOOP("QObject", "Gibraltar")},
    {"GL", QT_TRANSLATE_NOOP("QObject", "Greenland")},
    {"GM", QT_TRANSLATE_NOOP("QObject", "Gambia")},
    {"GN", QT_TRANSLATE_NOOP("QObject", "Guinea")},
    {"GP", QT_TRANSLATE_NOOP("QObject", "Guadeloupe")},
    {"GQ", QT_TRANSLATE_NOOP("QObject", "Equatorial Guinea")},
    {"GR", QT_TRANSLATE_NOOP("QObject", "Greece")},
    {"GT", QT_TRANSLATE_NOOP("QObject", "Guatemala")},
    {"GU", QT_TRANSLATE_NOOP("QObject", "Guam")},
    {"GW", QT_TRANSLATE_NOOP("QObject", "Guinea-Bissau")},
    {"GY", QT_TRANSLATE_NOOP("QObject", "Guyana")},
    {"HK", QT_TRANSLATE_NOOP("QObject", "Hong Kong")},
    {"HM", QT_TRANSLATE_NOOP("QObject", "Heard and McDonald Islands")},
    {"HN", QT_TRANSLATE_NOOP("QObject", "Honduras")},
    {"HR", QT_TRANSLATE_NOOP("QObject", "Croatia")},
    {"HT", QT_TRANSLATE_NOOP("QObject", "Haiti")},
    {"HU", QT_TRANSLATE_NOOP("QObject", "Hungary")},
    {"ID", QT_TRANSLATE_NOOP("QObject", "Indonesia")},
    {"IE", QT_TRANSLATE_NOOP("QObject", "Ireland")},
    {"IL", QT_TRANSLATE_NOOP("QObject", "Israel")},
    {"IN", QT_TRANSLATE_NOOP("QObject", "India")},
    {"IO", QT_TRANSLATE_NOOP("QObject", "British Indian Ocean Territory")},
    {"IQ", QT_TRANSLATE_NOOP("QObject", "Iraq")},
    {"IR", QT_TRANSLATE_NOOP("QObject", "Iran")},
    {"IS", QT_TRANSLATE_NOOP("QObject", "Iceland")},
    {"IT", QT_TRANSLATE_NOOP("QObject", "Italy")},
    {"JM", QT_TRANSLATE_NOOP("QObject", "Jamaica")},
    {"JO", QT_TRANSLATE_NOOP("QObject", "Jordan")},
    {"JP", QT_TRANSLATE_NOOP("QObject", "Japan")},
    {"KE", QT_TRANSLATE_NOOP("QObject", "Kenya")},
    {"KG", QT_TRANSLATE_NOOP("QObject", "Kyrgyzstan")},
    {"KH", QT_TRANSLATE_NOOP("QObject", "Cambodia")},
    {"KI", QT_TRANSLATE_NOOP("QObject", "Kiribati")},
    {"KM", QT_TRANSLATE_NOOP("QObject", "Comoros")},
    {"KN", QT_TRANSLATE_NOOP("QObject", "Saint Kitts and Nevis")},
    {"KP", QT_TRANSLATE_NOOP("QObject", "North Korea")},
    {"KR", QT_TRANSLATE_NOOP("QObject", "South Korea")},
    {"KW", QT_TRANSLATE_NOOP("QObject", "Kuwait")},
    {"KY", QT_TRANSLATE_NOOP("QObject", "Cayman Islands")},
    {"KZ", QT_TRANSLATE_NOOP("QObject", "Kazakhstan")},
    {"LA", QT_TRANSLATE_NOOP("QObject", "Laos")},
    {"LB", QT_TRANSLATE_NOOP("QObject", "Lebanon")},
    {"LC", QT_TRANSLATE_NOOP("QObject", "Saint Lucia")},
    {"LI", QT_TRANSLATE_NOOP("QObject", "Liechtenstein")},
    {"LK", QT_TRANSLATE_NOOP("QObject", "Sri Lanka")},
    {"LR", QT_TRANSLATE_NOOP("QObject", "Liberia")},
    {"LS", QT_TRANSLATE_NOOP("QObject", "Lesotho")},
    {"LT", QT_TRANSLATE_NOOP("QObject", "Lithuania")},
    {"LU", QT_TRANSLATE_NOOP("QObject", "Luxembourg")},
    {"LV", QT_TRANSLATE_NOOP("QObject", "Latvia")},
    {"LY", QT_TRANSLATE_NOOP("QObject", "Libya")},
    {"MA", QT_TRANSLATE_NOOP("QObject", "Morocco")},
    {"MC", QT_TRANSLATE_NOOP("QObject", "Monaco")},
    {"MD", QT_TRANSLATE_NOOP("QObject", "Moldova")},
    {"MG", QT_TRANSLATE_NOOP("QObject", "Madagascar")},
    {"MH", QT_TRANSLATE_NOOP("QObject", "Marshall Islands")},
    {"MK", QT_TRANSLATE_NOOP("QObject", "Macedonia")},
    {"ML", QT_TRANSLATE_NOOP("QObject", "Mali")},
    {"MM", QT_TRANSLATE_NOOP("QObject", "Myanmar")},
    {"MN", QT_TRANSLATE_NOOP("QObject", "Mongolia")},
    {"MO", QT_TRANSLATE_NOOP("QObject", "Macau")},
    {"MP", QT_TRANSLATE_NOOP("QObject", "Northern Mariana Islands")},
    {"MQ", QT_TRANSLATE_NOOP("QObject", "Martinique")},
    {"MR", QT_TRANSLATE_NOOP("QObject", "Mauritania")},
    {"MS", QT_TRANSLATE_NOOP("QObject", "Montserrat")},
    {"MT", QT_TRANSLATE_NOOP("QObject", "Malta")},
    {"MU", QT_TRANSLATE_NOOP("QObject", "Mauritius")},
    {"MV", QT_TRANSLATE_NOOP("QObject", "Maldives")},
    {"MW", QT_TRANSLATE_NOOP("QObject", "Malawi")},
    {"MX", QT_TRANSLATE_NOOP("QObject", "Mexico")},
    {"MY", QT_TRANSLATE_NOOP("QObject", "Malaysia")},
    {"MZ", QT_TRANSLATE_NOOP("QObject", "Mozambique")},
    {"NA", QT_TRANSLATE_NOOP("QObject", "Namibia")},
    {"NC", QT_TRANSLATE_NOOP("QObject", "New Caledonia")},
    {"NE", QT_TRANSLATE_NOOP("QObject", "Niger")},
    {"NF", QT_TRANSLATE_NOOP("QObject", "Norfolk Island")},
    {"NG", QT_TRANSLATE_NOOP("QObject", "Nigeria")},
    {"NI", QT_TRANSLATE_NOOP("QObject", "Nicaragua")},
    {"NL", QT_TRANSLATE_NOOP("QObject", "Netherlands")},
    {"NO", QT_TRANSLATE_NOOP("QObject", "Norway")},
    {"NP", QT_TRANSLATE_NOOP("QObject", "Nepal")},
    {"NR", QT_TRANSLATE_NOOP("QObject", "Nauru")},
    {"NU", QT_TRANSLATE_NOOP("QObject", "Niue")},
    {"NZ", QT_TRANSLATE_NOOP("QObject", "New Zealand")},
    {"OM", QT_TRANSLATE_NOOP("QObject", "Oman")},
    {"PA", QT_TRANSLATE_NOOP("QObject", "Panama")},
    {"PE", QT_TRANSLATE_NOOP("QObject", "Peru")},
    {"PF", QT_TRANSLATE_NOOP("QObject", "French Polynesia")},
    {"PG", QT_TRANSLATE_NOOP("QObject", "Papua New Guinea")},
    {"PH", QT_TRANSLATE_NOOP("QObject", "Philippines")},
    {"PK", QT_TRANSLATE_NOOP("QObject", "Pakistan")},
    {"PL", QT_TRANSLATE_NOOP("QObject", "Poland")},
    {"PM", QT_TRANSLATE_NOOP("QObject", "Saint Pierre and Miquelon")},
    {"PN", QT_TRANSLATE_NOOP("QObject", "Pitcairn")},
    {"PR", QT_TRANSLATE_NOOP("QObject", "Puerto Rico")},
    {"PT", QT_TRANSLATE_NOOP("QObject", "Portugal")},
    {"PW", QT_TRANSLATE_NOOP("QObject", "Palau")},
    {"PY", QT_TRANSLATE_NOOP("QObject", "Paraguay")},
    {"QA", QT_TRANSLATE_NOOP("QObject", "Qatar")},
    {"RE", QT_TRANSLATE_NOOP("QObject", "Reunion")},
    {"RO", QT_TRANSLATE_NOOP("QObject", "Romania")},
    {"RU", QT_TRANSLATE_NOOP("QObject", "Russian Federation")},
    {"RW", QT_TRANSLATE_NOOP("QObject", "Rwanda")},
    {"SA", QT_TRANSLATE_NOOP("QObject", "Saudi Arabia")},
    {"SB", QT_TRANSLATE_NOOP("QObject", "Solomon Islands")},
    {"SC", QT_TRANSLATE_NOOP("QObject", "Seychelles")},
    {"SD", QT_TRANSLATE_NOOP("QObject", "Sudan")},
    {"SE", QT_TRANSLATE_NOOP("QObject", "Sweden")},
    {"SG", QT_TRANSLATE_NOOP("QObject", "Singapore")},
    {"SH", QT_TRANSLATE_NOOP("QObject", "Saint Helena")},
    {"SI", QT_TRANSLATE_NOOP("QObject", "Slovenia")},
    {"SJ", QT_TRANSLATE_NOOP("QObject", "Svalbard and Jan Mayen Islands")},
    {"SK", QT_TRANSLATE_NOOP("QObject", "Slovakia")},
    {"SL", QT_TRANSLATE_NOOP("QObject", "Sierra Leone")},
    {"SM", QT_TRANSLATE_NOOP("QObject", "San Marino")},
    {"SN", QT_TRANSLATE_NOOP("QObject", "Senegal")},
    {"SO", QT_TRANSLATE_NOOP("QObject", "Somalia")},
    {"SR", QT_TRANSLATE_NOOP("QObject", "Suriname")},
    {"ST", QT_TRANSLATE_NOOP("QObject", "Sao Tome and Principe")},
    {"SV", QT_TRANSLATE_NOOP("QObject", "El Salvador")},
    {"SY", QT_TRANSLATE_NOOP("QObject", "Syrian Arab Republic")},
    {"SZ", QT_TRANSLATE_NOOP("QObject", "Swaziland")},
    {"TC", QT_TRANSLATE_NOOP("QObject", "Turks and Caicos Islands")},
    {"TD", QT_TRANSLATE_NOOP("QObject", "Chad")},
    {"TF", QT_TRANSLATE_NOOP("QObject", "French Southern Territories")},
    {"TG", QT_TRANSLATE_NOOP("QObject", "Togo")},
    {"TH", QT_TRANSLATE_NOOP("QObject", "Thailand")},
    {"TJ", QT_TRANSLATE_NOOP("QObject", "Tajikistan")},
    {"TK", QT_TRANSLATE_NOOP("QObject", "Tokelau")},
    {"TL", QT_TRANSLATE_NOOP("QObject", "East Timor")},
    {"TM", QT_TRANSLATE_NOOP("QObject", "Turkmenistan")},
    {"TN", QT_TRANSLATE_NOOP("QObject", "Tunisia")},
    {"TO", QT_TRANSLATE_NOOP("QObject", "Tonga")},
    {"TR", QT_TRANSLATE_NOOP("QObject", "Turkey")},
    {"TT", QT_TRANSLATE_NOOP("QObject", "Trinidad and Tobago")},
    {"TV", QT_TRANSLATE_NOOP("QObject", "Tuvalu")},
    {"TW", QT_TRANSLATE_NOOP("QObject", "Taiwan")},
    {"TZ", QT_TRANSLATE_NOOP("QObject", "Tanzania")},
    {"UA", QT_TRANSLATE_NOOP("QObject", "Ukraine")},
    {"UG", QT_TRANSLATE_NOOP("QObject", "Uganda")},
    {"US", QT_TRANSLATE_NOOP("QObject", "United States")},
    {"UY", QT_TRANSLATE_NOOP("QObject", "Uruguay")},
    {"UZ", QT_TRANSLATE_NOOP("QObject", "Uzbekistan")},
    {"VA", QT_TRANSLATE_NOOP("QObject", "Vatican City")},
    {"VC", QT_TRANSLATE_NOOP("QObject", "Saint Vincent and Grenadines")},
    {"VE", QT_TRANSLATE_NOOP("QObject", "Venezuela")},
    {"VG", QT_TRANSLATE_NOOP("QObject", "Virgin Islands (British)")},
    {"VI", QT_TRANSLATE_NOOP("QObject", "Virgin Islands (U.S.)")},
    {"VN", QT_TRANSLATE_NOOP("QObject", "Vietnam")},
    {"VU", QT_TRANSLATE_NOOP("QObject", "Vanuatu")},
    {"WF", QT_TRANSLATE_NOOP("QObject", "Wallis and Futuna Islands")},
    {"WS", QT_TRANSLATE_NOOP("QObject", "Samoa")},
    {"YE", QT_TRANSLATE_NOOP("QObject", "Yemen")},
    {"YT", QT_TRANSLATE_NOOP("QObject", "Mayotte")},
    {"ZA", QT_TRANSLATE_NOOP("QObject", "South Africa")},
    {"ZM", QT_TRANSLATE_NOOP("QObject", "Zambia")},
    {"ZR", QT_TRANSLATE_NOOP("QObject", "Zaire")},
    {"ZW", QT_TRANSLATE_NOOP("QObject", "Zimbabwe")},
});

constexpr int kCodeLength = 2;
constexpr int kLetterWeight = 100;
constexpr int kIdBase = 101;
constexpr const char* kTranslationContext = "QObject";

int idOf(std::string_view code)
{
    return (code[0] - 'A') * kLetterWeight + (code[1] - 'A') + kIdBase;
}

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
    const QStringList shownNames = std::exchange(m_countryNames, {});
    m_flagIcons.clear();
    for (int index = 0; index < m_countryCodes.size(); ++index)
        appendTranslatableCountryNameAndFlag(computeCountryID(m_countryCodes[index]), shownNames.value(index));
}
