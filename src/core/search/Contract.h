// A game's contract as the search plays it: the trump, the troel lead, the declaring seats, the
// points each side gets for every number of tricks the declaring side can end with, and when the
// game stops early. Made once per game from the table's own scoring, so both always agree.
#pragma once

#include "search/CardSet.h"

#include <QString>

#include <array>
#include <cstdint>

namespace tarvel::search {

inline constexpr int SEATS = 4;
inline constexpr int TRICKS = 13;

struct Contract {
    int troef = 0;
    // Every card of the trump suit; none without trump.
    CardSet trumps = 0;
    // The first trick is led with the ace of trumps.
    bool troel = false;
    // Bit s set: seat s plays the contract.
    std::uint8_t declaringSeats = 0;
    // The game stops after a trick the declaring side (miserie) or the other side (solo) wins.
    bool endsOnDeclaringTrick = false;
    bool endsOnOtherTrick = false;
    // Points of each player of a side, by the declaring side's tricks at the end (0 to 13).
    std::array<int, TRICKS + 1> declaringPoints{};
    std::array<int, TRICKS + 1> otherPoints{};

    bool isDeclaring(int seat) const { return (declaringSeats >> seat) & 1; }
    int pointsFor(int seat, int declaringTricks) const
    {
        return isDeclaring(seat) ? declaringPoints[static_cast<std::size_t>(declaringTricks)]
                                 : otherPoints[static_cast<std::size_t>(declaringTricks)];
    }
    // The declaring side is better off with more tricks (every contract but miserie).
    bool declaringWantsTricks() const { return declaringPoints[TRICKS] > declaringPoints[0]; }

    // The declaring side's tricks between which the seat's points change: the same for every
    // count up to `lo` and for every count from `hi` on, so a search need not tell those apart.
    struct Range {
        int lo = 0;
        int hi = TRICKS;
    };
    Range pointsRange(int seat) const
    {
        Range r;
        while (r.lo < TRICKS && pointsFor(seat, r.lo + 1) == pointsFor(seat, 0))
            ++r.lo;
        while (r.hi > 0 && pointsFor(seat, r.hi - 1) == pointsFor(seat, TRICKS))
            --r.hi;
        if (r.lo >= r.hi)
            r.hi = r.lo + 1;
        return r;
    }
};

// `mode` is the contract's mode text, `aantal` the tricks bid for an abondance.
Contract contractOf(const QString& mode, int troef, std::uint8_t declaringSeats, int aantal);

} // namespace tarvel::search
