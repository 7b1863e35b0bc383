#pragma once

#include "base/String.h"

#include <QString>

namespace tools {

/// Carries free text through 8-bit, NUL-terminated and XML-embedded transports: each UTF-16 unit travels as four
/// upper-case hexadecimal digits, most significant first, so only 0-9 and A-F appear on the wire. Stateless; any
/// thread may call it.
class Text {
public:
    Text() = delete;

    static QString encode(const QString& text);
    /// Reads the groups of four digits (either case). Digits are not validated; an input whose length is no multiple
    /// of four is logged and only its whole groups are read.
    static QString decode(const QString& hex);
    static QString decode(const String& hex);
    /// The 16-bit value of four hexadecimal digits.
    static quint16 dehex(char d0, char d1, char d2, char d3);

    /// `value` in decimal, padded on the left with "0" to `width` characters; never cut.
    static QString int2strZeroAlign(int value, int width);
    /// Two lower-case hexadecimal digits per byte of `text`.
    static String string2HexString(const char* text);
    /// The bytes that the pairs of hexadecimal digits of `hex` stand for.
    static String hexString2String(const char* hex);

    // The names of session message ids for the log (see MessageIds.h); an id without a name is named by its
    // table's fallback text with the number.

    /// `module` counts only for CMD_MODULE_MESSAGE, which is named with the module message's name.
    static QString sessionMessageControlStringification(unsigned char id, unsigned char module);
    static QString sessionMessageScreenStringification(unsigned char id);
    static QString sessionMessageModuleStringification(unsigned char id);
};

} // namespace tools
