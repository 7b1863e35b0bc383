#pragma once

#include <QString>

namespace session::communicator::file {

/// Would give a received file its offered modification time, in seconds since 1970. Received files keep the time
/// they were written at, so this changes nothing and returns false.
bool setFileLastModified(const QString& path, long secondsSince1970);

} // namespace session::communicator::file
