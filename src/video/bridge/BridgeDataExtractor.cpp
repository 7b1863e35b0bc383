#include "video/bridge/BridgeDataExtractor.h"

#include "video/bridge/JSonExtractor.h"

#include <algorithm>
#include <optional>

namespace video::bridge::command {

namespace {

using tools::json::JSonExtractor;

/// An optional sign and decimal digits, nothing else.
bool isDecimal(QStringView text)
{
    if (text.startsWith(u'+') || text.startsWith(u'-'))
        text = text.sliced(1);
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

/// The text of the first member called `name` (lower case), or nothing.
std::optional<QString> memberValue(const QString& payload, const QString& name)
{
    const QString body = JSonExtractor::extractJsonBlockBody(payload);
    if (body.isEmpty())
        return std::nullopt;
    for (const QString& line : JSonExtractor::extractJsonSetLinesFromBody(body)) {
        const QStringList member = JSonExtractor::extractJsonSetFromLine(line);
        if (!member.isEmpty() && member[0].toLower() == name)
            return member[1];
    }
    return std::nullopt;
}

int intMember(const QString& payload, const QString& name)
{
    const std::optional<QString> value = memberValue(payload, name);
    if (!value || !isDecimal(*value))
        return 0;
    bool ok = false;
    const int number = value->toInt(&ok);
    return ok ? number : 0;
}

bool boolMember(const QString& payload, const QString& name)
{
    const std::optional<QString> value = memberValue(payload, name);
    return value && value->toLower() == u"true";
}

} // namespace

int BridgeDataExtractor::extractIdentifierFromAcknowledgementCommand(const QString& payload)
{
    return intMember(payload, QStringLiteral("identifier"));
}

int BridgeDataExtractor::extractMinHeightIntFromResizeWindowRequest(const QString& payload)
{
    return intMember(payload, QStringLiteral("minheight"));
}

bool BridgeDataExtractor::extractEnableStatusFromDisplayAudioButtonCommand(const QString& payload)
{
    return boolMember(payload, QStringLiteral("enable"));
}

bool BridgeDataExtractor::extractToggledStatusFromDisplayAudioButtonCommand(const QString& payload)
{
    return boolMember(payload, QStringLiteral("toggled"));
}

int BridgeDataExtractor::extractMinHeightIntFromJoinResponse(const QString& payload)
{
    return intMember(payload, QStringLiteral("minheight"));
}

bool BridgeDataExtractor::extractAudioStatusFromLeaveCommand(const QString& payload)
{
    return boolMember(payload, QStringLiteral("audio"));
}

bool BridgeDataExtractor::extractVideoStatusFromLeaveCommand(const QString& payload)
{
    return boolMember(payload, QStringLiteral("video"));
}

} // namespace video::bridge::command
