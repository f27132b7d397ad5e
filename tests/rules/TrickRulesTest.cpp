/*
 * Checks which card wins a trick, given the cards in playing order and the trump suit.
 */
#include "rules/TrickRules.h"

#include "base/Constants.h"

#include <gtest/gtest.h>

using tarvel::TableVocabulary;
using tarvel::rules::SuitValue;
using tarvel::rules::winningCardIndex;

namespace {
constexpr int H = TableVocabulary::HARTEN;
constexpr int S = TableVocabulary::SCHOPPEN;
constexpr int R = TableVocabulary::RUITEN;
constexpr int K = TableVocabulary::KLAVEREN;

// The winner is a place in the trick counted from 0, not a seat. A troef of 0 means there is no
// trump, so an ace of a suit that was not led cannot win.
struct TrickCase {
    const char* what;
    std::vector<SuitValue> trick;
    int troef;
    int winner;
};
} // namespace

TEST(TrickWinner, HighestTrumpElseHighestOfTheSuitLed)
{
    const TrickCase cases[] = {
        {"a low trump beats the ace led", {{H, 10}, {H, 14}, {S, 2}, {S, 3}}, S, 3},
        {"an ace of a third suit never wins", {{R, 5}, {K, 14}, {R, 4}, {R, 9}}, H, 3},
        {"trump led: the highest trump", {{H, 4}, {H, 2}, {H, 13}, {S, 14}}, H, 2},
        {"no trump: only the suit led counts", {{K, 2}, {H, 14}, {K, 3}, {S, 14}}, 0, 2},
        {"first card keeps the trick when nobody beats it", {{S, 12}, {S, 11}, {R, 14}, {S, 2}}, H, 0},
        {"the first of two trumps beaten by a higher trump", {{R, 2}, {H, 3}, {H, 5}, {R, 14}}, H, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(winningCardIndex(c.trick, c.troef), c.winner) << c.what;
    // An empty trick has no winning place, hence -1 rather than 0, which would name the first
    // card.
    EXPECT_EQ(winningCardIndex({}, H), -1);
}
