#pragma once

#include <QLatin1StringView>

namespace controller {

// Every event the controller handles on the GUI thread, with its number. Session listeners, worker threads and panels
// post them; the numbers are fixed, and a number without a row here is accepted and does nothing.
#define NEVARO_CONTROLLER_EVENTS(X)                                                                                    \
    X(EVENT_SESSION_ENDED, 1)                                                                                          \
    X(EVENT_SESSION_CREATED, 2)                                                                                        \
    X(EVENT_SESSION_NOT_CREATED, 3)                                                                                    \
    X(EVENT_SESSION_LEFT, 4)                                                                                           \
    X(EVENT_SESSION_RECONNECTED, 5)                                                                                    \
    X(EVENT_SERVER_UNREACHABLE, 9)                                                                                     \
    X(EVENT_CONNECTION_LOST_PRESENTER, 10)                                                                             \
    X(EVENT_CONNECTION_LOST_VIEWER, 11)                                                                                \
    X(EVENT_PARTY_DISCONNECTED, 12)                                                                                    \
    X(EVENT_PARTY_RECONNECTED, 13)                                                                                     \
    X(EVENT_PARTY_LEFT, 15)                                                                                            \
    X(EVENT_PRESENTER_INFO, 16)                                                                                        \
    X(EVENT_PASSWORD_REQUIRED, 17)                                                                                     \
    X(EVENT_JOIN_FAILED, 18)                                                                                           \
    X(EVENT_JOIN_SUCCESS, 19)                                                                                          \
    X(EVENT_UNABLE_TO_COMMUNICATE, 20)                                                                                 \
    X(EVENT_DISCONNECTED_BY_PRESENTER, 21)                                                                             \
    X(EVENT_WAITING_ORGANIZER, 22)                                                                                     \
    X(EVENT_JOIN_CANCELLED, 23)                                                                                        \
    X(EVENT_RECONNECT_FAILED, 24)                                                                                      \
    X(EVENT_TESTING_CONNECTION, 25)                                                                                    \
    X(EVENT_TESTING_CONNECTION_COMPLETED, 26)                                                                          \
    X(EVENT_TESTING_CONNECTION_FAILED, 27)                                                                             \
    X(EVENT_FIRST_SCREEN_RECEIVED, 28)                                                                                 \
    X(EVENT_REMOTE_CONTROL_STOPPED, 30)                                                                                \
    X(EVENT_REMOTE_CONTROL_REQUESTED, 31)                                                                              \
    X(EVENT_BECOME_ORGANIZER, 32)                                                                                      \
    X(EVENT_ORGANIZER_INFO, 33)                                                                                        \
    X(EVENT_STOP_PRESENTER_REQUESTED, 34)                                                                              \
    X(EVENT_START_PRESENTER_REQUESTED, 35)                                                                             \
    X(EVENT_STOP_PRESENTER_OK, 36)                                                                                     \
    X(EVENT_START_PRESENTER_OK, 37)                                                                                    \
    X(EVENT_START_PRESENTER_FAILED, 38)                                                                                \
    X(EVENT_SESSION_EXPIRE_INFO, 39)                                                                                   \
    X(EVENT_CONFIRM_CLOSE_VIEWER, 40)                                                                                  \
    X(EVENT_REMOTE_CONTROL_STARTED, 41)                                                                                \
    X(EVENT_REMOTE_CONTROL_DENIED, 43)                                                                                 \
    X(EVENT_BECOME_PRESENTER_REQUESTED, 55)                                                                            \
    X(EVENT_BECOME_PRESENTER_CANCELLED, 56)                                                                            \
    X(EVENT_BECOME_PRESENTER_ACCEPTED, 57)                                                                             \
    X(EVENT_BECOME_PRESENTER_DENIED, 58)                                                                               \
    X(EVENT_PROXY_CREDENTIALS_REQUIRED, 61)                                                                            \
    X(EVENT_DIRECTORY_ERROR, 70)                                                                                       \
    X(EVENT_CANCEL_JOIN, 92)                                                                                           \
    X(EVENT_CANCEL_CREATE, 93)                                                                                         \
    X(EVENT_WATCH_REQUEST, 100)                                                                                        \
    X(EVENT_URL_PUSH, 106)                                                                                             \
    X(EVENT_PARTICIPANT_RENAMED, 108)                                                                                  \
    X(EVENT_EMOTION_STATUS, 109)                                                                                       \
    X(EVENT_GROUP_CHAT_ENABLED, 111)                                                                                   \
    X(EVENT_GROUP_CHAT_DISABLED, 112)                                                                                  \
    X(EVENT_CHECK_GROUP_CHAT_STATUS, 113)                                                                              \
    X(EVENT_REMOTE_CONTROL_ICON, 114)                                                                                  \
    X(EVENT_CALL_INFO, 115)                                                                                            \
    X(EVENT_REMOTE_KEY_COMBINATION, 116)                                                                               \
    X(EVENT_SELECTION_PREVIEW, 117)                                                                                    \
    X(EVENT_WHITEBOARD_ENABLED, 118)                                                                                   \
    X(EVENT_WHITEBOARD_DISABLED, 119)                                                                                  \
    X(EVENT_WHITEBOARD_OBJECT, 120)                                                                                    \
    X(EVENT_WHITEBOARD_POINTER_NEW, 121)                                                                               \
    X(EVENT_PARTICIPANT_COLOR, 122)                                                                                    \
    X(EVENT_COMPANY_LOGO, 123)                                                                                         \
    X(EVENT_SESSION_LOCKED, 125)                                                                                       \
    X(EVENT_SESSION_UNLOCKED, 126)                                                                                     \
    X(EVENT_NEW_PARTICIPANT_COLOR, 128)                                                                                \
    X(EVENT_AUDIO_STATUS, 129)                                                                                         \
    X(EVENT_AUDIO_COMMAND, 130)                                                                                        \
    X(EVENT_AUDIO_REMOTE_QUERY, 131)                                                                                   \
    X(EVENT_AUDIO_REMOTE_RESPONSE, 132)                                                                                \
    X(EVENT_TELCO_STARTED, 133)                                                                                        \
    X(EVENT_TELCO_ENDED, 134)                                                                                          \
    X(EVENT_PAUSE_RESPONSE_SENT, 141)

enum EventCode : int {
#define NEVARO_EVENT_ENUM(name, value) name = value,
    NEVARO_CONTROLLER_EVENTS(NEVARO_EVENT_ENUM)
#undef NEVARO_EVENT_ENUM
};

/// The highest number an event can have.
inline constexpr int kLastEventCode = EVENT_PAUSE_RESPONSE_SENT;

/// Whether `code` names an event of the list above.
bool isEventCode(int code);
/// The event's name for the log; empty for a number that names none.
QLatin1StringView eventCodeName(int code);

} // namespace controller
