#pragma once

#include <QByteArray>
#include <QString>

namespace test {

/// `text` in the hexadecimal form: "-", then for every change of a character's high byte "-" and that byte, and the
/// low byte of each character; "abc" is "-00616263".
inline QString hexadecimalForm(const QString& text)
{
    QString form;
    int high = -1;
    for (const QChar character : text) {
        if (character.row() != high) {
            high = character.row();
            form += QStringLiteral("-%1").arg(high, 2, 16, QChar(u'0'));
        }
        form += QStringLiteral("%1").arg(character.cell(), 2, 16, QChar(u'0'));
    }
    return form;
}

inline QString base64Form(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

} // namespace test
