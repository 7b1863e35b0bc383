#include "session/communicator/SessionRecorder.h"

#include "base/DateTime.h"
#include "base/Exception.h"
#include "base/Log.h"
#include "session/wire/ByteReader.h"
#include "session/wire/MessageIds.h"
#include "session/wire/Zip.h"

#include <QDir>
#include <QMutexLocker>

#include <algorithm>
#include <climits>
#include <limits>

namespace session::communicator::recorder {

namespace {

namespace control = channel::control;
namespace screen = channel::screen;
namespace modules = channel::modules;

constexpr char kRecordingExtension[] = ".$$$";
constexpr char kFinishedExtension[] = ".nev";
constexpr char kStartTimePattern[] = "%Y%m%d%H%M%S";
constexpr int kBytesPerSample = 2;

// The notices that the recorder hands to `onInfoData`, with their codes.
constexpr char kPausedText[] = "Recorder: Paused by user";
constexpr unsigned short kPausedCode = 5;
constexpr char kResumedText[] = "Recorder: Record resumed.";
constexpr unsigned short kResumedCode = 2;
constexpr char kResumedAloneText[] = "Recorder: Record resumed, but no viewers joined.";
constexpr unsigned short kResumedAloneCode = 4;
constexpr char kAloneText[] = "Recorder: No viewers joined.";
constexpr unsigned short kAloneCode = 5;

bool isStartedState(SessionRecorder::State state)
{
    return state == SessionRecorder::Started || state == SessionRecorder::Recording ||
           state == SessionRecorder::Resumed;
}

/// The command byte and, when there is one, the module id that follows it.
struct MessageKind {
    unsigned char command = 0;
    unsigned char module = 0;
};

MessageKind kindOf(const unsigned char* data, int length)
{
    ByteReader reader(data, length);
    MessageKind kind;
    kind.command = reader.readUint8();
    kind.module = reader.readUint8();
    return kind;
}

bool isCursorShape(MessageKind kind)
{
    return kind.command == control::CMD_MODULE_MESSAGE && kind.module == modules::RESP_MOUSE_CURSOR;
}

} // namespace

SessionRecorder::SessionRecorder(QObject* parent)
    : ISessionRecorder(parent)
{
}

SessionRecorder::~SessionRecorder()
{
    stop(false);
}

void SessionRecorder::setSessionKey(const char* key)
{
    const QMutexLocker lock(&m_lock);
    m_sessionKey = String(key);
    m_sessionKey.replace("-", "");
}

bool SessionRecorder::setFolder(const QString& folder)
{
    {
        const QMutexLocker lock(&m_lock);
        m_folder = folder;
        if (!m_folder.isEmpty() && !m_folder.endsWith(QDir::separator()))
            m_folder += QDir::separator();
    }
    return folder.isEmpty() || QDir().mkpath(folder);
}

QString SessionRecorder::getFolder()
{
    const QMutexLocker lock(&m_lock);
    return m_folder;
}

bool SessionRecorder::start()
{
    const QMutexLocker lock(&m_lock);
    if (m_state == Failed)
        stopLocked(false);
    if (m_state != Stopped) {
        logDebug("The recorder is already started. File: %1", m_fileName);
        return true;
    }
    try {
        return startLocked();
    } catch (const Exception& e) {
        logError("Session Recorder Start: Error: %1", e.getErrorSender());
    } catch (...) {
        logError("Session Recorder Start: Unhandled C Exception Error");
    }
    m_state = Failed;
    return false;
}

bool SessionRecorder::startLocked()
{
    m_fileName = fileNameLocked();
    m_fileHeader = {};
    // Each recording counts its own time, even when no RESP_SCREEN_INFO comes before a pause.
    m_timeBase = DateTime::currentTimeMillis();
    m_lastTime = 0;
    m_file.setFileName(m_fileName);
    // Unbuffered, so that what was written survives the program being killed.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        logError("Can't create the file: %1", m_fileName);
        m_state = Failed;
        return false;
    }
    m_fileHeader.composeHeaderData(m_headerBytes);
    if (!writeToFileLocked(m_headerBytes.items(), m_headerBytes.count())) {
        logError("Can't write to file: %1", m_fileName);
        m_state = Failed;
        return false;
    }
    m_state = Started;
    logDebug("SessionRecorder::start: Recorder started!");
    return true;
}

QString SessionRecorder::fileNameLocked() const
{
    // The key comes from the session directory; a separator in it must not lead the file elsewhere.
    QString key = QString::fromLatin1(m_sessionKey.data(), m_sessionKey.length());
    key.remove(QLatin1Char('/'));
    const String startTime = DateTime().format(kStartTimePattern);
    return m_folder + QString::fromLatin1(startTime.data(), startTime.length()) + QLatin1Char('-') + key +
           QLatin1StringView(kRecordingExtension);
}

bool SessionRecorder::stop(bool discard)
{
    const QMutexLocker lock(&m_lock);
    stopLocked(discard);
    return true;
}

void SessionRecorder::stopLocked(bool discard)
{
    try {
        finishFileLocked(discard);
    } catch (const Exception& e) {
        logError("Session Stop Error: %1", e.getErrorSender());
    } catch (...) {
        logError("Session Stop Error: Unhandled C Exception");
    }
    m_state = Stopped;
    m_fileName.clear();
    m_compressed.reallocate(0);
    logDebug("SessionRecorder::stop: Recoreder stoped!");
}

void SessionRecorder::finishFileLocked(bool discard)
{
    if (!m_file.isOpen())
        return;
    m_fileHeader.marker = RecordFileHeader::kMarker;
    m_fileHeader.lastTime = m_lastTime;
    if (!m_sessionKey.isEmpty())
        m_fileHeader.setKey(m_sessionKey.view());
    m_fileHeader.composeHeaderData(m_headerBytes);
    const bool finished = m_file.seek(0) && writeToFileLocked(m_headerBytes.items(), m_headerBytes.count());
    m_file.close();

    if (discard) {
        if (!m_fileName.isEmpty())
            QFile::remove(m_fileName);
        return;
    }
    if (!finished) {
        // Its zero marker still tells that the recording was not finished.
        logError("Can't write to file: %1", m_fileName);
        return;
    }
    const int extension = m_fileName.lastIndexOf(QLatin1StringView(kRecordingExtension));
    if (extension > 0 && !QFile::rename(m_fileName, m_fileName.left(extension) + QLatin1StringView(kFinishedExtension)))
        logWarning("SessionRecorder::stop: Cannot rename %1", m_fileName);
}

bool SessionRecorder::pause()
{
    bool paused = false;
    {
        const QMutexLocker lock(&m_lock);
        if (isStartedState(m_state)) {
            m_state = Paused;
            paused = true;
        }
    }
    if (!paused) {
        logError("SessionRecorder::pause: Not started");
        return false;
    }
    onInfoData(kPausedText, kPausedCode);
    logDebug("SessionRecorder::pause: Recoreder paused!");
    return true;
}

bool SessionRecorder::resume()
{
    bool resumed = false;
    int viewers = 0;
    {
        const QMutexLocker lock(&m_lock);
        if (m_state == Paused) {
            m_state = Resumed;
            resumed = true;
            viewers = m_viewers;
        }
    }
    if (!resumed) {
        emit showMessageBox(QStringLiteral("SessionRecorder::resume: Not in pause mode."));
        return false;
    }
    if (viewers > 0)
        onInfoData(kResumedText, kResumedCode);
    else
        onInfoData(kResumedAloneText, kResumedAloneCode);
    logDebug("SessionRecorder::resume: Recoreder resumed!");
    return true;
}

SessionRecorder::State SessionRecorder::state() const
{
    const QMutexLocker lock(&m_lock);
    return m_state;
}

bool SessionRecorder::canStart()
{
    const State now = state();
    return now == Stopped || now == Failed;
}

bool SessionRecorder::canStop()
{
    return !canStart();
}

bool SessionRecorder::canPause()
{
    return isStartedState(state());
}

bool SessionRecorder::canResume()
{
    return state() == Paused;
}

bool SessionRecorder::isStarted()
{
    return isStartedState(state());
}

bool SessionRecorder::isPaused()
{
    return state() == Paused;
}

bool SessionRecorder::onControlData(const unsigned char* data, int length, unsigned short value)
{
    if (data == nullptr || length < 1)
        return false;
    const MessageKind kind = kindOf(data, length);
    const bool cursorShape = isCursorShape(kind);
    const QMutexLocker lock(&m_lock);
    // In every state, so that a later recording of this session still has the shapes first seen in this one.
    if (cursorShape)
        m_cache.addData(data, length, value);
    if (m_state != Recording || !(cursorShape || kind.command == control::RESP_MOUSE_INFO))
        return false;
    return writeUnitLocked(RecordUnitHeader::ControlMessage, data, length, value);
}

bool SessionRecorder::onScreenData(const unsigned char* data, int length, unsigned short value)
{
    if (data == nullptr || length < 1)
        return false;
    const unsigned char command = kindOf(data, length).command;
    bool forceScreenInitNeeded = false;
    bool written = false;
    {
        const QMutexLocker lock(&m_lock);
        if (m_state == Started || m_state == Resumed) {
            if (command == screen::RESP_SCREEN_INFO) {
                if (m_state == Started)
                    m_timeBase = DateTime::currentTimeMillis();
                m_state = Recording;
                writeCachedCursorsLocked();
            } else {
                forceScreenInitNeeded = true;
            }
        }
        if (m_state == Recording && !forceScreenInitNeeded) {
            // A pause is stored as its command byte alone.
            static constexpr unsigned char pauseCommand = screen::RESP_SCREEN_PAUSE;
            written = command == screen::RESP_SCREEN_PAUSE
                          ? writeUnitLocked(RecordUnitHeader::ScreenMessage, &pauseCommand, 1, value)
                          : writeUnitLocked(RecordUnitHeader::ScreenMessage, data, length, value);
        }
    }
    if (forceScreenInitNeeded)
        emit forceScreenInit();
    return written;
}

void SessionRecorder::writeCachedCursorsLocked()
{
    for (const RecorderCache::CachedData& cursor : m_cache.getData())
        writeUnitLocked(RecordUnitHeader::ControlMessage, reinterpret_cast<const unsigned char*>(cursor.bytes.data()),
                        static_cast<int>(cursor.bytes.size()), cursor.value);
}

bool SessionRecorder::onInfoData(const char*, unsigned short)
{
    return false;
}

void SessionRecorder::onViewersCountChanged(int delta)
{
    bool alone = false;
    {
        const QMutexLocker lock(&m_lock);
        m_viewers += delta;
        alone = delta < 0 && m_viewers <= 0 && isStartedState(m_state);
    }
    if (alone)
        onInfoData(kAloneText, kAloneCode);
}

bool SessionRecorder::onAudioDataCap(const unsigned char* samples, int sampleCount, int channels, unsigned short)
{
    return writeAudio(RecordUnitHeader::MicrophoneAudio, samples, sampleCount, channels);
}

bool SessionRecorder::onAudioDataSpk(const unsigned char* samples, int sampleCount, int channels, unsigned short)
{
    return writeAudio(RecordUnitHeader::SpeakerAudio, samples, sampleCount, channels);
}

bool SessionRecorder::writeAudio(RecordUnitHeader::Type type, const unsigned char* samples, int sampleCount,
                                 int channels)
{
    if (samples == nullptr || sampleCount < 1 || channels < 1 || channels > std::numeric_limits<unsigned short>::max())
        return false;
    const std::int64_t length = std::int64_t{kBytesPerSample} * sampleCount * channels;
    if (length > INT_MAX)
        return false;
    const QMutexLocker lock(&m_lock);
    return writeUnitLocked(type, samples, static_cast<int>(length), static_cast<unsigned short>(channels));
}

void SessionRecorder::clearRecorderCache()
{
    const QMutexLocker lock(&m_lock);
    m_cache.clearCache();
}

bool SessionRecorder::writeUnitLocked(RecordUnitHeader::Type type, const unsigned char* data, int length,
                                      unsigned short value)
{
    if (m_state != Recording)
        return false;
    try {
        m_lastTime = std::max<std::int64_t>(DateTime::currentTimeMillis() - m_timeBase, 0);
        RecordUnitHeader header{type, value, m_lastTime, length};
        const unsigned char* body = data;
        if (length >= kCompressFrom && Zip::zipBuffer(data, length, m_compressed, Zip::COMPRESSION_DEFAULT) &&
            m_compressed.count() < length) {
            header.type |= RecordUnitHeader::kCompressed;
            header.length = m_compressed.count();
            body = m_compressed.items();
        }
        header.composeHeaderData(m_headerBytes);
        if (writeToFileLocked(m_headerBytes.items(), m_headerBytes.count()) && writeToFileLocked(body, header.length))
            return true;
        logError("Can't write to file: %1", m_fileName);
    } catch (const Exception& e) {
        logError("Session Recorder writeData: Error: %1", e.getErrorSender());
    } catch (...) {
        logError("Session Recorder wrteData: Unhandled C Exception Error");
    }
    m_state = Failed;
    return false;
}

bool SessionRecorder::writeToFileLocked(const unsigned char* data, std::int64_t length)
{
    return m_file.write(reinterpret_cast<const char*>(data), length) == length;
}

} // namespace session::communicator::recorder
