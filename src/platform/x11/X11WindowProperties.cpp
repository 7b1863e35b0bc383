/*
 * Reads the properties of one window through Xlib and turns them into items, bytes or text.
 * `items` and `bytes` each hand a `Reply` to `read` and copy the data out before the `Reply` frees
 * Xlib's buffer; `title` and `windowClass` build on `bytes`. A property that is missing,
 * unreadable or of another format than expected gives an empty result.
 */
#include "platform/x11/X11WindowProperties.h"

#include "platform/x11/X11ErrorTrap.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform::x11 {
namespace {

// In 32-bit units: enough for the largest icons, and a bound on what a misbehaving client can make us read.
constexpr long kMaximumLength = long{1} << 22;
constexpr long kTextLength = 4096;
constexpr int kFormat8 = 8;
constexpr int kFormat32 = 32;

} // namespace

// Owns the buffer that Xlib allocates. It cannot be copied, as two owners would free the same
// buffer twice.
struct X11WindowProperties::Reply {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned char* data = nullptr;

    Reply() = default;
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;
    ~Reply()
    {
        if (data != nullptr)
            XFree(data);
    }
};

X11WindowProperties::X11WindowProperties(X11Connection& connection, XId window)
    : m_connection(connection)
    , m_window(window)
{
}

void X11WindowProperties::read(const char* property, XId type, long maximumLength, Reply& reply)
{
    unsigned long remaining = 0;
    // Set up before the request, so that the error for a window that has gone falls within it.
    X11ErrorTrap trap(m_connection);
    if (XGetWindowProperty(m_connection.display(), m_window, m_connection.atom(property), 0, maximumLength, False, type,
                           &reply.type, &reply.format, &reply.count, &remaining, &reply.data) != Success ||
        !trap.succeededSoFar()) {
        // Whatever the other fields hold after a failure, the callers then copy nothing.
        reply.count = 0;
    }
}

std::vector<unsigned long> X11WindowProperties::items(const char* property, const char* type)
{
    Reply reply;
    read(property, type != nullptr ? m_connection.atom(type) : AnyPropertyType, kMaximumLength, reply);
    if (reply.format != kFormat32 || reply.data == nullptr)
        return {};
    // Xlib hands 32-bit items over as longs, whatever the size of a long.
    const auto* items = reinterpret_cast<const unsigned long*>(reply.data);
    return {items, items + reply.count};
}

QByteArray X11WindowProperties::bytes(const char* property, XId* type)
{
    Reply reply;
    read(property, AnyPropertyType, kTextLength, reply);
    // Set before the format is tested, so that the caller learns the type even when the result is
    // empty.
    if (type != nullptr)
        *type = reply.type;
    if (reply.format != kFormat8 || reply.data == nullptr)
        return {};
    return {reinterpret_cast<const char*>(reply.data), static_cast<qsizetype>(reply.count)};
}

QString X11WindowProperties::title()
{
    const XId utf8 = m_connection.atom("UTF8_STRING");
    XId type = None;
    // The type decides, not the text: a `_NET_WM_NAME` that is set but empty gives an empty title,
    // and `WM_NAME` is not read.
    if (const QByteArray name = bytes("_NET_WM_NAME", &type); type == utf8)
        return QString::fromUtf8(name);
    const QByteArray name = bytes("WM_NAME", &type);
    if (type == utf8)
        return QString::fromUtf8(name);
    if (type == m_connection.atom("COMPOUND_TEXT")) {
        XTextProperty text{reinterpret_cast<unsigned char*>(const_cast<char*>(name.constData())), type, kFormat8,
                           static_cast<unsigned long>(name.size())};
        char** list = nullptr;
        int count = 0;
        // Only the first string becomes the title. Without a converted string the bytes are read
        // as Latin-1 below.
        if (Xutf8TextPropertyToTextList(m_connection.display(), &text, &list, &count) == Success && count > 0) {
            const QString converted = QString::fromUtf8(list[0]);
            XFreeStringList(list);
            return converted;
        }
    }
    return QString::fromLatin1(name);
}

std::pair<QString, QString> X11WindowProperties::windowClass()
{
    // Two strings, each ending in a NUL.
    const QList<QByteArray> parts = bytes("WM_CLASS").split('\0');
    // The instance's name comes first, then the class; `value` gives an empty string for a missing
    // part.
    return {QString::fromLatin1(parts.value(0)), QString::fromLatin1(parts.value(1))};
}

} // namespace platform::x11
