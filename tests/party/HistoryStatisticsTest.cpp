// The history of the games as it is kept, and the statistics worked out from a known one.
#include "base/ViewConstants.h"
#include "party/HistoryStatistics.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using V = ViewConstants;

// Checks the kept history and its statistics against games entered by hand. One small fixed
// history feeds the statistics tests, whose expected numbers can be added up from its rows, and
// the test that writes the history as text and reads it back. The last test overfills a history
// instead, to see that the oldest entries give way.
GameRecord game(const char* party, int number, const QString& mode, std::array<bool, 4> declarer, bool made,
                std::array<int, 4> change)
{
    // The record takes the points before the made flag, the reverse of the parameters above.
    return {QString::fromLatin1(party), number, mode, declarer, change, made};
}

// Two parties: A with four games, B with two.
PartyHistory knownHistory()
{
    // Seat 0 is the human. The number after each game is the human's running total in that party:
    // A goes 2, 4, -14, -24 and B goes 4, 22.
    PartyHistory h;
    h.add(game("A", 1, V::MODE_2vs2, {true, false, true, false}, true, {2, -2, 2, -2}), 2);
    h.add(game("A", 2, V::MODE_2vs2, {false, true, false, true}, false, {2, -2, 2, -2}), 4);
    h.add(game("A", 3, V::MODE_MISERIE, {true, false, false, false}, false, {-18, 6, 6, 6}), -14);
    h.add(game("A", 4, V::MODE_SOLO, {false, true, false, false}, true, {-10, 30, -10, -10}), -24);
    h.add(game("B", 1, V::MODE_Troel, {true, false, false, true}, true, {4, -4, -4, 4}), 4);
    h.add(game("B", 2, V::MODE_MISERIE, {true, false, false, false}, true, {18, -6, -6, -6}), 22);
    return h;
}

const ContractStatistics& contract(const PartyStatistics& s, const QString& mode)
{
    return *std::find_if(s.contracts.begin(), s.contracts.end(),
                         [&mode](const ContractStatistics& c) { return c.mode == mode; });
}

TEST(HistoryStatistics, CountsEachContractForTheHumanAndTheComputers)
{
    const PartyStatistics s = statisticsOf(knownHistory());
    EXPECT_EQ(s.contracts.size(), 9u);
    // Two computers declaring together count as one game. Game 1 has the human and a computer as
    // declarers and is made, game 2 has two computers and fails: 1 of 1 for the human, 1 of 2 for
    // the computers. The last two numbers are the human's points won and lost, whoever declared.
    EXPECT_EQ(contract(s, V::MODE_2vs2), (ContractStatistics{V::MODE_2vs2, 1, 1, 2, 1, 4, 0}));
    EXPECT_EQ(contract(s, V::MODE_MISERIE), (ContractStatistics{V::MODE_MISERIE, 2, 1, 0, 0, 18, 18}));
    EXPECT_EQ(contract(s, V::MODE_SOLO), (ContractStatistics{V::MODE_SOLO, 0, 0, 1, 1, 0, 10}));
    EXPECT_EQ(contract(s, V::MODE_Troel), (ContractStatistics{V::MODE_Troel, 1, 1, 1, 1, 4, 0}));
    EXPECT_EQ(contract(s, V::MODE_OPEN_MISERIE), (ContractStatistics{V::MODE_OPEN_MISERIE}));
}

TEST(HistoryStatistics, TellsTheGamesTheAverageAndTheBestAndWorstParty)
{
    const PartyStatistics s = statisticsOf(knownHistory());
    EXPECT_EQ(s.games, 6);
    EXPECT_DOUBLE_EQ(s.averagePoints, (2 + 2 - 18 - 10 + 4 + 18) / 6.0);
    EXPECT_EQ(s.bestParty, 22);
    EXPECT_EQ(s.worstParty, -24);

    const PartyStatistics none = statisticsOf(PartyHistory());
    EXPECT_EQ(none.games, 0);
    EXPECT_FALSE(none.bestParty);
}

TEST(PartyHistory, ReadsBackWhatItWroteAndSkipsALineItCannotRead)
{
    const PartyHistory h = knownHistory();
    QByteArray text = h.text();
    const PartyHistory again = PartyHistory::read(text);
    EXPECT_EQ(again.games(), h.games());
    EXPECT_EQ(again.parties(), h.parties());
    EXPECT_EQ(again.gamesOf(QStringLiteral("A")), 4);

    // The x spoils one declarer flag, so that game alone is dropped. The unfinished line added at
    // the end must cost no other game.
    text.replace("spel B 1 MODE_troel 1001 1", "spel B 1 MODE_troel 10x1 1");
    EXPECT_EQ(PartyHistory::read(text + "half a li").games().size(), h.games().size() - 1);
}

TEST(PartyHistory, KeepsTheLastGamesAndParties)
{
    PartyHistory h;
    for (std::size_t n = 1; n <= PartyHistory::MAX_GAMES + 5; ++n)
        h.add(game(n <= PartyHistory::MAX_PARTIES + 3 ? "P" : "Q", static_cast<int>(n), V::MODE_2vs2, {},
                   false, {}),
              0);
    // One party more than the limit, so R0 must go and the newest stays last.
    for (std::size_t p = 0; p <= PartyHistory::MAX_PARTIES; ++p)
        h.add(game(qPrintable(QStringLiteral("R%1").arg(p)), 1, V::MODE_1vs3, {}, false, {}), 0);
    EXPECT_EQ(h.games().size(), PartyHistory::MAX_GAMES);
    EXPECT_EQ(h.parties().size(), PartyHistory::MAX_PARTIES);
    EXPECT_EQ(h.games().back().party, QStringLiteral("R%1").arg(PartyHistory::MAX_PARTIES));
    EXPECT_EQ(PartyHistory::read(h.text()).games(), h.games());
}

} // namespace
} // namespace tarvel
