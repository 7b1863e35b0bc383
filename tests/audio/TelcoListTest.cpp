/*
 * Gives TelcoList phone conference answers and compares the rows it holds afterwards. The class
 * spreads a row over five parallel lists, so rowsOf() joins them into Row values and checks on the
 * way that their lengths agree. Most tests go through read(), which parses text and passes the
 * tree to extractInfoFromXML(), and then look at the rows together with m_hasTelcoList. The others
 * cover an answer built as a tree, the country ids and the shared instance.
 */
#include "audio/ui/TelcoList.h"

#include "base/XMLItem.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The two names differ on purpose. For DE, name is the "Germany" of the class's own table, while
// entryName keeps the received "Deutschland". For a code outside the table both hold the received
// name.
struct Row {
    QString code;
    QString name;
    QString number;
    QString flag;
    QString entryName;

    // Compares all five fields, and a field added later is included by itself. PrintTo() below has
    // to be extended by hand.
    bool operator==(const Row&) const = default;
    // GoogleTest finds this by argument lookup and uses it to print the rows when a comparison
    // fails.
    friend void PrintTo(const Row& row, std::ostream* out)
    {
        *out << '{' << row.code.toStdString() << ", " << row.name.toStdString() << ", " << row.number.toStdString()
             << ", " << row.flag.toStdString() << ", " << row.entryName.toStdString() << '}';
    }
};

/// The rows of the list; fails when the five lists are not equally long.
std::vector<Row> rowsOf(const TelcoList& list)
{
    const qsizetype count = list.m_countryCodes.size();
    EXPECT_EQ(list.m_countryNames.size(), count);
    EXPECT_EQ(list.m_dialInNumbers.size(), count);
    EXPECT_EQ(list.m_flagIcons.size(), count);
    EXPECT_EQ(list.m_entryNames.size(), count);
    std::vector<Row> rows;
    // value() returns an empty string beyond the end of a list, so lists of unequal length fail
    // the checks above without an access out of range.
    for (qsizetype index = 0; index < count; ++index)
        rows.push_back({list.m_countryCodes.value(index), list.m_countryNames.value(index),
                        list.m_dialInNumbers.value(index), list.m_flagIcons.value(index),
                        list.m_entryNames.value(index)});
    return rows;
}

// Returns void because ASSERT_TRUE needs it. When the text does not parse, only this function is
// left: the list stays as it was and the calling test continues.
void read(TelcoList& list, const char* text)
{
    XMLItem answer;
    ASSERT_TRUE(answer.parse(text));
    list.extractInfoFromXML(answer);
}

// Puts rows into the list before a test empties or replaces it, so that an untouched list cannot
// pass for a correct result.
constexpr auto kTwoCountries = "<answer><reason>Success</reason>"
                               "<entry><abb>DE</abb><name>Deutschland</name><num>+49 30 1</num></entry>"
                               "<entry><abb>US</abb><name>USA</name><num>+1 212 5</num></entry></answer>";

/// Translates a fixed set of texts in the context "QObject", as an installed language would.
class FakeTranslator : public QTranslator {
public:
    explicit FakeTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {
    }

    // A QTranslator without loaded data counts as empty, and installTranslator() returns false for
    // an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        // A null string means "no translation" and makes Qt fall back to the source text. That
        // covers other contexts as well as texts missing from the hash.
        return QLatin1String(context) == QLatin1String("QObject") ? m_texts.value(QString::fromUtf8(source))
                                                                  : QString();
    }

private:
    QHash<QString, QString> m_texts;
};

struct AnswerCase {
    const char* what;
    const char* answer;
    std::vector<Row> rows;
};

TEST(TelcoListTest, ReadsEveryUsableEntryInDocumentOrder)
{
    // The row that several differently written entries must all lead to.
    const Row germany{"DE", "Germany", "+49 1", ":/images/flags/de.png", "Deutschland"};
    // An entry needs a code, a name and a number that are not blank. The code is looked up as
    // written, so "DE" is found but "de" and "DEU" are not. The flag path is built from the
    // lower-case code, AQ giving ":/images/flags/aq.png", whether or not the image exists. Of
    // repeated children the last counts, so "+49 0" followed by "+49 1" leaves "+49 1". The byte
    // \xd6 is read as Latin-1 "Ö".
    const AnswerCase cases[] = {
        {"entries below the root and nested deeper",
         "<answer><reason>Success</reason>"
         "<entry><abb>DE</abb><name>Deutschland</name><num>+49 1</num></entry>"
         "<list><group><entry><abb>US</abb><name>USA</name><num>+1 2</num></entry></group></list></answer>",
         {germany, {"US", "United States", "+1 2", ":/images/flags/us.png", "USA"}}},
        {"one row per number, never merged",
         "<a><entry><abb>DE</abb><name>D</name><num>a</num></entry>"
         "<entry><abb>DE</abb><name>D</name><num>b</num></entry>"
         "<entry><abb>US</abb><name>U</name><num>d</num></entry>"
         "<entry><abb>DE</abb><name>D</name><num>c</num></entry></a>",
         {{"DE", "Germany", "a", ":/images/flags/de.png", "D"},
          {"DE", "Germany", "b", ":/images/flags/de.png", "D"},
          {"US", "United States", "d", ":/images/flags/us.png", "U"},
          {"DE", "Germany", "c", ":/images/flags/de.png", "D"}}},
        {"incomplete entries are skipped",
         "<a><entry><abb>FR</abb><name>France</name><num></num></entry>"
         "<entry><abb>IT</abb><num>+39</num></entry>"
         "<entry><name>Nowhere</name><num>+0</num></entry>"
         "<entry><abb>DE</abb><name>Deutschland</name><num>+49 1</num></entry></a>",
         {germany}},
        {"a blank value reads as empty",
         "<a><entry><abb>FR</abb><name>   </name><num>+33</num></entry>"
         "<entry><abb>DE</abb><name>Deutschland</name><num>+49 1</num></entry></a>",
         {germany}},
        {"codes outside the table keep the received name and have no flag",
         "<a><entry><abb>de</abb><name>lower</name><num>1</num></entry>"
         "<entry><abb>DEU</abb><name>three</name><num>2</num></entry>"
         "<entry><abb>D</abb><name>one</name><num>3</num></entry>"
         "<entry><abb>RS</abb><name>Serbia</name><num>4</num></entry></a>",
         {{"de", "lower", "1", "", "lower"},
          {"DEU", "three", "2", "", "three"},
          {"D", "one", "3", "", "one"},
          {"RS", "Serbia", "4", "", "Serbia"}}},
        {"a table row whose image is missing still has its path",
         "<a><entry><abb>AQ</abb><name>Antarktis</name><num>+672</num></entry></a>",
         {{"AQ", "Antarctica", "+672", ":/images/flags/aq.png", "Antarktis"}}},
        {"the last occurrence counts, other children and attributes as children",
         "<a><entry id=\"7\"><abb>US</abb><abb>DE</abb><city>Berlin</city><name>Deutschland</name>"
         "<num>+49 0</num><num>+49 1</num></entry></a>",
         {germany}},
        {"values from attributes", "<a><entry abb=\"DE\" name=\"Deutschland\" num=\"+49 1\"/></a>", {germany}},
        {"entities and Latin-1 bytes",
         "<a><entry><abb>AT</abb><name>\xd6sterreich &amp; Co</name><num>+43</num>"
         "</entry><entry><abb>XK</abb><name>K\xf8</name><num>+383</num></entry></a>",
         {{"AT", "Austria", "+43", ":/images/flags/at.png", QString::fromUtf8("Österreich & Co")},
          {"XK", QString::fromUtf8("Kø"), "+383", "", QString::fromUtf8("Kø")}}},
    };
    for (const AnswerCase& answerCase : cases) {
        SCOPED_TRACE(answerCase.what);
        // A new list for each case keeps rows of the previous one out of the comparison.
        TelcoList list;
        read(list, answerCase.answer);
        EXPECT_EQ(rowsOf(list), answerCase.rows);
        EXPECT_TRUE(list.m_hasTelcoList);
    }
}

TEST(TelcoListTest, AnAnswerWithoutRowsEmptiesTheList)
{
    // The first has no entry, the second has one without a name, and in the third the entry is the
    // root itself, which does not count because entries are looked for below the root.
    const char* const answers[] = {
        "<answer><reason>Success</reason></answer>",
        "<answer><reason>Success</reason><entry><abb>DE</abb><num>+49</num></entry></answer>",
        "<entry><abb>DE</abb><name>Deutschland</name><num>+49 1</num></entry>",
    };
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        TelcoList list;
        read(list, kTwoCountries);
        // Makes sure that there was something to empty; otherwise the checks below would prove
        // nothing.
        ASSERT_TRUE(list.m_hasTelcoList);
        read(list, answer);
        EXPECT_THAT(rowsOf(list), IsEmpty());
        EXPECT_FALSE(list.m_hasTelcoList);
    }
}

TEST(TelcoListTest, TextThatDoesNotParseEmptiesTheList)
{
    TelcoList list;
    read(list, kTwoCountries);
    XMLItem answer("answer");
    // An XML name cannot begin with a digit, so this tree is not well-formed once it is written as
    // text. The complete entry added next to it must not be read either: the whole answer is
    // dropped, and the earlier rows with it.
    answer.addSubItem(XMLItem("1entry", "x"));
    // The children are added through the returned reference, so they reach the item in the tree
    // and not the temporary.
    XMLItem& entry = answer.addSubItem(XMLItem("entry"));
    entry.addSubItem(XMLItem("abb", "DE"));
    entry.addSubItem(XMLItem("name", "D"));
    entry.addSubItem(XMLItem("num", "1"));
    list.extractInfoFromXML(answer);
    EXPECT_THAT(rowsOf(list), IsEmpty());
    EXPECT_FALSE(list.m_hasTelcoList);
}

TEST(TelcoListTest, ASecondAnswerReplacesTheFirstAndClearingEmpties)
{
    TelcoList list;
    read(list, kTwoCountries);
    read(list, "<a><entry><abb>FR</abb><name>France</name><num>+33 1</num></entry></a>");
    // Exactly one row: the two earlier countries are replaced, not added to.
    EXPECT_THAT(rowsOf(list), ElementsAre(Row{"FR", "France", "+33 1", ":/images/flags/fr.png", "France"}));
    list.clearTelcoLists();
    EXPECT_THAT(rowsOf(list), IsEmpty());
    EXPECT_FALSE(list.m_hasTelcoList);
}

TEST(TelcoListTest, CountryIdsFollowTheLettersOfTwoCharacterCodes)
{
    // Each character counts as its Latin-1 code minus 64, and the first is multiplied by 100. DE
    // is 4 * 100 + 5 = 405. Lower case gives other ids: de is 36 * 100 + 37 = 3637. A digit counts
    // negative, so A1 is 100 - 15 = 85, and the euro sign, taken as 0, gives 100 - 64 = 36. A code
    // that is not two characters long has the id 0.
    const std::pair<QString, int> cases[] = {
        {"AA", 101},
        {"DE", 405},
        {"US", 2119},
        {"ZZ", 2626},
        {"de", 3637},
        {"A1", 85},
        // A character outside Latin-1 counts as 0.
        {QString::fromUtf8("A\u00e9"), 269},
        {QString::fromUtf8("A\u20ac"), 36},
        {"", 0},
        {"D", 0},
        {"DEU", 0},
    };
    for (const auto& [code, id] : cases) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(TelcoList::computeCountryID(code), id);
    }
}

TEST(TelcoListTest, ALanguageChangeRenamesTableCountriesOnly)
{
    TelcoList list;
    read(list, "<a><entry><abb>DE</abb><name>Deutschland</name><num>+49 1</num></entry>"
               "<entry><abb>XK</abb><name>Kosovo</name><num>+383</num></entry>"
               "<entry><abb>AT</abb><name>Oesterreich</name><num>+43</num></entry></a>");
    // The keys are the table's English names. "Deutschland (de)" differs from the received
    // "Deutschland", so the result shows which of the two was used.
    FakeTranslator german({{"Germany", "Deutschland (de)"}, {"Austria", QString::fromUtf8("Österreich")}});
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    list.rebuildCountryListDueToTranslations();
    // The names are renewed in place: order, numbers and flags stay, and the received names in the
    // last column are kept. XK is not in the table and has nothing to translate.
    EXPECT_THAT(rowsOf(list),
                ElementsAre(Row{"DE", "Deutschland (de)", "+49 1", ":/images/flags/de.png", "Deutschland"},
                            Row{"XK", "Kosovo", "+383", "", "Kosovo"},
                            Row{"AT", QString::fromUtf8("Österreich"), "+43", ":/images/flags/at.png", "Oesterreich"}));
    EXPECT_TRUE(list.m_hasTelcoList);
    QCoreApplication::removeTranslator(&german);
}

TEST(TelcoListTest, TheInstanceIsSharedAndStartsEmpty)
{
    const QSharedPointer<TelcoList> first = TelcoList::Instance();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first, TelcoList::Instance());
    EXPECT_FALSE(first->m_hasTelcoList);
    // Holds as long as nothing else in the process fills the shared instance. The other tests here
    // use lists of their own and have to keep doing so.
    EXPECT_THAT(rowsOf(*first), IsEmpty());
}

} // namespace
