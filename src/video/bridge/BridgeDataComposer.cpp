#include "video/bridge/BridgeDataComposer.h"

#include "video/bridge/JSonComposer.h"

#include <array>
#include <utility>

namespace video::bridge::command {

namespace {

using tools::json::JSonComposer;

/// Members of one flat object, written in order.
struct Member {
    enum class Form { Quoted, Bare };
    QString name;
    QString value;
    Form form = Form::Quoted;
};

Member quoted(const QString& name, const QString& value)
{
    return {name, value, Member::Form::Quoted};
}

Member bare(const QString& name, const QString& value)
{
    return {name, value, Member::Form::Bare};
}

Member decimal(const QString& name, int value)
{
    return bare(name, QString::number(value));
}

Member boolean(const QString& name, bool value)
{
    return bare(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void appendMembers(QString& json, std::initializer_list<Member> members)
{
    bool first = true;
    for (const Member& member : members) {
        if (!std::exchange(first, false))
            JSonComposer::appendJsonSetSeparator(json);
        if (member.form == Member::Form::Quoted)
            JSonComposer::appendJsonSetValueString(json, member.name, member.value);
        else
            JSonComposer::appendJsonSetValueNonString(json, member.name, member.value);
    }
}

QString object(std::initializer_list<Member> members)
{
    QString json;
    JSonComposer::appendJsonBlockStart(json);
    appendMembers(json, members);
    JSonComposer::appendJsonBlockEnd(json);
    return json;
}

QString rectangle(const QRect& area)
{
    return object({decimal(QStringLiteral("x"), area.x()), decimal(QStringLiteral("y"), area.y()),
                   decimal(QStringLiteral("width"), area.width()), decimal(QStringLiteral("height"), area.height())});
}

/// {"<name>":"<first entry>"} or {"<name>":<first entry>}; empty for an empty list.
QString firstEntry(const QStringList& args, const QString& name, Member::Form form)
{
    if (args.isEmpty())
        return QString();
    return object({Member{name, args.front(), form}});
}

constexpr int SyncHeaderEntries = 3;
constexpr int SyncParticipantEntries = 5;

} // namespace

QString BridgeDataComposer::composeJsonCommandAcknowledgement(int identifier)
{
    return object({decimal(QStringLiteral("identifier"), identifier)});
}

QString BridgeDataComposer::composeJsonCommandSyncParticipants(const QStringList& args)
{
    if (args.size() <= SyncHeaderEntries)
        return QString();
    QString json;
    JSonComposer::appendJsonBlockStart(json);
    JSonComposer::appendJsonSetNameOnly(json, QStringLiteral("count"));
    json += object({bare(QStringLiteral("nevaro"), args[0]), bare(QStringLiteral("video"), args[1])});
    JSonComposer::appendJsonSetSeparator(json);
    JSonComposer::appendJsonSetValueString(json, QStringLiteral("presenter"), args[2]);
    JSonComposer::appendJsonSetSeparator(json);
    JSonComposer::appendJsonSetNameOnly(json, QStringLiteral("participants"));
    JSonComposer::appendJsonArrayStart(json);
    for (qsizetype at = SyncHeaderEntries; at + SyncParticipantEntries <= args.size(); at += SyncParticipantEntries) {
        if (at > SyncHeaderEntries)
            JSonComposer::appendJsonSetSeparator(json);
        json += object({quoted(QStringLiteral("id"), args[at]), quoted(QStringLiteral("name"), args[at + 1]),
                        bare(QStringLiteral("video"), args[at + 2]), bare(QStringLiteral("audio"), args[at + 3]),
                        quoted(QStringLiteral("color"), args[at + 4])});
    }
    JSonComposer::appendJsonArrayEnd(json);
    JSonComposer::appendJsonBlockEnd(json);
    return json;
}

QString BridgeDataComposer::composeJsonCommandParticipantName(const commandParticipantName& command)
{
    return object({decimal(QStringLiteral("id"), command.participantId), quoted(QStringLiteral("name"), command.name)});
}

QString BridgeDataComposer::composeJsonCommandParticipantColor(const commandParticipantColor& command)
{
    return object(
        {decimal(QStringLiteral("id"), command.participantId), quoted(QStringLiteral("color"), command.color)});
}

QString BridgeDataComposer::composeJsonCommandClientWindowPos(const commandClientWindowPosition& command)
{
    const std::array<std::pair<QString, QRect>, 3> areas{{
        {QStringLiteral("desktop"), command.desktop},
        {QStringLiteral("main window"), command.mainWindow},
        {QStringLiteral("viewing window"), command.viewingWindow},
    }};
    QString json;
    JSonComposer::appendJsonBlockStart(json);
    for (const auto& [name, area] : areas) {
        if (name != areas.front().first)
            JSonComposer::appendJsonSetSeparator(json);
        JSonComposer::appendJsonSetNameOnly(json, name);
        json += rectangle(area);
    }
    JSonComposer::appendJsonBlockEnd(json);
    return json;
}

QString BridgeDataComposer::composeJsonCommandPartInVideoInfo(const QStringList& args)
{
    if (args.size() < 2)
        return QString();
    return object({bare(QStringLiteral("count"), args[0]), bare(QStringLiteral("max"), args[1])});
}

QString BridgeDataComposer::composeJsonCommandPresenterRole(const QStringList& args)
{
    return firstEntry(args, QStringLiteral("id"), Member::Form::Quoted);
}

QString BridgeDataComposer::composeJsonCommandLanguageSetting(const QStringList& args)
{
    return firstEntry(args, QStringLiteral("lang"), Member::Form::Quoted);
}

QString BridgeDataComposer::composeJsonCommandShowTooltipFlag(const QStringList& args)
{
    return firstEntry(args, QStringLiteral("tooltip"), Member::Form::Bare);
}

QString BridgeDataComposer::composeJsonCommandSessionFeatures(const commandSessionSettings& command)
{
    QString json;
    JSonComposer::appendJsonBlockStart(json);
    JSonComposer::appendJsonSetValueString(json, QStringLiteral("session"), command.session);
    const auto optional = [&json](bool present, const QString& name, const QString& value) {
        if (!present)
            return;
        JSonComposer::appendJsonSetSeparator(json);
        JSonComposer::appendJsonSetValueString(json, name, value);
    };
    optional(command.videoEnabled, QStringLiteral("video"), command.videoData);
    optional(command.audioEnabled, QStringLiteral("audio"), command.audioData);
    optional(!command.videoKey.isEmpty(), QStringLiteral("videokey"), command.videoKey);
    JSonComposer::appendJsonBlockEnd(json);
    return json;
}

QString BridgeDataComposer::composeJsonCommandJoinAudioVideo(const commandJoinAudioVideo& command)
{
    return object(
        {decimal(QStringLiteral("id"), command.participantId), quoted(QStringLiteral("session"), command.session),
         boolean(QStringLiteral("ispresenter"), command.presenter), boolean(QStringLiteral("audio"), command.audio),
         boolean(QStringLiteral("video"), command.video), quoted(QStringLiteral("name"), command.name)});
}

QString BridgeDataComposer::composeJsonCommandLeaveAudioVideo(bool audio, bool video)
{
    return object({boolean(QStringLiteral("audio"), audio), boolean(QStringLiteral("video"), video)});
}

} // namespace video::bridge::command
