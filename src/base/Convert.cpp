#include "base/Convert.h"

#include "base/DateTime.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include <locale.h>

namespace {

constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";
constexpr int kDecimal = 10;
constexpr int kMinimumRadix = 2;
constexpr int kMaximumRadix = 36;
constexpr int kDigitsPerGroup = 3;
constexpr int kBitsPerHexDigit = 4;

String toString(const std::string& text)
{
    return String(std::string_view(text));
}

// ---- decimal readers

struct Decimal {
    std::uint64_t magnitude = 0;
    bool negative = false;
};

/// Reads up to the first NUL. Bytes up to 32 and from 0x80 up (signed values up to 32) are skipped first.
Decimal readDecimal(const String& text, bool acceptSign)
{
    const char* cursor = text.c_str();
    while (*cursor != '\0' && static_cast<signed char>(*cursor) <= ' ')
        ++cursor;
    Decimal decimal;
    if (acceptSign && (*cursor == '+' || *cursor == '-'))
        decimal.negative = *cursor++ == '-';
    for (; *cursor >= '0' && *cursor <= '9'; ++cursor)
        decimal.magnitude = decimal.magnitude * kDecimal + static_cast<std::uint64_t>(*cursor - '0');
    return decimal;
}

/// The value read, wrapped to the width of `Result` and negated after the cut, as two's complement arithmetic does.
template <typename Result>
Result readInteger(const String& text)
{
    using Unsigned = std::make_unsigned_t<Result>;
    const Decimal decimal = readDecimal(text, std::is_signed_v<Result>);
    auto value = static_cast<Unsigned>(decimal.magnitude);
    if (decimal.negative)
        value = static_cast<Unsigned>(0u - value);
    return static_cast<Result>(value);
}

/// The C locale, so that "." is the decimal point whatever the user's locale says.
class CLocale {
public:
    CLocale()
        : m_locale(newlocale(LC_ALL_MASK, "C", locale_t{}))
    {
    }
    ~CLocale()
    {
        if (m_locale != locale_t{})
            freelocale(m_locale);
    }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

    double read(const char* text) const
    {
        return m_locale != locale_t{} ? strtod_l(text, nullptr, m_locale) : std::strtod(text, nullptr);
    }

private:
    locale_t m_locale;
};

double readDouble(const String& text)
{
    static const CLocale cLocale;
    return text.isEmpty() ? 0.0 : cLocale.read(text.c_str());
}

// ---- integer writers

std::string digitsOf(std::uint64_t magnitude, int radix)
{
    if (radix < kMinimumRadix || radix > kMaximumRadix)
        radix = kDecimal;
    const auto base = static_cast<std::uint64_t>(radix);
    std::string digits;
    do {
        digits += kDigits[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::uint64_t magnitudeOf(long long value)
{
    // Unsigned negation also writes the most negative value in full.
    return value < 0 ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

String signedText(long long value, int radix)
{
    return toString((value < 0 ? "-" : "") + digitsOf(magnitudeOf(value), radix));
}

/// One blank before every further group of three digits, counted from the right.
std::string grouped(std::string_view digits)
{
    std::string text;
    text.reserve(digits.size() + digits.size() / kDigitsPerGroup);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (digits.size() - i) % kDigitsPerGroup == 0)
            text += ' ';
        text += digits[i];
    }
    return text;
}

String groupedSignedText(long long value, int radix)
{
    return toString((value < 0 ? "-" : "") + grouped(digitsOf(magnitudeOf(value), radix)));
}

// ---- fixed point

constexpr int kDefaultFractionDigits = 6;

/// How many fraction digits the scaled fraction can carry: 10^p must fit the integer that forms it.
template <typename Real>
constexpr int kMaximumFractionDigits = std::is_same_v<Real, float> ? 9 : 18;

/// 10^p as the fraction is scaled by it: a 32-bit integer for `float`, a `double` for `double`.
template <typename Real>
Real powerOfTen(int exponent)
{
    if constexpr (std::is_same_v<Real, float>) {
        std::int32_t power = 1;
        for (int i = 0; i < exponent; ++i)
            power *= kDecimal;
        return static_cast<float>(power);
    } else {
        return std::pow(10.0, exponent);
    }
}

/// The decimal digits of an integral magnitude, also one beyond 64 bits.
std::string integerDigits(double integral)
{
    constexpr double kTwoToThe64 = 18446744073709551616.0;
    if (integral < kTwoToThe64)
        return digitsOf(static_cast<std::uint64_t>(integral), kDecimal);
    char buffer[400]; // the largest double has 309 digits
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), integral, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

template <typename Real>
String fixedPoint(Real value, int precision)
{
    if (value == 0)
        return String("0");
    if (std::isnan(value))
        return String("nan");
    if (std::isinf(value))
        return String(value < 0 ? "-inf" : "inf");

    const bool defaultForm = precision == -1;
    const int fractionDigits = defaultForm ? kDefaultFractionDigits : std::max(precision, 0);
    const Real magnitude = std::fabs(value);
    const Real integral = std::trunc(magnitude);

    std::string text = value < 0 ? "-" : "";
    text += integerDigits(static_cast<double>(integral));
    text += '.';
    if (fractionDigits == 0) {
        text += '0';
    } else {
        // Truncated, not rounded. Digits beyond what the scaled fraction can hold are zeros.
        const int scaledDigits = std::min(fractionDigits, kMaximumFractionDigits<Real>);
        const Real scaled = (magnitude - integral) * powerOfTen<Real>(scaledDigits);
        const std::string fraction = digitsOf(static_cast<std::uint64_t>(scaled), kDecimal);
        const auto wanted = static_cast<std::size_t>(scaledDigits);
        if (fraction.size() < wanted)
            text.append(wanted - fraction.size(), '0');
        text += fraction;
        text.append(static_cast<std::size_t>(fractionDigits - scaledDigits), '0');
    }
    if (defaultForm) {
        while (text.back() == '0') // stops at the point
            text.pop_back();
    }
    return toString(text);
}

// ---- hexadecimal

String hexText(std::uint64_t value, int digitCount)
{
    std::string text(static_cast<std::size_t>(digitCount), '0');
    for (std::size_t i = text.size(); i-- > 0; value >>= kBitsPerHexDigit)
        text[i] = kDigits[value & 0xFu];
    return toString(text);
}

unsigned hexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return static_cast<unsigned>(digit - '0');
    if (digit >= 'a' && digit <= 'f')
        return static_cast<unsigned>(digit - 'a' + kDecimal);
    if (digit >= 'A' && digit <= 'F')
        return static_cast<unsigned>(digit - 'A' + kDecimal);
    return 0;
}

unsigned char hexPair(char high, char low)
{
    return static_cast<unsigned char>(hexValue(high) << kBitsPerHexDigit | hexValue(low));
}

/// The first `digitCount` digits, or 0 when the text is shorter.
std::uint64_t readHex(const String& text, int digitCount)
{
    if (text.length() < digitCount)
        return 0;
    std::uint64_t value = 0;
    for (int i = 0; i < digitCount; ++i)
        value = value << kBitsPerHexDigit | hexValue(text[i]);
    return value;
}

bool isAsciiAlphanumeric(char byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

} // namespace

String Convert::bool2str(bool value)
{
    return String(value ? "yes" : "no");
}

bool Convert::str2bool(const String& text)
{
    std::string lower(text.view());
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte; });
    return lower == "yes" || lower == "true" || lower == "1";
}

short Convert::str2int16(const String& text)
{
    return readInteger<short>(text);
}

unsigned short Convert::str2uint16(const String& text)
{
    return readInteger<unsigned short>(text);
}

int Convert::str2int(const String& text)
{
    return readInteger<int>(text);
}

long Convert::str2int32(const String& text)
{
    return readInteger<long>(text);
}

unsigned long Convert::str2uint32(const String& text)
{
    return readInteger<unsigned long>(text);
}

long long Convert::str2int64(const String& text)
{
    return readInteger<long long>(text);
}

unsigned long long Convert::str2uint64(const String& text)
{
    return readInteger<unsigned long long>(text);
}

float Convert::str2float(const String& text)
{
    return static_cast<float>(readDouble(text));
}

double Convert::str2double(const String& text)
{
    return readDouble(text);
}

String Convert::int2str(int value, int radix)
{
    return signedText(value, radix);
}

String Convert::int322str(long value, int radix)
{
    return signedText(value, radix);
}

String Convert::int642str(long long value, int radix)
{
    return signedText(value, radix);
}

String Convert::uint322str(unsigned long value, int radix)
{
    return toString(digitsOf(value, radix));
}

String Convert::uint642str(unsigned long long value, int radix)
{
    return toString(digitsOf(value, radix));
}

String Convert::int2groupStr(int value, int radix)
{
    return groupedSignedText(value, radix);
}

String Convert::int642groupStr(long long value, int radix)
{
    return groupedSignedText(value, radix);
}

String Convert::int2size(long long value)
{
    return value > 0 ? groupedSignedText(value, kDecimal) : String();
}

String Convert::float2str(float value, int precision)
{
    return fixedPoint(value, precision);
}

String Convert::double2str(double value, int precision)
{
    return fixedPoint(value, precision);
}

String Convert::byte2hexString(unsigned char value)
{
    return hexText(value, 2);
}

String Convert::uint162hexString(unsigned short value)
{
    return hexText(value, 4);
}

String Convert::uint322hexString(unsigned long value)
{
    return hexText(value & 0xFFFF'FFFFu, 8);
}

String Convert::uint642hexString(unsigned long long value)
{
    return hexText(value, 16);
}

String Convert::int2HexStr(int value)
{
    return hexText(static_cast<std::uint32_t>(value), 8);
}

unsigned char Convert::hexString2byte(const String& text)
{
    return static_cast<unsigned char>(readHex(text, 2));
}

unsigned short Convert::hexString2uint16(const String& text)
{
    return static_cast<unsigned short>(readHex(text, 4));
}

unsigned long Convert::hexString2uint32(const String& text)
{
    return static_cast<unsigned long>(readHex(text, 8));
}

unsigned long long Convert::hexString2uint64(const String& text)
{
    return readHex(text, 16);
}

void Convert::array2hexString(const ByteArray& bytes, String& out)
{
    out.resize(2 * bytes.count());
    for (int i = 0; i < bytes.count(); ++i) {
        out[2 * i] = kDigits[bytes[i] >> kBitsPerHexDigit];
        out[2 * i + 1] = kDigits[bytes[i] & 0xFu];
    }
}

void Convert::hexString2array(const String& text, ByteArray& out)
{
    const int count = text.length() / 2;
    out.setCount(count);
    for (int i = 0; i < count; ++i)
        out[i] = hexPair(text[2 * i], text[2 * i + 1]);
}

String Convert::urlEncodeCharacter(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    const char escape[] = {'%', kUpperHexDigits[value >> kBitsPerHexDigit], kUpperHexDigits[value & 0xFu]};
    return String(escape, static_cast<int>(std::size(escape)));
}

String Convert::urlEncode(const char* text)
{
    String encoded;
    if (text == nullptr)
        return encoded;
    for (const char byte : std::string_view(text)) {
        if (isAsciiAlphanumeric(byte) || std::string_view(DONT_URL_ENCODE).find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += urlEncodeCharacter(byte);
    }
    return encoded;
}

String Convert::urlDecode(const char* text)
{
    String decoded;
    if (text == nullptr)
        return decoded;
    const std::string_view encoded(text);
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char byte = encoded[i];
        if (byte == '%' && encoded.size() - i > 2) {
            decoded += static_cast<char>(hexPair(encoded[i + 1], encoded[i + 2]));
            i += 2;
        } else if (byte == '+') {
            const bool doubled = i + 1 < encoded.size() && encoded[i + 1] == '+';
            decoded += doubled ? '+' : ' ';
            i += doubled ? 1 : 0;
        } else {
            decoded += byte;
        }
    }
    return decoded;
}

String Convert::time2UserStr(long timeStamp)
{
    const DateTime local(timeStamp);
    return String().format("%02d.%02d.%04d %02d:%02d", local.getDate(), local.getMonth(), local.getYear(),
                           local.getHour(), local.getMinute());
}

String Convert::time2UserDateStr(long timeStamp)
{
    const DateTime local(timeStamp);
    return String().format("%02d.%02d.%04d", local.getDate(), local.getMonth(), local.getYear());
}

String Convert::time2UserHMStr(long timeStamp)
{
    const DateTime local(timeStamp);
    return String().format("%02d:%02d", local.getHour(), local.getMinute());
}

String Convert::time2str(long timeStamp)
{
    const DateTime local(timeStamp);
    return String().format("%04d%02d%02d%02d%02d%02d", local.getYear(), local.getMonth(), local.getDate(),
                           local.getHour(), local.getMinute(), local.getSecond());
}

long Convert::str2time(const String& text)
{
    constexpr int kStampLength = 14;
    if (text.length() != kStampLength)
        return 0;
    const auto piece = [&text](int from, int count) { return str2int(String(text.data() + from, count)); };
    // Fields out of range, a year before 1970 among them, leave the current time.
    DateTime stamp;
    stamp.setDateTime(piece(0, 4), piece(4, 2), piece(6, 2), piece(8, 2), piece(10, 2), piece(12, 2));
    return static_cast<long>(stamp.m_time);
}
