#pragma once

#include "app/AutoJoinInfo.h"

#include <QStringList>

namespace application::autojoin {

/// The options "-s key", "-p password", "-n name", "-t stamp", "-c", "-u" and "-nop" among the process arguments,
/// plain or, all of them, in the hexadecimal or the Base64 form. Element 0 is the program and is never read.
class AutoJoinInfoFromCmdLine : public AutoJoinInfo {
    Q_OBJECT

public:
    explicit AutoJoinInfoFromCmdLine(const QStringList& arguments, QObject* parent = nullptr);

    bool check(bool verbose) override;
    bool detectObfuscatedMode() override;
    /// True when the options are written in the hexadecimal form.
    bool detectEncodedMode() const;

private:
    QStringList m_arguments;
};

} // namespace application::autojoin
