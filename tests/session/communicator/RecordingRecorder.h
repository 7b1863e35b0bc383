#pragma once

#include "EventLog.h"
#include "session/communicator/NullSessionRecorder.h"

namespace test {

/// A recorder that writes what it is shown into the log: "recorder control 01070809" (hex bytes), "recorder screen
/// e0", "recorder viewers +1".
class RecordingRecorder : public session::communicator::recorder::NullSessionRecorder {
    Q_OBJECT

public:
    explicit RecordingRecorder(EventLog& log);

    bool onControlData(const unsigned char* data, int length, unsigned short value) override;
    bool onScreenData(const unsigned char* data, int length, unsigned short value) override;
    void onViewersCountChanged(int delta) override;

private:
    EventLog& m_log;
};

} // namespace test
