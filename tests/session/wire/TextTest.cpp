/*
 * Checks Text's conversions: UTF-16 text to and from hex digits, zero-padded numbers, and raw
 * bytes to and from hex. Decoding is tested through both its QString and its String overload, and
 * malformed lengths are observed through a sink added to the shared log.
 */
#include "session/wire/Text.h"

#include "base/LogGroup.h"
#include "base/RecordingSink.h"

#include <gmock/gmock.h>

using tools::Text;

TEST(Text, EncodesEachUtf16UnitAsFourUpperCaseDigits)
{
    EXPECT_EQ(Text::encode(QStringLiteral("A")), "0041");
    EXPECT_EQ(Text::encode(QStringLiteral("\u00e9")), "00E9");
    EXPECT_EQ(Text::encode(QString::fromUtf8("\xf0\x9f\x98\x80")), "D83DDE00"); // two surrogate units
    EXPECT_EQ(Text::encode({}), "");
}

TEST(Text, DecodesEitherCaseAndRoundTrips)
{
    EXPECT_EQ(Text::decode(QStringLiteral("00410042")), "AB");
    EXPECT_EQ(Text::decode(String("00e9")), QStringLiteral("\u00e9"));
    const QString text = QString::fromUtf8("Grüße, 会议 \xf0\x9f\x98\x80");
    EXPECT_EQ(Text::decode(Text::encode(text)), text);
    EXPECT_EQ(Text::decode(String(Text::encode(text).toLatin1().constData())), text);
}

TEST(Text, ReadsOnlyWholeGroupsOfAShortInputAndSaysSoOnceAPeriod)
{
    const auto log = QSharedPointer<test::RecordingSink>::create();
    LogGroup::Instance()->add(log);
    // Six digits hold one whole group, 0041, and the two left over are dropped.
    EXPECT_EQ(Text::decode(QStringLiteral("004100")), "A");
    EXPECT_EQ(Text::decode(String("00410")), "A");
    EXPECT_EQ(Text::decode(String("004")), "");
    EXPECT_EQ(Text::decode(String("0041")), "A");
    // A peer that sends thousands of them in one message buys no more lines.
    for (int i = 0; i < 10000; ++i) {
        Text::decode(QStringLiteral("ABC"));
        Text::decode(String("ABCDE"));
    }
    // The sink is taken out of the shared log before the checks, so later tests do not write to
    // it.
    LogGroup::Instance()->remove(log);
    const QStringList lines = log->lines();
    // Each overload reports separately, and the first bad length in each is the one logged: 6 and
    // 5. The later lengths 3 and 5 add nothing.
    EXPECT_THAT(lines, testing::Contains("ERROR> ASSERT activated in Text::decode() - (len % 4) != 0 : len=6\r\n"));
    EXPECT_THAT(lines, testing::Contains("ERROR> ASSERT activated in Text::decode() - (size % 4) != 0 : size=5\r\n"));
    EXPECT_EQ(lines.size(), 2) << lines.join(QString()).toStdString();
}

TEST(Text, ConvertsNumbersAndHexBytes)
{
    EXPECT_EQ(Text::int2strZeroAlign(7, 3), "007");
    // The width is a minimum, so a longer number is not cut.
    EXPECT_EQ(Text::int2strZeroAlign(12345, 3), "12345");
    EXPECT_EQ(Text::string2HexString("a\xff"), "61ff");
    EXPECT_EQ(Text::string2HexString(nullptr), "");
    EXPECT_EQ(Text::hexString2String("61FF"), "a\xff");
    EXPECT_EQ(Text::dehex('0', '0', 'e', '9'), 0xE9);
}
