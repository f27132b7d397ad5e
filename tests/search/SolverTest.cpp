// The search finds the value of an open game: the same as trying every legal card at every turn,
// whatever window it is asked in, with equal cards played once.
#include "RandomGames.h"

#include "search/Playout.h"
#include "search/Solver.h"

#include <gtest/gtest.h>

namespace tarvel::search {
namespace {

// Every legal card at every turn, one side taking the most tricks and the other the fewest.
int minimax(const Position& p, const Contract& c)
{
    if (p.over)
        return p.declaringTricks;
    const bool most = c.isDeclaring(p.toPlay()) == c.declaringWantsTricks();
    int best = most ? -1 : TRICKS + 1;
    for (Card card : cardsOf(legalCards(p, c))) {
        Position q = p;
        playCard(q, c, card);
        const int v = minimax(q, c);
        best = most ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

TEST(Solver, FindsTheValueOfEveryCardTriedInEveryWindow)
{
    platform::SeededRandom random(8);
    for (const ContractCase& cc : everyContract()) {
        const Contract contract = contractOf(cc);
        Solver solver(contract, 10);
        for (int game = 0; game < 60; ++game) {
            Position p = randomDeal(random, contract, below(random, SEATS), 4);
            playRandomly(random, p, contract, below(random, 4));
            const int exact = minimax(p, contract);
            solver.newWorld();
            ASSERT_EQ(solver.solve(p, -1, TRICKS + 1), exact) << cc.mode.toStdString();
            for (int k = 0; k < TRICKS; ++k) {
                const int v = solver.solve(p, k, k + 1);
                EXPECT_EQ(v > k, exact > k) << cc.mode.toStdString() << " window " << k;
            }
        }
    }
}

TEST(Solver, HandsTheRestToThePlayoutFromItsHorizon)
{
    platform::SeededRandom random(9);
    for (const ContractCase& cc : everyContract()) {
        const Contract contract = contractOf(cc);
        Solver solver(contract, 10);
        for (int game = 0; game < 40; ++game) {
            const Position p = randomDeal(random, contract, below(random, SEATS), 6);
            solver.setHorizon(p.tricksPlayed);
            EXPECT_EQ(solver.solve(p, -1, TRICKS + 1), playOut(p, contract));
        }
    }
}

TEST(Solver, KeepsOneOfCardsWithNothingBetweenThem)
{
    const CardSet out = ALL_CARDS & ~bitOf(cardOf(4, 12));
    const CardSet hand = bitOf(cardOf(4, 14)) | bitOf(cardOf(4, 13)) | bitOf(cardOf(4, 11)) |
                         bitOf(cardOf(4, 9)) | bitOf(cardOf(1, 2));
    // The queen is gone: ace, king and jack play alike; the nine and the two are alone.
    EXPECT_EQ(Solver::distinctCards(hand, out),
              bitOf(cardOf(4, 14)) | bitOf(cardOf(4, 9)) | bitOf(cardOf(1, 2)));
}

} // namespace
} // namespace tarvel::search
