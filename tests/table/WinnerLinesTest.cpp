/*
 * Compares the lines of WinnerLines with rules::slagWinnaarRegel, which is the reference for the
 * expected text in all tests here. The cases are repeated requests, a renamed seat, and indexes
 * outside the table.
 */
#include "table/WinnerLines.h"

#include "rules/LogPhrases.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(WinnerLines, GiveTheSameLineAsTheLogPhraseForEverySeatAndCard)
{
    WinnerLines lines;
    const QString names[] = {QStringLiteral("Speler"), QStringLiteral("Jan-01"), QStringLiteral("Jef-02"),
                             QStringLiteral("Jos-03")};
    const QString kaart = QStringLiteral("Harten Aas");
    // The second round asks for the same lines again, so a repeated request must give the same
    // text as the first.
    for (int round = 0; round < 2; ++round)
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            EXPECT_EQ(lines.line(names[seat], seat, 12, kaart), rules::slagWinnaarRegel(names[seat], kaart))
                << "seat " << seat << ", round " << round;
}

TEST(WinnerLines, ASeatWhoseNameChangedGetsLinesWithTheNewName)
{
    WinnerLines lines;
    const QString kaart = QStringLiteral("Schoppen 2");
    // The result is dropped: the call only makes the seat known under its old name.
    lines.line(QStringLiteral("Jan-01"), 1, 0, kaart);
    EXPECT_EQ(lines.line(QStringLiteral("Piet"), 1, 0, kaart),
              rules::slagWinnaarRegel(QStringLiteral("Piet"), kaart));
}

TEST(WinnerLines, ACardOrSeatOutsideTheTableStillGetsItsLine)
{
    WinnerLines lines;
    const QString naam = QStringLiteral("Jef-02");
    const QString kaart = QStringLiteral("Ruiten 7");
    EXPECT_EQ(lines.line(naam, -1, 3, kaart), rules::slagWinnaarRegel(naam, kaart));
    // Card indexes run from 0, so DECK_SIZE is the first one outside.
    EXPECT_EQ(lines.line(naam, 2, DECK_SIZE, kaart), rules::slagWinnaarRegel(naam, kaart));
}

} // namespace
} // namespace tarvel
