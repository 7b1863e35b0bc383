#include "base/Convert.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using testing::ElementsAre;

/// Shows a String as its text when a check fails.
static void PrintTo(const String& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

TEST(Convert, Booleans)
{
    EXPECT_EQ(Convert::bool2str(true), "yes");
    EXPECT_EQ(Convert::bool2str(false), "no");
    for (const char* text : {"YES", "True", "1", "yes"})
        EXPECT_TRUE(Convert::str2bool(text)) << text;
    for (const char* text : {"on", "2", " yes", "yes ", "", "no", "truex"})
        EXPECT_FALSE(Convert::str2bool(text)) << text;
}

TEST(Convert, DecimalReadersSkipLeadingBytesAndNeverFail)
{
    const struct {
        String text;
        int value;
    } cases[] = {
        {"42", 42},
        {"  42abc", 42},
        {"\t 12", 12},
        {"\x80 7", 7},
        {"\xff-3", -3},
        {"-17", -17},
        {"+5", 5},
        {"12 34", 12},
        {"+", 0},
        {"+-5", 0},
        {"abc", 0},
        {"", 0},
        {"   ", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"4294967297", 1},
        {String("\0"
                "5",
                2),
         0},
        {String(" 3\0"
                "4",
                4),
         3},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Convert::str2int(text), value) << '"' << text.view() << '"';
}

TEST(Convert, DecimalReadersCutToTheirWidth)
{
    EXPECT_EQ(Convert::str2int16("70000"), 4464);
    EXPECT_EQ(Convert::str2int16("-70000"), -4464);
    EXPECT_EQ(Convert::str2int16("32768"), -32768);
    EXPECT_EQ(Convert::str2uint16("65535"), 65535);
    EXPECT_EQ(Convert::str2uint16("-5"), 0);
    EXPECT_EQ(Convert::str2uint16("+5"), 0);
    EXPECT_EQ(Convert::str2int32("3000000000"), 3000000000L);
    EXPECT_EQ(Convert::str2int32("-3000000000"), -3000000000L);
    EXPECT_EQ(Convert::str2uint32("3000000000"), 3000000000UL);
    EXPECT_EQ(Convert::str2uint32("-1"), 0UL);
    EXPECT_EQ(Convert::str2int64("-9223372036854775808"), LLONG_MIN);
    EXPECT_EQ(Convert::str2int64("9223372036854775808"), LLONG_MIN); // wraps, no overflow check
    EXPECT_EQ(Convert::str2uint64("18446744073709551615"), ULLONG_MAX);
    EXPECT_EQ(Convert::str2uint64("18446744073709551616"), 0ULL);
}

TEST(Convert, FloatingPointReaders)
{
    EXPECT_EQ(Convert::str2double(""), 0.0);
    EXPECT_EQ(Convert::str2double("abc"), 0.0);
    EXPECT_EQ(Convert::str2double(" -2.5e3x"), -2500.0);
    EXPECT_EQ(Convert::str2double("0x10"), 16.0);
    EXPECT_EQ(Convert::str2double("1,5"), 1.0); // the point is always "."
    EXPECT_EQ(Convert::str2float("0.1"), 0.1f);
}

TEST(Convert, IntegerWriters)
{
    EXPECT_EQ(Convert::int2str(0, 10), "0");
    EXPECT_EQ(Convert::int2str(-255, 16), "-ff");
    EXPECT_EQ(Convert::int2str(INT_MIN, 10), "-2147483648");
    EXPECT_EQ(Convert::int2str(35, 36), "z");
    EXPECT_EQ(Convert::int2str(5, 2), "101");
    EXPECT_EQ(Convert::int642str(LLONG_MIN, 10), "-9223372036854775808");
    EXPECT_EQ(Convert::int642str(LLONG_MAX, 10), "9223372036854775807");
    EXPECT_EQ(Convert::int322str(-3000000000L, 10), "-3000000000");
    EXPECT_EQ(Convert::uint322str(5000000000UL, 10), "5000000000");
    EXPECT_EQ(Convert::uint642str(255, 8), "377");
    EXPECT_EQ(Convert::uint642str(ULLONG_MAX, 16), "ffffffffffffffff");
    EXPECT_EQ(Convert::uint642str(0, 16), "0");
}

TEST(Convert, GroupedDecimal)
{
    EXPECT_EQ(Convert::int2groupStr(1234567, 10), "1 234 567");
    EXPECT_EQ(Convert::int2groupStr(-1234567, 10), "-1 234 567");
    EXPECT_EQ(Convert::int2groupStr(-1234, 10), "-1 234");
    EXPECT_EQ(Convert::int2groupStr(123, 10), "123");
    EXPECT_EQ(Convert::int2groupStr(-123, 10), "-123");
    EXPECT_EQ(Convert::int2groupStr(0, 10), "0");
    EXPECT_EQ(Convert::int642groupStr(123456, 10), "123 456");
    EXPECT_EQ(Convert::int642groupStr(LLONG_MIN, 10), "-9 223 372 036 854 775 808");
    EXPECT_EQ(Convert::int2size(0), "");
    EXPECT_EQ(Convert::int2size(-5), "");
    EXPECT_EQ(Convert::int2size(999), "999");
    EXPECT_EQ(Convert::int2size(1000), "1 000");
    EXPECT_EQ(Convert::int2size(1234), "1 234");
}

TEST(Convert, FixedPointTruncates)
{
    const struct {
        double value;
        int precision;
        const char* text;
    } cases[] = {
        {0.0, 2, "0"},
        {-0.0, -1, "0"},
        {1.5, 0, "1.0"},
        {1.5, -7, "1.0"},
        {-1.5, -1, "-1.5"},
        {1.05, 2, "1.05"},
        {1.25, 1, "1.2"},
        {1.99, 1, "1.9"},
        {-0.5, 1, "-0.5"},
        {2.5, -1, "2.5"},
        {3.0, -1, "3."},
        {100.0, -1, "100."},
        {0.001, 3, "0.001"},
        {0.001, 2, "0.00"},
        {-7.0, 3, "-7.000"},
        {1234567.125, 3, "1234567.125"},
        {0.5, 20, "0.50000000000000000000"},
        {1e20, 1, "100000000000000000000.0"},
    };
    for (const auto& [value, precision, text] : cases)
        EXPECT_EQ(Convert::double2str(value, precision), text) << value << " with precision " << precision;

    EXPECT_EQ(Convert::float2str(0.0f, 3), "0");
    EXPECT_EQ(Convert::float2str(1.25f, 1), "1.2");
    EXPECT_EQ(Convert::float2str(-2.5f, -1), "-2.5");
    EXPECT_EQ(Convert::float2str(0.75f, 12), "0.750000000000");
}

TEST(Convert, HexadecimalWritersUseSmallLetters)
{
    EXPECT_EQ(Convert::byte2hexString(0x0A), "0a");
    EXPECT_EQ(Convert::byte2hexString(0xFF), "ff");
    EXPECT_EQ(Convert::uint162hexString(0x00ff), "00ff");
    EXPECT_EQ(Convert::uint322hexString(0x1'DEADBEEFUL), "deadbeef");
    EXPECT_EQ(Convert::uint642hexString(0x0123456789ABCDEFULL), "0123456789abcdef");
    EXPECT_EQ(Convert::int2HexStr(-1), "ffffffff");
    EXPECT_EQ(Convert::int2HexStr(-2), "fffffffe");
    EXPECT_EQ(Convert::int2HexStr(0), "00000000");
}

TEST(Convert, HexadecimalReaders)
{
    EXPECT_EQ(Convert::hexString2byte("FFx"), 255);
    EXPECT_EQ(Convert::hexString2byte("0a"), 10);
    EXPECT_EQ(Convert::hexString2byte("a"), 0);
    EXPECT_EQ(Convert::hexString2uint16("ab"), 0);
    EXPECT_EQ(Convert::hexString2uint16("aBcD"), 0xABCD);
    EXPECT_EQ(Convert::hexString2uint32("DeadBeef99"), 0xDEADBEEFUL);
    EXPECT_EQ(Convert::hexString2uint64("0123456789abcdef"), 0x0123456789ABCDEFULL);
    EXPECT_EQ(Convert::hexString2uint64("0123456789abcde"), 0ULL);
    for (const unsigned long long value : {0ULL, 1ULL, 0x8000000000000000ULL, ULLONG_MAX})
        EXPECT_EQ(Convert::hexString2uint64(Convert::uint642hexString(value)), value);
}

TEST(Convert, ByteArraysAsHexadecimal)
{
    ByteArray bytes{0x00, 0x0A, 0xFF, 0x7F};
    String text("left over");
    Convert::array2hexString(bytes, text);
    EXPECT_EQ(text, "000aff7f");
    Convert::array2hexString(ByteArray(), text);
    EXPECT_EQ(text, "");

    ByteArray read{1, 2, 3, 4, 5};
    Convert::hexString2array("0a0", read);
    EXPECT_THAT(read, ElementsAre(0x0A));
    Convert::hexString2array("0", read);
    EXPECT_TRUE(read.isEmpty());
    Convert::hexString2array("000AfF7f", read);
    EXPECT_EQ(read, bytes);

    ByteArray stepped(16);
    Convert::hexString2array("0102", stepped);
    EXPECT_EQ(stepped.count(), 2);
    EXPECT_EQ(stepped.capacity(), 2 + 16);
}

TEST(Convert, UrlEscapes)
{
    EXPECT_EQ(Convert::urlEncodeCharacter(' '), "%20");
    EXPECT_EQ(Convert::urlEncodeCharacter('+'), "%2B");
    EXPECT_EQ(Convert::urlEncodeCharacter('\xe9'), "%E9");
    EXPECT_EQ(Convert::urlEncode(nullptr), "");
    EXPECT_EQ(Convert::urlEncode(""), "");
    EXPECT_EQ(Convert::urlEncode("a b+c/d"), "a%20b%2Bc/d");
    EXPECT_EQ(Convert::urlEncode("Az09-._~:/?#[]@!$&'()*,;="), "Az09-._~:/?#[]@!$&'()*,;=");
    EXPECT_EQ(Convert::urlEncode("%\"\n\xc3\xa9"), "%25%22%0A%C3%A9");

    const struct {
        const char* encoded;
        const char* decoded;
    } cases[] = {
        {"a+b", "a b"}, {"a++b", "a+b"}, {"a+++b", "a+ b"}, {"%41%2f", "A/"},       {"100%", "100%"},
        {"%4", "%4"},   {"+", " "},      {"", ""},          {"%C3%A9", "\xc3\xa9"},
    };
    for (const auto& [encoded, decoded] : cases)
        EXPECT_EQ(Convert::urlDecode(encoded), decoded) << encoded;
    EXPECT_EQ(Convert::urlDecode(nullptr), "");
    EXPECT_EQ(Convert::urlDecode("%00x"), String("\0x", 2));

    const char* const awkward = "caf\xc3\xa9 & +1 100% \"q\"";
    EXPECT_EQ(Convert::urlDecode(Convert::urlEncode(awkward).c_str()), awkward);
}

/// Runs each case in Central European time, with summer time, whatever the machine's zone.
class ConvertTimeStamps : public testing::Test {
protected:
    void SetUp() override
    {
        if (const char* zone = std::getenv("TZ"))
            m_savedZone = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override
    {
        if (m_savedZone)
            setenv("TZ", m_savedZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    static constexpr long kSummerNoonUtc = 1593604800; // 2020-07-01 12:00:00 UTC
    static constexpr long kWinterNoonUtc = 1578916800; // 2020-01-13 12:00:00 UTC

private:
    std::optional<std::string> m_savedZone;
};

TEST_F(ConvertTimeStamps, WriteLocalTimeWithoutZone)
{
    EXPECT_EQ(Convert::time2str(0), "19700101010000");
    EXPECT_EQ(Convert::time2str(kSummerNoonUtc + 5), "20200701140005");
    EXPECT_EQ(Convert::time2str(kWinterNoonUtc), "20200113130000");
    EXPECT_EQ(Convert::time2UserStr(kSummerNoonUtc), "01.07.2020 14:00");
    EXPECT_EQ(Convert::time2UserDateStr(kWinterNoonUtc), "13.01.2020");
    EXPECT_EQ(Convert::time2UserHMStr(kSummerNoonUtc + 9 * 60), "14:09");
}

TEST_F(ConvertTimeStamps, ReadTheirOwnFormBack)
{
    EXPECT_EQ(Convert::str2time("20200701140005"), kSummerNoonUtc + 5);
    EXPECT_EQ(Convert::str2time("20200113130000"), kWinterNoonUtc);
    EXPECT_EQ(Convert::str2time("19700101010000"), 0);
    EXPECT_EQ(Convert::str2time(Convert::time2str(2177449199)),
              2177449199); // past 2038-01-19, where a 32-bit clock ends

    // Every few days and hours from 1970 to 2038; in the hour that repeats in autumn either reading is right.
    constexpr long kStep = 86400L * 7 + 3600 * 5 + 17;
    const long last = Convert::str2time("20381231235959");
    ASSERT_GT(last, 0);
    for (long stamp = 0; stamp <= last; stamp += kStep) {
        const String text = Convert::time2str(stamp);
        ASSERT_EQ(Convert::time2str(Convert::str2time(text)), text);
    }
}

TEST_F(ConvertTimeStamps, UnreadableTextsGiveZeroOrNow)
{
    EXPECT_EQ(Convert::str2time("2020010112000"), 0);
    EXPECT_EQ(Convert::str2time("202001011200000"), 0);
    EXPECT_EQ(Convert::str2time(""), 0);
    for (const char* text :
         {"19690101000000", "20201301000000", "20200101240000", "20390101000000", "abcdefghijklmn"}) {
        const std::time_t before = std::time(nullptr);
        const long read = Convert::str2time(text);
        EXPECT_GE(read, before) << text;
        EXPECT_LE(read, std::time(nullptr)) << text;
    }
    EXPECT_EQ(Convert::str2time("20180231000000"),
              Convert::str2time("20180303000000")); // days are not checked per month
}
