/*
 * Tests which card the normal difficulty plays, from a described hand, trick, mode, trump and team
 * layout. Each case is turned into a SpelSituatie, its hand is narrowed by kandidaten, and
 * kiesKaartNormalDifficulty picks from what is left. Random numbers come from a script, and the
 * number taken is checked along with the card, so a case also shows whether chance played a part.
 * The cases are grouped into leading, following suit, being void and miserie; a last test checks
 * the helpers that find the winner and the sides of a trick.
 */
#include "rules/CardChoice.h"

#include "TestCards.h"
#include "rules/TurnCandidates.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <utility>

using namespace tarvel;
using namespace tarvel::rules;
using V = tarvel::TableVocabulary;

namespace {
constexpr int H = V::HARTEN;
constexpr int NONE = V::GEEN_TROEF;

// The agent sits in seat s1 in every case.
using Teams = std::array<std::vector<QString>, 2>;
const Teams WITH_PARTNER_S3{{{"s1", "s3"}, {"s0", "s2"}}};
// Here s1 belongs to the second team, so code that took the first team for its own would fail
// these cases.
const Teams DEFENDING_AGAINST_S0{{{"s0"}, {"s1", "s2", "s3"}}};
const Teams ALONE{{{"s1"}, {"s0", "s2", "s3"}}};

struct Played {
    std::string card;
    const char* seat;
};

struct Case {
    const char* what;
    // An initializer_list does not own its strings, and copying a Case copies just the view. Cases
    // therefore have to be written directly in the call that uses them, as the tests below do, and
    // not stored for later.
    std::initializer_list<std::string> hand;
    std::vector<Played> slag;
    QString mode;
    int troef;
    bool eersteSlag;
    Teams teams;
    std::vector<double> draws;
    const char* expected;
    // Tells a choice that was certain from one that chance happened to decide the same way; a draw
    // too many or too few fails the case even when the card is right.
    std::size_t drawsTaken;
};

// Builds the situation as seen from s1. The cards come from the given TestCards, which has to
// outlive the result.
SpelSituatie situatie(TestCards& c, const Case& k)
{
    SpelSituatie s;
    s.hand = c.hand(k.hand);
    for (const auto& p : k.slag)
        s.slag.push_back({c(p.card), p.seat});
    s.mode = k.mode;
    s.troef = k.troef;
    s.eersteSlag = k.eersteSlag;
    s.teams = k.teams;
    s.selfID = "s1";
    return s;
}

void expectChoices(const std::vector<Case>& cases)
{
    for (const auto& k : cases) {
        TestCards c;
        const SpelSituatie s = situatie(c, k);
        // The chooser gets the filtered candidates and not the whole hand, as it does not have to
        // apply the rules of following suit itself in these cases.
        const V_hand kandidaten = rules::kandidaten(s.hand, s.slagKaarten(), s.eersteSlag, s.mode, s.troef);
        platform::ScriptedRandom random(k.draws);
        EXPECT_EQ(TestCards::naam(kiesKaartNormalDifficulty(kandidaten, s, random)), k.expected) << k.what;
        EXPECT_EQ(random.drawn(), k.drawsTaken) << k.what;
    }
}
} // namespace

TEST(CardChoice, LeadingHighOrFromTheShortestSuit)
{
    // On the first lead trumps are passed over: SA wins over HA although HA comes earlier in the
    // hand. For the shortest suit a draw picks the card: 0.6 times two Schoppen cards is 1.2, so
    // index 1, S3. A suit with one card still takes a draw, as the H2 case shows.
    const auto TWO = V::MODE_2vs2;
    // clang-format off
    expectChoices({
        {"first lead: the highest side card from the jack up, first of equals",
         {"H3", "HA", "S2", "SA", "R5", "RA", "K2", "K9"}, {}, TWO, H, true, WITH_PARTNER_S3, {}, "SA", 0},
        {"first lead without a jack: shortest side suit, Schoppen before Klaveren",
         {"HA", "HK", "S2", "S3", "K4", "K5", "R6", "R7", "R8"}, {}, TWO, H, true, WITH_PARTNER_S3, {0.6},
         "S3", 1},
        {"a defender against a lone player leads its 9", {"H2", "S3", "S9", "R2", "R3", "K4", "K5"}, {},
         V::MODE_1vs3, H, true, DEFENDING_AGAINST_S0, {}, "S9", 0},
        {"the same hand in a 2vs2 leads from its shortest suit", {"H2", "S3", "S9", "R2", "R3", "K4", "K5"},
         {}, TWO, H, true, WITH_PARTNER_S3, {0.0}, "S3", 1},
        {"a later lead: the highest card, a trump included", {"HK", "S10", "R9"}, {}, TWO, H, false,
         WITH_PARTNER_S3, {}, "HK", 0},
        {"a later lead without a jack: the shortest suit, trumps included", {"H2", "S2", "S3", "R4", "R5"},
         {}, TWO, H, false, WITH_PARTNER_S3, {0.5}, "H2", 1},
        {"the troel leader plays its ace", {"H2", "HA", "S3"}, {}, V::MODE_Troel, H, true, WITH_PARTNER_S3,
         {}, "HA", 0},
        {"a troel leader without an ace gets a random card", {"H2", "S3", "R4"}, {}, V::MODE_Troel, H, true,
         WITH_PARTNER_S3, {0.5}, "S3", 1},
        {"a miserie leader plays its lowest card", {"H5", "S2", "SA"}, {}, V::MODE_MISERIE, NONE, true, ALONE,
         {}, "S2", 0},
        {"also in a later trick of open miserie", {"H5", "S3", "SA"}, {}, V::MODE_OPEN_MISERIE, NONE, false,
         DEFENDING_AGAINST_S0, {}, "S3", 0},
    });
    // clang-format on
}

TEST(CardChoice, FollowingToWinOrDuck)
{
    // The partner's king is left alone without a draw, but its 8 is doubtful: a draw of 0.3 beats
    // it with SA and 0.7 leaves it with S2. An opponent's card is beaten with the highest card
    // that can, so SQ and not a cheaper one. Once H2 has trumped the suit, SA could no longer win,
    // and S3 is played to save it.
    const auto TWO = V::MODE_2vs2;
    // clang-format off
    expectChoices({
        {"the partner's king wins: the lowest of the suit", {"H3", "S2", "S9", "SA"},
         {{"S5", "s0"}, {"SK", "s3"}}, TWO, H, false, WITH_PARTNER_S3, {}, "S2", 0},
        {"the partner's 8, and the chance says it will not hold: beat it", {"H3", "S2", "S9", "SA"},
         {{"S8", "s3"}, {"S3", "s0"}}, TWO, H, false, WITH_PARTNER_S3, {0.3}, "SA", 1},
        {"the partner's 8, and the chance trusts it: the lowest", {"H3", "S2", "S9", "SA"},
         {{"S8", "s3"}, {"S3", "s0"}}, TWO, H, false, WITH_PARTNER_S3, {0.7}, "S2", 1},
        {"an opponent's card: beaten by the highest that beats it", {"S2", "S9", "SQ"}, {{"S10", "s0"}}, TWO,
         H, false, WITH_PARTNER_S3, {}, "SQ", 0},
        {"nothing beats the opponent: the lowest", {"S2", "S9"}, {{"SK", "s0"}}, TWO, H, false,
         WITH_PARTNER_S3, {}, "S2", 0},
        {"trumps led by an opponent: over-trump with the highest", {"H3", "HQ", "HA", "S2"}, {{"H9", "s0"}},
         TWO, H, false, WITH_PARTNER_S3, {}, "HA", 0},
        {"a side suit that was trumped: the lowest of the suit", {"H4", "S3", "SA"},
         {{"S5", "s0"}, {"H2", "s2"}}, TWO, H, false, WITH_PARTNER_S3, {}, "S3", 0},
        {"a lone declarer never counts on a partner", {"H3", "S2", "S9"}, {{"S8", "s0"}}, V::MODE_SOLO, H,
         false, ALONE, {}, "S9", 0},
    });
    // clang-format on
}

TEST(CardChoice, VoidTrumpsOrDiscards)
{
    // Against an opponent's side card the lowest trump is enough, but over an opponent's H9 the
    // highest is used, HK and not HB. When the partner's ace wins, H2 is kept and R3 goes, though
    // it is the higher card. After the partner's trump lead a doubting draw of 0.1 is still taken,
    // but without a trump in hand the lowest card follows.
    const auto TWO = V::MODE_2vs2;
    // clang-format off
    expectChoices({
        {"an opponent's side card wins: the lowest trump", {"H3", "H9", "S2", "K4"}, {{"R5", "s0"}}, TWO, H,
         false, WITH_PARTNER_S3, {}, "H3", 0},
        {"without trumps: the lowest card of the hand", {"S2", "S4", "K3"}, {{"R5", "s0"}}, TWO, H, false,
         WITH_PARTNER_S3, {}, "S2", 0},
        {"an opponent trumped: over-trump with the highest trump above", {"H3", "HB", "HK", "S2"},
         {{"R5", "s0"}, {"H9", "s2"}}, TWO, H, false, WITH_PARTNER_S3, {}, "HK", 0},
        {"no trump above the opponent's: the lowest card", {"H3", "H5", "S2", "K6"},
         {{"R5", "s0"}, {"H9", "s2"}}, TWO, H, false, WITH_PARTNER_S3, {}, "S2", 0},
        {"the partner's ace wins: the lowest side card", {"H2", "R3", "R9", "K5"},
         {{"SA", "s3"}, {"S2", "s0"}}, TWO, H, false, WITH_PARTNER_S3, {}, "R3", 0},
        {"only the partner played and the chance doubts it: the lowest trump", {"H2", "H5", "R3"},
         {{"S8", "s3"}}, TWO, H, false, WITH_PARTNER_S3, {0.1}, "H2", 1},
        {"the same after a trump lead of the partner: the lowest card", {"S5", "R3", "K6"}, {{"H2", "s3"}},
         TWO, H, false, WITH_PARTNER_S3, {0.1}, "R3", 1},
        {"an opponent trumped over the partner: over-trump", {"H5", "H6", "R3"}, {{"S8", "s3"}, {"H2", "s0"}},
         TWO, H, false, WITH_PARTNER_S3, {}, "H6", 0},
    });
    // clang-format on
}

TEST(CardChoice, MiserieDumpsOrDucks)
{
    // Against the miserie player s0, SK is dumped when a partner's S9 lies above s0's S7, since s0
    // is then not winning. If s0 has yet to play, or has thrown off H7, the hand ducks with S8.
    // Alone, s1 ducks under the highest card of the suit, so S10 fits under SQ although it is
    // above S9.
    const auto MIS = V::MODE_MISERIE;
    // clang-format off
    expectChoices({
        {"a partner is above the miserie player's card: dump the highest", {"H3", "S2", "S8", "SK"},
         {{"S9", "s3"}, {"S7", "s0"}}, MIS, NONE, false, DEFENDING_AGAINST_S0, {0.9}, "SK", 1},
        {"the miserie player has not played: duck under the highest", {"H3", "S2", "S8", "SK"},
         {{"S9", "s3"}}, MIS, NONE, false, DEFENDING_AGAINST_S0, {0.9}, "S8", 1},
        {"the miserie player discarded: duck under the highest", {"H3", "S2", "S8", "SK"},
         {{"S9", "s3"}, {"H7", "s0"}}, MIS, NONE, false, DEFENDING_AGAINST_S0, {0.9}, "S8", 1},
        {"the miserie player ducks under the highest card", {"S2", "S10", "SK"}, {{"S9", "s0"}, {"SQ", "s2"}},
         MIS, NONE, false, ALONE, {}, "S10", 0},
        {"nothing below: the lowest", {"S10", "SK"}, {{"S9", "s0"}}, MIS, NONE, false, ALONE, {}, "S10", 0},
        {"void in miserie: the highest card, first of equals", {"H3", "SA", "KA"}, {{"R5", "s0"}}, MIS, NONE,
         false, ALONE, {}, "SA", 0},
    });
    // clang-format on
}

TEST(CardChoice, WinnerAndSidesOfTheTrick)
{
    TestCards c;
    SpelSituatie s;
    s.troef = H;
    s.teams = WITH_PARTNER_S3;
    s.selfID = "s1";
    // H2 is the lowest card on the table but the only trump, so it beats both S10 and the later
    // SA.
    s.slag = {{c("S10"), "s2"}, {c("H2"), "s3"}, {c("SA"), "s0"}};
    ASSERT_NE(getWinnendeKaartNormaleGameplay(s), nullptr);
    EXPECT_EQ(getWinnendeKaartNormaleGameplay(s)->kaart, c("H2"));
    // H9 was never played in this trick: the answer follows from the seat, as s3 holds the winning
    // H2.
    EXPECT_TRUE(isWinnendeKaart({c("H9"), "s3"}, s)) << "the same holder";
    EXPECT_FALSE(isWinnendeKaart(s.slag[2], s));
    EXPECT_TRUE(cardVanZelfdeTeam(s.slag[1], s.eigenTeam()));
    EXPECT_TRUE(checkOfTegenspelerAlHeeftGespeeld(s));
    // With just the partner's card on the table no opponent has played yet, so the answer turns to
    // false.
    s.slag = {{c("S10"), "s3"}};
    EXPECT_FALSE(checkOfTegenspelerAlHeeftGespeeld(s));
    s.slag.clear();
    EXPECT_EQ(getWinnendeKaartNormaleGameplay(s), nullptr);
    s.teams = ALONE;
    s.slag = {{c("S10"), "s2"}};
    EXPECT_TRUE(checkOfTegenspelerAlHeeftGespeeld(s)) << "alone, every card on the table is an opponent's";
}
