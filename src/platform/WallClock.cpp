/*
 * Asks Qt for the time afresh on each call.
 */
#include "platform/WallClock.h"

namespace platform {

QDateTime SystemWallClock::now() const
{
    // Can step backwards when the system clock is set.
    return QDateTime::currentDateTime();
}

} // namespace platform
