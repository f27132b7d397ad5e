// One deal played by four computer players of given levels, on a table of its own: the deal as
// given, the bidding round with the table's rules, every card checked by the table's referee,
// the tricks and the points as the table books them. Seat 0 is a computer player too.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace tarvel::arena {

inline constexpr int SEATS = 4;

struct ArenaDeal {
    // The cards of each seat by their position in the deck (0 to 51).
    std::array<std::vector<int>, SEATS> hands;
    int dealer = 0;
    // The last card dealt, which proposes the trump; held by the dealer.
    int lastCard = 0;
};

struct DealOutcome {
    // Empty when everybody passed.
    QString mode;
    std::uint8_t declaringSeats = 0;
    bool declaringWon = false;
    std::array<int, SEATS> points{};
    int tricks = 0;
    // Cards the referee would have refused, answers it could not take: always 0 in a sound game.
    int faults = 0;
    // How long each seat took over each of its decisions, wall clock, in milliseconds.
    std::array<std::vector<double>, SEATS> decisionMs;
};

// `levels` are the difficulty texts of seats 0 to 3; `seed` fixes every draw at the table.
DealOutcome playDeal(const ArenaDeal& deal, const std::array<QString, SEATS>& levels, std::uint64_t seed);

// A random deal of the 52 cards by `dealer`, the shuffle drawn from `seed`.
ArenaDeal randomDeal(std::uint64_t seed, int dealer);

} // namespace tarvel::arena
