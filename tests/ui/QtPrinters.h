#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// How failing expectations show Qt's text types: as the text itself. In the global namespace, where the types live,
// so that GoogleTest finds them.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}
