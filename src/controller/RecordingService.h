#pragma once

#include "controller/IControllerService.h"

#include <QString>

class Orv;

namespace controller {

/// Recording the running session into a folder, and telling the participants that it is recorded. GUI thread.
class RecordingService : public IControllerService {
public:
    struct State {
        /// A recording started in this session and the participants were told; newcomers are told too, until the
        /// recording stops.
        bool recordingAnnounced = false;

        bool operator==(const State&) const = default;
    };

    explicit RecordingService(Orv& orv);
    ~RecordingService() override;

    const State& state() const { return m_state; }

    void addRoutes(EventRoutes& routes) override;
    void resetSessionState() override;

    /// Starts recording into `folder`; with an empty one into the recorder's folder, and without that into a folder
    /// the user chooses, which is kept for later recordings. Only a recording that started is announced and
    /// remembered; a cancelled choice starts nothing.
    bool startRecorder(const QString& folder);
    /// Finishes a running recording; does nothing otherwise.
    void stopRecorder();
    /// Stops a running recording, else starts one in the stored recording folder.
    void doRecording();
    /// A participant told that it records (`started`), or that the session is being recorded. A start is shown only
    /// from a participant who may record: the presenter, the organizer, or anyone while viewers may record.
    void onRecordingNotice(int sender, bool started);
    bool isRecording();
    /// A session of the local user's began: the recorder learns its key, and records at once when the session's
    /// profile asks for it.
    void onSessionCreated();

private:
    void announce();
    /// The presenter and the organizer always; anyone else while the session lets viewers record.
    bool mayRecord(int participant);
    /// Asks the user for the recordings' folder, starting at the default one; empty when cancelled.
    QString chooseFolder();

    Orv& m_orv;
    State m_state;
};

} // namespace controller
