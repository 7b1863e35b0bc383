#pragma once

#include "base/Array.h"
#include "base/String.h"

/// Conversions between values and 8-bit text, as numbers and flags travel in settings documents, web requests and
/// session messages.
///
/// Every member is total and reentrant. Readers never fail: text they cannot read gives 0, false or an empty result,
/// and they ignore the user's locale. Hexadecimal writers use small letters, URL escapes capitals. The members with 32
/// in their names work on `long`, which is 64 bits wide here; they do not cut their values.
class Convert {
public:
    Convert() = delete;

    /// The characters besides ASCII letters and digits that `urlEncode` leaves as they are.
    static constexpr char DONT_URL_ENCODE[] = "-._~:/?#[]@!$&'()*,;=";

    /// "yes" or "no".
    static String bool2str(bool value);
    /// True for "yes", "true" or "1" in any mix of capitals and small letters; nothing is trimmed.
    static bool str2bool(const String& text);

    // Decimal readers skip leading bytes up to 32 and from 0x80 up, read an optional sign (signed readers only) and
    // the digits that follow. They do not check for overflow: the value wraps and is cut to the result's width.
    static short str2int16(const String& text);
    static unsigned short str2uint16(const String& text);
    static int str2int(const String& text);
    static long str2int32(const String& text);
    static unsigned long str2uint32(const String& text);
    static long long str2int64(const String& text);
    static unsigned long long str2uint64(const String& text);
    /// The C library's reading of a decimal or hexadecimal floating-point text, always with "." as the point.
    static float str2float(const String& text);
    static double str2double(const String& text);

    // Integer writers: the digits of `radix` (2 to 36, small letters from 10 up), with a "-" for negative values.
    static String int2str(int value, int radix = 10);
    static String int322str(long value, int radix = 10);
    static String int642str(long long value, int radix = 10);
    static String uint322str(unsigned long value, int radix = 10);
    static String uint642str(unsigned long long value, int radix = 10);
    /// The digits in groups of three from the right, one blank between groups: -1234567 gives "-1 234 567".
    static String int2groupStr(int value, int radix = 10);
    static String int642groupStr(long long value, int radix = 10);
    /// A byte count grouped as `int642groupStr` writes it; empty for zero and negative values.
    static String int2size(long long value);

    /// Fixed-point text with `precision` fraction digits, truncated, not rounded. -1 writes six digits and drops the
    /// trailing zeros but keeps the point (3.0 gives "3."); 0 and other negative precisions write one zero (1.5 gives
    /// "1.0"). Zero gives "0".
    static String float2str(float value, int precision = -1);
    static String double2str(double value, int precision = -1);

    // Hexadecimal writers: small letters, most significant byte first, always the full width.
    static String byte2hexString(unsigned char value);
    static String uint162hexString(unsigned short value);
    /// The low 32 bits of the value.
    static String uint322hexString(unsigned long value);
    static String uint642hexString(unsigned long long value);
    /// The 32-bit two's complement: -1 gives "ffffffff".
    static String int2HexStr(int value);

    // Hexadecimal readers: pairs of digits, high digit first, in either case. A text shorter than the width gives 0;
    // what follows the width is ignored. A character that is no hexadecimal digit counts as 0.
    static unsigned char hexString2byte(const String& text);
    static unsigned short hexString2uint16(const String& text);
    static unsigned long hexString2uint32(const String& text);
    static unsigned long long hexString2uint64(const String& text);

    /// Replaces `out` with two small-letter digits per byte.
    static void array2hexString(const ByteArray& bytes, String& out);
    /// Replaces the content of `out` with one byte per pair of digits; a last odd character is ignored.
    static void hexString2array(const String& text, ByteArray& out);

    /// "%" and two capital hexadecimal digits: "+" gives "%2B".
    static String urlEncodeCharacter(char byte);
    /// Escapes every byte but ASCII letters, digits and `DONT_URL_ENCODE`; blanks become "%20", not "+".
    static String urlEncode(const char* text);
    /// Reads "%" escapes and turns "+" into a blank, except that "++" gives one "+". A "%" without two characters
    /// after it stays as it is.
    static String urlDecode(const char* text);

    // Time stamps are seconds since 1970-01-01 00:00:00 UTC, shown in the local time zone and written without it.
    /// "dd.MM.yyyy hh:mm".
    static String time2UserStr(long timeStamp);
    /// "dd.MM.yyyy".
    static String time2UserDateStr(long timeStamp);
    /// "hh:mm".
    static String time2UserHMStr(long timeStamp);
    /// The fourteen digits "yyyyMMddhhmmss" of the local time, as time stamps travel between clients.
    static String time2str(long timeStamp);
    /// Reads the form of `time2str` back. Any other length gives 0; a year before 1970 or a field out of range
    /// (years up to 2038) gives the current time.
    static long str2time(const String& text);
};
