#pragma once

#include <QTemporaryDir>

namespace test {

/// Points this process, and the ones it starts, at an empty home folder, away from the developer's desktop session.
class TemporaryHome {
public:
    TemporaryHome();

    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

} // namespace test
