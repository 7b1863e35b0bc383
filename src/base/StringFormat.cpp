// The program's own printf-style formatter. It differs from the C library's on purpose: it ignores the locale, writes
// floating-point values in the fixed-point form of Convert::double2str whatever the letter, does not narrow "h" and
// "hh" arguments, and copies directives it cannot read into the output as they were written.

#include "base/Convert.h"
#include "base/String.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>

namespace {

/// The argument type a length modifier asks for.
enum class Length {
    Default,    // none: an int, also for "h" and "hh" with integers
    Char,       // "hh"
    Short,      // "h"
    Long,       // "l"
    LongLong,   // "ll"
    Wide,       // "j", "z", "Z", "t": 64 bits here
    LongDouble, // "L"
};

bool is64Bit(Length length)
{
    // "L" with an integer conversion takes a 64-bit argument, as with the C library.
    return length == Length::Long || length == Length::LongLong || length == Length::Wide ||
           length == Length::LongDouble;
}

constexpr int kNone = -1;
constexpr int kOctal = 8;
constexpr int kDecimal = 10;
constexpr int kHexadecimal = 16;

struct Directive {
    bool leftJustify = false;
    bool zeroPad = false;
    bool plusSign = false;
    int width = kNone;
    int precision = kNone;
    Length length = Length::Default;
};

constexpr std::string_view kFlags = "-0+ '#";
constexpr std::string_view kConversions = "diouxXfegaFEGAcspn";

bool isDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

void toUpper(std::string& text)
{
    for (char& byte : text) {
        if (byte >= 'a' && byte <= 'z')
            byte = static_cast<char>(byte - 'a' + 'A');
    }
}

/// The zeros of a precision or of "0" padding go after a leading sign.
void insertZeros(std::string& number, std::size_t length)
{
    if (number.size() >= length)
        return;
    const std::size_t sign = !number.empty() && (number.front() == '-' || number.front() == '+') ? 1 : 0;
    number.insert(sign, length - number.size(), '0');
}

/// A va_list taken aside, so that it can be handed on by reference and is ended on every path.
class ArgumentsCopy {
public:
    explicit ArgumentsCopy(va_list arguments) { va_copy(m_arguments, arguments); }
    ~ArgumentsCopy() { va_end(m_arguments); }
    ArgumentsCopy(const ArgumentsCopy&) = delete;
    ArgumentsCopy& operator=(const ArgumentsCopy&) = delete;

    va_list& get() { return m_arguments; }

private:
    va_list m_arguments;
};

/// One pass over a format. All its state is its own, so formatting is reentrant.
class Formatter {
public:
    Formatter(std::string_view format, va_list& arguments)
        : m_format(format)
        , m_arguments(arguments)
    {
        m_out.reserve(format.size());
    }

    std::string run()
    {
        while (m_position < m_format.size()) {
            const std::size_t percent = m_format.find('%', m_position);
            m_out.append(m_format.substr(m_position, percent - m_position));
            if (percent == std::string_view::npos)
                break;
            m_position = percent;
            if (!directive())
                break;
        }
        return std::move(m_out);
    }

private:
    bool atEnd() const { return m_position >= m_format.size(); }
    char current() const { return m_format[m_position]; }

    /// Handles the directive whose "%" is at the current position; false when the format ends in it.
    bool directive()
    {
        const std::size_t start = m_position++;
        if (atEnd()) {
            m_out += '%';
            return false;
        }
        if (current() == '%') {
            m_out += '%';
            ++m_position;
            return true;
        }
        Directive directive;
        readFlags(directive);
        directive.width = readNumber();
        if (!atEnd() && current() == '.') {
            ++m_position;
            directive.precision = readNumber();
        }
        readLength(directive);
        if (atEnd()) {
            m_out.append(m_format.substr(start));
            return false;
        }
        const char letter = current();
        if (kConversions.find(letter) == std::string_view::npos) {
            // Copied as written; the letter is read again as ordinary text, or as the next directive's "%".
            m_out.append(m_format.substr(start, m_position - start));
            return true;
        }
        ++m_position;
        convert(letter, directive);
        return true;
    }

    void readFlags(Directive& directive)
    {
        for (; !atEnd() && kFlags.find(current()) != std::string_view::npos; ++m_position) {
            switch (current()) {
            case '-':
                directive.leftJustify = true;
                break;
            case '0':
                directive.zeroPad = true;
                break;
            case '+':
                directive.plusSign = true;
                break;
            default:
                break; // " ", "'" and "#" are accepted and ignored
            }
        }
    }

    /// Digits or "*" (the next int argument); kNone when neither is there or the value is negative.
    int readNumber()
    {
        if (atEnd())
            return kNone;
        if (current() == '*') {
            ++m_position;
            return std::max(va_arg(m_arguments, int), kNone);
        }
        const std::size_t start = m_position;
        while (!atEnd() && isDigit(current()))
            ++m_position;
        if (m_position == start)
            return kNone;
        return std::max(Convert::str2int(String(m_format.substr(start, m_position - start))), kNone);
    }

    void readLength(Directive& directive)
    {
        if (atEnd())
            return;
        const auto doubled = [this](char letter) {
            const bool twice = m_position + 1 < m_format.size() && m_format[m_position + 1] == letter;
            m_position += twice ? 2 : 1;
            return twice;
        };
        switch (current()) {
        case 'h':
            directive.length = doubled('h') ? Length::Char : Length::Short;
            break;
        case 'l':
            directive.length = doubled('l') ? Length::LongLong : Length::Long;
            break;
        case 'j':
        case 'z':
        case 'Z':
        case 't':
            directive.length = Length::Wide;
            ++m_position;
            break;
        case 'L':
            directive.length = Length::LongDouble;
            ++m_position;
            break;
        default:
            break;
        }
    }

    long long signedArgument(Length length)
    {
        return is64Bit(length) ? va_arg(m_arguments, long long) : va_arg(m_arguments, int);
    }

    unsigned long long unsignedArgument(Length length)
    {
        return is64Bit(length) ? va_arg(m_arguments, unsigned long long) : va_arg(m_arguments, unsigned);
    }

    double floatingArgument(Length length)
    {
        if (length == Length::LongDouble)
            return static_cast<double>(va_arg(m_arguments, long double));
        return va_arg(m_arguments, double);
    }

    void convert(char letter, const Directive& directive)
    {
        switch (letter) {
        case 'd':
        case 'i':
            integer(Convert::int642str(signedArgument(directive.length)).toStdString(), directive, true);
            break;
        case 'u':
            integer(unsignedText(directive, kDecimal), directive, false);
            break;
        case 'o':
            integer(unsignedText(directive, kOctal), directive, false);
            break;
        case 'x':
            integer(unsignedText(directive, kHexadecimal), directive, false);
            break;
        case 'X': {
            std::string digits = unsignedText(directive, kHexadecimal);
            toUpper(digits);
            integer(std::move(digits), directive, false);
            break;
        }
        case 'p': {
            const auto address = reinterpret_cast<std::uintptr_t>(va_arg(m_arguments, void*));
            number(Convert::uint642str(address, kHexadecimal).toStdString(), directive);
            break;
        }
        case 'c':
            justify(std::string(1, static_cast<char>(va_arg(m_arguments, int))), directive);
            break;
        case 's':
            justify(text(directive), directive);
            break;
        case 'n':
            storeLength(directive.length);
            break;
        default:
            floating(letter, directive);
            break;
        }
    }

    std::string unsignedText(const Directive& directive, int radix)
    {
        return Convert::uint642str(unsignedArgument(directive.length), radix).toStdString();
    }

    void integer(std::string digits, const Directive& directive, bool isSigned)
    {
        if (isSigned)
            addPlusSign(digits, directive);
        if (directive.precision != kNone)
            insertZeros(digits, static_cast<std::size_t>(directive.precision));
        number(std::move(digits), directive);
    }

    void floating(char letter, const Directive& directive)
    {
        std::string digits = Convert::double2str(floatingArgument(directive.length), directive.precision).toStdString();
        if (letter >= 'A' && letter <= 'Z')
            toUpper(digits);
        addPlusSign(digits, directive);
        number(std::move(digits), directive);
    }

    static void addPlusSign(std::string& number, const Directive& directive)
    {
        if (directive.plusSign && (number.empty() || number.front() != '-'))
            number.insert(number.begin(), '+');
    }

    /// Numbers are padded to the width with zeros after the sign, or blanks before it, unless left-justified.
    void number(std::string digits, const Directive& directive)
    {
        const auto width = static_cast<std::size_t>(directive.width);
        if (directive.width != kNone && !directive.leftJustify && digits.size() < width) {
            if (directive.zeroPad)
                insertZeros(digits, width);
            else
                digits.insert(0, width - digits.size(), ' ');
        }
        justify(digits, directive);
    }

    /// Blanks before the piece, or after it with "-", up to the width; a piece is never cut.
    void justify(const std::string& piece, const Directive& directive)
    {
        const auto width = static_cast<std::size_t>(directive.width);
        if (directive.width == kNone || piece.size() >= width) {
            m_out += piece;
        } else if (directive.leftJustify) {
            m_out += piece;
            m_out.append(width - piece.size(), ' ');
        } else {
            m_out.append(width - piece.size(), ' ');
            m_out += piece;
        }
    }

    /// At most `precision` bytes of the text; a null pointer and a wide text give nothing.
    std::string text(const Directive& directive)
    {
        if (directive.length == Length::Long) {
            static_cast<void>(va_arg(m_arguments, const wchar_t*));
            return {};
        }
        const char* text = va_arg(m_arguments, const char*);
        if (text == nullptr)
            return {};
        const std::size_t length = directive.precision == kNone
                                       ? std::strlen(text)
                                       : strnlen(text, static_cast<std::size_t>(directive.precision));
        return std::string(text, length);
    }

    void storeLength(Length length)
    {
        const auto written = static_cast<long long>(m_out.size());
        switch (length) {
        case Length::Char:
            *va_arg(m_arguments, signed char*) = static_cast<signed char>(written);
            break;
        case Length::Short:
            *va_arg(m_arguments, short*) = static_cast<short>(written);
            break;
        case Length::Long:
        case Length::LongLong:
        case Length::Wide:
            *va_arg(m_arguments, long long*) = written;
            break;
        default:
            *va_arg(m_arguments, int*) = static_cast<int>(written);
            break;
        }
    }

    std::string_view m_format;
    std::size_t m_position = 0;
    va_list& m_arguments;
    std::string m_out;
};

} // namespace

String& String::format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    formatArgumentsList(format, arguments);
    va_end(arguments);
    return *this;
}

String& String::formatArgumentsList(const char* format, va_list arguments)
{
    if (format == nullptr || *format == '\0') {
        clear();
        return *this;
    }
    // Built aside: the format and the texts it takes may lie in this string's own buffer.
    ArgumentsCopy copy(arguments);
    m_bytes = Formatter(format, copy.get()).run();
    return *this;
}
