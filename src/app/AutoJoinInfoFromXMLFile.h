#pragma once

#include "app/AutoJoinInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace application::autojoin {

/// The file "parameters.xml" that an installer may leave next to the executable for one start:
///
///     <parameters ver="1.0">
///         <session cr="false" uri="false"><sid>123-456-789</sid><sn>Ann</sn><pw>secret</pw></session>
///     </parameters>
///
/// A "session" without the attribute "cr" is not read. The program deletes the file when it quits.
class AutoJoinInfoFromXMLFile : public AutoJoinInfo {
    Q_OBJECT

public:
    /// `folder` is where the file is looked for: the executable's folder unless a caller says otherwise.
    explicit AutoJoinInfoFromXMLFile(const QString& folder = defaultFolder(), QObject* parent = nullptr);

    bool check(bool verbose) override;
    bool checkXML(const QFileInfo& file, bool verbose);
    /// Always false: the file's values are read as written.
    bool detectObfuscatedMode() override { return false; }

    static QString defaultFolder() { return QCoreApplication::applicationDirPath(); }
    /// The parameter file in `folder`, or an empty file information when there is none.
    static QFileInfo checkAutoJoinInfoFromXML(const QString& folder = defaultFolder());
    /// Removes the parameter file, if any, whether or not it was used. Never throws.
    static void deleteAutoJoinInfoXML(const QString& folder = defaultFolder());

private:
    QString m_folder;
};

} // namespace application::autojoin
