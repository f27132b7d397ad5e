/*
 * Feeds small hands to the checks behind the computer's bidding and pins the points at which they
 * flip. TestCards turns short strings into cards, and a table puts hands that pass next to hands
 * that just fail, so a shifted threshold shows up as one named case. Every case builds its own
 * TestCards and depends on no other case.
 */
#include "rules/ComputerBiddingChecks.h"

#include "TestCards.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::rules;

namespace {
// These letters match the suit letter that opens a card string; the rest of the string is the
// rank. So "KK" is the king of KLAVEREN, "KA" its ace and "SB" the jack of SCHOPPEN.
constexpr int H = TableVocabulary::HARTEN;
constexpr int S = TableVocabulary::SCHOPPEN;
constexpr int K = TableVocabulary::KLAVEREN;
constexpr int NONE = TableVocabulary::GEEN_TROEF;
} // namespace

TEST(ComputerBiddingChecks, SuitCountsLookAtEveryCard)
{
    TestCards c;
    const V_hand hand = c.hand({"H2", "H7", "HQ", "HA", "S8", "KA"});
    EXPECT_EQ(aantalSoort(hand, H), 4);
    EXPECT_EQ(aantalSoort(hand, TableVocabulary::RUITEN), 0);
    // The limit is inclusive: up to 7 takes H2 and H7, and up to 12 adds the queen but still
    // leaves out the ace.
    EXPECT_EQ(aantalLageVanSoort(hand, H, 7), 2) << "the maximum itself counts";
    EXPECT_EQ(aantalLageVanSoort(hand, H, 12), 3);
    EXPECT_TRUE(checkCardsSoortAas(hand, K));
    EXPECT_FALSE(checkCardsSoortAas(hand, S));
}

TEST(ComputerBiddingChecks, GoingAlongNeedsFiveHighCardsAndStrongTrumps)
{
    struct Case {
        const char* what;
        std::initializer_list<std::string> hand;
        int troef;
        // Five points are needed. With a trump, a card scores once for being a queen or higher and
        // once more for being a trump above 8. HA, HK and H9 give 2 + 3 = 5 and pass; with H8
        // instead the sum is 2 + 2 = 4. Without a trump only cards of 10 and up score, so the
        // first hand drops from 6 points to 4.
        bool goes;
    };
    // clang-format off
    const Case cases[] = {
        {"three at the queen bar and three trumps above 8", {"H9", "H10", "HQ", "SA", "SK", "S2", "R3"}, H,
         true},
        {"no trump shown: the bar drops to 10 and trumps do not count",
         {"H9", "H10", "HQ", "SA", "SK", "S2", "R3"}, NONE, false},
        {"a trump ace and king count twice", {"HA", "HK", "H9", "S2", "R3"}, H, true},
        {"a trump 8 is not strong", {"HA", "HK", "H8", "S2", "R3"}, H, false},
        {"no trump: five cards of 10 and up", {"H10", "SB", "RQ", "KK", "KA"}, NONE, true},
        {"no trump: four cards of 10 and up", {"H9", "SB", "RQ", "KK", "KA"}, NONE, false},
    };
    // clang-format on
    for (const auto& k : cases) {
        TestCards c;
        EXPECT_EQ(hebIkTroevenEnOfHogeKaartenDifNormal(c.hand(k.hand), k.troef), k.goes) << k.what;
    }
}

TEST(ComputerBiddingChecks, MiserieNeedsFewHighCardsEachCoveredByLowOnes)
{
    struct Case {
        const char* what;
        std::initializer_list<std::string> hand;
        // High means 9 or more, and low cover means 7 or less. Of two high cards it is enough that
        // one has two low cards in its suit: S9 has S2 and S7, while H10 may stand with only H8.
        // In the failing pair S8 is too high to cover and H2 is alone. A third high card fails the
        // hand even with full cover.
        bool miserie;
    };
    // clang-format off
    const Case cases[] = {
        {"no card of 9 or more", {"H2", "H8", "S3", "R7", "K8"}, true},
        {"two high cards, one hiding behind two of 7 or lower", {"S9", "S2", "S7", "H10", "H8", "R4"}, true},
        {"two high cards, none with two low cards of its suit", {"S9", "S8", "H10", "H8", "H2", "R4"}, false},
        {"three high cards, however well covered", {"S9", "S2", "S3", "H10", "H2", "H3", "R9", "R2", "R3"},
         false},
    };
    // clang-format on
    for (const auto& k : cases) {
        TestCards c;
        EXPECT_EQ(kanIkMiserieGaan(c.hand(k.hand)), k.miserie) << k.what;
    }
}

TEST(ComputerBiddingChecks, SideSuitTricksAreAcesAndGuardedHonours)
{
    struct Case {
        const char* what;
        std::initializer_list<std::string> hand;
        // Outside trump an ace is worth one trick. A king, queen or jack counts only if its suit
        // holds at least two cards up to the queen, itself included when it is low enough. SK with
        // SQ has one such card and scores 0; adding S2 makes two, and both honours score.
        int tricks;
    };
    // clang-format off
    const Case cases[] = {
        {"a side ace", {"SA", "H2"}, 1},
        {"an ace of trump is no side trick", {"HA", "H2"}, 0},
        {"king and queen alone: only the queen is up to the queen", {"SK", "SQ"}, 0},
        {"king, queen and a small card: both honours", {"SK", "SQ", "S2"}, 2},
        {"a jack counts itself among the guards", {"SB", "S3"}, 1},
        {"a king with a single guard", {"SK", "S5"}, 0},
        {"a 10 is no honour", {"S10", "S3", "S4"}, 0},
    };
    // clang-format on
    for (const auto& k : cases) {
        TestCards c;
        EXPECT_EQ(checkAantalWinsBuitenTroef(c.hand(k.hand), H), k.tricks) << k.what;
    }
}

TEST(ComputerBiddingChecks, AbondanceNeedsALongSuitWithItsAceAndNineTricks)
{
    struct Case {
        const char* what;
        std::initializer_list<std::string> hand;
        // The values are the trick count, the long suit, abondance possible and solo slim
        // possible. Eight trumps plus SA give 9, which is just enough; 8 is refused and 13 also
        // allows solo slim. A long suit without its ace is still reported, but with 0 tricks,
        // while a hand with no suit of eight reports suit -1.
        AbondanceCheckResult expected;
    };
    // clang-format off
    const Case cases[] = {
        {"eight hearts with the ace and a side ace",
         {"H2", "H3", "H4", "H5", "H6", "H7", "H8", "HA", "SA", "S2", "R2", "R3", "K2"}, {9, H, true, false}},
        {"eight hearts without the ace, whatever the side cards",
         {"H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "SA", "RA", "KA", "SK", "SQ"},
         {0, H, false, false}},
        {"eight hearts with the ace and nothing beside",
         {"H2", "H3", "H4", "H5", "H6", "H7", "H8", "HA", "S2", "S3", "R2", "R3", "K2"},
         {8, H, false, false}},
        {"an unguarded king beside its ace counts nothing",
         {"K2", "K3", "K4", "K5", "K6", "K7", "K8", "K9", "KA", "HA", "SA", "RA", "RK"},
         {12, K, true, false}},
        {"ten clubs and three side aces make solo slim",
         {"K2", "K3", "K4", "K5", "K6", "K7", "K8", "K9", "K10", "KA", "HA", "SA", "RA"},
         {13, K, true, true}},
        {"all thirteen hearts",
         {"H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "H10", "HB", "HQ", "HK", "HA"},
         {13, H, true, true}},
        {"seven is not long", {"H2", "H3", "H4", "H5", "H6", "H7", "HA", "SA", "RA", "KA", "SK", "RK", "KK"},
         {0, -1, false, false}},
    };
    // clang-format on
    for (const auto& k : cases) {
        TestCards c;
        const AbondanceCheckResult r = checkAbondance(c.hand(k.hand));
        EXPECT_EQ(r.aantalMogelijkeWins, k.expected.aantalMogelijkeWins) << k.what;
        EXPECT_EQ(r.soort, k.expected.soort) << k.what;
        EXPECT_EQ(r.abondanceMogelijk, k.expected.abondanceMogelijk) << k.what;
        EXPECT_EQ(r.soloslimMogelijk, k.expected.soloslimMogelijk) << k.what;
    }
}
