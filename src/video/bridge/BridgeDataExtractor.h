#pragma once

#include <QString>

#include <optional>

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

    /// The text of the first member called `name` (lower case), or nothing.
    static std::optional<QString> memberValue(const QString& payload, const QString& name);
    static int intMember(const QString& payload, const QString& name);
    static bool boolMember(const QString& payload, const QString& name);
};

} // namespace video::bridge::command
