#pragma once

#include <QString>

namespace video::bridge::command {

/// The values that the client reads from the payloads the video application sends. Each reads one member of the
/// outermost object: names match in any letter case, the first occurrence wins, and a member that is missing,
/// nested or unreadable gives 0 or false. A number may come quoted; a boolean is true for "true" in any case.
class BridgeDataExtractor {
public:
    BridgeDataExtractor() = delete;

    static int extractIdentifierFromAcknowledgementCommand(const QString& payload);
    static int extractMinHeightIntFromResizeWindowRequest(const QString& payload);
    static bool extractEnableStatusFromDisplayAudioButtonCommand(const QString& payload);
    static bool extractToggledStatusFromDisplayAudioButtonCommand(const QString& payload);
    static int extractMinHeightIntFromJoinResponse(const QString& payload);
    static bool extractAudioStatusFromLeaveCommand(const QString& payload);
    static bool extractVideoStatusFromLeaveCommand(const QString& payload);
};

} // namespace video::bridge::command
