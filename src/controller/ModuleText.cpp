#include "controller/ModuleText.h"

#include <QtEndian>

namespace controller {

QString ModuleText::read(QByteArrayView payload)
{
    QString text;
    const qsizetype units = payload.size() / 2;
    text.reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
        const auto unit = qFromLittleEndian<quint16>(payload.data() + 2 * i);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

QByteArray ModuleText::write(const QString& text)
{
    QByteArray bytes(2 * (text.size() + 1), '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text.at(i).unicode(), bytes.data() + 2 * i);
    return bytes;
}

} // namespace controller
