// One headless table for the simulation: its clock, its seeded random source, settings in
// memory, a recording analytics client, a fixed wall-clock millisecond for the client
// identifiers, and the table master with its start screens, on a stage of a phone's size.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace platform {
class RecordingAnalyticsClient;
class Scheduler;
class Tweener;
}  // namespace platform

namespace tarvel {
class SaveSettings;
class TableMain;
struct ViewConstants;
}  // namespace tarvel

namespace tarvel::sim {

struct SimTableSettings {
    QString difficulty = QStringLiteral("NORMAL");
    double snelheid = 1;
    bool bevestiging = true;
    bool track = true;
    QString playerName = QStringLiteral("Speler");
};

class SimTable {
public:
    // Any fixed value will do: the identifiers must not depend on when the run happens.
    static constexpr int WALL_CLOCK_MILLISECOND = 417;
    static constexpr double SCREEN_WIDTH = 1080;
    static constexpr double SCREEN_HEIGHT = 1920;

    SimTable(std::uint64_t seed, const SimTableSettings& settings);
    ~SimTable();
    SimTable(const SimTable&) = delete;
    SimTable& operator=(const SimTable&) = delete;

    // "Start" on the join screen, the way the user leaves the start screens.
    void start();

    TableMain& table();
    platform::Scheduler& scheduler();
    platform::Tweener& tweener();
    ViewConstants& viewConstants();
    SaveSettings& settings();
    platform::RecordingAnalyticsClient& tracker();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace tarvel::sim
