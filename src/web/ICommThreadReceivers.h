#pragma once

#include <QString>

class ReservationData;
class XMLItem;

/// Where the web-service worker delivers the answers, by request code: each kind of asker implements the small
/// interface of its own below, and the controller, which knows the panels and its members, answers where each one is
/// at the moment an answer arrives (null while it does not exist: panel not registered, widget or dialog not yet
/// created). Answers to the profile requests go to the configuration store's `ProfileStore` directly.
///
/// Every call comes on the GUI thread, one answer at a time, in the order in which the requests ended.
class ICommThreadReceivers {
public:
    /// The scheduler list and today's planned meetings: codes 0 to 3 (the planned meeting as tag), and 61 for the
    /// scheduler list alone (tag null).
    class Reservations {
    public:
        virtual ~Reservations() = default;
        virtual void onCommThreadResponse(int code, XMLItem& answer, ReservationData* tag) = 0;
        virtual void onCommThreadError(int code, XMLItem& answer, ReservationData* tag, int error) = 0;
    };

    /// The picture downloads, code 20: the tag is the task id.
    class Downloads {
    public:
        virtual ~Downloads() = default;
        /// The answer's bytes, valid for the call only.
        virtual void onTaskComplete(int taskId, unsigned char* data, int length) = 0;
        virtual void onTaskError(int taskId, unsigned char* data, int length, int error) = 0;
    };

    /// The update check, code 40.
    class AutoUpdate {
    public:
        virtual ~AutoUpdate() = default;
        virtual void onCommThreadResponse(XMLItem& answer) = 0;
        virtual void onCommThreadError(int error) = 0;
    };

    /// The voice panel's join widget: codes 50 and 60.
    class AudioSession {
    public:
        virtual ~AudioSession() = default;
        virtual void onCommThreadResponse(XMLItem& answer, int code) = 0;
        virtual void onCommThreadError(int error, int code) = 0;
        /// The voice server's address from the last successful code-50 answer; empty before.
        virtual QString audioServerAddress() const = 0;
    };

    /// The waiting lounge: code 62.
    class WaitingLounge {
    public:
        virtual ~WaitingLounge() = default;
        virtual void onCommThreadResponse(int code, XMLItem& answer) = 0;
        virtual void onCommThreadError(int error) = 0;
    };

    virtual ~ICommThreadReceivers() = default;

    virtual Reservations* schedulerSessionsList() = 0;
    virtual Reservations* todaySessions() = 0;
    virtual Downloads* downloadManager() = 0;
    virtual AutoUpdate* autoUpdate() = 0;
    virtual AudioSession* audioSessionWidget() = 0;
    virtual WaitingLounge* waitingLoungeDialog() = 0;

    /// A profile answer arrived: the start and join panels may offer their buttons again (when they exist).
    virtual void enableStartButton() = 0;
    virtual void enableJoinButton() = 0;

protected:
    ICommThreadReceivers() = default;
    ICommThreadReceivers(const ICommThreadReceivers&) = default;
    ICommThreadReceivers& operator=(const ICommThreadReceivers&) = default;
};
