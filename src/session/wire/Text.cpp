#include "session/wire/Text.h"

#include "base/Log.h"
#include "base/RepeatedWarning.h"
#include "session/wire/MessageIds.h"

namespace tools {

namespace {

constexpr int kDigitsPerUnit = 4;
constexpr char kUpperDigits[] = "0123456789ABCDEF";
constexpr char kLowerDigits[] = "0123456789abcdef";

/// A digit's value as the wire has always read it: letters fold to upper case and count from 'A' = 10; nothing is
/// rejected, so a stray byte gives some value instead of an error.
int digitValue(char digit)
{
    int code = static_cast<unsigned char>(digit);
    if (code >= 'a' && code <= 'f')
        code -= 'a' - 'A';
    return code > '@' ? code - ('A' - 10) : code - '0';
}

int hexPairValue(char high, char low)
{
    return (digitValue(high) << 4 | digitValue(low)) & 0xFF;
}

QString nameOrFallback(std::string_view name, const char* fallback, unsigned char id)
{
    if (name.empty())
        return QString::fromLatin1(fallback).arg(id);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Peers choose how many malformed texts one message holds: each kind is written once a period, and counted.
RepeatedWarning& oddTextLength()
{
    static RepeatedWarning warning(Log::Error);
    return warning;
}

RepeatedWarning& oddByteLength()
{
    static RepeatedWarning warning(Log::Error);
    return warning;
}

template <typename CharAt>
QString decodeGroups(qsizetype length, CharAt charAt)
{
    QString text;
    text.reserve(length / kDigitsPerUnit);
    for (qsizetype i = 0; i + kDigitsPerUnit <= length; i += kDigitsPerUnit)
        text.append(QChar(Text::dehex(charAt(i), charAt(i + 1), charAt(i + 2), charAt(i + 3))));
    return text;
}

} // namespace

QString Text::encode(const QString& text)
{
    QString hex;
    hex.reserve(text.size() * kDigitsPerUnit);
    for (const QChar unit : text) {
        const char16_t value = unit.unicode();
        for (int shift = 12; shift >= 0; shift -= 4)
            hex.append(QLatin1Char(kUpperDigits[(value >> shift) & 0xF]));
    }
    return hex;
}

QString Text::decode(const QString& hex)
{
    if (hex.size() % kDigitsPerUnit != 0) {
        oddTextLength().write([&] {
            return QStringLiteral("ASSERT activated in Text::decode() - (len % 4) != 0 : len=%1").arg(hex.size());
        });
    }
    // A unit above 255 is no digit the 8-bit wire could have carried: it reads as code 0.
    return decodeGroups(hex.size(), [&hex](qsizetype i) {
        const char16_t unit = hex.at(i).unicode();
        return unit > 0xFF ? '\0' : static_cast<char>(unit);
    });
}

QString Text::decode(const String& hex)
{
    if (hex.length() % kDigitsPerUnit != 0) {
        oddByteLength().write([&] {
            return QStringLiteral("ASSERT activated in Text::decode() - (size % 4) != 0 : size=%1").arg(hex.length());
        });
    }
    return decodeGroups(hex.length(), [&hex](qsizetype i) { return hex[static_cast<int>(i)]; });
}

quint16 Text::dehex(char d0, char d1, char d2, char d3)
{
    return static_cast<quint16>(digitValue(d0) << 12 | digitValue(d1) << 8 | digitValue(d2) << 4 | digitValue(d3));
}

QString Text::int2strZeroAlign(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

String Text::string2HexString(const char* text)
{
    String hex;
    if (text == nullptr)
        return hex;
    for (const char* byte = text; *byte != '\0'; ++byte) {
        const auto value = static_cast<unsigned char>(*byte);
        hex += kLowerDigits[value >> 4];
        hex += kLowerDigits[value & 0xF];
    }
    return hex;
}

String Text::hexString2String(const char* hex)
{
    String bytes;
    if (hex == nullptr)
        return bytes;
    for (const char* pair = hex; pair[0] != '\0' && pair[1] != '\0'; pair += 2)
        bytes += static_cast<char>(hexPairValue(pair[0], pair[1]));
    return bytes;
}

QString Text::sessionMessageControlStringification(unsigned char id, unsigned char module)
{
    using namespace session::communicator::channel;
    if (id == control::CMD_MODULE_MESSAGE)
        return QStringLiteral("CMD_MODULE_MESSAGE : ") + sessionMessageModuleStringification(module);
    return nameOrFallback(controlCommandName(id), "Unknown control command ID: %1", id);
}

QString Text::sessionMessageScreenStringification(unsigned char id)
{
    return nameOrFallback(session::communicator::channel::screenCommandName(id), "Unknown screen command ID: %1", id);
}

QString Text::sessionMessageModuleStringification(unsigned char id)
{
    return nameOrFallback(session::communicator::channel::moduleMessageName(id), "Unknown module command ID: %1", id);
}

} // namespace tools
