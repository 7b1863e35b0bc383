/*
 * Supplies the default clock, a stateless object that asks Qt for the local time on each call.
 */
#include "base/LogClock.h"

namespace {

class SystemClock final : public LogClock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace

std::shared_ptr<const LogClock> LogClock::system()
{
    return std::make_shared<const SystemClock>();
}
