#include "video/bridge/JSonComposer.h"

namespace tools::json {

namespace {

constexpr QChar Quote = u'"';
constexpr QChar Backslash = u'\\';
constexpr char16_t FirstPrintable = 0x20;

/// The short escapes JSON defines for control characters; the others are written as \u00XX.
QChar shortEscape(char16_t unit)
{
    switch (unit) {
    case u'\b':
        return u'b';
    case u'\f':
        return u'f';
    case u'\n':
        return u'n';
    case u'\r':
        return u'r';
    case u'\t':
        return u't';
    default:
        return QChar();
    }
}

} // namespace

void JSonComposer::appendJsonBlockStart(QString& json)
{
    json += u'{';
}

void JSonComposer::appendJsonBlockEnd(QString& json)
{
    json += u'}';
}

void JSonComposer::appendJsonArrayStart(QString& json)
{
    json += u'[';
}

void JSonComposer::appendJsonArrayEnd(QString& json)
{
    json += u']';
}

void JSonComposer::appendJsonSetSeparator(QString& json)
{
    json += u',';
}

void JSonComposer::appendJsonSetSplitter(QString& json)
{
    json += u':';
}

void JSonComposer::appendJsonSetDoubleQuote(QString& json)
{
    json += Quote;
}

void JSonComposer::appendJsonString(QString& json, const QString& text)
{
    json += Quote;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        if (character == Quote || character == Backslash) {
            json += Backslash;
            json += character;
        } else if (unit < FirstPrintable) {
            const QChar escape = shortEscape(unit);
            json += Backslash;
            if (escape.isNull())
                json += QStringLiteral("u%1").arg(unit, 4, 16, QChar(u'0'));
            else
                json += escape;
        } else {
            json += character;
        }
    }
    json += Quote;
}

void JSonComposer::appendJsonSetNameOnly(QString& json, const QString& name)
{
    appendJsonString(json, name);
    appendJsonSetSplitter(json);
}

void JSonComposer::appendJsonSetValueString(QString& json, const QString& name, const QString& value)
{
    appendJsonSetNameOnly(json, name);
    appendJsonString(json, value);
}

void JSonComposer::appendJsonSetValueNonString(QString& json, const QString& name, const QString& value)
{
    appendJsonSetNameOnly(json, name);
    json += value;
}

void JSonComposer::appendJsonSetValueNonString(QString& json, const QString& name, int value)
{
    appendJsonSetValueNonString(json, name, QString::number(value));
}

void JSonComposer::appendJsonSetValueNonString(QString& json, const QString& name, bool value)
{
    appendJsonSetValueNonString(json, name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace tools::json
