#include "search/CardSearch.h"

#include "search/Sampler.h"
#include "search/Solver.h"

#include "platform/Random.h"

#include <algorithm>

namespace tarvel::search {

namespace {

// The range of the declaring side's tricks over which the seat's points still change: below
// `lo` and above `hi` they stay the same, so the search need not tell those apart.
struct Window {
    int lo = 0;
    int hi = TRICKS;
};

Window windowOf(const Contract& c, int seat)
{
    Window w;
    const auto points = [&](int n) { return c.pointsFor(seat, n); };
    while (w.lo < TRICKS && points(w.lo + 1) == points(0))
        ++w.lo;
    while (w.hi > 0 && points(w.hi - 1) == points(TRICKS))
        --w.hi;
    if (w.lo >= w.hi)
        w.hi = w.lo + 1;
    return w;
}

int horizonOf(const Knowledge& k, const SearchLimits& limits)
{
    const int inHand = countOf(k.position.hands[static_cast<std::size_t>(k.seat)]);
    const int exact = k.contract.endsOnDeclaringTrick ? limits.exactFromCardsMiserie : limits.exactFromCards;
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
    const Window w = windowOf(knowledge.contract, knowledge.seat);
    std::array<double, 64> total{};
    for (int i = 0; i < limits.worlds; ++i) {
        const Position world = sampler.sample(random);
        solver.newWorld();
        for (Card c : cardsOf(moves)) {
            Position next = world;
            playCard(next, knowledge.contract, c);
            const int n = std::clamp(solver.solve(next, w.lo, w.hi), w.lo, w.hi);
            total[static_cast<std::size_t>(c)] += knowledge.contract.pointsFor(knowledge.seat, n);
        }
    }
    // The best mean; of equals, the lowest card.
    constexpr double SAME = 1e-9;
    double best = 0;
    for (Card c : cardsOf(moves)) {
        const double mean = total[static_cast<std::size_t>(c)] / limits.worlds;
        choice.meanPoints[static_cast<std::size_t>(c)] = mean;
        const bool better = choice.card == NO_CARD || mean > best + SAME;
        if (better || (mean > best - SAME && valueOf(c) < valueOf(choice.card))) {
            if (better)
                best = mean;
            choice.card = c;
        }
    }
    choice.nodes = solver.nodes();
    return choice;
}

} // namespace tarvel::search
