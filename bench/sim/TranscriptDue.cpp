/*
 * Checks when a transcript line comes against the delays still owed. Each due turns its delay into
 * a window of moments, using the speeds in SpeedHistory; take removes the due a line meets, and
 * overdue reports one whose window has closed. start must run before any speed is asked for, since
 * the lookups read the first entry.
 */
#include "TranscriptDue.h"

#include <algorithm>

namespace tarvel::sim {

void SpeedHistory::start(double t, double speed)
{
    changes_.assign(1, {t, speed});
}

double SpeedHistory::at(double t) const
{
    // A moment before the first entry gets the first speed. The last match wins, so changes must
    // be appended in time order.
    double speed = changes_.front().second;
    for (const auto& [since, value] : changes_)
        if (since <= t)
            speed = value;
    return speed;
}

std::pair<double, double> SpeedHistory::range(double from, double to) const
{
    double slowest = at(from);
    double fastest = slowest;
    for (const auto& [since, value] : changes_)
        if (since > from && since <= to) {
            slowest = std::min(slowest, value);
            fastest = std::max(fastest, value);
        }
    return {slowest, fastest};
}

double Due::earliest(const SpeedHistory& speeds, double t) const
{
    // The fastest speed gives the shortest second delay: since 1000, speed 2, minMs 500, thenMs
    // 300 and a fastest speed of 3 give 1000 + 250 + 100 = 1350.
    return since + minMs / speed + (thenMs > 0 ? thenMs / speeds.range(since, t).second : 0);
}

double Due::latest(const SpeedHistory& speeds, double t) const
{
    return since + maxMs / speed + (thenMs > 0 ? thenMs / speeds.range(since, t).first : 0);
}

void DueList::replace(Due due)
{
    dues_.erase(std::remove_if(dues_.begin(), dues_.end(),
                               [&](const Due& old) { return old.kind == due.kind && old.what == due.what; }),
                dues_.end());
    add(std::move(due));
}

bool DueList::has(DueKind kind, int seat) const
{
    return std::any_of(dues_.begin(), dues_.end(),
                       [&](const Due& due) { return due.kind == kind && due.seat == seat; });
}

std::optional<QString> DueList::take(DueKind kind, int seat, double t, const SpeedHistory& speeds)
{
    QString expected;
    for (auto it = dues_.begin(); it != dues_.end(); ++it) {
        // A due with seat -1 accepts a line from any seat.
        if (it->kind != kind || (it->seat != -1 && it->seat != seat))
            continue;
        const double earliest = it->earliest(speeds, t);
        const double latest = it->latest(speeds, t);
        if (t >= earliest - SAME_MOMENT_MS && (it->open || t <= latest + SAME_MOMENT_MS)) {
            // Erasing invalidates the iterator, so the loop must end here; one line settles one
            // due, the first added that fits.
            dues_.erase(it);
            return std::nullopt;
        }
        expected += QStringLiteral(" %1 between %2 and %3;")
                        .arg(it->what)
                        .arg(earliest, 0, 'f', 3)
                        .arg(it->open ? QStringLiteral("any later moment") : QString::number(latest, 'f', 3));
    }
    return expected.isEmpty() ? QStringLiteral(" nothing") : expected;
}

std::optional<QString> DueList::overdue(double t, const SpeedHistory& speeds) const
{
    for (const Due& due : dues_)
        if (!due.open && due.latest(speeds, t) < t - SAME_MOMENT_MS)
            return QStringLiteral("%1 was due by %2").arg(due.what).arg(due.latest(speeds, t), 0, 'f', 3);
    return std::nullopt;
}

void DueList::gather()
{
    dues_.erase(std::remove_if(dues_.begin(), dues_.end(), [](const Due& due) { return due.gone; }),
                dues_.end());
}

} // namespace tarvel::sim
