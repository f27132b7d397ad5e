// The best play of an open game: alpha-beta over the declaring side's tricks, one side taking
// the most and the other the fewest (in miserie the other way round), with a table of the
// positions met at the start of a trick, equal cards played once and likely cards first.
#pragma once

#include "search/Contract.h"
#include "search/Position.h"

#include <cstdint>
#include <vector>

namespace tarvel::search {

class Solver {
public:
    // 2^tableBits positions are remembered.
    explicit Solver(const Contract& contract, int tableBits = 16);

    // Forgets every position: the next solve is about other hands.
    void newWorld();
    // Plays another contract from now on, forgetting every position.
    void setContract(const Contract& contract);
    // From the start of this trick (0 to 13) on the game is played out by the playout's rules
    // instead of searched; 13, the default, searches to the end.
    void setHorizon(int tricksPlayed)
    {
        if (tricksPlayed != horizon_)
            newWorld();
        horizon_ = tricksPlayed;
    }

    // The declaring side's tricks at the end of the game when both sides play their best from p
    // on: exact when strictly between lo and hi, else at most lo or at least hi.
    int solve(const Position& p, int lo, int hi);

    // A solve that has searched this many positions plays every trick it has not yet begun out
    // by the playout: a bound on the work that does not depend on the machine.
    void setNodeLimit(std::uint64_t nodes) { nodeLimit_ = nodes; }

    // Positions searched since the solver was made.
    std::uint64_t nodes() const { return nodes_; }
    const Contract& contract() const { return contract_; }

    // The cards of `legal` that play differently: of cards with no other card still out between
    // them, only the highest is kept.
    static CardSet distinctCards(CardSet legal, CardSet out);

private:
    struct Entry {
        std::array<CardSet, SEATS> hands{};
        std::uint32_t generation = 0;
        std::uint8_t leader = 0;
        // Bounds on the declaring side's tricks still to come.
        std::int8_t lower = 0;
        std::int8_t upper = TRICKS;
        Card best = NO_CARD;
    };

    int search(const Position& p, int alpha, int beta);
    Entry* probe(const std::array<CardSet, SEATS>& key, int leader);
    // The cards to try, the most promising first; returns how many.
    int orderedMoves(const Position& p, Card hint, std::array<Card, TRICKS>& moves) const;
    bool maximises(int seat) const { return contract_.isDeclaring(seat) == wantsTricks_; }

    Contract contract_;
    bool wantsTricks_;
    std::vector<Entry> table_;
    std::uint64_t mask_;
    std::uint32_t generation_ = 1;
    int horizon_ = TRICKS;
    std::uint64_t nodeLimit_ = UINT64_MAX;
    std::uint64_t solveStart_ = 0;
    std::uint64_t nodes_ = 0;
};

} // namespace tarvel::search
