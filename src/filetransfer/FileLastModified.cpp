#include "filetransfer/FileLastModified.h"

namespace session::communicator::file {

bool setFileLastModified(const QString& /*path*/, long /*secondsSince1970*/)
{
    return false; // received files carry the time they were written at, not the sender's
}

} // namespace session::communicator::file
