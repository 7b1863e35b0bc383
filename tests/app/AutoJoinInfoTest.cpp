#include "app/AutoJoinInfo.h"

#include "AutoJoinForms.h"
#include "app/AutoJoinInfoMap.h"

#include <gmock/gmock.h>

using application::autojoin::AutoJoinInfo;
using application::autojoin::AutoJoinInfoMap;

using namespace Qt::StringLiterals;

namespace {

/// A source whose tags a test sets directly.
class Tags : public AutoJoinInfo {
public:
    explicit Tags(const TagMap& tags) { m_tags = tags; }
    bool check(bool) override { return true; }
    bool detectObfuscatedMode() override { return false; }
};

} // namespace

TEST(AutoJoinInfoTest, SessionKeyRule)
{
    const struct {
        const char* key;
        bool valid;
    } cases[] = {
        {"123456789", true},   {"123-456-789", true}, {"-1-2-3-4-5-6-7-8-9-", true},
        {"000000000", true},   {"+12345678", true},   {"12345678", false},
        {"1234567890", false}, {"12345678a", false},  {"", false},
        {"-12345678", false},  {"---", false},        {" 12345678", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutoJoinInfo::isValidSessionKey(QString::fromLatin1(c.key)), c.valid) << c.key;
    EXPECT_EQ(AutoJoinInfo::getSysKey(u"123-456-789"_s), u"123456789"_s);
}

TEST(AutoJoinInfoTest, HexadecimalForm)
{
    const struct {
        QString form;
        QString text;
    } cases[] = {
        {u"-"_s, u""_s},
        {u"-0041"_s, u"A"_s},
        {u"-004142"_s, u"AB"_s},
        {u"-0041-0142"_s, QStringLiteral("A\u0142")},
        {u"-00414"_s, u"A"_s},
        {u"-00616263"_s, u"abc"_s},
        {u"-041011"_s, QStringLiteral("\u0410\u0411")},
        {u"-04100411"_s, QStringLiteral("\u0410\u0404\u0411")},
        {u"-0041aBAb"_s, QStringLiteral("A\u00ab\u00ab")},
        {u"plain"_s, u"plain"_s},
        {u""_s, u""_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutoJoinInfo::decodeParam(c.form), c.text) << c.form.toStdString();
    const QString name = QStringLiteral("J\u00f6rg \u0416");
    EXPECT_EQ(AutoJoinInfo::decodeParam(test::hexadecimalForm(name)), name);
}

TEST(AutoJoinInfoTest, Base64Form)
{
    EXPECT_EQ(AutoJoinInfo::decodeBase64(u"MTIzNDU2Nzg5"_s), u"123456789"_s);
    EXPECT_EQ(AutoJoinInfo::decodeBase64(u"LXM="_s), u"-s"_s);
    EXPECT_EQ(AutoJoinInfo::decodeBase64(u"MTIz*NDU2"_s), u"123456"_s);
    EXPECT_TRUE(AutoJoinInfo::decodeBase64(u""_s).isEmpty());
}

TEST(AutoJoinInfoTest, TransferReadsFlagsStampAndKey)
{
    const struct {
        const char* value;
        bool on;
    } flags[] = {{"True", true}, {"TRUE", true}, {"1", true}, {"10", true}, {"yes", false}, {"0", false}};
    for (const auto& flag : flags) {
        const QString value = QString::fromLatin1(flag.value);
        Tags source({{u"sid"_s, u"123-456-789"_s}, {u"cr"_s, value}, {u"uri"_s, value}, {u"nop"_s, value}});
        AutoJoinInfoMap record;
        EXPECT_TRUE(source.extractAutoJoinInfoToMap(record, true));
        EXPECT_EQ(record.createSession(), flag.on) << flag.value;
        EXPECT_EQ(record.createURI(), flag.on) << flag.value;
        EXPECT_EQ(record.noOperation(), flag.on) << flag.value;
        EXPECT_EQ(record.sessionKey(), u"123-456-789"_s);
    }

    AutoJoinInfoMap record;
    Tags stamp({{u"sid"_s, u"123456789"_s}, {u"ts"_s, u"1700000000123"_s}});
    EXPECT_TRUE(stamp.extractAutoJoinInfoToMap(record, false));
    EXPECT_EQ(record.msecsSinceEpoch(), 1700000000123);
    Tags badStamp({{u"sid"_s, u"123456789"_s}, {u"ts"_s, u"17.5"_s}});
    EXPECT_TRUE(badStamp.extractAutoJoinInfoToMap(record, false));
    EXPECT_EQ(record.msecsSinceEpoch(), 0);
}

TEST(AutoJoinInfoTest, TransferWithoutKeyStillFillsTheRecordAndDecodesNameAndPasswordAgain)
{
    Tags source({{u"sn"_s, u"-00416e6e"_s}, {u"pw"_s, u"-secret"_s}, {u"cr"_s, u"true"_s}});
    AutoJoinInfoMap record;
    record.setSessionKey(u"111111111"_s);
    EXPECT_FALSE(source.extractAutoJoinInfoToMap(record, false));
    EXPECT_TRUE(record.sessionKey().isNull());
    EXPECT_EQ(record.screenName(), u"Ann"_s);
    // A plain password that begins with "-" is read as the hexadecimal form and arrives changed.
    EXPECT_NE(record.sessionPassword(), u"-secret"_s);
    EXPECT_TRUE(record.createSession());

    Tags empty({});
    EXPECT_FALSE(empty.extractAutoJoinInfoToMap(record, false));
    EXPECT_TRUE(record.screenName().isNull());
    EXPECT_FALSE(record.createSession());
}

TEST(AutoJoinInfoTest, RecordNeverAsksToStartASession)
{
    AutoJoinInfoMap record;
    record.setSessionKey(u"123456789"_s);
    record.setCreateSession(true);
    record.setScreenName(u"Ann_Lee"_s);
    record.screenNameConvertCharUnderLinetoSpace();
    const auto request = record.request();
    EXPECT_EQ(request.sessionKey, u"123456789"_s);
    EXPECT_EQ(request.screenName, u"Ann Lee"_s);
    EXPECT_EQ(record.property("createSession").toBool(), true);
    record.reset();
    EXPECT_EQ(record.property("msecsSinceEpoch").toLongLong(), 0);
    EXPECT_TRUE(record.property("sessionKey").toString().isNull());
}
