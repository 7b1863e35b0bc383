#pragma once

#include <QObject>
#include <QString>

namespace session::communicator::recorder {

/// What the session communicator hands to a recorder: every CONTROL and SCREEN message it sends or receives, each
/// change in the number of participants and every block of voice audio. The communicator ignores every result.
///
/// Threads: a sent message arrives on the sending thread (a channel thread, the GUI thread, the file-send thread), a
/// received message and a participant change on the communicator's thread, audio on the thread that hands it over.
/// An implementation guards its own state, and may emit `forceScreenInit()` on any of these threads.
class ISessionRecorder : public QObject {
    Q_OBJECT

public:
    explicit ISessionRecorder(QObject* parent = nullptr);
    ~ISessionRecorder() override;

    /// The key of the running session; its dashes are not kept.
    virtual void setSessionKey(const char* key) = 0;
    /// The folder that receives recordings. True when it exists or could be made.
    virtual bool setFolder(const QString& folder) = 0;
    virtual QString getFolder() = 0;

    virtual bool start() = 0;
    /// Finishes the recording; with `discard`, deletes its file instead.
    virtual bool stop(bool discard) = 0;
    virtual bool pause() = 0;
    virtual bool resume() = 0;

    virtual bool canStart() = 0;
    virtual bool canStop() = 0;
    virtual bool canPause() = 0;
    virtual bool canResume() = 0;
    virtual bool isStarted() = 0;
    virtual bool isPaused() = 0;

    /// A whole message, command byte included. `value` is stored beside it; the communicator gives 0.
    virtual bool onControlData(const unsigned char* data, int length, unsigned short value) = 0;
    virtual bool onScreenData(const unsigned char* data, int length, unsigned short value) = 0;
    virtual bool onInfoData(const char* text, unsigned short code) = 0;
    /// +1 when a participant joins, -1 when one leaves.
    virtual void onViewersCountChanged(int delta) = 0;
    /// Interleaved 16-bit samples, `sampleCount` per channel. `value` is not used.
    virtual bool onAudioDataCap(const unsigned char* samples, int sampleCount, int channels, unsigned short value) = 0;
    virtual bool onAudioDataSpk(const unsigned char* samples, int sampleCount, int channels, unsigned short value) = 0;
    /// Forgets the cursor shapes kept for a recording that begins in mid-session.
    virtual void clearRecorderCache() = 0;

signals:
    /// The screen stream must start over with a fresh RESP_SCREEN_INFO before the recording can go on.
    void forceScreenInit();
};

} // namespace session::communicator::recorder
