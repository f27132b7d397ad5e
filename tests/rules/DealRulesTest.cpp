/*
 * Follows a pile from shuffle through cut and deal to the sorted hand, with the troel test
 * combining cut and deal. Most tests use cards numbered by their starting position, so a number
 * found later tells where that card came from. Random values are passed in or seeded, which makes
 * each expected order exact.
 */
#include "rules/DealRules.h"

#include "base/Constants.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace tarvel::rules;
using tarvel::TableVocabulary;

namespace {
constexpr int H = TableVocabulary::HARTEN;
constexpr int S = TableVocabulary::SCHOPPEN;
constexpr int R = TableVocabulary::RUITEN;
constexpr int K = TableVocabulary::KLAVEREN;

// Card i starts at position i, with 0 on top of the pile.
std::vector<int> numbered(int count)
{
    std::vector<int> v(static_cast<std::size_t>(count));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

// 52 plain cards with no ace, then aces put at the given deal positions.
std::vector<SuitValue> pileWithAcesAt(const std::vector<int>& positions)
{
    std::vector<SuitValue> pile(52, SuitValue{K, 2});
    // Each position gets an ace of the next suit, starting at 1, so at most four positions give
    // valid suits.
    int suit = 1;
    for (int p : positions)
        pile[static_cast<std::size_t>(p)] = {suit++, 14};
    return pile;
}
} // namespace

TEST(Shuffle, PicksFloorOfRandomTimesWhatIsLeft)
{
    // 0.5 of 4 picks index 2, 0.0 of 3 the first, 0.99 of 2 the last, then the one left.
    platform::ScriptedRandom random({0.5, 0.0, 0.99, 0.3});
    // The picks run 12 from four cards, 10 from {10, 11, 13}, 13 from {11, 13} (0.99 * 2 = 1.98,
    // index 1), and then 11.
    std::vector<int> cards{10, 11, 12, 13};
    schudden(cards, random);
    EXPECT_EQ(cards, (std::vector<int>{12, 10, 13, 11}));
    // The last card costs a draw too, although there is nothing left to choose.
    EXPECT_EQ(random.drawn(), 4u);
}

TEST(Shuffle, SameSeedSameOrderAndEveryCardStays)
{
    // Two generators are needed, since drawing from one advances its state.
    platform::SeededRandom a(42), b(42);
    auto first = numbered(52), second = numbered(52);
    schudden(first, a);
    schudden(second, b);
    EXPECT_EQ(first, second);
    // Sorting back to 0..51 proves that no card was lost or doubled.
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, numbered(52));
}

TEST(Cut, TakesOnePlusFiveTimesTheValueOffTheTopAndPutsThemUnder)
{
    auto cards = numbered(52);
    coupeer(cards, 0);
    EXPECT_EQ(cards.front(), 1);
    EXPECT_EQ(cards.back(), 0);

    cards = numbered(52);
    coupeer(cards, 10); // 51 cards: the bottom card comes to the top
    EXPECT_EQ(cards.front(), 51);
    EXPECT_EQ(cards[1], 0);

    cards = numbered(52);
    // 1 + 5 * 3 = 16 cards go under. The other 36 move up, so card 51 ends at index 35 and the old
    // top card follows at 36.
    coupeer(cards, 3);
    EXPECT_EQ(cards.front(), 16);
    EXPECT_EQ(cards[35], 51);
    EXPECT_EQ(cards[36], 0);
}

TEST(Cut, AnyValueOfTheSliderCutsOnePlusFiveTimesItRoundedDown)
{
    struct Case {
        double v;
        int k;
    };
    // 2.7 gives 1 + 13.5, rounded down to 14. In binary floating point 3 - 0.2 - 0.2 lands just
    // below 2.6, so a bare floor would give 13; the expected 14 demands that such rounding noise
    // is absorbed.
    for (const Case c : {Case{0, 1}, Case{0.19, 1}, Case{0.2, 2}, Case{0.5, 3}, Case{2.7, 14},
                         Case{3 - 0.2 - 0.2, 14}, Case{3, 16}, Case{9.99, 50}, Case{10, 51}})
        EXPECT_EQ(cutCount(c.v), c.k) << c.v;
    auto cards = numbered(52);
    coupeer(cards, 0.5); // 3 cards
    EXPECT_EQ(cards.front(), 3);
    EXPECT_EQ(cards.back(), 2);
}

TEST(Cut, ComputerCutIsAlwaysOneToNine)
{
    // The random value lies in [0, 1), and both ends of that range are probed. Used as cut values,
    // 1 and 9 stand for 6 and 46 cards.
    EXPECT_EQ(computerCutValue(0.0), 1);
    EXPECT_EQ(computerCutValue(0.999999), 9);
    EXPECT_EQ(computerCutValue(0.5), 5);
}

TEST(DealPattern, FourFourFiveFromTheSeatAfterTheDealerWhoGetsTheLastCard)
{
    // Dealer seat 2: receivers 3, 0, 1, 2.
    const auto hands = dealHands(numbered(52), 2);
    // Each round serves four seats: packets of four start at 0 and 16, and packets of five start
    // at 32. The first receiver takes the front packet of each round and the dealer the last.
    const std::vector<int> seat3{0, 1, 2, 3, 16, 17, 18, 19, 32, 33, 34, 35, 36};
    const std::vector<int> seat2{12, 13, 14, 15, 28, 29, 30, 31, 47, 48, 49, 50, 51};
    EXPECT_EQ(hands[3], seat3);
    EXPECT_EQ(hands[2], seat2);
    for (const auto& hand : hands)
        EXPECT_EQ(hand.size(), 13u);
    for (int dealer = 0; dealer < 4; ++dealer) {
        EXPECT_EQ(dealReceiver(51, dealer), dealer);
        EXPECT_EQ(dealReceiver(0, dealer), (dealer + 1) % 4);
    }
}

TEST(TroelTest, TrueOnlyForExactlyThreeAcesInOneHandOfTheCutDeal)
{
    // Cut value 10 brings card 51 to the top and moves every other card one place down.
    // Dealer 3: seat 0 receives deal positions 0-3 and 16-19, seat 1 positions 4-7.
    const struct {
        const char* what;
        // Positions in the uncut pile; add one for the deal position, with 51 becoming 0. The last
        // case moves 2, 3, 4, 16 to 3, 4, 5, 17, two aces each for seats 0 and 1. Without the cut,
        // seat 0 would hold three.
        std::vector<int> acesBeforeCut;
        bool troel;
    } cases[] = {
        {"the bottom card cut to the top is seat 0's third ace", {51, 0, 1, 20}, true},
        {"four aces in one hand", {51, 0, 1, 15}, false},
        {"two and two", {51, 0, 3, 4}, false},
        {"three aces in one hand of the uncut pile, split by the cut", {2, 3, 4, 16}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testDealTroel(pileWithAcesAt(c.acesBeforeCut), 10, 3), c.troel) << c.what;
}

TEST(HandOrder, SchoppenHartenKlaverenRuitenEachRising)
{
    struct Card {
        int soort;
        int value;
    };
    Card cards[] = {{K, 3}, {H, 14}, {S, 10}, {R, 2}, {H, 2}};
    std::vector<Card*> hand{&cards[0], &cards[1], &cards[2], &cards[3], &cards[4]};
    orderKaarten(hand);
    // The pointers are compared, so the sort must rearrange the same card objects: S10, H2, H14,
    // K3, R2.
    const std::vector<Card*> expected{&cards[2], &cards[4], &cards[1], &cards[0], &cards[3]};
    EXPECT_EQ(hand, expected);
}
