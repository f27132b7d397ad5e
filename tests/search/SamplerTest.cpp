// The worlds the sampler deals never contradict what the seat saw: its own hand and the known
// hands stay, every hand has its size, every unseen card lands once and a suit a seat showed it
// lacks never reaches it. What the bidding says of a hand is dealt to it first.
#include "RandomGames.h"

#include "search/Sampler.h"

#include <gtest/gtest.h>

namespace tarvel::search {
namespace {

// What `seat` knows after the random play so far; the other hands are taken from the deal only
// through what a seat sees: the voids shown by not following.
Knowledge knowledgeOf(const Position& truth, const std::array<std::uint8_t, SEATS>& voids, const Contract& c,
                      int seat, int openHand)
{
    Knowledge k;
    k.seat = seat;
    k.contract = c;
    k.position = truth;
    k.voids = voids;
    for (int s = 0; s < SEATS; ++s) {
        const auto i = static_cast<std::size_t>(s);
        k.handSizes[i] = countOf(truth.hands[i]);
        if (s != seat && s != openHand) {
            k.unseen |= truth.hands[i];
            k.position.hands[i] = 0;
        }
    }
    return k;
}

TEST(Sampler, NeverDealsAWorldAgainstWhatTheSeatSaw)
{
    platform::SeededRandom random(10);
    for (const ContractCase& cc : everyContract()) {
        const Contract contract = contractOf(cc);
        for (int game = 0; game < 60; ++game) {
            Position truth = randomDeal(random, contract, below(random, SEATS));
            std::array<std::uint8_t, SEATS> voids{};
            const int cards = below(random, 48);
            for (int i = 0; i < cards && !truth.over; ++i) {
                const Card c = randomLegalCard(random, truth, contract);
                if (truth.cardsInTrick > 0 && soortOf(c) != soortOf(truth.trick[0]))
                    voids[static_cast<std::size_t>(truth.toPlay())] |= 1 << (soortOf(truth.trick[0]) - 1);
                playCard(truth, contract, c);
            }
            const int seat = below(random, SEATS);
            const int openHand = cc.mode == TableVocabulary::MODE_OPEN_MISERIE ? 3 : -1;
            Knowledge k = knowledgeOf(truth, voids, contract, seat, openHand);
            // Whatever the bidding is taken to say, the facts hold.
            for (DealtHandHint& hint : k.hints) {
                hint.longSuit = below(random, SUITS + 1);
                hint.longSuitAtLeast = below(random, 11);
                hint.highCardsAtMost = below(random, 6) - 1;
            }
            const Sampler sampler(k);
            ASSERT_TRUE(sampler.possible());
            for (int w = 0; w < 20; ++w) {
                const Position world = sampler.sample(random);
                CardSet dealt = 0;
                for (int s = 0; s < SEATS; ++s) {
                    const auto i = static_cast<std::size_t>(s);
                    EXPECT_EQ(countOf(world.hands[i]), k.handSizes[i]);
                    EXPECT_EQ(world.hands[i] & k.position.hands[i], k.position.hands[i]);
                    for (int suit = 1; suit <= SUITS; ++suit) {
                        const bool shownVoid = voids[i] & (1 << (suit - 1));
                        EXPECT_TRUE(!shownVoid || (world.hands[i] & suitMask(suit)) == 0);
                    }
                    EXPECT_EQ(dealt & world.hands[i], 0u);
                    dealt |= world.hands[i];
                }
                EXPECT_EQ(dealt, truth.hands[0] | truth.hands[1] | truth.hands[2] | truth.hands[3]);
                EXPECT_EQ(world.hands[static_cast<std::size_t>(seat)],
                          truth.hands[static_cast<std::size_t>(seat)]);
                EXPECT_EQ(world.trick, truth.trick);
                EXPECT_EQ(world.leader, truth.leader);
            }
        }
    }
}

TEST(Sampler, DealsAHandWhatTheBiddingSaysOfItFirst)
{
    platform::SeededRandom random(11);
    const Contract contract = contractOf({TableVocabulary::MODE_ABONDANCE_IN_TROEF, 4, 0b0010, 9});
    const Position truth = randomDeal(random, contract, 0);
    Knowledge k = knowledgeOf(truth, {}, contract, 0, -1);
    // The abondance player holds eight hearts or more, however few the seat itself has.
    k.hints[1].longSuit = 4;
    k.hints[1].longSuitAtLeast = 8;
    const int free = countOf(k.unseen & suitMask(4));
    ASSERT_GE(free, 8);
    const Sampler sampler(k);
    int fitting = 0;
    for (int w = 0; w < 50; ++w)
        fitting += countOf(sampler.sample(random).hands[1] & suitMask(4)) >= 8 ? 1 : 0;
    EXPECT_EQ(fitting, 50);
}

} // namespace
} // namespace tarvel::search
