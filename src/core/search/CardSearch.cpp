/*
 * Picks a card by sampling: each deal drawn from the knowledge is solved once per candidate card,
 * and the points are summed by card number. The highest mean wins. An empty set, a single
 * candidate or knowledge that no deal fits returns before any solving.
 */
#include "search/CardSearch.h"

#include "search/Sampler.h"
#include "search/Solver.h"

#include "platform/Random.h"

#include <algorithm>

namespace tarvel::search {

namespace {

int horizonOf(const Knowledge& k, const SearchLimits& limits)
{
    const int inHand = countOf(k.position.hands[static_cast<std::size_t>(k.seat)]);
    const int exact = k.contract.endsOnDeclaringTrick ? limits.exactFromCardsMiserie : limits.exactFromCards;
    // Outside miserie, the default limits give a horizon of 3 with 13 cards in hand and no trick
    // played, and of 13 with 8 cards.
    if (inHand <= exact)
        return TRICKS;
    return std::min(TRICKS, k.position.tricksPlayed + limits.tricksAhead);
}

} // namespace

CardChoice chooseCard(const Knowledge& knowledge, CardSet allowed, std::uint64_t seed,
                      const SearchLimits& limits)
{
    CardChoice choice;
    const Position& known = knowledge.position;
    const CardSet moves = Solver::distinctCards(allowed, known.cardsOut() | knowledge.unseen);
    if (moves == 0)
        return choice;
    choice.weighed = moves;
    if (countOf(moves) == 1) {
        choice.card = lowestOf(moves);
        return choice;
    }
    const Sampler sampler(knowledge);
    if (!sampler.possible()) {
        choice.card = lowestOf(moves);
        return choice;
    }
    platform::SeededRandom random(seed);
    Solver solver(knowledge.contract, limits.tableBits);
    solver.setHorizon(horizonOf(knowledge, limits));
    solver.setNodeLimit(limits.nodesPerSolve);
    const Contract::Range w = knowledge.contract.pointsRange(knowledge.seat);
    std::array<double, 64> total{};
    int worlds = 0;
    // The node budget is checked only between worlds, so every move is weighed in the same deals
    // and the means can be compared.
    for (; worlds < limits.mostWorlds && (worlds < limits.worlds || solver.nodes() < limits.nodesPerDecision);
         ++worlds) {
        const Position world = sampler.sample(random);
        solver.newWorld();
        for (Card c : cardsOf(moves)) {
            Position next = world;
            playCard(next, knowledge.contract, c);
            // Counts beyond either end of the range score the same as that end, so clamping
            // changes no points.
            const int n = std::clamp(solver.solve(next, w.lo, w.hi), w.lo, w.hi);
            total[static_cast<std::size_t>(c)] += knowledge.contract.pointsFor(knowledge.seat, n);
        }
    }
    // The best mean; of equals, the lowest card.
    constexpr double SAME = 1e-9;
    double best = 0;
    for (Card c : cardsOf(moves)) {
        const double mean = total[static_cast<std::size_t>(c)] / worlds;
        choice.meanPoints[static_cast<std::size_t>(c)] = mean;
        const bool better = choice.card == NO_CARD || mean > best + SAME;
        if (better || (mean > best - SAME && valueOf(c) < valueOf(choice.card))) {
            // A tie may change the card but not the mark, so a run of nearly equal means cannot
            // pull it down step by step.
            if (better)
                best = mean;
            choice.card = c;
        }
    }
    choice.nodes = solver.nodes();
    return choice;
}

} // namespace tarvel::search
