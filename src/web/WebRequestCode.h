#pragma once

/// The web requests of the program. The code travels with the request and routes its answer back to the asker;
/// a receiver that handles several requests tells their answers apart by it.
enum WebRequestCode : int {
    RC_SCHEDULER_LIST = 0,
    RC_SCHEDULER_NEW = 1,
    RC_SCHEDULER_UPDATE = 2,
    RC_SCHEDULER_DELETE = 3,
    RC_LOAD_PROFILES = 10,
    RC_SAVE_PROFILE = 11,
    RC_DELETE_PROFILE = 12,
    /// A plain GET of a picture; the tag is the download task id.
    RC_DOWNLOAD = 20,
    /// A plain GET of the update manifest.
    RC_CHECK_FOR_UPDATES = 40,
    RC_AUDIO_INIT_INFO = 50,
    RC_TELCO_LIST = 60,
    RC_TELCO_LIST_OFFLINE = 61,
    RC_TELCO_LIST_WAITING_LOUNGE = 62,
};

/// How a web request ended: the result code handed to the answer dispatch and, for failures, to the asker's error
/// handler.
enum WebRequestResult : int {
    /// The connection test found nothing to report (the validation wrote no code).
    WR_NOT_VALIDATED = -1,
    /// Sent and answered; the record holds the answer.
    WR_SUCCESS = 0,
    /// No connection could be made, for the primary nor the backup address.
    WR_NO_CONNECTION = 1,
    /// The web service answered with a status the client does not accept, at both addresses.
    WR_BAD_STATUS = 2,
    /// Any other failure, once every fallback was used.
    WR_FAILED = 3,
    /// The proxy wants credentials and the user gave none.
    WR_NO_CREDENTIALS = 4,
    /// Dropped from the queue before it ran, because the user gave up after a connection failure.
    WR_CANCELLED = 5,
};
