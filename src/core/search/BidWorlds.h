// Deals of the cards a seat has not seen, for weighing its answers in the bidding: in each deal
// any contract the answer may lead to is played with every hand open, and the seat's points are
// read off. One open game is searched once per deal, whatever contracts share it.
#pragma once

#include "search/Knowledge.h"
#include "search/Solver.h"

#include <cstdint>
#include <vector>

namespace tarvel::search {

struct BidLimits {
    int worlds = 36;
    // Tricks searched before the playout decides the rest.
    int tricksAhead = 2;
    std::uint64_t nodesPerSolve = 20000;
    int tableBits = 14;
};

class BidWorlds {
public:
    // The deals fit the knowledge's `fits`: what the answers so far say of the hands.
    BidWorlds(const Knowledge& knowledge, std::uint64_t seed, const BidLimits& limits = {});

    int size() const { return static_cast<int>(worlds_.size()); }
    const Position& world(int i) const { return worlds_[static_cast<std::size_t>(i)]; }
    // The seat's points when `contract` is played in deal i.
    int points(int i, const Contract& contract);

private:
    // The declaring side's tricks in one open game of one deal.
    struct Solved {
        int world;
        int troef;
        std::uint8_t declaringSeats;
        bool miserie;
        bool troel;
        int tricks;
        // The count asked about, for a yes or no answer; -1 for a count.
        int threshold;
    };
    int tricks(int i, const Contract& contract);
    int settled(int i, const Contract& contract, int lo);

    int seat_;
    int horizon_;
    std::vector<Position> worlds_;
    std::vector<Solved> solved_;
    Solver solver_;
};

} // namespace tarvel::search
