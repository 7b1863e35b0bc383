#pragma once

#include <QIcon>
#include <QString>

namespace tools {

/// The icon of a picture among the program's resources, made on the first request for its path and kept for the
/// life of the process.
///
/// An icon drawn from a scalable picture files each size it is drawn at in the shared pixmap cache under a key of its
/// own. An icon made afresh for every list row, balloon or tool bar button therefore leaves entries that nothing asks
/// for again, and the cache fills with them meeting after meeting; one icon per path finds its pictures there again.
/// GUI thread.
const QIcon& resourceIcon(const QString& path);

} // namespace tools
