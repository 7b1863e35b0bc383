#pragma once

#include "platform/x11/X11Connection.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace platform::x11 {

/// Reads the properties of one window. Each read is one round trip; a property that is missing or of another type,
/// like one of a window that has gone, reads as empty.
class X11WindowProperties {
public:
    X11WindowProperties(X11Connection& connection, XId window);

    /// The items of a property of 32-bit format, such as CARDINAL, ATOM or WINDOW, of `type` (any type for null).
    std::vector<unsigned long> items(const char* property, const char* type);
    /// The bytes of a property of 8-bit format; its type goes to `type` when given.
    QByteArray bytes(const char* property, XId* type = nullptr);

    /// _NET_WM_NAME, or else WM_NAME.
    QString title();
    /// The two strings of WM_CLASS: the instance's name and the class.
    std::pair<QString, QString> windowClass();

private:
    struct Reply;
    void read(const char* property, XId type, long maximumLength, Reply& reply);

    X11Connection& m_connection;
    XId m_window = 0;
};

} // namespace platform::x11
