#include "search/BidWorlds.h"

#include "search/Sampler.h"

#include "platform/Random.h"

#include <algorithm>

namespace tarvel::search {

namespace {
// The trick games differ only in what they score; the tricks themselves come from one game
// without an early end, which a solo or solo slim would only cut short.
Contract trickGame(const Contract& c)
{
    Contract game = c;
    game.endsOnOtherTrick = false;
    for (int n = 0; n <= TRICKS; ++n) {
        game.declaringPoints[static_cast<std::size_t>(n)] = n;
        game.otherPoints[static_cast<std::size_t>(n)] = -n;
    }
    return game;
}
} // namespace

BidWorlds::BidWorlds(const Knowledge& knowledge, std::uint64_t seed, const BidLimits& limits)
    : seat_(knowledge.seat), horizon_(std::min(TRICKS, knowledge.position.tricksPlayed + limits.tricksAhead)),
      solver_(knowledge.contract, limits.tableBits)
{
    solver_.setNodeLimit(limits.nodesPerSolve);
    const Sampler sampler(knowledge);
    if (!sampler.possible())
        return;
    platform::SeededRandom random(seed);
    for (int w = 0; w < limits.worlds; ++w)
        worlds_.push_back(sampler.sample(random));
}

int BidWorlds::tricks(int i, const Contract& contract)
{
    const bool miserie = contract.endsOnDeclaringTrick;
    for (const Solved& s : solved_)
        if (s.world == i && s.troef == contract.troef && s.declaringSeats == contract.declaringSeats &&
            s.miserie == miserie && s.troel == contract.troel && s.threshold < 0)
            return s.tricks;
    const Contract game = miserie ? contract : trickGame(contract);
    solver_.setContract(game);
    solver_.setHorizon(horizon_);
    const int n = std::clamp(solver_.solve(world(i), 0, miserie ? 1 : TRICKS), 0, TRICKS);
    solved_.push_back({i, contract.troef, contract.declaringSeats, miserie, contract.troel, n, -1});
    return n;
}

int BidWorlds::settled(int i, const Contract& contract, int lo)
{
    for (const Solved& s : solved_)
        if (s.world == i && s.troef == contract.troef && s.declaringSeats == contract.declaringSeats &&
            s.miserie == contract.endsOnDeclaringTrick && s.troel == contract.troel && s.threshold == lo)
            return s.tricks;
    solver_.setContract(contract);
    solver_.setHorizon(TRICKS);
    const int n = solver_.solve(world(i), lo, lo + 1) > lo ? lo + 1 : lo;
    solved_.push_back(
        {i, contract.troef, contract.declaringSeats, contract.endsOnDeclaringTrick, contract.troel, n, lo});
    return n;
}

int BidWorlds::points(int i, const Contract& contract)
{
    // Points that change at one count of tricks only (a solo, a miserie) are settled by one
    // question to the end of the game; the others by the count as far as the horizon sees.
    const Contract::Range r = contract.pointsRange(seat_);
    const int n = r.hi == r.lo + 1 ? settled(i, contract, r.lo) : tricks(i, contract);
    return contract.pointsFor(seat_, n);
}

} // namespace tarvel::search
