/*
 * Checks the points and the early end of a game by calling the scoring rules with plain numbers,
 * so no cards or table are needed. One test runs a list of results through scoreGame and checks
 * that the points of the four players sum to zero. The other asks checkSoloEnMiserie whether play
 * goes on, given the tricks of the declaring side and those of the others.
 */
#include "rules/Scoring.h"

#include "base/Constants.h"

#include <gtest/gtest.h>

using namespace tarvel::rules;
using V = tarvel::TableVocabulary;

namespace {
// n is the number of tricks the declaring side won. b is the number it had to reach, set only for
// the abondance modes: 8 tricks lose against a b of 9, and 9 tricks win. The points are per
// player, not per side.
struct ScoreCase {
    QString mode;
    int n;
    int b;
    int declaring;
    int other;
    bool declaringWon;
};

int declarers(const QString& mode)
{
    return mode == V::MODE_2vs2 || mode == V::MODE_Troel ? 2 : 1;
}
} // namespace

TEST(Scoring, EveryContractByTricksWonAndEachGameSumsToZero)
{
    const ScoreCase cases[] = {
        {V::MODE_2vs2, 7, 0, -2, 2, false},
        {V::MODE_2vs2, 8, 0, 2, -2, true},
        {V::MODE_2vs2, 13, 0, 7, -7, true},
        {V::MODE_2vs2, 0, 0, -9, 9, false},
        {V::MODE_1vs3, 4, 0, -6, 2, false},
        {V::MODE_1vs3, 5, 0, 6, -2, true},
        {V::MODE_1vs3, 13, 0, 30, -10, true},
        {V::MODE_1vs3, 0, 0, -18, 6, false},
        {V::MODE_Troel, 0, 0, -18, 18, false},
        {V::MODE_Troel, 8, 0, 4, -4, true},
        {V::MODE_Troel, 10, 0, 8, -8, true},
        {V::MODE_SOLO, 13, 0, 30, -10, true},
        {V::MODE_SOLO, 12, 0, -30, 10, false},
        {V::MODE_SOLOSLIM, 13, 0, 60, -20, true},
        {V::MODE_SOLOSLIM, 3, 0, -60, 20, false},
        {V::MODE_MISERIE, 0, 0, 18, -6, true},
        {V::MODE_MISERIE, 1, 0, -18, 6, false},
        {V::MODE_OPEN_MISERIE, 0, 0, 21, -7, true},
        {V::MODE_OPEN_MISERIE, 2, 0, -21, 7, false},
        {V::MODE_ABONDANCE_IN_TROEF, 8, 9, -21, 7, false},
        {V::MODE_ABONDANCE_IN_TROEF, 0, 9, -45, 15, false},
        {V::MODE_ABONDANCE_IN_TROEF, 10, 9, 24, -8, true},
        {V::MODE_ABONDANCE_TROEF_KIEZEN, 13, 12, 18, -6, true},
        {V::MODE_ABONDANCE_TROEF_KIEZEN, 11, 12, -15, 5, false},
        {V::MODE_ABONDANCE_TROEF_KIEZEN, 9, 9, 15, -5, true},
    };
    for (const auto& c : cases) {
        const GameScore score = scoreGame(c.mode, c.n, c.b);
        const auto what = (c.mode + " n=" + QString::number(c.n)).toStdString();
        EXPECT_EQ(score.declaring, c.declaring) << what;
        EXPECT_EQ(score.other, c.other) << what;
        EXPECT_EQ(score.declaringWon, c.declaringWon) << what;
        const int d = declarers(c.mode);
        // Each score counts once for every player on its side: 1vs3 with 13 tricks gives 1 * 30 +
        // 3 * -10 = 0.
        EXPECT_EQ(d * score.declaring + (4 - d) * score.other, 0) << what;
    }
}

TEST(Scoring, MiserieEndsOnTheDeclarersFirstTrickAndSoloOnTheOthersFirst)
{
    EXPECT_TRUE(checkSoloEnMiserie(V::MODE_MISERIE, 0, 3));
    EXPECT_FALSE(checkSoloEnMiserie(V::MODE_MISERIE, 1, 2));
    EXPECT_FALSE(checkSoloEnMiserie(V::MODE_OPEN_MISERIE, 1, 0));
    EXPECT_TRUE(checkSoloEnMiserie(V::MODE_SOLO, 5, 0));
    EXPECT_FALSE(checkSoloEnMiserie(V::MODE_SOLO, 5, 1));
    EXPECT_FALSE(checkSoloEnMiserie(V::MODE_SOLOSLIM, 0, 1));
    // These contracts have no such early end: they play on with tricks on both sides.
    for (const QString& mode : {V::MODE_2vs2, V::MODE_1vs3, V::MODE_Troel, V::MODE_ABONDANCE_IN_TROEF,
                                V::MODE_ABONDANCE_TROEF_KIEZEN})
        EXPECT_TRUE(checkSoloEnMiserie(mode, 3, 3)) << mode.toStdString();
}
