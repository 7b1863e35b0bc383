#pragma once

#include "base/Array.h"
#include "base/String.h"
#include "session/communicator/ISessionRecorder.h"
#include "session/communicator/RecordFileHeader.h"
#include "session/communicator/RecordUnitHeader.h"
#include "session/communicator/RecorderCache.h"

#include <QFile>
#include <QMutex>
#include <QString>

#include <cstdint>

namespace session::communicator::recorder {

/// Records a running session to a file: the screen stream, mouse information and cursor shapes, and the voice
/// audio, each unit stamped with its time.
///
/// A recording is named after the folder, the local start time as fourteen digits, "-" and the session key, with
/// the extension "$$$" until it is stopped and "nev" after. It opens with a zero `RecordFileHeader`, which `stop`
/// overwrites; then come units, each a `RecordUnitHeader` and its data, zlib-compressed when that makes 100 bytes or
/// more shorter. Screen units begin at the first RESP_SCREEN_INFO, preceded by every cursor shape seen in the
/// session so far; unit times count from that moment and go on counting through pauses.
///
/// Threads: the controller calls the life-cycle operations on the GUI thread while messages arrive on the sending
/// and the communicator's threads; every member may be called from any thread. One lock guards all state and each
/// unit write. `forceScreenInit()` and `showMessageBox()` are emitted on the calling thread with the lock released, so
/// a slot connected directly may call the recorder again.
class SessionRecorder : public ISessionRecorder {
    Q_OBJECT

public:
    enum State {
        Stopped = 0,
        /// The file is made; waiting for the first RESP_SCREEN_INFO.
        Started = 1,
        Recording = 2,
        /// Nothing is written; cursor shapes are still kept.
        Paused = 3,
        /// Waiting for the next RESP_SCREEN_INFO to write again.
        Resumed = 4,
        /// An operation failed; nothing is written until `start` or `stop`.
        Failed = 9,
    };

    explicit SessionRecorder(QObject* parent = nullptr);
    /// Finishes a recording in progress under its final name.
    ~SessionRecorder() override;

    void setSessionKey(const char* key) override;
    /// Adds the path separator to a folder that lacks it.
    bool setFolder(const QString& folder) override;
    QString getFolder() override;

    /// Creates the file. True, changing nothing, when already recording; a failed recorder is stopped first.
    bool start() override;
    /// Writes the header and renames the file, or deletes it with `discard`. Always ends stopped and answers true.
    bool stop(bool discard) override;
    bool pause() override;
    bool resume() override;

    bool canStart() override;
    bool canStop() override;
    bool canPause() override;
    bool canResume() override;
    bool isStarted() override;
    bool isPaused() override;
    State state() const;

    /// Writes mouse information and cursor shapes while recording, and keeps cursor shapes in every state.
    bool onControlData(const unsigned char* data, int length, unsigned short value) override;
    /// Emits `forceScreenInit()` for any other message while waiting for RESP_SCREEN_INFO.
    bool onScreenData(const unsigned char* data, int length, unsigned short value) override;
    /// Writes nothing.
    bool onInfoData(const char* text, unsigned short code) override;
    void onViewersCountChanged(int delta) override;
    bool onAudioDataCap(const unsigned char* samples, int sampleCount, int channels, unsigned short value) override;
    bool onAudioDataSpk(const unsigned char* samples, int sampleCount, int channels, unsigned short value) override;
    void clearRecorderCache() override;

    /// Data of this many bytes or more is offered to zlib.
    static constexpr int kCompressFrom = 100;

signals:
    void showMessageBox(QString text);

private:
    // Called with the lock held.
    bool startLocked();
    void stopLocked(bool discard);
    void finishFileLocked(bool discard);
    QString fileNameLocked() const;
    bool writeUnitLocked(RecordUnitHeader::Type type, const unsigned char* data, int length, unsigned short value);
    void writeCachedCursorsLocked();
    bool writeToFileLocked(const unsigned char* data, std::int64_t length);

    bool writeAudio(RecordUnitHeader::Type type, const unsigned char* samples, int sampleCount, int channels);

    mutable QMutex m_lock;
    State m_state = Stopped;
    /// The participant count for the notices.
    int m_viewers = 1;
    /// Wall-clock milliseconds at which the recording's time is 0.
    std::int64_t m_timeBase = 0;
    /// Of the last unit written, since the time base.
    std::int64_t m_lastTime = 0;
    /// Without dashes.
    String m_sessionKey;
    /// Empty, or ending with the path separator.
    QString m_folder;
    QFile m_file;
    /// Of the recording in progress; empty when none.
    QString m_fileName;
    RecordFileHeader m_fileHeader;
    /// Reused from unit to unit.
    ByteArray m_headerBytes;
    /// Reused from unit to unit, and freed at stop.
    ByteArray m_compressed;
    RecorderCache m_cache;
};

} // namespace session::communicator::recorder
