#pragma once

#include <QString>

/// An update that the user is offered: copies of the accepted manifest's values.
struct UpdateInfo {
    bool mandatory = false;
    QString version;
    QString urlDownload;
    /// The download page that "OK" opens.
    QString urlWeb;
    QString localFile;
};
