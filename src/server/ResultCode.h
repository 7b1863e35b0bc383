#pragma once

/// The "err_code" values of the web service's answers. Each family of requests reads its own; some numbers mean
/// different things to different families.
enum ResultCode : int {
    Success = -1,

    // Planned meetings and profiles.
    BadLogin = 0,
    ServerError = 1,
    Gone = 3,
    LimitReached = 5,
    SessionRunning = 14,

    // Session directory.
    IncorrectRequest = 1,
    UnsupportedProtocol = 2,
    UnknownSession = 3,
    WaitingForPresenter = 4,
    AuthenticationFailed = 6,
    TooManySessions = 8,
    KeyUnavailable = 9,
    CannotStart = 10,
    AlreadyStarted = 14,
};
