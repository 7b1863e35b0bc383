#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace controller {

/// The texts participants send each other in module messages: UTF-16 code units, little-endian, ended by a 0 unit.
class ModuleText {
public:
    ModuleText() = delete;

    /// The text up to the first 0 unit, or up to the end of the payload when the 0 unit is missing; a last odd byte
    /// is no unit and is dropped. Never reads past the payload.
    static QString read(QByteArrayView payload);
    /// The text's units and the closing 0 unit: 2 x (length + 1) bytes.
    static QByteArray write(const QString& text);
};

} // namespace controller
