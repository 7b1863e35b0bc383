#pragma once

#include "video/bridge/CommandRecords.h"

#include <QString>
#include <QStringList>

namespace video::bridge::command {

/// The JSON payload of each command that the client sends, as the video application expects it, member for member.
/// The functions that take a list give the empty text when it has too few entries.
class BridgeDataComposer {
public:
    BridgeDataComposer() = delete;

    /// {"identifier":5}
    static QString composeJsonCommandAcknowledgement(int identifier);
    /// Entries: the "nevaro" and "video" counts, the presenter, then five for each participant (id, name, video,
    /// audio, colour); a last group of fewer than five is left out. Empty with fewer than four entries.
    static QString composeJsonCommandSyncParticipants(const QStringList& args);
    /// {"id":3,"name":"Viewer"}
    static QString composeJsonCommandParticipantName(const commandParticipantName& command);
    /// {"id":3,"color":"#ff0000"}
    static QString composeJsonCommandParticipantColor(const commandParticipantColor& command);
    /// {"desktop":{"x":..,"y":..,"width":..,"height":..},"main window":{..},"viewing window":{..}}
    static QString composeJsonCommandClientWindowPos(const commandClientWindowPosition& command);
    /// Entries: "count" and "max". Empty with fewer than two.
    static QString composeJsonCommandPartInVideoInfo(const QStringList& args);
    /// {"id":"7"} from the first entry; empty for an empty list.
    static QString composeJsonCommandPresenterRole(const QStringList& args);
    /// {"lang":"en"} from the first entry; empty for an empty list.
    static QString composeJsonCommandLanguageSetting(const QStringList& args);
    /// {"tooltip":true} from the first entry; empty for an empty list.
    static QString composeJsonCommandShowTooltipFlag(const QStringList& args);
    /// "session", then "video" and "audio" with their service data when the service is enabled, then "videokey"
    /// when there is one.
    static QString composeJsonCommandSessionFeatures(const commandSessionSettings& command);
    /// {"id":3,"session":"S","ispresenter":true,"audio":true,"video":false,"name":"Viewer"}
    static QString composeJsonCommandJoinAudioVideo(const commandJoinAudioVideo& command);
    /// {"audio":false,"video":false}
    static QString composeJsonCommandLeaveAudioVideo(bool audio, bool video);
};

} // namespace video::bridge::command
