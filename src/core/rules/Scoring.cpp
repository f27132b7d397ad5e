/*
 * Picks the contract by mode and turns the tricks won into points per player. Contracts with a
 * trick target move in steps around it, while solo and miserie contracts are all or nothing. The
 * points of the four players add up to zero in every contract, so a number changed for one side
 * needs its match on the other.
 */
#include "rules/Scoring.h"

#include "base/Constants.h"

namespace tarvel::rules {

namespace {
using V = TableVocabulary;

// A contract that needs `need` tricks: made, each trick more adds a step to the declarers and
// takes one from the others; failed, each trick short of need - 1 does the reverse.
struct TrickContract {
    int need;
    int declaringWin;
    int declaringStep;
    int otherLoss;
    int otherStep;
};

GameScore byTricks(int n, const TrickContract& c)
{
    if (n >= c.need) {
        const int over = n - c.need;
        return {c.declaringWin + c.declaringStep * over, -c.otherLoss - c.otherStep * over, true};
    }
    // Zero when one trick short, negative below that. A 2vs2 with 5 tricks: 5 - 7 = -2, so each
    // declarer gets -2 - 2 = -4 and each opponent 2 + 2 = 4.
    const int below = n - (c.need - 1);
    return {-c.declaringWin + c.declaringStep * below, c.otherLoss - c.otherStep * below, false};
}

constexpr TrickContract TWEE_TEGEN_TWEE{8, 2, 1, 2, 1};
constexpr TrickContract EEN_TEGEN_DRIE{5, 6, 3, 2, 1};
constexpr TrickContract TROEL{8, 4, 2, 4, 2};

GameScore allOrNothing(bool made, int win, int otherLoss)
{
    return made ? GameScore{win, -otherLoss, true} : GameScore{-win, otherLoss, false};
}

GameScore abondance(int n, int b, int win, int otherLoss)
{
    if (n >= b)
        return {win + 3 * (n - b), -otherLoss - (n - b), true};
    // Zero or less, as in byTricks. With win 21, otherLoss 7, a bid of 10 and 8 tricks it is -1:
    // the declarer gets -21 - 3 = -24, the others 7 + 1 = 8 each.
    const int short1 = n - b + 1;
    return {-win + 3 * short1, otherLoss - short1, false};
}
} // namespace

GameScore scoreGame(const QString& mode, int n, int b)
{
    if (mode == V::MODE_2vs2)
        return byTricks(n, TWEE_TEGEN_TWEE);
    if (mode == V::MODE_1vs3)
        return byTricks(n, EEN_TEGEN_DRIE);
    if (mode == V::MODE_Troel)
        return byTricks(n, TROEL);
    if (mode == V::MODE_SOLO)
        return allOrNothing(n == TRICKS_PER_GAME, 30, 10);
    if (mode == V::MODE_SOLOSLIM)
        return allOrNothing(n == TRICKS_PER_GAME, 60, 20);
    if (mode == V::MODE_MISERIE)
        return allOrNothing(n == 0, 18, 6);
    if (mode == V::MODE_OPEN_MISERIE)
        return allOrNothing(n == 0, 21, 7);
    if (mode == V::MODE_ABONDANCE_IN_TROEF)
        return abondance(n, b, 21, 7);
    if (mode == V::MODE_ABONDANCE_TROEF_KIEZEN)
        return abondance(n, b, 15, 5);
    // An unknown mode scores zero for both sides and counts as not won.
    return {};
}

bool checkSoloEnMiserie(const QString& mode, int declaringTricks, int otherTricks)
{
    if (mode == V::MODE_MISERIE || mode == V::MODE_OPEN_MISERIE)
        return declaringTricks == 0;
    if (mode == V::MODE_SOLO || mode == V::MODE_SOLOSLIM)
        return otherTricks == 0;
    // The trick-counting contracts are never decided early, since each further trick still moves
    // their score.
    return true;
}

} // namespace tarvel::rules
