#include "base/RecordLock.h"

#include <fcntl.h>

namespace {

/// Start 0 and length 0 cover the whole file, whatever it grows to.
void setLock(int descriptor, short type)
{
    struct flock region {};
    region.l_type = type;
    region.l_whence = SEEK_SET;
    region.l_start = 0;
    region.l_len = 0;
    (void)fcntl(descriptor, F_SETLK, &region); // advisory only: an unobtained lock does not stop the caller
}

} // namespace

RecordLock::RecordLock(int descriptor, Kind kind)
    : m_descriptor(descriptor)
{
    setLock(m_descriptor, kind == Kind::Shared ? F_RDLCK : F_WRLCK);
}

RecordLock::~RecordLock()
{
    setLock(m_descriptor, F_UNLCK);
}
