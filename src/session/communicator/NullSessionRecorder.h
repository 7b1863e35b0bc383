#pragma once

#include "session/communicator/ISessionRecorder.h"

namespace session::communicator {

namespace recorder {

/// The recorder of a communicator that records nothing: every operation succeeds and does nothing, and every state
/// query answers false, so nothing offers to start a recording through it. It has no state; any thread may call it.
class NullSessionRecorder : public ISessionRecorder {
    Q_OBJECT

public:
    explicit NullSessionRecorder(QObject* parent = nullptr);

    void setSessionKey(const char* key) override;
    bool setFolder(const QString& folder) override;
    QString getFolder() override;

    bool start() override;
    bool stop(bool discard) override;
    bool pause() override;
    bool resume() override;

    bool canStart() override;
    bool canStop() override;
    bool canPause() override;
    bool canResume() override;
    bool isStarted() override;
    bool isPaused() override;

    bool onControlData(const unsigned char* data, int length, unsigned short value) override;
    bool onScreenData(const unsigned char* data, int length, unsigned short value) override;
    bool onInfoData(const char* text, unsigned short code) override;
    void onViewersCountChanged(int delta) override;
    bool onAudioDataCap(const unsigned char* samples, int sampleCount, int channels, unsigned short value) override;
    bool onAudioDataSpk(const unsigned char* samples, int sampleCount, int channels, unsigned short value) override;
    void clearRecorderCache() override;
};

} // namespace recorder

/// The one null recorder, which every session communicator starts with. Made on first use and kept until the
/// process ends.
recorder::NullSessionRecorder& nullSessionRecorder();

} // namespace session::communicator
