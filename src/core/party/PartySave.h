// The save of one party: what it started from, every input of the human with its moment, and
// where the party stood when it was saved. It is text, a line per input, so it grows by a line
// an event, and every time and draw reads back to the last bit.
#pragma once

#include "base/InputJournal.h"
#include "platform/Random.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvel {

// A moment of the table's clock, exact to the timer: the time, and how many of the timers due
// at that very time had fired.
struct ClockPosition {
    double ms = 0;
    std::uint64_t firedAtNow = 0;
    bool operator==(const ClockPosition&) const = default;
};

// The table when its party starts: the seed and the wall clock its clients were made with,
// where its random draws stand, and the settings that decide how it plays.
struct PartyStart {
    std::uint64_t seed = 0;
    std::int64_t clientsMadeAtMs = 0;
    ClockPosition at;
    platform::SeededRandom::State random{};
    QString naam;
    QString difficulty;
    double snelheid = 1;
    bool bevestiging = true;
    double zoom = 1;
    // The window and the full screen, in device pixels.
    std::array<double, 4> window{};
    bool operator==(const PartyStart&) const = default;
};

struct TimedInput {
    ClockPosition at;
    PlayerInput input;
    bool operator==(const TimedInput&) const = default;
};

// Where the party stood when it was saved, with what a replay must find there too.
struct PartyEnd {
    ClockPosition at;
    std::uint64_t messages = 0;
    std::uint64_t logLines = 0;
    std::uint64_t scoreRows = 0;
    bool operator==(const PartyEnd&) const = default;
};

struct PartySave {
    QString gameVersion;
    PartyStart start;
    std::vector<TimedInput> inputs;
    PartyEnd end;
};

// Why a save was not resumed.
enum class SaveRefusal { None, Empty, Truncated, Damaged, NewerFormat, Diverged };

struct ReadSave {
    std::optional<PartySave> save;
    SaveRefusal refusal = SaveRefusal::None;
};

namespace saveformat {

inline constexpr int FORMAT_VERSION = 1;

// The first lines: the format, the game's version and the start.
QByteArray headerText(const QString& gameVersion, const PartyStart& start);
QByteArray inputLine(const TimedInput& input);
// The last line; check is the hash of every byte before it.
QByteArray endLine(const PartyEnd& end, std::uint64_t check);
ReadSave read(const QByteArray& bytes);

} // namespace saveformat

} // namespace tarvel
