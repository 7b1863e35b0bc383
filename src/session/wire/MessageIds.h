/*
 * Turns lists of name and id pairs into enums, and declares the lookups that lead from a number
 * back to its name. Each list applies the macro it is given to its pairs, so a new entry reaches
 * both the enum here and the table built from the same list in the source file. The list macros
 * stay defined after this header for that second use. Reading a message starts from its channel,
 * which selects the enum for byte 0; on CONTROL, the value CMD_MODULE_MESSAGE leads on to byte 1
 * and the module ids.
 */
#pragma once

#include <string_view>

// The three id spaces of session messages. They overlap: one number names different messages in each (SCREEN 224 is
// a ping, module 224 a cursor request), so an id means nothing without knowing its channel.
//
// Each list below is the one source of its enum and of its names for the log, so the two cannot drift apart.

/// Byte 0 of a message on the CONTROL channel.
#define NEVARO_CONTROL_COMMANDS(X)                                                                                     \
    X(NO_COMMAND, 0)                                                                                                   \
    X(REQ_CONTROL_PING, 1)                                                                                             \
    X(RESP_CONTROL_PONG, 2)                                                                                            \
    X(REQ_INIT_ORGANIZER, 3)                                                                                           \
    X(RESP_INIT_ORGANIZER_OK, 4)                                                                                       \
    X(RESP_INIT_ORGANIZER_DENIED, 5)                                                                                   \
    X(REQ_PARTICIPANT_LEAVE, 6)                                                                                        \
    X(RESP_PARTICIPANT_LEAVE, 7)                                                                                       \
    X(REQ_SESSION_END, 8)                                                                                              \
    X(RESP_SESSION_END, 9)                                                                                             \
    X(REQ_MOUSE_INFO, 10)                                                                                              \
    X(RESP_MOUSE_INFO, 11)                                                                                             \
    X(NOTIFY_PRESENTER_MOUSE_READY, 12)                                                                                \
    X(REQ_START_REMOTE_CONTROL, 22)                                                                                    \
    X(REQ_STOP_REMOTE_CONTROL, 23)                                                                                     \
    X(REQ_REMOTE_CONTROL_INFO, 24)                                                                                     \
    X(RESP_REMOTE_CONTROL_INFO_OK, 25)                                                                                 \
    X(REQ_ASK_REMOTE_CONTROL, 26)                                                                                      \
    X(RESP_REMOTE_CONTROL_DENIED, 27)                                                                                  \
    X(NOTIFY_REMOTE_CONTROL_STOPPED, 28)                                                                               \
    X(REQ_LOCK_SESSION, 30)                                                                                            \
    X(REQ_UNLOCK_SESSION, 31)                                                                                          \
    X(REQ_DISCONNECT_VIEWER, 32)                                                                                       \
    X(CMD_MODULE_MESSAGE, 40)                                                                                          \
    X(REQ_EXT_VIEWER_JOIN, 50)                                                                                         \
    X(RESP_EXT_VIEWER_JOIN_OK, 51)                                                                                     \
    X(RESP_EXT_VIEWER_JOIN_DENIED, 52)                                                                                 \
    X(NOTIFY_EXT_VIEWER_LEFT, 53)                                                                                      \
    X(REQ_DISCONNECT_EXT_VIEWER, 54)                                                                                   \
    X(NOTIFY_PARTICIPANT_JOINED, 60)                                                                                   \
    X(NOTIFY_PARTICIPANT_LEFT, 61)                                                                                     \
    X(NOTIFY_PARTICIPANT_DISCONNECTED, 62)                                                                             \
    X(NOTIFY_PARTICIPANT_RECONNECTED, 63)                                                                              \
    X(NOTIFY_ORGANIZER_INFO, 64)                                                                                       \
    X(NOTIFY_PRESENTER_INFO, 65)                                                                                       \
    X(NOTIFY_VIEWER_CLICK, 66)                                                                                         \
    X(NOTIFY_SWITCH_ORGANIZER, 67)                                                                                     \
    X(NOTIFY_SESSION_EXPIRE_TIME, 68)                                                                                  \
    X(REQ_STOP_PRESENTER, 74)                                                                                          \
    X(RESP_STOP_PRESENTER_OK, 75)                                                                                      \
    X(REQ_START_PRESENTER, 76)                                                                                         \
    X(RESP_START_PRESENTER_OK, 77)                                                                                     \
    X(RESP_START_PRESENTER_FAIL, 78)                                                                                   \
    X(REQ_RECONNECT_ANOTHER_SERVER, 80)                                                                                \
    X(REQ_FLUSH, 81)                                                                                                   \
    X(RESP_FLUSH, 82)

/// Byte 0 of a message on the SCREEN channel.
#define NEVARO_SCREEN_COMMANDS(X)                                                                                      \
    X(REQ_SCREEN_PING, 224)                                                                                            \
    X(RESP_SCREEN_PONG, 225)                                                                                           \
    X(REQ_FULL_SCREEN, 226)                                                                                            \
    X(REQ_SCREEN_UPDATES, 227)                                                                                         \
    X(RESP_SCREEN_INFO, 233)                                                                                           \
    X(RESP_SCREEN_DATA_START, 234)                                                                                     \
    X(RESP_SCREEN_DATA_START_END, 235)                                                                                 \
    X(RESP_SCREEN_DATA, 236)                                                                                           \
    X(RESP_SCREEN_DATA_END, 237)                                                                                       \
    X(RESP_SCREEN_PAUSE, 238)                                                                                          \
    X(RESP_SCREEN_RESET, 239)                                                                                          \
    X(NOTIFY_PRESENTER_SCREEN_READY, 240)                                                                              \
    X(RESP_SCREEN_FLUSH, 241)

/// The reason that a RESP_SCREEN_PAUSE carries. Not commands, though the SCREEN names include them.
#define NEVARO_SCREEN_PAUSE_REASONS(X)                                                                                 \
    X(PAUSE_MANUAL, 48)                                                                                                \
    X(PAUSE_VISTA, 49)                                                                                                 \
    X(PAUSE_NO_PRESENTER, 50)

/// Byte 1 of CMD_MODULE_MESSAGE. Ids below 224 are ordinary module messages, the rest system module messages.
/// CHANNEL_RECONNECTED never travels: a channel puts it, as a one-byte message, into its own receive queue.
#define NEVARO_MODULE_MESSAGES(X)                                                                                      \
    X(MM_NOTIFY_SHOW, 1)                                                                                               \
    X(MM_REQ_WATCH, 2)                                                                                                 \
    X(MM_REQ_WATCH_CONTROL, 3)                                                                                         \
    X(MM_RESP_WATCH_CONTROL_OK, 4)                                                                                     \
    X(MM_RESP_WATCH_CONTROL_NO, 5)                                                                                     \
    X(MM_RESP_WATCH_CONTROL_NO_CONTROL, 6)                                                                             \
    X(MM_RESP_WATCH_CONTROL_ALREADY_CONFIRMED, 7)                                                                      \
    X(MM_CLIPBOARD_DATA, 20)                                                                                           \
    X(MM_SESSION_SETTINGS, 21)                                                                                         \
    X(MM_CHANGE_SESSION_SETTINGS, 22)                                                                                  \
    X(MM_CONFIRM_SESSION_SETTINGS, 23)                                                                                 \
    X(MM_URL_PUSH, 60)                                                                                                 \
    X(MM_CHAT_DATA_SEND, 61)                                                                                           \
    X(MM_GROUP_CHAT_ALLOWED, 62)                                                                                       \
    X(MM_GROUP_CHAT_DISALLOWED, 63)                                                                                    \
    X(MM_CHECK_GROUP_CHAT_STATUS, 64)                                                                                  \
    X(MM_EMOTION_STATUS_SEND, 65)                                                                                      \
    X(MM_PARTICIPANT_RENAMED, 66)                                                                                      \
    X(MM_ASK_FOR_REMOTE_CONTROL, 67)                                                                                   \
    X(MM_REMOTE_CONTROL_SET_ICON, 68)                                                                                  \
    X(MM_CALL_INFO, 69)                                                                                                \
    X(MM_REMOTE_KEYBOARD_COMBINATIONS, 70)                                                                             \
    X(MM_WHITEBOARD_VIEWER_ENABLE, 71)                                                                                 \
    X(MM_WHITEBOARD_VIEWER_DISABLE, 72)                                                                                \
    X(MM_WHITEBOARD_GOBJECT_SEND, 73)                                                                                  \
    X(MM_WHITEBOARD_POINTER_NEW, 74)                                                                                   \
    X(MM_PARTICIPANT_COLOR, 75)                                                                                        \
    X(MM_COMPANY_LOGO, 76)                                                                                             \
    X(MM_SESSION_LOCKED, 77)                                                                                           \
    X(MM_SESSION_UNLOCKED, 78)                                                                                         \
    X(MM_NEW_PARTICIPANT_COLOR, 79)                                                                                    \
    X(MM_AUDIO_STATUS_SEND, 80)                                                                                        \
    X(MM_AUDIO_COMMAND_SEND, 81)                                                                                       \
    X(MM_AUDIO_REMOTE_QUERY_SEND, 82)                                                                                  \
    X(MM_AUDIO_REMOTE_RESPONSE_SEND, 83)                                                                               \
    X(MM_RECORDING_STARTED, 87)                                                                                        \
    X(MM_RECORDING_IN_PROGRESS, 88)                                                                                    \
    X(MM_TELCO_STARTED_SEND, 90)                                                                                       \
    X(MM_TELCO_STARTED_RECEIVED, 91)                                                                                   \
    X(MM_TELCO_ENDED_SEND, 92)                                                                                         \
    X(MM_TELCO_ENDED_RECEIVED, 93)                                                                                     \
    X(CHANNEL_RECONNECTED, 223)                                                                                        \
    X(REQ_MOUSE_CURSOR, 224)                                                                                           \
    X(RESP_MOUSE_CURSOR, 225)                                                                                          \
    X(REQ_ASK_BECOME_PRESENTER, 226)                                                                                   \
    X(REQ_CANCEL_BECOME_PRESENTER, 227)                                                                                \
    X(RESP_BECOME_PRESENTER_OK, 228)                                                                                   \
    X(RESP_BECOME_PRESENTER_DENIED, 229)                                                                               \
    X(MM_REQ_FILE_SEND, 230)                                                                                           \
    X(MM_RESP_FILE_SEND_OK, 231)                                                                                       \
    X(MM_RESP_FILE_SEND_NO, 232)                                                                                       \
    X(MM_FILE_SEND_ACK, 233)                                                                                           \
    X(MM_FILE_SEND_START, 234)                                                                                         \
    X(MM_FILE_SEND_DATA, 235)                                                                                          \
    X(MM_FILE_SEND_END, 236)                                                                                           \
    X(MM_FILE_SEND_CANCEL, 237)                                                                                        \
    X(MM_FILE_SEND_RESUME_REQ, 238)                                                                                    \
    X(MM_FILE_SEND_RESUME_RESP, 239)

// Makes one enumerator from one list entry: `X(REQ_FLUSH, 81)` becomes `REQ_FLUSH = 81,`. The
// lists put no separator between their entries, so the comma has to come from here; the one left
// after the last entry is allowed in an enum. Each value is written out, so neither the order of a
// list nor its gaps affect a number, and an entry can be inserted in the middle without moving
// those after it. Macros ignore namespaces, so this one must stay defined until the last enum
// below and is then removed to keep it from reaching the including code.
#define NEVARO_MESSAGE_ID_ENUMERATOR(name, id) name = id,

namespace session::communicator::channel {

// Plain enums in namespaces of their own: qualified like scoped enums (`control::REQ_CONTROL_PING`), yet compared
// with and stored in message bytes without a cast.

namespace control {
// The fixed underlying type makes each command one byte, and an id above 255 in the list fails to
// compile. It also lets the enum hold numbers that the list leaves out, such as 13 to 21 or 29, so
// code that casts a received byte to `Command` must still expect values without an enumerator. A
// zero byte reads as NO_COMMAND. Two entries with the same id would compile here as two names for
// one value, so new ids have to be checked against the list by hand. For the bytes 40, 224, this
// enum explains only the 40; the 224 belongs to `modules`.
enum Command : unsigned char { NEVARO_CONTROL_COMMANDS(NEVARO_MESSAGE_ID_ENUMERATOR) };
}

namespace screen {
// Shares its numbers with the system module messages: 225 is RESP_SCREEN_PONG here and
// RESP_MOUSE_CURSOR in `modules`. Since plain enumerators compare with any byte, the compiler does
// not notice a byte from another channel, and the namespace written in front is what shows the
// reader which id space is meant. Numbers 228 to 232 have no enumerator. The enumerators land
// directly in `screen`, together with those of the pause reasons, so a name used in both lists
// would not compile.
enum Command : unsigned char { NEVARO_SCREEN_COMMANDS(NEVARO_MESSAGE_ID_ENUMERATOR) };
// A type apart from `Command`, so a function that takes a reason does not accept a command without
// a cast, nor the reverse. The numbers must nevertheless stay clear of the screen commands,
// because both go into one name table: 49 gives PAUSE_VISTA and 238 gives RESP_SCREEN_PAUSE. If a
// reason took a command's id, the log would show the command, which is entered after the reasons.
// A reason has meaning only inside a pause message; as byte 0 on CONTROL, 50 is
// REQ_EXT_VIEWER_JOIN. There is no reason 0, so a zeroed value matches none of them.
enum PauseReason : unsigned char { NEVARO_SCREEN_PAUSE_REASONS(NEVARO_MESSAGE_ID_ENUMERATOR) };
} // namespace screen

namespace modules {
// Has to come before `kFirstSystemMessage`, which takes its value from REQ_MOUSE_CURSOR; changing
// that id moves the border between ordinary and system messages. The prefix does not tell the two
// kinds apart: MM_TELCO_ENDED_RECEIVED, 93, is ordinary, while MM_FILE_SEND_END, 236, is a system
// message, so compare the number with the constant. CHANNEL_RECONNECTED, 223, lies just below the
// border and counts as ordinary in such a comparison. A new entry must not take 222, which
// `kChannelAttached` uses outside the list, where a clash would compile unnoticed. The list has no
// id 0.
enum Message : unsigned char { NEVARO_MODULE_MESSAGES(NEVARO_MESSAGE_ID_ENUMERATOR) };

/// Ids from here on are system module messages.
inline constexpr unsigned char kFirstSystemMessage = REQ_MOUSE_CURSOR;
/// The one-byte message that a channel puts into its own receive queue after its first connection. It never
/// travels and no table names it.
inline constexpr unsigned char kChannelAttached = 222;
} // namespace modules

/// The names of the three tables: an empty view for an id that has none.
std::string_view controlCommandName(unsigned char id);
/// Pause reasons included.
std::string_view screenCommandName(unsigned char id);
// Expects byte 1 of a CMD_MODULE_MESSAGE, not byte 0. For 224 this gives REQ_MOUSE_CURSOR,
// `screenCommandName` gives REQ_SCREEN_PING and `controlCommandName` an empty view, so the caller
// must choose the function by channel. 223 has a name, while 222 gives an empty view although it
// is in use. The text is the enumerator's spelling, so renaming an entry also changes the log. The
// views point to string literals and stay valid for the whole run, so they can be kept without
// copying. An empty result has a null `data()`; test `empty()` before passing that pointer to code
// that expects a C string.
std::string_view moduleMessageName(unsigned char id);

} // namespace session::communicator::channel

#undef NEVARO_MESSAGE_ID_ENUMERATOR
