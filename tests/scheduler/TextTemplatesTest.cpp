/*
 * Checks how TextTemplates puts together the translatable texts of an invitation, with their
 * markers still in place, and how it orders the dial-in numbers. Language and installed translator
 * decide the alphabet, the alphabet turns each line into a key of digits, and the lines are sorted
 * by those keys; without an alphabet they keep their order. The language and the number list live
 * in shared instances, so they outlast a test that sets them there, while several tests use a
 * TextTemplates of their own.
 */
#include "scheduler/TextTemplates.h"

#include "audio/ui/TelcoList.h"
#include "base/XMLItem.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

constexpr auto kEnglishAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

const QString kCallInfoHead = QStringLiteral("To join the conference call, dial one of the phone numbers below and "
                                             "enter the following access code when prompted:\n<session_key>\n\n");
const QString kCallInfoTail = QStringLiteral("Additional dial-in numbers and more information about the audio "
                                             "conferencing service can be found at \n<url_telco>");

/// Translates a fixed set of texts in the context "QObject", as an installed language would.
class FakeTranslator : public QTranslator {
public:
    // The texts are in place before the installation. installTranslator() reports failure for a
    // translator whose isEmpty() is true, hence the override below.
    explicit FakeTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {
        EXPECT_TRUE(QCoreApplication::installTranslator(this));
    }
    // Leaving the scope brings the untranslated texts back for the tests that follow.
    ~FakeTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    // A text missing from the table gives a null string, on which Qt goes on to the next
    // translator and in the end to the source text. That lets a test translate only some of the
    // lines.
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        return QLatin1String(context) == QLatin1String("QObject") ? m_texts.value(QString::fromUtf8(source))
                                                                  : QString();
    }

private:
    QHash<QString, QString> m_texts;
};

// Fills the shared list. The ASSERT needs a void function and leaves only this one, so a caller
// goes on after a parse failure.
void fillTelcoList(const char* answer)
{
    XMLItem item;
    ASSERT_TRUE(item.parse(answer));
    TelcoList::Instance()->extractInfoFromXML(item);
}

TEST(TextTemplatesTest, DialInTextFramesTheNumberLines)
{
    fillTelcoList("<a><entry><abb>US</abb><name>USA</name><num>+1 212</num></entry>"
                  "<entry><abb>DE</abb><name>Deutschland</name><num>+49 30</num></entry>"
                  "<entry><abb>AT</abb><name>Oesterreich</name><num>+43 1</num></entry></a>");
    const TextTemplates& texts = *TextTemplates::Instance();
    EXPECT_EQ(texts.getCallInfo(false, false), kCallInfoHead + kCallInfoTail);
    EXPECT_EQ(texts.getCallInfo(false, true), kCallInfoHead + kCallInfoTail);
    TextTemplates::Instance()->setCurrentLanguage("en");
    // The names belong to the abbreviations, not to the answer: its USA entry reads United States.
    // The answer's order US, DE, AT becomes AT, DE, US once sorted.
    EXPECT_EQ(texts.getCallInfo(true, false),
              kCallInfoHead + "Austria +43 1\nGermany +49 30\nUnited States +1 212\n\n" + kCallInfoTail);
    // The second argument takes the names from the answer. Sorting works on the names shown, so DE
    // now comes before AT.
    EXPECT_EQ(texts.getCallInfo(true, true),
              kCallInfoHead + "Deutschland +49 30\nOesterreich +43 1\nUSA +1 212\n\n" + kCallInfoTail);
}

TEST(TextTemplatesTest, DialInTextWithAnEmptyListHasThreeLineFeeds)
{
    TelcoList::Instance()->clearTelcoLists();
    const QString text = TextTemplates::Instance()->getCallInfo(true, false);
    // The head ends in two line feeds and the number block closes with one even when it holds no
    // lines, which makes three.
    EXPECT_EQ(text, kCallInfoHead + "\n" + kCallInfoTail);
    EXPECT_THAT(text.toStdString(), HasSubstr("<session_key>\n\n\nAdditional"));
}

TEST(TextTemplatesTest, WithoutAnAlphabetTheLinesKeepTheListOrder)
{
    fillTelcoList("<a><entry><abb>US</abb><name>USA</name><num>+1</num></entry>"
                  "<entry><abb>DE</abb><name>Deutschland</name><num>+49</num></entry></a>");
    // No translator is installed, so German has no alphabet; the key list comes back empty, its
    // length differs from that of the lines, and sorting leaves them as they are.
    TextTemplates::Instance()->setCurrentLanguage("de");
    EXPECT_EQ(TextTemplates::Instance()->getAlphabeticalOrder(), QString());
    EXPECT_THAT(TextTemplates::Instance()->computeSortableList({"b", "a"}), IsEmpty());
    EXPECT_EQ(TextTemplates::Instance()->getCallInfo(true, false),
              kCallInfoHead + "United States +1\nGermany +49\n\n" + kCallInfoTail);
}

TEST(TextTemplatesTest, TheAlphabetIsTheTranslationOrEnglishForAnEnglishLanguage)
{
    TextTemplates texts;
    // The language is compared with its case, so EN is not English, while a region after en is
    // accepted. The blank put in front of the alphabet gets rank 0, before the letters.
    const std::pair<const char*, QString> untranslated[] = {
        {"", QString()},
        {"de", QString()},
        {"EN", QString()},
        {"en", QStringLiteral(" ") + kEnglishAlphabet},
        {"en_GB", QStringLiteral(" ") + kEnglishAlphabet},
    };
    for (const auto& [language, alphabet] : untranslated) {
        SCOPED_TRACE(language);
        texts.setCurrentLanguage(language);
        EXPECT_EQ(texts.getAlphabeticalOrder(), alphabet);
    }
    const FakeTranslator german({{kEnglishAlphabet, QString::fromUtf8("AÄBCDEFGHIJKLMNOÖPQRSßTUÜVWXYZ")}});
    texts.setCurrentLanguage("de");
    // Counting from the blank at 0, O is 16 and Ö is 17. This alphabet has no small letters, so e
    // falls to 999.
    EXPECT_EQ(texts.getAlphabeticalOrder(), QString::fromUtf8(" AÄBCDEFGHIJKLMNOÖPQRSßTUÜVWXYZ"));
    // The translated alphabet ranks its own letters, so "Ö" sorts between "O" and "P".
    EXPECT_THAT(texts.computeSortableList({QString::fromUtf8("Ö"), "e"}), ElementsAre("017", "999"));
}

TEST(TextTemplatesTest, SortKeysRankLettersThenDigitsThenEverythingElse)
{
    TextTemplates texts;
    texts.setCurrentLanguage("en");
    // Each character becomes three digits: its place in the alphabet with the blank at 0, 900 plus
    // the value for a digit, 910 for a plus sign and 999 for anything else. The fixed width lets
    // keys be compared as plain text. "Ab +4" gives 001, 028, 000, 910 and 904.
    const std::pair<QString, QString> cases[] = {
        {" ", "000"},
        {"A", "001"},
        {"Z", "026"},
        {"a", "027"},
        {"z", "052"},
        {"0", "900"},
        {"9", "909"},
        {"+", "910"},
        {QString::fromUtf8("É"), "999"},
        {"-", "999"},
        {"Ab +4", "001028000910904"},
        {"", ""},
    };
    QStringList strings;
    QStringList keys;
    for (const auto& [string, key] : cases) {
        strings.append(string);
        keys.append(key);
    }
    EXPECT_THAT(texts.computeSortableList(strings), ElementsAreArray(keys));
}

struct SortCase {
    const char* what;
    QStringList lines;
    QStringList sorted;
};

TEST(TextTemplatesTest, LinesSortByTheTranslatedAlphabet)
{
    TextTemplates texts;
    texts.setCurrentLanguage("en");
    // A is 001, "A b" is 001000028 and Ab is 001028: a key that is the start of another comes
    // first, and the blank's 000 ranks before a letter.
    const SortCase cases[] = {
        {"capital first", {"b", "B", "a", "A"}, {"A", "B", "a", "b"}},
        {"a blank before every letter", {"Ab", "A b", "A"}, {"A", "A b", "Ab"}},
        {"digits after letters, plus after digits", {"+49", "9", "0", "z"}, {"z", "0", "9", "+49"}},
        {"unknown letters last",
         {QString::fromUtf8("Éire +353"), "+1", "Zambia"},
         {"Zambia", "+1", QString::fromUtf8("Éire +353")}},
        {"equal keys keep their order",
         {"Germany +49 1", "Germany +49 1", "Austria", "Germany +49 1"},
         {"Austria", "Germany +49 1", "Germany +49 1", "Germany +49 1"}},
        {"empty", {}, {}},
    };
    for (const SortCase& sortCase : cases) {
        SCOPED_TRACE(sortCase.what);
        EXPECT_EQ(TextTemplates::sortListAccordingToAlphabet(sortCase.lines, texts.computeSortableList(sortCase.lines)),
                  sortCase.sorted);
    }
}

TEST(TextTemplatesTest, SortingIsStableAndSkipsMismatchedKeys)
{
    const QStringList lines{"c", "a", "b", "d"};
    // By key the order is d with 0, a and b with 1, c with 2; a and b tie and stay as they came.
    EXPECT_EQ(TextTemplates::sortListAccordingToAlphabet(lines, {"2", "1", "1", "0"}),
              (QStringList{"d", "a", "b", "c"}));
    // Two keys for four lines cannot be paired, nor can an empty key list, which is what a
    // language without an alphabet yields.
    EXPECT_EQ(TextTemplates::sortListAccordingToAlphabet(lines, {"1", "0"}), lines);
    EXPECT_EQ(TextTemplates::sortListAccordingToAlphabet(lines, {}), lines);
}

TEST(TextTemplatesTest, LinksCarryTheInterfaceLanguage)
{
    TextTemplates texts;
    EXPECT_EQ(texts.appendUilangToURL("https://example.test/jump/guide"), "https://example.test/jump/guide?uilang=");
    texts.setCurrentLanguage("fr");
    const std::pair<const char*, const char*> cases[] = {
        {"https://example.test/jump/guide", "https://example.test/jump/guide?uilang=fr"},
        {"https://example.test/jump/telco?x=1", "https://example.test/jump/telco?x=1?uilang=fr"},
        {"", "?uilang=fr"},
    };
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(texts.appendUilangToURL(url), expected);
}

// The markers pwd_line_beg and pwd_line_end enclose steps 5 and 6 but not the line feeds around
// them, so cutting out that part leaves step 4 and its line end intact.
const QString kEnglishSteps =
    QStringLiteral("Please click on the link below to join my <app_name> session\n<url_join_session>\n\n"
                   "If the above link does not work, you can follow these steps instead to join a session:\n"
                   "1. Go to <url_session_login>\n"
                   "2. Enter the Session ID: <session_key>\n"
                   "3. Enter your name\n"
                   "4. Click \"Join Session\"\n"
                   "<pwd_line_beg>5. Enter the Session Password: <session_password>\n"
                   "6. Click \"Join Session\"<pwd_line_end>\n"
                   "<call_info>\n\n");

TEST(TextTemplatesTest, TheEnglishInvitationHoldsEveryPieceInOrder)
{
    const TextTemplates& texts = *TextTemplates::Instance();
    // Both argument values give the same text here. The flag starts as false, so a true can only
    // come from the call.
    for (const bool argument : {false, true}) {
        bool untranslated = false;
        EXPECT_EQ(texts.getInvitationEmailJoiningSteps(argument, untranslated), kEnglishSteps);
        EXPECT_TRUE(untranslated);
    }
    bool untranslated = false;
    EXPECT_EQ(texts.getInvitationTemplate(untranslated),
              "You have been invited to a <app_name> session.\n\n"
              "Topic: <topic>\n"
              "Date & Time: <year>-<month>-<day> at <hour>:<minute>\n"
              "Duration: <duration>\n\n" +
                  kEnglishSteps +
                  "Click on the following link to download a quick reference guide for participants:\n"
                  "<url_dowload_guide>\n\n"
                  "Find out more about <app_name> at <url_product> .");
    EXPECT_TRUE(untranslated);
}

TEST(TextTemplatesTest, ATranslatedInvitationIsFlaggedAndUsesTheNewLanguage)
{
    // Only three lines are translated, keyed without their line feeds, which the templates add
    // around each piece; the other lines stay English.
    const FakeTranslator german({
        {"Please click on the link below to join my <app_name> session",
         QString::fromUtf8("Bitte klicken Sie auf den Link, um an meiner <app_name>-Sitzung teilzunehmen")},
        {"Topic: <topic>", "Thema: <topic>"},
        {"3. Enter your name", "3. Geben Sie Ihren Namen ein"},
    });
    // The flag starts as true, so the call itself has to clear it, and these few translated lines
    // are enough for that.
    bool untranslated = true;
    const QString invitation = TextTemplates::Instance()->getInvitationTemplate(untranslated);
    EXPECT_FALSE(untranslated);
    EXPECT_THAT(invitation.toStdString(),
                StartsWith("You have been invited to a <app_name> session.\n\nThema: <topic>\n"));
    EXPECT_THAT(invitation.toStdString(), HasSubstr("\nBitte klicken Sie auf den Link, um an meiner <app_name>-Sitzung "
                                                    "teilzunehmen\n<url_join_session>\n\n"));
    EXPECT_THAT(invitation.toStdString(), HasSubstr("\n3. Geben Sie Ihren Namen ein\n"));
    EXPECT_THAT(invitation.toStdString(), Not(HasSubstr("Please click")));
    EXPECT_THAT(invitation.toStdString(), EndsWith("Find out more about <app_name> at <url_product> ."));
}

TEST(TextTemplatesTest, TheInstanceIsShared)
{
    const QSharedPointer<TextTemplates> first = TextTemplates::Instance();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first, TextTemplates::Instance());
    // Holds only if nothing in the same process has set a language on the shared instance before,
    // as several tests above do.
    EXPECT_EQ(first->currentLanguage(), QString());
    first->setCurrentLanguage("it");
    EXPECT_EQ(TextTemplates::Instance()->currentLanguage(), "it");
    EXPECT_EQ(TextTemplates::Instance()->appendUilangToURL("u"), "u?uilang=it");
}

} // namespace
