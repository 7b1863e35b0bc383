#pragma once

#include "app/AutoJoinInfo.h"

#include <QStringList>

namespace application::autojoin {

/// The fields of the executable's own name, "<product>_<key>_<name>_<password>_c_uri_nop_<stamp>", split at "_";
/// any field after the key may be missing, and all of them may be written in the hexadecimal or the Base64 form.
class AutoJoinInfoFromFileName : public AutoJoinInfo {
    Q_OBJECT

public:
    explicit AutoJoinInfoFromFileName(const QString& applicationFilePath, QObject* parent = nullptr);

    bool check(bool verbose) override;
    bool detectObfuscatedMode() override;

private:
    QString m_applicationFilePath;
    QStringList m_fields;
};

} // namespace application::autojoin
