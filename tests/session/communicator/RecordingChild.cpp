// Starts a recording in the folder given as the first argument, for the key given as the second, writes a cursor
// shape, a screen header and a stream into it, says "recording" and waits to be killed.

#include "RecordingSamples.h"
#include "session/communicator/SessionRecorder.h"

#include <QCoreApplication>

#include <cstdio>

#include <unistd.h>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;

    session::communicator::recorder::SessionRecorder recorder;
    recorder.setSessionKey(arguments[2].toLatin1().constData());
    const QByteArray cursor = test::cursorShape(1);
    const QByteArray info = test::screenInfo();
    const QByteArray stream = test::screenData(234, 5000);
    recorder.onControlData(test::bytesOf(cursor), static_cast<int>(cursor.size()), 0);
    if (!recorder.setFolder(arguments[1]) || !recorder.start() ||
        !recorder.onScreenData(test::bytesOf(info), static_cast<int>(info.size()), 0) ||
        !recorder.onScreenData(test::bytesOf(stream), static_cast<int>(stream.size()), 0))
        return 1;

    std::puts("recording");
    std::fflush(stdout);
    for (;;)
        pause();
}
