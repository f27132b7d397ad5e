/*
 * Checks which cards of a hand may be played, for leading and following, in the first trick and
 * later ones. Each row's short card codes are turned into cards by a TestCards object, passed
 * through kandidaten, and compared by name with the expected cards.
 */
#include "rules/TurnCandidates.h"

#include "TestCards.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::rules;
using V = tarvel::TableVocabulary;

TEST(TurnCandidates, FollowSuitAndTheFirstTrickRules)
{
    struct Case {
        const char* what;
        std::initializer_list<std::string> hand;
        // Cards already on the table in playing order, so the first one sets the suit to follow;
        // empty means the hand leads.
        std::initializer_list<std::string> slag;
        bool eersteSlag;
        QString mode;
        int troef;
        std::initializer_list<std::string> expected;
    };
    // Several rows copy this list, and copying an initializer_list does not copy its elements, so
    // it has to outlive the cases.
    const std::initializer_list<std::string> hand{"H2", "HA", "S5", "SA", "R9", "K3"};
    // clang-format off
    const Case cases[] = {
        {"the troel leader offers its aces only", hand, {}, true, V::MODE_Troel, V::HARTEN, {"HA", "SA"}},
        {"first lead: no trump", hand, {}, true, V::MODE_2vs2, V::HARTEN, {"S5", "SA", "R9", "K3"}},
        {"first lead without trump: the whole hand", hand, {}, true, V::MODE_MISERIE, V::GEEN_TROEF, hand},
        {"a later lead: the whole hand", hand, {}, false, V::MODE_2vs2, V::HARTEN, hand},
        {"following: the suit led", hand, {"S2"}, true, V::MODE_2vs2, V::HARTEN, {"S5", "SA"}},
        {"following a trump lead: trumps", hand, {"H9", "S3"}, false, V::MODE_2vs2, V::HARTEN, {"H2", "HA"}},
        {"void in the suit led: the whole hand", {"H2", "S5", "SA"}, {"KA"}, false, V::MODE_2vs2, V::RUITEN,
         {"H2", "S5", "SA"}},
        {"only trumps to lead the first trick: the whole hand", {"R2", "R5", "RK"}, {}, true, V::MODE_1vs3,
         V::RUITEN, {"R2", "R5", "RK"}},
    };
    // clang-format on
    for (const auto& k : cases) {
        TestCards c;
        const V_hand h = c.hand(k.hand);
        // Both sides are in hand order, so the candidates must keep the order of the hand; the
        // trick goes through list instead, because sorting could change the suit led.
        EXPECT_EQ(TestCards::namen(kandidaten(h, c.list(k.slag), k.eersteSlag, k.mode, k.troef)),
                  TestCards::namen(c.hand(k.expected)))
            << k.what;
    }
}
