// The settings a simulated table starts with, put into its store before the table opens it:
// the analytics question answered, the difficulty and speed of the run, confirmation as drawn.
#pragma once

#include <QString>

namespace platform {
class MemoryKeyValueStore;
}

namespace tarvel::sim {

struct SimSettings {
    QString playerName = QStringLiteral("Speler");
    QString difficulty = QStringLiteral("NORMAL");
    double snelheid = 1;
    bool bevestiging = true;
    bool track = true;
    // The zoom that fits the simulated window exactly.
    double scale = 1;
};

void prefillSettings(platform::MemoryKeyValueStore& store, const SimSettings& settings);

} // namespace tarvel::sim
