/*
 * Runs beslisAntwoord through one table that combines the bid on the table, the hand, the
 * difficulty and a scripted random source. The four fields of the answer are compared, and so is
 * the number of draws taken, which makes the use of chance part of the expected behaviour. The
 * hands are built so that the earlier bid and the situation decide the outcome, and the same hand
 * returns in several cases with another answer.
 */
#include "rules/ComputerBidding.h"

#include "TestCards.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace tarvel;
using namespace tarvel::rules;
using V = tarvel::TableVocabulary;

namespace {
constexpr int H = V::HARTEN;
constexpr int NONE = V::GEEN_TROEF;

// Hands that trigger exactly one check.
const std::initializer_list<std::string> GOING_ALONG = {"H9", "H10", "HQ", "SA", "SK", "S2", "S3",
                                                        "R2", "R3",  "R4", "K2", "K3", "K4"};
// S9 is the only card of 9 or more and has S2, S3 and S5 below it, so the miserie check passes.
const std::initializer_list<std::string> MISERIE = {"H2", "H3", "H4", "S2", "S3", "S5", "S9",
                                                    "R2", "R3", "R4", "K2", "K3", "K4"};
// Four cards of 9 or more rule out miserie. With HARTEN as trump only H9 and H10 score for going
// along, far from the five points needed.
const std::initializer_list<std::string> WEAK = {"H2", "H9", "H10", "S2", "S9", "S10", "S8",
                                                 "R8", "R3", "R4",  "K8", "K3", "K4"};
// Eight hearts with the ace and one side ace: 9 tricks; with a second side ace: 10.
const std::initializer_list<std::string> ABONDANCE_9 = {"H7", "H8", "H9", "H10", "HB", "HQ", "HK",
                                                        "HA", "SA", "S2", "R2",  "R3", "K2"};
// Eight hearts plus SA and RA make 10 tricks, one more than the hand above, which is what a raise
// over a bid of 9 needs.
const std::initializer_list<std::string> ABONDANCE_10 = {"H7", "H8", "H9", "H10", "HB", "HQ", "HK",
                                                         "HA", "SA", "RA", "R3",  "K2", "K3"};
// Ten hearts with the ace and three side aces: 10 + 3 = 13 tricks.
const std::initializer_list<std::string> SOLOSLIM = {"H2", "H3",  "H4", "H5", "H6", "H7", "H8",
                                                     "H9", "H10", "HA", "SA", "RA", "KA"};

struct Case {
    const char* what;
    std::initializer_list<std::string> hand;
    BiedVraag vraag;
    BiedSituatie situatie;
    // Values the random source hands out, in this order. An empty list belongs to a case that must
    // be decided without chance.
    std::vector<double> draws;
    BiedAntwoord expected;
    // Catches a draw too many or too few even when the answer itself is right. A needless draw
    // would shift every later value taken from the same source.
    std::size_t drawsTaken;
};

// The defaults describe a question with the last card in HARTEN ("4") and no suit chosen ("-1"). A
// missing count stays nullopt, which is not the same as "0".
BiedVraag vraag(const char* hoogsteBod, std::optional<QString> aantal = std::nullopt, const char* var4 = "4",
                const char* var5 = "-1")
{
    return {hoogsteBod, std::move(aantal), var4, var5};
}

// Mirrors the defaults of vraag, so a case spells out only what the answer changes.
BiedAntwoord antwoord(const QString& a, std::optional<QString> n = std::nullopt, const char* var3 = "4",
                      const char* soort = "-1")
{
    return {a, std::move(n), var3, soort};
}

// The middle number is how many seats already go along, and the last is the trump shown. At two
// seats, going along is closed, but miserie and abondance remain open to a normal player.
const BiedSituatie NORMAL{ComputerLevel::Normal, 0, H};
const BiedSituatie NORMAL_TWO_GOING{ComputerLevel::Normal, 2, H};
const BiedSituatie EASY{ComputerLevel::Easy, 0, H};
} // namespace

TEST(ComputerBidding, AnswersFollowTheHandTheBidAndTheDifficulty)
{
    // clang-format off
    const Case cases[] = {
        {"troel is played on, whatever the hand", WEAK, vraag("MODE_troel", "0", "4", "3"), NORMAL, {},
         antwoord(V::MODE_Troel, "0", "4", "3"), 0},
        {"an easy player plays troel on too", WEAK, vraag("MODE_troel"), EASY, {},
         antwoord(V::MODE_Troel, "0"), 0},
        {"a strong hand goes along and passes the missing count back", GOING_ALONG, vraag(""), NORMAL, {},
         antwoord(V::TRUE), 0},
        {"it joins a seat that went along", GOING_ALONG, vraag("true", "0", "4", "-1"), NORMAL, {},
         antwoord(V::TRUE, "0"), 0},
        {"without a trump shown the same hand is too weak", GOING_ALONG, vraag(""),
         {ComputerLevel::Normal, 0, NONE}, {}, antwoord(V::FALSE), 0},
        {"two seats already go along", GOING_ALONG, vraag("true", "0"), NORMAL_TWO_GOING, {},
         antwoord(V::FALSE, "0"), 0},
        {"a contract on the table is not joined", GOING_ALONG, vraag("MODE_SOLO", "0", "4", "2"), NORMAL, {},
         antwoord(V::FALSE, "0", "4", "2"), 0},
        {"a miserie hand announces it on an even draw", MISERIE, vraag(""), NORMAL, {0.3},
         antwoord(V::MODE_MISERIE), 1},
        {"and passes on the other half", MISERIE, vraag(""), NORMAL, {0.5}, antwoord(V::FALSE), 1},
        {"miserie may still come after two seats went along", MISERIE, vraag("true"), NORMAL_TWO_GOING, {0.1},
         antwoord(V::MODE_MISERIE), 1},
        {"abondance in the proposed trump keeps the suit field", ABONDANCE_9, vraag(""), NORMAL, {},
         antwoord(V::MODE_ABONDANCE_IN_TROEF, "9"), 0},
        {"abondance in another trump names its suit", ABONDANCE_9, vraag("", std::nullopt, "1"), NORMAL, {},
         antwoord(V::MODE_ABONDANCE_TROEF_KIEZEN, "9", "1", "4"), 0},
        {"abondance goes over a solo", ABONDANCE_9, vraag("MODE_SOLO", "0", "4", "2"), NORMAL, {},
         antwoord(V::MODE_ABONDANCE_IN_TROEF, "9", "4", "2"), 0},
        {"abondance may still come after two seats went along", ABONDANCE_9, vraag("true", "0"),
         NORMAL_TWO_GOING, {}, antwoord(V::MODE_ABONDANCE_IN_TROEF, "9"), 0},
        {"abondance goes over a miserie", ABONDANCE_9, vraag("MODE_miserie", "0"), NORMAL, {},
         antwoord(V::MODE_ABONDANCE_IN_TROEF, "9"), 0},
        {"ten tricks raise an abondance for 9 by one", ABONDANCE_10, vraag("MODE_ABONDANCE_IN_TROEF", "9"),
         NORMAL, {}, antwoord(V::MODE_ABONDANCE_IN_TROEF, "10"), 0},
        {"nine tricks cannot raise an abondance for 9", ABONDANCE_9,
         vraag("MODE_ABONDANCE_TROEF_KIEZEN", "9"), NORMAL, {}, antwoord(V::FALSE, "9"), 0},
        {"solo slim with thirteen tricks", SOLOSLIM, vraag("MODE_ABONDANCE_IN_TROEF", "12", "1", "3"), NORMAL,
         {}, antwoord(V::MODE_SOLOSLIM, "13", "1", "4"), 0},
        {"no second solo slim over one", SOLOSLIM, vraag("MODE_SOLOSLIM", "13"), NORMAL, {},
         antwoord(V::FALSE, "13"), 0},
        {"an easy player goes along on an even draw", WEAK, vraag(""), EASY, {0.4}, antwoord(V::TRUE), 1},
        {"and passes on the other half", GOING_ALONG, vraag("MODE_1vs3", "0"), EASY, {0.5},
         antwoord(V::FALSE, "0"), 1},
        {"an easy player does not draw once two seats go along", WEAK, vraag("true"),
         {ComputerLevel::Easy, 2, H}, {}, antwoord(V::FALSE), 0},
        {"an easy player never announces a contract", SOLOSLIM, vraag("MODE_miserie"), EASY, {},
         antwoord(V::FALSE), 0},
        {"an unknown difficulty passes", GOING_ALONG, vraag(""), {ComputerLevel::Unknown, 0, H}, {},
         antwoord(V::FALSE), 0},
    };
    // clang-format on
    for (const auto& k : cases) {
        TestCards c;
        platform::ScriptedRandom random(k.draws);
        // The random source is passed in by the caller, so the script above fully determines this
        // decision.
        const BiedAntwoord a = beslisAntwoord(k.vraag, c.hand(k.hand), k.situatie, random);
        EXPECT_EQ(a.antwoord, k.expected.antwoord) << k.what;
        // Compared as optionals: a pass must return a missing count as missing and "0" as "0".
        // Troel is the exception in the table, as it answers "0" even when the question had no
        // count.
        EXPECT_EQ(a.aantal, k.expected.aantal) << k.what;
        EXPECT_EQ(a.laatsteKaartSoort, k.expected.laatsteKaartSoort) << k.what;
        EXPECT_EQ(a.soort, k.expected.soort) << k.what;
        EXPECT_EQ(random.drawn(), k.drawsTaken) << k.what;
    }
}
