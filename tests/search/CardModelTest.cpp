// The search's card model plays by the table's own rules: the same winner of every trick, the
// same legal cards as the referee, the same early ends and the same points.
#include "RandomGames.h"

#include "rules/Referee.h"
#include "rules/Scoring.h"
#include "rules/TrickRules.h"
#include "search/Playout.h"

#include <gtest/gtest.h>

namespace tarvel::search {
namespace {

// Turns a card of the search into the form that the table's rules take, so both sides judge the
// same card.
rules::SuitValue asSuitValue(Card c)
{
    return {soortOf(c), valueOf(c)};
}

TEST(CardModel, NamesEachCardBySuitAndValue)
{
    // Suits are numbered from 1, which leaves 0 free for no trump.
    for (int s = 1; s <= SUITS; ++s)
        for (int v = LOWEST_VALUE; v <= HIGHEST_VALUE; ++v) {
            const Card c = cardOf(s, v);
            EXPECT_EQ(soortOf(c), s);
            EXPECT_EQ(valueOf(c), v);
            EXPECT_NE(suitMask(s) & bitOf(c), 0u);
        }
    EXPECT_EQ(countOf(ALL_CARDS), 52);
    // With no trump the mask is empty, so no card can count as a trump.
    EXPECT_EQ(suitMask(0), 0u);
}

TEST(CardModel, TrickWinnerIsTheTables)
{
    platform::SeededRandom random(5);
    for (int i = 0; i < 20000; ++i) {
        // Draws 0 to 4: no trump or one of the four suits.
        const int troef = below(random, 5);
        const Contract contract = contractOf({TableVocabulary::MODE_2vs2, troef, 0b0101, 0});
        const int leader = below(random, SEATS);
        Position p = randomDeal(random, contract, leader);
        std::vector<rules::SuitValue> trick;
        for (int k = 0; k < SEATS; ++k) {
            // Mostly the suit led, so that following and trumping both come up.
            CardSet from = p.hands[static_cast<std::size_t>(p.toPlay())];
            // Two times in three the seat follows suit if it can. Otherwise any card of the hand
            // may come, even one the rules forbid, since the winner must be right for any four
            // cards.
            if (k > 0 && below(random, 3) > 0 && (from & p.led) != 0)
                from &= p.led;
            const Card c = nthOf(from, below(random, countOf(from)));
            trick.push_back(asSuitValue(c));
            playCard(p, contract, c);
            // The index counts from the leader, so it is turned into a seat: leader 3 and index 2
            // give (3 + 2) % 4 = seat 1.
            const int winner = (leader + rules::winningCardIndex(trick, troef)) % SEATS;
            // After the fourth card the model has moved on to the next trick, so the winner is
            // read from its leader. Before that, bestSeat must be right after each card.
            EXPECT_EQ(k < SEATS - 1 ? p.bestSeat : p.leader, winner);
        }
    }
}

// The referee's test of one card for the seat to play.
bool refereeAllows(const Position& p, const ContractCase& cc, Card card)
{
    rules::RefereeInput in;
    in.gameExists = true;
    in.mode = cc.mode;
    in.troef = cc.troef;
    in.firstTrick = p.tricksPlayed == 0;
    // Set only when a card already lies in the trick; for the leader there is no suit to follow.
    if (p.cardsInTrick > 0)
        in.ledSuit = soortOf(p.trick[0]);
    in.card = asSuitValue(card);
    // Ownership and turn are given as met, so that they cannot be the reason for a refusal.
    in.cardIsOwn = true;
    in.ownersTurn = true;
    for (Card c : cardsOf(p.hands[static_cast<std::size_t>(p.toPlay())]))
        in.ownerHand.add(soortOf(c));
    return rules::mayPlay(in);
}

TEST(CardModel, LegalCardsAreTheRefereesAndThePlayoutKeepsToThem)
{
    platform::SeededRandom random(6);
    for (const ContractCase& cc : everyContract()) {
        const Contract contract = contractOf(cc);
        for (int game = 0; game < 400; ++game) {
            Position p = randomDeal(random, contract, below(random, SEATS));
            while (!p.over) {
                const CardSet legal = legalCards(p, contract);
                const CardSet hand = p.hands[static_cast<std::size_t>(p.toPlay())];
                // Goes through the whole hand, so a card wrongly allowed is found as well as one
                // wrongly refused.
                for (Card c : cardsOf(hand))
                    ASSERT_EQ((legal & bitOf(c)) != 0, refereeAllows(p, cc, c))
                        << cc.mode.toStdString() << " trick " << int(p.tricksPlayed) << " card " << int(c);
                ASSERT_NE(legal & bitOf(playoutCard(p, contract)), 0u);
                // A random legal card is played on, not the playout's choice, so the positions do
                // not depend on how the playout picks.
                playCard(p, contract, randomLegalCard(random, p, contract));
            }
        }
    }
}

// A whole game judged trick by trick with the table's rules: the winner, the early end, the
// points; the model must end at the same trick with the same points.
TEST(CardModel, EndsAndScoresEveryContractAsTheTable)
{
    platform::SeededRandom random(7);
    for (const ContractCase& cc : everyContract()) {
        const Contract contract = contractOf(cc);
        for (int game = 0; game < 500; ++game) {
            Position p = randomDeal(random, contract, below(random, SEATS));
            // The leader and both trick counts are kept by the table's rules alone, apart from the
            // model, so that the two can be compared.
            int leader = p.leader;
            int declaring = 0;
            int other = 0;
            bool tableGoesOn = true;
            for (int trick = 0; trick < TRICKS && tableGoesOn; ++trick) {
                // The model may not end before the table does. With the check after the loop that
                // it is over, this ties both to the same trick.
                ASSERT_FALSE(p.over);
                std::vector<rules::SuitValue> cards;
                for (int k = 0; k < SEATS; ++k) {
                    const Card c = randomLegalCard(random, p, contract);
                    cards.push_back(asSuitValue(c));
                    playCard(p, contract, c);
                }
                leader = (leader + rules::winningCardIndex(cards, cc.troef)) % SEATS;
                ((cc.declaringSeats >> leader) & 1 ? declaring : other) += 1;
                // Asked only after a full trick; a solo, for example, stops once the other side
                // has one trick.
                tableGoesOn = rules::checkSoloEnMiserie(cc.mode, declaring, other);
                EXPECT_EQ(p.leader, leader);
            }
            EXPECT_TRUE(p.over);
            EXPECT_EQ(p.declaringTricks, declaring);
            EXPECT_EQ(p.otherTricks, other);
            const rules::GameScore score = rules::scoreGame(cc.mode, declaring, cc.aantal);
            // Bit number seat of declaringSeats tells the side: 0b1001 puts seats 0 and 3 on the
            // declaring side, and the others get score.other.
            for (int seat = 0; seat < SEATS; ++seat)
                EXPECT_EQ(contract.pointsFor(seat, p.declaringTricks),
                          (cc.declaringSeats >> seat) & 1 ? score.declaring : score.other);
        }
    }
}

} // namespace
} // namespace tarvel::search
