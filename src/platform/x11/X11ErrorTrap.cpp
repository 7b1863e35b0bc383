#include "platform/x11/X11ErrorTrap.h"

#include <X11/Xlib.h>

namespace platform::x11 {

X11ErrorTrap::X11ErrorTrap(X11Connection& connection)
    : m_connection(connection)
    , m_firstSerial(NextRequest(connection.display()))
{
    m_connection.addTrap(1);
}

X11ErrorTrap::~X11ErrorTrap()
{
    m_connection.addTrap(-1);
}

bool X11ErrorTrap::succeeded()
{
    XSync(m_connection.display(), False);
    return succeededSoFar();
}

bool X11ErrorTrap::succeededSoFar()
{
    if (const auto error = m_connection.takeError(); error && error->serial >= m_firstSerial)
        m_failed = true;
    return !m_failed;
}

} // namespace platform::x11
