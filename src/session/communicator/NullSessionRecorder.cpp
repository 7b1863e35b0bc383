#include "session/communicator/NullSessionRecorder.h"

namespace session::communicator {

namespace recorder {

NullSessionRecorder::NullSessionRecorder(QObject* parent)
    : ISessionRecorder(parent)
{
}

void NullSessionRecorder::setSessionKey(const char*) {}

bool NullSessionRecorder::setFolder(const QString&)
{
    return true;
}

QString NullSessionRecorder::getFolder()
{
    return {};
}

bool NullSessionRecorder::start()
{
    return true;
}

bool NullSessionRecorder::stop(bool)
{
    return true;
}

bool NullSessionRecorder::pause()
{
    return true;
}

bool NullSessionRecorder::resume()
{
    return true;
}

bool NullSessionRecorder::canStart()
{
    return false;
}

bool NullSessionRecorder::canStop()
{
    return false;
}

bool NullSessionRecorder::canPause()
{
    return false;
}

bool NullSessionRecorder::canResume()
{
    return false;
}

bool NullSessionRecorder::isStarted()
{
    return false;
}

bool NullSessionRecorder::isPaused()
{
    return false;
}

bool NullSessionRecorder::onControlData(const unsigned char*, int, unsigned short)
{
    return true;
}

bool NullSessionRecorder::onScreenData(const unsigned char*, int, unsigned short)
{
    return true;
}

bool NullSessionRecorder::onInfoData(const char*, unsigned short)
{
    return true;
}

void NullSessionRecorder::onViewersCountChanged(int) {}

bool NullSessionRecorder::onAudioDataCap(const unsigned char*, int, int, unsigned short)
{
    return true;
}

bool NullSessionRecorder::onAudioDataSpk(const unsigned char*, int, int, unsigned short)
{
    return true;
}

void NullSessionRecorder::clearRecorderCache() {}

} // namespace recorder

recorder::NullSessionRecorder& nullSessionRecorder()
{
    // A local static: a communicator that is itself a static object finds it made, whatever the order of files.
    static recorder::NullSessionRecorder instance;
    return instance;
}

} // namespace session::communicator
