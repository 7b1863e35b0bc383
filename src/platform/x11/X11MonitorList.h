#pragma once

#include "platform/MonitorList.h"
#include "platform/x11/X11Connection.h"

namespace platform::x11 {

/// The monitors as the RandR extension tells them: its monitor list, or else its active outputs.
class X11MonitorList : public MonitorList {
public:
    X11MonitorList();

    QList<Monitor> monitors() override;

private:
    QList<Monitor> fromMonitorList();
    QList<Monitor> fromOutputs();
    QRect screenRectangle();

    X11Connection m_connection;
    bool m_randr = false;
    int m_randrMinor = 0;
};

} // namespace platform::x11
