/*
 * Feeds literal inputs to the sources that read session data from a command line, a link, a file
 * name or an XML file, and compares what they hand over with expected values. Mostly a table row
 * builds a new source, readSource runs its check and its extraction, and the resulting Outcome is
 * compared field by field. The fixtures put a recording sink into the shared LogGroup, so a test
 * can also demand that passwords stay out of the log. The XML tests extend that fixture with a
 * temporary folder.
 */
#include "AutoJoinForms.h"
#include "app/AutoJoinInfoFromCmdLine.h"
#include "app/AutoJoinInfoFromFileName.h"
#include "app/AutoJoinInfoFromURI.h"
#include "app/AutoJoinInfoFromXMLFile.h"
#include "app/AutoJoinInfoMap.h"
#include "base/LogGroup.h"
#include "base/RecordingSink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace application::autojoin;
using test::base64Form;
using test::hexadecimalForm;
using testing::HasSubstr;
using testing::Not;

using namespace Qt::StringLiterals;

namespace {

const QString kProgram = u"/opt/nevaro/bin/nevaro"_s;
const QString kScheme = u"nevaro"_s;

/// What a source gave: whether its check passed, and the record.
struct Outcome {
    // Kept apart from `valid` because the two can differ: a link with "SID" in capitals passes the
    // check but gives no valid record.
    bool checked = false;
    bool valid = false;
    QString key;
    QString name;
    QString password;
    bool create = false;
};

// Runs the check first and then the extraction on the same source, even when the check failed.
// Rows that expect a failure thereby also prove that the record's fields stay empty. The record is
// new for each call, so its values can only come from this source.
Outcome readSource(AutoJoinInfo& source)
{
    Outcome outcome;
    AutoJoinInfoMap record;
    outcome.checked = source.check(true);
    outcome.valid = source.extractAutoJoinInfoToMap(record, true);
    outcome.key = record.sessionKey();
    outcome.name = record.screenName();
    outcome.password = record.sessionPassword();
    outcome.create = record.createSession();
    return outcome;
}

class AutoJoinSourcesTest : public testing::Test {
protected:
    // LogGroup is one shared instance, so the sink added here has to be removed again in TearDown;
    // otherwise it would go on collecting lines from later tests.
    void SetUp() override { LogGroup::Instance()->add(m_log); }
    void TearDown() override { LogGroup::Instance()->remove(m_log); }

    // An empty log would lack the secret too and prove nothing, so at least one recorded line is
    // required first. The search is for a substring, which also finds a secret inside a longer
    // message.
    void expectLogLacks(const QString& secret) const
    {
        EXPECT_FALSE(m_log->lines().isEmpty());
        for (const QString& line : m_log->lines())
            EXPECT_THAT(line.toStdString(), Not(HasSubstr(secret.toStdString())));
    }

    QSharedPointer<test::RecordingSink> m_log = QSharedPointer<test::RecordingSink>::create();
};

} // namespace

TEST_F(AutoJoinSourcesTest, CommandLineOptions)
{
    const QString hexS = hexadecimalForm(u"-s"_s);
    const QString hexP = hexadecimalForm(u"-p"_s);
    const QString hexC = hexadecimalForm(u"-c"_s);
    // `what` names the row in a failure message. Dashes in a key are kept, while an underscore in
    // a name becomes a space: "Ann_Lee" is read as "Ann Lee". In the invalid-key row the five
    // digits of "12345" are passed over and the second -s supplies 111222333.
    const struct {
        const char* what;
        QStringList arguments;
        bool checked;
        QString key;
        QString name;
        QString password;
    } cases[] = {
        {"plain",
         {kProgram, u"-s"_s, u"123-456-789"_s, u"-n"_s, u"Ann_Lee"_s, u"-p"_s, u"secret"_s},
         true,
         u"123-456-789"_s,
         u"Ann Lee"_s,
         u"secret"_s},
        {"any order, start options skipped",
         {kProgram, u"-asp"_s, u"-p"_s, u"pw1"_s, u"-s"_s, u"987654321"_s},
         true,
         u"987654321"_s,
         {},
         u"pw1"_s},
        {"an invalid key is ignored",
         {kProgram, u"-s"_s, u"12345"_s, u"-s"_s, u"111222333"_s},
         true,
         u"111222333"_s,
         {},
         {}},
        {"a last -s has no value", {kProgram, u"-p"_s, u"x"_s, u"-s"_s}, false, {}, {}, {}},
        {"too few arguments", {kProgram}, false, {}, {}, {}},
        {"hexadecimal",
         {kProgram, hexS, hexadecimalForm(u"123456789"_s), hexP, hexadecimalForm(u"p\u00e4ss"_s), hexC},
         true,
         u"123456789"_s,
         {},
         QStringLiteral("p\u00e4ss")},
        {"Base64",
         {kProgram, base64Form(u"-s"_s), base64Form(u"123456789"_s), base64Form(u"-n"_s), base64Form(u"Bo_Li"_s),
          base64Form(u"-p"_s), base64Form(u"top"_s)},
         true,
         u"123456789"_s,
         u"Bo Li"_s,
         u"top"_s},
    };
    for (const auto& c : cases) {
        AutoJoinInfoFromCmdLine source(c.arguments);
        const Outcome outcome = readSource(source);
        EXPECT_EQ(outcome.checked, c.checked) << c.what;
        EXPECT_EQ(outcome.key, c.key) << c.what;
        EXPECT_EQ(outcome.name, c.name) << c.what;
        EXPECT_EQ(outcome.password, c.password) << c.what;
    }
    expectLogLacks(u"secret"_s);
    // The password of the Base64 row as it stood on the command line. Anyone can turn Base64 back,
    // so the encoded form must not be logged either.
    expectLogLacks(base64Form(u"top"_s));
}

TEST_F(AutoJoinSourcesTest, CommandLineModes)
{
    // The two calls differ only in the length of the key's hexadecimal form. The link table reads
    // the longer one as 123456789; the second is the same text cut after three digits, and with it
    // the mode is not detected.
    EXPECT_TRUE(AutoJoinInfoFromCmdLine({kProgram, u"-002d73"_s, u"-00313233343536373839"_s}).detectEncodedMode());
    EXPECT_FALSE(AutoJoinInfoFromCmdLine({kProgram, u"-002d73"_s, u"-00313233"_s}).detectEncodedMode());
    AutoJoinInfoFromCmdLine plain({kProgram, u"-s"_s, u"123456789"_s});
    EXPECT_FALSE(plain.detectEncodedMode());
    EXPECT_FALSE(plain.detectObfuscatedMode());
    AutoJoinInfoFromCmdLine base64({kProgram, u"LXM="_s, u"MTIzNDU2Nzg5"_s});
    EXPECT_TRUE(base64.detectObfuscatedMode());
}

TEST_F(AutoJoinSourcesTest, CreateFlagFromOptionsIsCarried)
{
    // -c and -u take no value and stand on both sides of the -s pair, so this also shows that they
    // do not swallow the key or shift it.
    AutoJoinInfoFromCmdLine source({kProgram, u"-c"_s, u"-s"_s, u"123456789"_s, u"-u"_s});
    AutoJoinInfoMap record;
    ASSERT_TRUE(source.check(false));
    ASSERT_TRUE(source.extractAutoJoinInfoToMap(record, false));
    EXPECT_TRUE(record.createSession());
    EXPECT_TRUE(record.createURI());
    EXPECT_EQ(record.request().sessionKey, u"123456789"_s);
}

TEST_F(AutoJoinSourcesTest, Link)
{
    // Items are split at "/" before percent-decoding, so an encoded slash stays inside its value.
    // Decoding happens once: "a%2Fb%3Dc%252F" gives "a/b=c%2F", where a second pass would turn the
    // last %2F into a slash. An empty "sid=" does not block the filled one after it. In the padded
    // Base64 row the name's own "=" comes before the separator, so "c24==QW4=" is the name "c24="
    // with the value "QW4=".
    const struct {
        const char* what;
        QString link;
        bool valid;
        QString key;
        QString name;
        QString password;
    } cases[] = {
        {"plain", u"nevaro://session?sid=123-456-789/sn=Ann/pw=secret"_s, true, u"123-456-789"_s, u"Ann"_s,
         u"secret"_s},
        {"percent-encoding, decoded once", u"nevaro://session?sid=123456789/sn=J%C3%B6rg%20B/pw=a%2Fb%3Dc%252F"_s, true,
         u"123456789"_s, QStringLiteral("J\u00f6rg B"), u"a/b=c%2F"_s},
        {"one trailing slash after the function", u"nevaro://session/?sid=123456789"_s, true, u"123456789"_s, {}, {}},
        {"two trailing slashes", u"nevaro://session//?sid=123456789"_s, false, {}, {}, {}},
        {"other function", u"nevaro://start?sid=123456789"_s, false, {}, {}, {}},
        {"other scheme", u"other://session?sid=123456789"_s, false, {}, {}, {}},
        {"no parameters", u"nevaro://session"_s, false, {}, {}, {}},
        {"no separator", u"nevaro:session?sid=123456789"_s, false, {}, {}, {}},
        {"a value keeps its =", u"nevaro://session?sid=123456789/pw=a=b"_s, true, u"123456789"_s, {}, u"a=b"_s},
        {"a ? cuts the value", u"nevaro://session?sid=123456789/pw=a?b"_s, true, u"123456789"_s, {}, u"a"_s},
        {"items without a value are ignored",
         u"nevaro://session?sn/=x/sid=/sid=123456789//pw="_s,
         true,
         u"123456789"_s,
         {},
         {}},
        {"hexadecimal",
         u"nevaro://session?sid=-00313233343536373839/sn=-00416e6e"_s,
         true,
         u"123456789"_s,
         u"Ann"_s,
         {}},
        {"Base64 with padding", u"nevaro://session?c2lk=MTIzNDU2Nzg5/c24==QW4=/cHc==c2VjcmV0"_s, true, u"123456789"_s,
         u"An"_s, u"secret"_s},
        {"Base64", QStringLiteral("nevaro://session?c2lk=MTIzNDU2Nzg5/c24=QW5u/cHc=c2VjcmV0"), true, u"123456789"_s,
         u"Ann"_s, u"secret"_s},
    };
    for (const auto& c : cases) {
        AutoJoinInfoFromURI source({kProgram, c.link}, kScheme);
        const Outcome outcome = readSource(source);
        EXPECT_EQ(outcome.valid, c.valid) << c.what;
        EXPECT_EQ(outcome.key, c.key) << c.what;
        EXPECT_EQ(outcome.name, c.name) << c.what;
        EXPECT_EQ(outcome.password, c.password) << c.what;
    }
    // The same rule for passwords in three spellings from the table: plain, Base64 and
    // percent-encoded. Masking only the decoded text would let the other two through.
    expectLogLacks(u"secret"_s);
    expectLogLacks(u"c2VjcmV0"_s);
    expectLogLacks(u"a%2Fb"_s);
}

TEST_F(AutoJoinSourcesTest, LinkSplitByTheShellAndKeyInCapitals)
{
    // The link was cut at a space, so the rest of the name arrives as an argument of its own. The
    // source joins the pieces with a space again.
    AutoJoinInfoFromURI split({kProgram, u"nevaro://session?sid=123456789/sn=Ann"_s, u"Lee"_s}, kScheme);
    EXPECT_EQ(readSource(split).name, u"Ann Lee"_s);

    // The source accepts "SID", but the record reads "sid" only, so the next source is tried.
    AutoJoinInfoFromURI capitals({kProgram, u"nevaro://session?SID=123456789"_s}, kScheme);
    const Outcome outcome = readSource(capitals);
    EXPECT_TRUE(outcome.checked);
    EXPECT_FALSE(outcome.valid);

    // Options are left to the command-line source: a key after -s does not make the arguments a
    // link.
    AutoJoinInfoFromURI notALink({kProgram, u"-s"_s, u"123456789"_s}, kScheme);
    EXPECT_FALSE(notALink.check(false));
}

TEST(AutoJoinLinkLogTest, MaskedLink)
{
    // A readable sid or sn stays visible, but a password is masked, and so is a value that is
    // encoded or has an encoded name. The mask has eight stars whatever the value's length: six
    // letters in "secret" and five characters in "-0061" look the same. Without a "?" the
    // parameters cannot be told from the function, so the last row masks all that follows "://".
    const struct {
        QString link;
        QString logged;
    } cases[] = {
        {u"nevaro://session?sid=123456789/sn=Ann/pw=secret"_s, u"nevaro://session?sid=123456789/sn=Ann/pw=********"_s},
        {u"nevaro://session?c2lk=MTIzNDU2Nzg5/cHc=c2VjcmV0"_s, u"nevaro://session?c2lk=********/cHc=********"_s},
        {u"nevaro://session?sid=-0031/pw=-0061"_s, u"nevaro://session?sid=********/pw=********"_s},
        {u"nevaro://session?-00736964=-0031"_s, u"nevaro://session?-00736964=********"_s},
        {u"nevaro://session"_s, u"nevaro://session"_s},
        {u"nevaro://session/sid=123456789/pw=secret"_s, u"nevaro://********"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutoJoinInfoFromURI::maskedLink(c.link), c.logged);
}

TEST_F(AutoJoinSourcesTest, FileName)
{
    // Fields are separated by underscores and read by position: key, name, password, create flag.
    // A name therefore cannot hold an underscore here: "Ann_Lee_pw" gives the name "Ann" and the
    // password "Lee", and "pw" lands in the flag's place, which leaves `create` false. In the
    // second row "c" is in that place and sets it.
    const struct {
        const char* what;
        QString path;
        bool checked;
        QString key;
        QString name;
        QString password;
        bool create;
    } cases[] = {
        {"all fields", u"/opt/x/Nevaro_123456789_Ann_Lee_pw_C_uri_nop_17.app"_s, true, u"123456789"_s, u"Ann"_s,
         u"Lee"_s, false},
        {"key, name, password, create", u"/opt/x/Nevaro_123-456-789_Ann_pw_c"_s, true, u"123-456-789"_s, u"Ann"_s,
         u"pw"_s, true},
        {"key only", u"Nevaro_123456789"_s, true, u"123456789"_s, {}, {}, false},
        {"hexadecimal", u"Nevaro_-00313233343536373839_-00416e6e"_s, true, u"123456789"_s, u"Ann"_s, {}, false},
        {"Base64", u"Nevaro_MTIzNDU2Nzg5_QW5u"_s, true, u"123456789"_s, u"Ann"_s, {}, false},
        {"no key field", u"/usr/bin/nevaro"_s, false, {}, {}, {}, false},
        {"invalid key", u"Nevaro_12345"_s, false, {}, {}, {}, false},
        {"empty path", u""_s, false, {}, {}, {}, false},
    };
    for (const auto& c : cases) {
        AutoJoinInfoFromFileName source(c.path);
        const Outcome outcome = readSource(source);
        EXPECT_EQ(outcome.checked, c.checked) << c.what;
        EXPECT_EQ(outcome.key, c.key) << c.what;
        EXPECT_EQ(outcome.name, c.name) << c.what;
        EXPECT_EQ(outcome.password, c.password) << c.what;
        EXPECT_EQ(outcome.create, c.create) << c.what;
    }
}

namespace {

// Inherits the log sink and adds a temporary folder for each test, so files left by one test are
// not found by another.
class AutoJoinFileTest : public AutoJoinSourcesTest {
protected:
    // Opening with WriteOnly empties an existing file, so a table row replaces the content of the
    // row before. The data is flushed when `file` goes out of scope, before the caller can read
    // it. `name` may contain subfolders, but they must exist already, since opening a file creates
    // none.
    QString write(const QString& content, const QString& name = u"parameters.xml"_s) const
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
        return path;
    }

    // The source is given the folder, not the file, and has to find the file by itself. A new
    // source for each call makes sure that the current content is read.
    Outcome readFile() const
    {
        AutoJoinInfoFromXMLFile source(m_folder.path());
        return readSource(source);
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(AutoJoinFileTest, ParameterFile)
{
    // Unlike on the command line, the underscore in "Ann_Lee" is kept. In the row with several
    // sessions, the first has no sid and the second has no cr attribute, so both are passed over;
    // 222222222 is taken with its name "B", and 333333333 no longer counts.
    const struct {
        const char* what;
        QString content;
        bool checked;
        QString key;
        QString name;
        QString password;
    } cases[] = {
        {"valid",
         uR"(<parameters ver="1.0"><session cr="true"><sid>123-456-789</sid><sn>Ann_Lee</sn><pw>secret</pw></session></parameters>)"_s,
         true, u"123-456-789"_s, u"Ann_Lee"_s, u"secret"_s},
        {"no cr attribute",
         uR"(<parameters ver="1.0"><session><sid>123456789</sid></session></parameters>)"_s,
         false,
         {},
         {},
         {}},
        {"other version",
         uR"(<parameters ver="1.1"><session cr="0"><sid>123456789</sid></session></parameters>)"_s,
         false,
         {},
         {},
         {}},
        {"other root",
         uR"(<params ver="1.0"><session cr="0"><sid>123456789</sid></session></params>)"_s,
         false,
         {},
         {},
         {}},
        {"not XML", u"<parameters ver="_s, false, {}, {}, {}},
        {"the first session with a key wins",
         uR"(<parameters ver="1.0"><session cr="0"><sn>A</sn></session><session><sid>111111111</sid></session><session cr="0"><sid>222222222</sid><sn>B</sn></session><session cr="0"><sid>333333333</sid></session></parameters>)"_s,
         true,
         u"222222222"_s,
         u"B"_s,
         {}},
        {"a child overrides an attribute",
         uR"(<parameters ver="1.0"><session cr="0" sid="999999999"><sid>123456789</sid></session></parameters>)"_s,
         true,
         u"123456789"_s,
         {},
         {}},
    };
    for (const auto& c : cases) {
        write(c.content);
        const Outcome outcome = readFile();
        EXPECT_EQ(outcome.checked, c.checked) << c.what;
        EXPECT_EQ(outcome.key, c.key) << c.what;
        EXPECT_EQ(outcome.name, c.name) << c.what;
        EXPECT_EQ(outcome.password, c.password) << c.what;
    }
    expectLogLacks(u"secret"_s);
}

TEST_F(AutoJoinFileTest, FoundByItsExactNameAndDeletedEvenWhenInvalid)
{
    // The content is valid, so only the file names can be the reason why nothing is found below.
    const QString valid = uR"(<parameters ver="1.0"><session cr="1"><sid>123456789</sid></session></parameters>)"_s;
    write(valid, u"Parameters.xml"_s);
    write(valid, u"parameters.txt"_s);
    EXPECT_FALSE(AutoJoinInfoFromXMLFile::checkAutoJoinInfoFromXML(m_folder.path()).exists());
    EXPECT_FALSE(readFile().checked);

    // This content would not pass the check, yet the file is found and deleted: both go by the
    // name alone.
    const QString path = write(u"<parameters ver=\"2\"/>"_s);
    EXPECT_EQ(AutoJoinInfoFromXMLFile::checkAutoJoinInfoFromXML(m_folder.path()).absoluteFilePath(), path);
    AutoJoinInfoFromXMLFile::deleteAutoJoinInfoXML(m_folder.path());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(m_folder.filePath(u"Parameters.xml"_s)));
    EXPECT_TRUE(QFile::exists(m_folder.filePath(u"parameters.txt"_s)));
    // Deleting again when the file is already gone must do no harm.
    AutoJoinInfoFromXMLFile::deleteAutoJoinInfoXML(m_folder.path());
    EXPECT_FALSE(readFile().checked);
}

TEST_F(AutoJoinFileTest, InABundleTheFileLiesInResourcesBesideTheExecutableFolder)
{
    const QDir top(m_folder.path());
    ASSERT_TRUE(top.mkpath(u"Contents/MacOS"_s));
    const QString executableFolder = top.filePath(u"Contents/MacOS"_s);
    const QString content = uR"(<parameters ver="1.0"><session cr="1"><sid>123456789</sid></session></parameters>)"_s;
    // Without a "Resources" folder the file is looked for in the bundle's contents.
    write(content, u"Contents/parameters.xml"_s);
    EXPECT_EQ(AutoJoinInfoFromXMLFile::checkAutoJoinInfoFromXML(executableFolder).absoluteFilePath(),
              top.filePath(u"Contents/parameters.xml"_s));

    // Contents/parameters.xml still exists at this point, so the next lookup also shows that the
    // file in Resources takes precedence.
    ASSERT_TRUE(top.mkpath(u"Contents/Resources"_s));
    const QString path = write(content, u"Contents/Resources/parameters.xml"_s);
    EXPECT_EQ(AutoJoinInfoFromXMLFile::checkAutoJoinInfoFromXML(executableFolder).absoluteFilePath(), path);
    // Deletion is given the executable's folder as well and has to arrive at the same file as the
    // lookup.
    AutoJoinInfoFromXMLFile::deleteAutoJoinInfoXML(executableFolder);
    EXPECT_FALSE(QFile::exists(path));
}
