// The wall clock, for what the game stamps with the real date and time: the clients' identifiers
// and the score sheet's rows. The app reads the system's; tests and the simulation stand still.
#pragma once

#include <QDateTime>

namespace platform {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual QDateTime now() const = 0;
};

// The system's clock, local time.
class SystemWallClock final : public WallClock {
public:
    QDateTime now() const override;
};

// Stands at one moment, so that a replayed party stamps the same.
class FixedWallClock final : public WallClock {
public:
    explicit FixedWallClock(qint64 msSinceEpoch = 0) : now_(QDateTime::fromMSecsSinceEpoch(msSinceEpoch)) {}
    QDateTime now() const override { return now_; }

private:
    QDateTime now_;
};

} // namespace platform
