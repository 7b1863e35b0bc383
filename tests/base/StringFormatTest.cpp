/*
 * Fixes the results of String's own printf-like formatter, which differs from the C library on
 * purpose-tested points such as precision, truncated decimals and null texts. Most checks go
 * through formatted(), which starts from an empty String, while formatInto() reuses an existing
 * one to test what happens to its content and buffer. The locale test switches LC_NUMERIC for the
 * whole process, so tests that run after it in the same process also run with a decimal comma.
 */
#include "base/Convert.h"
#include "base/String.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <climits>
#include <clocale>
#include <cstdarg>
#include <cstdint>

/// Shows a String as its text when a check fails.
static void PrintTo(const String& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

namespace {

// Format without the compiler's printf checks, which would reject the directives the formatter must survive.

void formatInto(String& text, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    text.formatArgumentsList(format, arguments);
    va_end(arguments);
}

String formatted(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    String text;
    text.formatArgumentsList(format, arguments);
    va_end(arguments);
    return text;
}

} // namespace

TEST(StringFormat, Integers)
{
    EXPECT_EQ(formatted("%04d%02d%02d%02d%02d%02d", 2024, 1, 5, 9, 3, 7), "20240105090307");
    EXPECT_EQ(formatted("%d|%i|%d", 0, -17, INT_MIN), "0|-17|-2147483648");
    EXPECT_EQ(formatted("%02x", 10), "0a");
    EXPECT_EQ(formatted("%X", 255), "FF");
    EXPECT_EQ(formatted("%o", 8), "10");
    // -1 is read as an unsigned 32-bit value: 4294967295, or eight times "f".
    EXPECT_EQ(formatted("%u|%x", -1, -1), "4294967295|ffffffff");
    EXPECT_EQ(formatted("%lld|%ld|%llu", LLONG_MIN, -3000000000L, ULLONG_MAX),
              "-9223372036854775808|-3000000000|18446744073709551615");
    // The length modifier decides how many bytes are taken from the argument list. 5000000000
    // needs more than 32 bits, so reading too few would show.
    EXPECT_EQ(formatted("%zu|%jd|%td", std::size_t{5000000000}, std::intmax_t{-1}, std::ptrdiff_t{7}),
              "5000000000|-1|7");
    EXPECT_EQ(formatted("%hhd|%hd", 300, 70000), "300|70000"); // not narrowed
}

TEST(StringFormat, WidthFlagsAndPrecision)
{
    // Precision counts the sign, unlike in C: "%.3d" turns -5 into "-05", not "-005". Width is
    // applied after it, so "%6.3d" gives three spaces and "005". A "-" cancels zero padding, "+"
    // has no effect on "%u", and the space, "'" and "#" flags are accepted without effect.
    const struct {
        const char* format;
        int value;
        const char* text;
    } cases[] = {
        {"%-4d|", 7, "7   |"},
        {"%4d", 7, "   7"},
        {"%+03d", 2, "+02"},
        {"%+03d", -5, "-05"},
        {"%05d", -42, "-0042"},
        {"%5d", -42, "  -42"},
        {"%-05d|", -4, "-4   |"},
        {"%.3d", 5, "005"},
        {"%.3d", -5, "-05"},
        {"%+.3d", 5, "+05"},
        {"%6.3d", 5, "   005"},
        {"%+d", 0, "+0"},
        {"%+u", 5, "5"},
        {"% d", 5, "5"},
        {"%'#d", 5, "5"},
        {"%1d", 123, "123"},
        {"%08x", 0xbeef, "0000beef"},
    };
    for (const auto& [format, value, text] : cases)
        EXPECT_EQ(formatted(format, value), text) << format << " with " << value;

    // A "*" takes its number from the arguments ahead of the value: 4 and 7 give "   7", then 3
    // and 8 give "8  ".
    EXPECT_EQ(formatted("%*d|%-*d|", 4, 7, 3, 8), "   7|8  |");
    EXPECT_EQ(formatted("%*d", -4, 7), "7"); // a negative width is none
    EXPECT_EQ(formatted("%.*d|%.*s", 3, 7, 2, "abc"), "007|ab");
    EXPECT_EQ(formatted("%.d", 7), "7"); // a "." without digits leaves the precision unset
}

TEST(StringFormat, TextsAndCharacters)
{
    EXPECT_EQ(formatted("%.2s", "abc"), "ab");
    // A null text prints as nothing.
    EXPECT_EQ(formatted("[%s]", nullptr), "[]");
    EXPECT_EQ(formatted("[%5s][%-5s][%2s]", "ab", "cd", "long"), "[   ab][cd   ][long]");
    EXPECT_EQ(formatted("[%05s]", "ab"), "[   ab]"); // zeros pad numbers only
    // "%ls" prints nothing but still consumes its argument, or "%s" would be handed the wide text.
    EXPECT_EQ(formatted("%ls|%s", L"wide", "narrow"), "|narrow");
    // Only the low byte of the argument counts: 0x100 + 'b' prints as "b".
    EXPECT_EQ(formatted("%c%c%3c", 'a', 0x100 + 'b', 'c'), "ab  c");
    // The zero byte is part of the text, so the result has length 1 and is not empty.
    EXPECT_EQ(formatted("%c", 0), String("\0", 1));

    const char unterminated[] = {'x', 'y', 'z'};
    EXPECT_EQ(formatted("%.3s", unterminated), "xyz"); // reads no further than the precision
}

TEST(StringFormat, FloatingPointIsFixedAndTruncated)
{
    // Without a precision, trailing zeros go but the point stays, so 3.0 becomes "3.", while zero
    // is a bare "0".
    EXPECT_EQ(formatted("%f|%f|%f", 2.5, 3.0, 0.0), "2.5|3.|0");
    // Digits are cut off, not rounded: 3.14159 gives "3.14". With precision 0 the fraction is cut
    // and a single zero follows the point, so 1.5 gives "1.0".
    EXPECT_EQ(formatted("%.2f|%.2f|%.0f", 3.14159, 1.05, 1.5), "3.14|1.05|1.0");
    EXPECT_EQ(formatted("%e|%g|%a|%G", 1.5, 1.5, 1.5, 1.5), "1.5|1.5|1.5|1.5");
    EXPECT_EQ(formatted("%+.1f|%+.1f|%07.2f|%-6.1f|", 1.25, -0.5, -3.5, 2.0), "+1.2|-0.5|-003.50|2.0   |");
    EXPECT_EQ(formatted("%Lf", 2.5L), "2.5");
    EXPECT_EQ(formatted("%F|%f", 1.0 / 0.0, -1.0 / 0.0), "INF|-inf");
}

/// Builds a locale with a decimal comma in a folder of its own, so the test needs no locale installed system-wide.
bool useDecimalCommaLocale(const QTemporaryDir& folder)
{
    const QString target = folder.filePath(QStringLiteral("de_DE.UTF-8"));
    if (QProcess::execute(QStringLiteral("localedef"), {"-i", "de_DE", "-f", "UTF-8", target}) != 0)
        return false;
    // glibc looks in LOCPATH for locales, so it must be set before setlocale() is called.
    qputenv("LOCPATH", QFile::encodeName(folder.path()));
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

TEST(StringFormat, IgnoresTheLocale)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(useDecimalCommaLocale(folder));
    char comma[8];
    std::snprintf(comma, sizeof comma, "%.1f", 1.5);
    ASSERT_STREQ(comma, "1,5"); // the C library now writes a comma
    // The "'" flag must not add group separators either, so 1234567 keeps its plain digits.
    EXPECT_EQ(formatted("%.1f|%'d", 1.5, 1234567), "1.5|1234567");
    EXPECT_EQ(Convert::str2double("1.5"), 1.5);
    EXPECT_EQ(Convert::double2str(1.5, 1), "1.5");
}

TEST(StringFormat, DirectivesItCannotReadStayAsWritten)
{
    EXPECT_EQ(formatted("100%%"), "100%");
    EXPECT_EQ(formatted("100%"), "100%");
    EXPECT_EQ(formatted("a%qb"), "a%qb");
    EXPECT_EQ(formatted("%-08.3qd", 5), "%-08.3qd"); // the "d" is ordinary text after the unknown "q"
    EXPECT_EQ(formatted("x%5"), "x%5");
    EXPECT_EQ(formatted("x%-"), "x%-");
    EXPECT_EQ(formatted("x%5."), "x%5.");
    EXPECT_EQ(formatted("x%ll"), "x%ll");
    // "%5" is copied as it stands, then the second "%" opens "%d", which prints 7: together "%57".
    EXPECT_EQ(formatted("%5%d", 7), "%57"); // the unknown letter may start the next directive
    EXPECT_EQ(formatted("%y%d", 7), "%y7"); // an unknown letter consumes no argument
}

TEST(StringFormat, StoresTheLengthSoFar)
{
    // Starting at -1 sets all bits, so a store narrower than the variable would leave high bits
    // behind and not read as 4. The first count is 3 for "abc", and the "-" makes it 4 for the
    // others, since "%n" itself prints nothing.
    int length = -1;
    long long wideLength = -1;
    signed char charLength = -1;
    short shortLength = -1;
    EXPECT_EQ(formatted("abc%n-%lln%hhn%hn!", &length, &wideLength, &charLength, &shortLength), "abc-!");
    EXPECT_EQ(length, 3);
    EXPECT_EQ(wideLength, 4);
    EXPECT_EQ(charLength, 4);
    EXPECT_EQ(shortLength, 4);
}

TEST(StringFormat, Pointers)
{
    auto* pointer = reinterpret_cast<void*>(std::uintptr_t{0xbeef});
    // Pointers print as bare lower-case hex digits, without "0x", and follow width and zero
    // padding like numbers.
    EXPECT_EQ(formatted("%p|%8p|%08p", pointer, pointer, pointer), "beef|    beef|0000beef");
}

TEST(StringFormat, ReplacesTheContentAndMayReadItsOwnText)
{
    String text("previous content");
    text.format("%d", 5);
    EXPECT_EQ(text, "5");

    text = "abc";
    // The arguments point into the buffer that is about to be replaced, so the result has to be
    // complete before the old text is overwritten or freed. The next call does the same with the
    // format itself.
    text.format("%s-%s", text.c_str(), text.c_str());
    EXPECT_EQ(text, "abc-abc");
    formatInto(text, text.c_str());
    EXPECT_EQ(text, "abc-abc");

    const int capacity = text.capacity();
    formatInto(text, nullptr);
    EXPECT_EQ(text, "");
    EXPECT_EQ(text.capacity(), capacity); // emptying keeps the buffer
    text = "x";
    formatInto(text, "");
    EXPECT_EQ(text, "");
}

TEST(StringFormat, FormatReturnsItsString)
{
    String text;
    // Returning the same object, not a copy, is what allows the chained call on a temporary below.
    EXPECT_EQ(&text.format("%s", "x"), &text);
    EXPECT_EQ(String().format("%d-%s", 1, "a"), "1-a");
}
