#pragma once

#include <QString>

namespace video::bridge::command {

/// The command ids of the link to the video application. They travel in every frame's header, so the numbers never
/// change. Each one is listed once, and its log name comes from the same list.
#define NEVARO_BRIDGE_COMMANDS(X)                                                                                      \
    X(IPC_ACKNOWLEDGEMENT, 0)                                                                                          \
    X(IPC_ACKNOWLEDGEMENT_BUSY, 1)                                                                                     \
    X(IPC_REQUEST_RESTART_VIDEO, 2)                                                                                    \
    X(IPC_REQUEST_VIDEO_WINDOW_POSITION, 3)                                                                            \
    X(IPC_REQUEST_VIDEO_PART_INFO, 4)                                                                                  \
    X(IPC_CONNECTION_ESTABLISHED, 5)                                                                                   \
    X(IPC_REQUEST_RESIZE_WINDOW, 6)                                                                                    \
    X(IPC_SYNC_PARTICIPANTS, 10)                                                                                       \
    X(IPC_SEND_PART_NAME, 11)                                                                                          \
    X(IPC_SEND_PART_COLOUR, 12)                                                                                        \
    X(IPC_SEND_CLIENT_WINDOW_POSITION, 13)                                                                             \
    X(IPC_RECEIVE_VIDEO_PART_INFO, 14)                                                                                 \
    X(IPC_SEND_PRESENTER_ROLE_INFO, 19)                                                                                \
    X(IPC_SYNC_SETTINGS, 20)                                                                                           \
    X(IPC_SEND_LANGUAGE, 21)                                                                                           \
    X(IPC_SEND_TOOLTIP_FLAG, 22)                                                                                       \
    X(IPC_SEND_SESSION_FEATURES, 23)                                                                                   \
    X(IPC_DISPLAY_AUDIO_BUTTON, 24)                                                                                    \
    X(IPC_REQUEST_JOIN_AUDIO_VIDEO, 31)                                                                                \
    X(IPC_RECEIVE_JOIN_RESPONSE, 32)                                                                                   \
    X(IPC_REQUEST_LEAVE_AUDIO_VIDEO, 33)                                                                               \
    X(IPC_RECEIVE_LEAVE_RESPONSE, 34)                                                                                  \
    X(IPC_GENERIC_ERROR, 99)

enum BridgeCommandId : int {
#define NEVARO_BRIDGE_COMMAND_ENUM(name, value) name = value,
    NEVARO_BRIDGE_COMMANDS(NEVARO_BRIDGE_COMMAND_ENUM)
#undef NEVARO_BRIDGE_COMMAND_ENUM
};

/// The id's name for the log, or "Unknown command ID: <id>".
QString bridgeCommandName(int id);

} // namespace video::bridge::command
