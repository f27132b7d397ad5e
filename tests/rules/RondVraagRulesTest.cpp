/*
 * Covers the bidding round from its start to its end: finding troel in the dealt hands, updating
 * the declaring side after each answer, and turning the final side and bid into a game. The last
 * two steps also use the troel found in the first, to know the pair, the trump and who leads.
 */
#include "rules/RondVraagRules.h"

#include "base/Constants.h"

#include <gtest/gtest.h>

using namespace tarvel::rules;
using V = tarvel::TableVocabulary;

namespace {
// The outer index is the seat, and the inner list holds the suits of the aces that seat gets.
std::array<std::vector<SuitValue>, 4> handsWithAces(std::array<std::vector<int>, 4> aceSuits)
{
    std::array<std::vector<SuitValue>, 4> hands;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        // A plain card in every hand, so the search has to skip cards that are not aces.
        hands[seat].push_back({V::KLAVEREN, 5});
        for (int suit : aceSuits[seat])
            hands[seat].push_back({suit, V::AAS});
    }
    return hands;
}
} // namespace

TEST(Troel, ThreeAcesInOneHandAndTheFourthAceNamesTrumpAndLeader)
{
    // Seat 0 holds aces 1, 2 and 3, so the missing suit 4 becomes trump and its holder, seat 2, is
    // aasSpeler. Four aces in one hand leave no partner, and a split of 2, 1, 1 has no hand with
    // three.
    const auto troel = vindTroel(handsWithAces({{{1, 2, 3}, {}, {4}, {}}}));
    ASSERT_TRUE(troel.has_value());
    EXPECT_EQ(troel->drieAzenSpeler, 0);
    EXPECT_EQ(troel->aasSpeler, 2);
    EXPECT_EQ(troel->troef, 4);
    EXPECT_FALSE(vindTroel(handsWithAces({{{1, 2, 3, 4}, {}, {}, {}}})).has_value());
    EXPECT_FALSE(vindTroel(handsWithAces({{{1, 2}, {3}, {4}, {}}})).has_value());
}

TEST(DeclaringSide, EachAnswerChangesItByTheRules)
{
    // Seat 1 has three aces, seat 3 the fourth, and trump is KLAVEREN.
    const TroelInfo troel{1, 3, 2};
    EXPECT_EQ(werkKantBij({}, V::TRUE, 2, std::nullopt), std::vector<int>{2});
    EXPECT_EQ(werkKantBij({2}, V::TRUE, 3, std::nullopt), (std::vector<int>{2, 3}));
    EXPECT_EQ(werkKantBij({2}, V::FALSE, 3, std::nullopt), std::vector<int>{2});
    // A contract replaces the side with its bidder, while "true" adds a seat and "false" changes
    // nothing. This holds against the troel pair as well, as the next check shows.
    EXPECT_EQ(werkKantBij({2}, V::MODE_MISERIE, 3, std::nullopt), std::vector<int>{3});
    EXPECT_EQ(werkKantBij({1, 3}, V::MODE_SOLOSLIM, 0, troel), std::vector<int>{0});
    // Playing troel on restores the pair from TroelInfo, whoever was on the side before, with the
    // holder of the fourth ace first.
    EXPECT_EQ(werkKantBij({0}, V::MODE_Troel, 1, troel), (std::vector<int>{3, 1}));
}

TEST(ClosingTheRound, EveryCombinationTheAnswersCanMake)
{
    const TroelInfo troel{1, 3, 2};
    const VierdeAntwoord vierde{3, 1}; // last card Ruiten, chosen suit Schoppen
    const struct {
        std::size_t side;
        QString bid;
        Afsluiting afsluiting;
        QString mode;
        // Trump has four sources: the 4 passed to sluitRondeAf for "true", the last card (3) for
        // solo slim and abondance in troef, the chosen suit (1) for solo and the other abondance,
        // and TroelInfo (2) for troel. Miserie has 0.
        int troef;
        // -1 means that the contract names no leader. Only troel does: seat 3, which holds the
        // fourth ace.
        int start;
    } cases[] = {
        {0, "", Afsluiting::AllePas, "", 0, -1},
        {1, V::TRUE, Afsluiting::NieuwSpel, V::MODE_1vs3, 4, -1},
        {1, V::MODE_MISERIE, Afsluiting::NieuwSpel, V::MODE_MISERIE, 0, -1},
        {1, V::MODE_OPEN_MISERIE, Afsluiting::NieuwSpel, V::MODE_OPEN_MISERIE, 0, -1},
        {1, V::MODE_SOLO, Afsluiting::NieuwSpel, V::MODE_SOLO, 1, -1},
        {1, V::MODE_SOLOSLIM, Afsluiting::NieuwSpel, V::MODE_SOLOSLIM, 3, -1},
        {1, V::MODE_ABONDANCE_IN_TROEF, Afsluiting::NieuwSpel, V::MODE_ABONDANCE_IN_TROEF, 3, -1},
        {1, V::MODE_ABONDANCE_TROEF_KIEZEN, Afsluiting::NieuwSpel, V::MODE_ABONDANCE_TROEF_KIEZEN, 1, -1},
        {2, V::TRUE, Afsluiting::NieuwSpel, V::MODE_2vs2, 4, -1},
        {2, V::MODE_Troel, Afsluiting::NieuwSpel, V::MODE_Troel, 2, 3},
        // What the offered answers cannot make.
        {1, V::MODE_Troel, Afsluiting::Ongeldig, "", 0, -1},
        {2, V::MODE_MISERIE, Afsluiting::Ongeldig, "", 0, -1},
        {3, V::TRUE, Afsluiting::Ongeldig, "", 0, -1},
        {4, V::TRUE, Afsluiting::Ongeldig, "", 0, -1},
        {1, "MODE_ONBEKEND", Afsluiting::Ongeldig, "", 0, -1},
    };
    for (const auto& c : cases) {
        const auto uitslag = sluitRondeAf(c.side, c.bid, 4, vierde, troel);
        // Side size and bid together tell the rows apart in a failure message.
        const auto what = (QString::number(c.side) + " " + c.bid).toStdString();
        EXPECT_EQ(uitslag.afsluiting, c.afsluiting) << what;
        EXPECT_EQ(uitslag.mode, c.mode) << what;
        EXPECT_EQ(uitslag.troef, c.troef) << what;
        EXPECT_EQ(uitslag.startSpeler, c.start) << what;
    }
}
