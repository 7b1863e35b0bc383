#pragma once

#include "controller/IControllerService.h"

#include <QString>
#include <QTimer>

class Orv;

namespace controller {

class ControllerEvent;

/// The telephone conference of the running session: the dial-in list requests, the dial-in text the organizer
/// shares, and the notices that a telephone conference started or ended.
///
/// The announcer sends each notice to every other participant and repeats it every `kResendMs` to those that have
/// not confirmed it; a receiver confirms, remembers the announcer and follows the announcer's end notice only.
/// Newcomers get the start notice at the next repetition; when the announcer leaves, the others end the
/// conference as if it had said so. GUI thread.
class TelephoneService : public IControllerService {
public:
    struct State {
        /// The participant who announced the running telephone conference; -1 while none runs.
        int announcerId = -1;
        /// A telephone conference is offered on the voice panel, announced by us or by another.
        bool offered = false;
        /// The dial-in information of the session; empty until received.
        QString callInfo;

        bool operator==(const State&) const = default;
    };

    static constexpr int kResendMs = 5000;
    /// A hidden voice panel shows this long after a start notice arrived.
    static constexpr int kShowPanelAfterNoticeMs = 11000;

    explicit TelephoneService(Orv& orv);
    ~TelephoneService() override;

    const State& state() const { return m_state; }
    const QString& getConferenceCallInfo() const { return m_state.callInfo; }
    /// The dial-in text of a planned meeting, given with its start.
    void setConferenceCallInfo(const QString& text) { m_state.callInfo = text; }

    void addRoutes(EventRoutes& routes) override;
    void resetSessionState() override;

    /// The dial-in list of the running session; `retry` counts the repeats.
    void onGetTelcoList(int retry);
    /// The dial-in list for planned meetings, outside a session.
    void onGetTelcoListOffline(int retry);
    /// The dial-in list the waiting lounge shows: for the session key without "-", `retry` counting the repeats.
    void onGetTelcoListForWaitingLounge(const QString& sessionKey, int retry);
    /// Forgets the announcer, and the voice panel its announcement.
    void resetCredentialsTelco();

    /// The local user announces the telephone conference, or its end.
    void onTelcoSessionInvite();
    void onTelcoSessionEnd();
    /// The participant list was refreshed: newcomers learn of a running conference, and one whose announcer left
    /// ends.
    void onUpdateTelcoSessionForNewcomers();

private:
    void onCallInfoExists(const ControllerEvent& event);
    void onTelcoStartedReceived(const ControllerEvent& event);
    void onTelcoEndedReceived(const ControllerEvent& event);
    /// A participant confirmed the start or the end notice.
    void onTelcoStartedConfirmed(const ControllerEvent& event);
    void onTelcoEndedConfirmed(const ControllerEvent& event);
    void onTelcoStartedResend();
    void onTelcoEndedResend();
    void showTelcoStartedCalledByTimer();
    /// Every participant but the local one, in the list's order.
    QList<int> otherIds();
    static void startResend(QTimer& timer);

    Orv& m_orv;
    State m_state;
    QTimer m_startedResend;
    QTimer m_endedResend;
};

} // namespace controller
