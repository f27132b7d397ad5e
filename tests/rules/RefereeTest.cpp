/*
 * Checks the referee that decides whether a card may be played and which log lines explain the
 * decision. Most tests start from ownTurn, an input that is legal as far as the game and the turn
 * go, and change one thing, so a refusal has a single cause. The last test compares the three ways
 * of asking, which are checkKaart with lines, checkKaart without lines and mayPlay, over a full
 * grid of inputs.
 */
#include "rules/Referee.h"

#include "base/Constants.h"

#include <gtest/gtest.h>

using namespace tarvel::rules;
using V = tarvel::TableVocabulary;

namespace {
constexpr int H = V::HARTEN;
constexpr int S = V::SCHOPPEN;
constexpr int R = V::RUITEN;

// The human's own card, in a game of 2vs2 with Harten trump, on his turn, in the second trick.
RefereeInput ownTurn(SuitValue card, std::vector<SuitValue> hand)
{
    // Fields not set below keep their defaults, and the tests rely on these meaning an open game,
    // a later trick and no suit led yet.
    RefereeInput in;
    in.gameExists = true;
    in.mode = V::MODE_2vs2;
    in.troef = H;
    in.card = card;
    in.cardIsOwn = true;
    in.ownersTurn = true;
    // The referee gets counts per suit, not the cards. The hand passed in should still contain the
    // card being played, as the cases below do.
    in.ownerHand = countSuits(hand);
    return in;
}

// Gives a braced list a type, since EXPECT_EQ cannot deduce one from bare braces.
std::vector<LogLine> lines(std::initializer_list<LogLine> l)
{
    return l;
}
} // namespace

TEST(Referee, RefusesBetweenGamesWithTheLinesForTheHumanAlone)
{
    // Only ownership is set, so the default of no game is what refuses the card.
    RefereeInput none;
    none.cardIsOwn = true;
    auto verdict = checkKaart(none);
    EXPECT_FALSE(verdict.accepted);
    EXPECT_EQ(verdict.lines, lines({{SPEL_NOG_NIET_BEZIG, false}}));

    // The card would be legal in an open game, which leaves the closed flag as the only reason to
    // refuse. The false in the expected line marks it as meant for the human alone.
    RefereeInput closed = ownTurn({S, 2}, {{S, 2}});
    closed.gameClosed = true;
    verdict = checkKaart(closed);
    EXPECT_FALSE(verdict.accepted);
    EXPECT_EQ(verdict.lines, lines({{VOLGEND_SPEL_NOG_NIET_BEZIG, false}}));
}

TEST(Referee, FirstTrickRules)
{
    const struct {
        const char* what;
        QString mode;
        int troef;
        SuitValue card;
        std::vector<SuitValue> hand;
        bool accepted;
        // Lines do not imply a refusal: in troel the ace of trumps is accepted and still brings
        // the reminder.
        std::vector<LogLine> lines;
    } cases[] = {
        {"no trump lead to the first trick",
         V::MODE_2vs2,
         H,
         {H, 5},
         {{H, 5}, {S, 2}},
         false,
         {{GEEN_TROEF_UITKOMEN, true}}},
        {"another suit may lead", V::MODE_2vs2, H, {S, 2}, {{H, 5}, {S, 2}}, true, {}},
        {"a hand of trumps only may lead a trump", V::MODE_1vs3, H, {H, 5}, {{H, 5}, {H, 9}}, true, {}},
        {"troel: the ace of trumps, with the reminder",
         V::MODE_Troel,
         R,
         {R, 14},
         {{R, 14}, {S, 2}},
         true,
         {{TROEL_EERSTE_RONDE, true}}},
        {"troel: anything else is refused",
         V::MODE_Troel,
         R,
         {S, 2},
         {{R, 14}, {S, 2}},
         false,
         {{TROEL_EERSTE_RONDE, true}}},
        {"miserie has no trump", V::MODE_MISERIE, 0, {H, 5}, {{H, 5}}, true, {}},
    };
    for (const auto& c : cases) {
        RefereeInput in = ownTurn(c.card, c.hand);
        in.mode = c.mode;
        // Trump 0 matches no suit, so in miserie even a hand holding nothing but H5 leads it as an
        // ordinary card.
        in.troef = c.troef;
        in.firstTrick = true;
        const auto verdict = checkKaart(in);
        EXPECT_EQ(verdict.accepted, c.accepted) << c.what;
        EXPECT_EQ(verdict.lines, c.lines) << c.what;
        // Leaving out the lines must change only the text, not the decision.
        const auto asked = checkKaart(in, Lines::Without);
        EXPECT_EQ(asked.accepted, c.accepted) << c.what;
        EXPECT_TRUE(asked.lines.empty()) << c.what;
    }
    // Same card and hand as the first refused case; only firstTrick differs.
    RefereeInput second = ownTurn({H, 5}, {{H, 5}, {S, 2}});
    EXPECT_TRUE(checkKaart(second).accepted) << "a trump may lead the second trick";
}

TEST(Referee, TurnAndFollowingSuit)
{
    RefereeInput notMyTurn = ownTurn({S, 2}, {{S, 2}});
    notMyTurn.ownersTurn = false;
    auto verdict = checkKaart(notMyTurn);
    EXPECT_FALSE(verdict.accepted);
    EXPECT_EQ(verdict.lines, lines({{NIET_AAN_ZET, false}}));

    // Two hearts in hand, so the SCHOPPEN card is refused and the line reports that count of 2.
    // The number comes from ownerHand, which is why the hand must be counted correctly.
    RefereeInput follow = ownTurn({S, 2}, {{H, 3}, {H, 9}, {S, 2}});
    follow.ledSuit = H;
    verdict = checkKaart(follow);
    EXPECT_FALSE(verdict.accepted);
    EXPECT_EQ(verdict.lines, lines({{"U kan HARTEN wel volgen, u heeft er nog 2 van die soort!", false}}));
    verdict = checkKaart(follow, Lines::Without);
    EXPECT_FALSE(verdict.accepted);
    EXPECT_TRUE(verdict.lines.empty());

    RefereeInput cannotFollow = ownTurn({S, 2}, {{R, 3}, {S, 2}});
    cannotFollow.ledSuit = H;
    EXPECT_TRUE(checkKaart(cannotFollow).accepted) << "who cannot follow may play anything";
}

TEST(Referee, TwoLinesWhenTheFirstTrickRuleAndTheTurnBothRefuse)
{
    // The checks do not stop at the first refusal: the trick rule and the turn each add a line, in
    // that order. An early return after the first would lose the second.
    RefereeInput in = ownTurn({H, 5}, {{H, 5}, {S, 2}});
    in.firstTrick = true;
    in.ownersTurn = false;
    const auto verdict = checkKaart(in);
    EXPECT_FALSE(verdict.accepted);
    EXPECT_EQ(verdict.lines, lines({{GEEN_TROEF_UITKOMEN, true}, {NIET_AAN_ZET, false}}));
}

TEST(Referee, AnotherSeatsCardIsNeverPlayedAndTheTurnLineIsOnlyForOwnCards)
{
    RefereeInput other = ownTurn({S, 2}, {{S, 2}});
    other.cardIsOwn = false;
    auto verdict = checkKaart(other);
    EXPECT_FALSE(verdict.accepted);
    EXPECT_TRUE(verdict.lines.empty());
    // Out of turn would normally bring a line, but not for a card of another seat; the refusal
    // stays silent.
    other.ownersTurn = false;
    EXPECT_TRUE(checkKaart(other).lines.empty());
}

TEST(Referee, TheVerdictWithoutLinesIsTheFullVerdictInEverySituation)
{
    // The hands cover a mix of suits, trumps only, the troel ace and a single card. Some
    // combinations cannot arise in play, such as a card that is not in the hand, but the answers
    // must still agree there.
    const std::vector<SuitValue> hands[] = {{{H, 5}, {S, 2}}, {{H, 5}, {H, 9}}, {{R, 14}, {S, 2}}, {{S, 2}}};
    const SuitValue cards[] = {{H, 5}, {S, 2}, {R, 14}};
    const std::optional<int> leds[] = {std::nullopt, H, S};
    // 3 modes, 32 flag sets, 4 hands, 3 cards and 3 led suits make 3456 inputs.
    for (const QString& mode : {V::MODE_2vs2, V::MODE_Troel, V::MODE_MISERIE})
        for (int flags = 0; flags < 32; ++flags)
            for (const auto& hand : hands)
                for (const SuitValue card : cards)
                    for (const auto& led : leds) {
                        RefereeInput in = ownTurn(card, hand);
                        in.mode = mode;
                        // Trump has to fit the mode: none for miserie, and RUITEN for troel so
                        // that {R, 14} is its ace of trumps.
                        in.troef = mode == V::MODE_MISERIE ? 0 : (mode == V::MODE_Troel ? R : H);
                        // Each of the five bits drives one yes/no field, overwriting what ownTurn
                        // set. Flags 13 (1 + 4 + 8), for example, is an open game with an own
                        // card, on turn, after the first trick.
                        in.gameExists = (flags & 1) != 0;
                        in.gameClosed = (flags & 2) != 0;
                        in.cardIsOwn = (flags & 4) != 0;
                        in.ownersTurn = (flags & 8) != 0;
                        in.firstTrick = (flags & 16) != 0;
                        in.ledSuit = led;
                        EXPECT_EQ(mayPlay(in), checkKaart(in).accepted)
                            << mode.toStdString() << ", flags " << flags;
                        EXPECT_EQ(checkKaart(in, Lines::Without).accepted, checkKaart(in).accepted);
                    }
}
