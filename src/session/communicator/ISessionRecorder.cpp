/*
 * Passes the parent to QObject, which deletes the recorder together with that parent.
 */
#include "session/communicator/ISessionRecorder.h"

namespace session::communicator::recorder {

ISessionRecorder::ISessionRecorder(QObject* parent)
    : QObject(parent)
{
}

ISessionRecorder::~ISessionRecorder() = default;

} // namespace session::communicator::recorder
