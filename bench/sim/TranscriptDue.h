// What a transcript's reader expects to come, and by when: the speed as it changed, and the
// lines that a delay started earlier owes it, each with the moments it may come between.
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tarvel::sim {

// Two moments of a transcript are one when they are this close: the lines give fifteen
// significant digits.
inline constexpr double SAME_MOMENT_MS = 0.01;

class SpeedHistory {
public:
    void start(double t, double speed);
    void change(double t, double speed) { changes_.emplace_back(t, speed); }
    double now() const { return changes_.back().second; }
    double at(double t) const;
    // The slowest and the fastest speed in effect at some moment from `from` to `to`.
    std::pair<double, double> range(double from, double to) const;

private:
    std::vector<std::pair<double, double>> changes_;
};

enum class DueKind { DealRequest, ComputerDeal, Answer, Play };

// A delay started at `since`: minMs to maxMs at speed 1 divided by the speed of then, and
// after it thenMs more divided by the speed of when that second delay starts. A fixed delay
// is given at speed 1.
struct Due {
    DueKind kind = DueKind::DealRequest;
    // The seat the line comes from or names; -1 when the line names none.
    int seat = -1;
    double since = 0;
    double speed = 1;
    double minMs = 0;
    double maxMs = 0;
    double thenMs = 0;
    // Only an earliest moment: a person answers when it suits them.
    bool open = false;
    // Gathering the cards takes it away.
    bool gone = true;
    QString what;

    double earliest(const SpeedHistory& speeds, double t) const;
    double latest(const SpeedHistory& speeds, double t) const;
};

class DueList {
public:
    void add(Due due) { dues_.push_back(std::move(due)); }
    // Adds it in the place of a due of the same kind and name: a later order of the same
    // thing is the one carried out.
    void replace(Due due);
    bool has(DueKind kind, int seat) const;
    // Takes the due of this kind and seat that a line at t meets; nothing when one did, else
    // what was expected instead.
    std::optional<QString> take(DueKind kind, int seat, double t, const SpeedHistory& speeds);
    // What should have come before t and did not.
    std::optional<QString> overdue(double t, const SpeedHistory& speeds) const;
    // A gathering: the answers, the cards and the deal request after a game will not come.
    void gather();
    void clear() { dues_.clear(); }

private:
    std::vector<Due> dues_;
};

} // namespace tarvel::sim
