/*
 * Pins the Dutch log lines letter by letter, from single suit names to the line that opens a new
 * game. The functions only build text from their arguments, so every test is a direct comparison
 * of strings. Blanks and capitals are part of the expected text.
 */
#include "rules/LogPhrases.h"

#include "base/Constants.h"

#include <gtest/gtest.h>

using namespace tarvel::rules;
using V = tarvel::TableVocabulary;

TEST(LogPhrases, SuitNamesInCapitalsAndNoneForOtherNumbers)
{
    EXPECT_EQ(soortNaam(1), "SCHOPPEN");
    EXPECT_EQ(soortNaam(2), "KLAVEREN");
    EXPECT_EQ(soortNaam(3), "RUITEN");
    EXPECT_EQ(soortNaam(4), "HARTEN");
    // A number outside 1 to 4 gives an empty name instead of failing. The text form accepts "-1",
    // the value the answers below use for no chosen suit.
    EXPECT_TRUE(soortNaam(0).isEmpty());
    EXPECT_TRUE(soortNaam(QStringLiteral("-1")).isEmpty());
    EXPECT_EQ(soortNaam(QStringLiteral("4")), "HARTEN");
}

TEST(LogPhrases, OneLinePerAnswerWithTheSuitAndCountItCarries)
{
    const struct {
        // Which field supplies the suit depends on the answer. Solo and abondance in a chosen suit
        // read var4, while solo slim and abondance in troef read var3. Only the two abondance
        // lines use var2, as the number of tricks.
        QString answer, var2, var3, var4;
        QString line;
    } cases[] = {
        {V::TRUE, "0", "3", "-1", "Jan-01 gaat er voor."},
        {V::FALSE, "0", "3", "-1", "Jan-01 past."},
        {V::MODE_Troel, "0", "3", "-1", "Jan-01 gaat door met troel."},
        {V::MODE_MISERIE, "0", "3", "-1", "Jan-01 gaat miserie."},
        {V::MODE_OPEN_MISERIE, "0", "3", "-1", "Jan-01 gaat open miserie."},
        {V::MODE_SOLO, "0", "3", "1", "Jan-01 gaat solo in de SCHOPPEN."},
        {V::MODE_SOLOSLIM, "0", "3", "-1", "Jan-01 gaat solo slim in de RUITEN."},
        {V::MODE_ABONDANCE_IN_TROEF, "10", "3", "-1",
         "Jan-01 gaat abondance in troef, de RUITEN voor 10 slagen."},
        {V::MODE_ABONDANCE_TROEF_KIEZEN, "11", "3", "4",
         "Jan-01 gaat abondance in de HARTEN voor 11 slagen."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(antwoordRegel("Jan-01", c.answer, c.var2, c.var3, c.var4), std::optional<QString>(c.line));
    // A game mode that is not an answer gives no line at all, which differs from an empty line.
    EXPECT_FALSE(antwoordRegel("Jan-01", "MODE_2vs2", "0", "3", "-1").has_value());
}

TEST(LogPhrases, NewGameLineHasEveryNameBetweenTwoBlanks)
{
    // A plain game adds no phrase, so the blanks around the empty phrase meet before "met". Each
    // name brings a blank on both sides, which also explains the blank at the end of the line.
    EXPECT_EQ(nieuwSpelRegel(V::MODE_2vs2, 4, {"Speler", "Jos-03"}, {"Jan-01", "Jef-02"}),
              "nieuw spel  met  Speler  en Jos-03  vs  Jan-01  en Jef-02 ");
    EXPECT_EQ(nieuwSpelRegel(V::MODE_MISERIE, 0, {"Jan-01"}, {"Speler", "Jef-02", "Jos-03"}),
              "nieuw spel , het is miserie met  Jan-01  vs  Speler  en Jef-02  en Jos-03 ");
    // The two abondance modes are the ones that name a suit here, taken from the second argument:
    // 2 gives KLAVEREN.
    EXPECT_EQ(
        nieuwSpelRegel(V::MODE_ABONDANCE_TROEF_KIEZEN, 2, {"Jef-02"}, {"Speler", "Jan-01", "Jos-03"}),
        "nieuw spel , het is abondance in een gekozen troef, KLAVEREN met  Jef-02  vs  Speler  en Jan-01  en "
        "Jos-03 ");
    EXPECT_EQ(nieuwSpelRegel(V::MODE_ABONDANCE_IN_TROEF, 3, {"A"}, {"B", "C", "D"}),
              "nieuw spel , het is abondance in troef laatste kaart, RUITEN met  A  vs  B  en C  en D ");
    // All of these get suit 1, yet no suit appears in the line, not even for solo or solo slim.
    const struct {
        QString mode;
        QString phrase;
    } phrases[] = {{V::MODE_Troel, ", het is troel"},
                   {V::MODE_OPEN_MISERIE, ", het is open miserie"},
                   {V::MODE_SOLO, ", het is solo"},
                   {V::MODE_SOLOSLIM, ", het is solo slim"},
                   {V::MODE_1vs3, ""}};
    for (const auto& p : phrases)
        EXPECT_EQ(nieuwSpelRegel(p.mode, 1, {"A"}, {"B"}), "nieuw spel " + p.phrase + " met  A  vs  B ");
}

TEST(LogPhrases, TableLines)
{
    EXPECT_EQ(troefRegel(4), "troef is HARTEN");
    // Suit 0 stands for a game without trump and gets a sentence of its own.
    EXPECT_EQ(troefRegel(0), "er is geen troef");
    EXPECT_EQ(laatsteKaartRegel("Harten 10"), "de laatste kaart is Harten 10");
    EXPECT_EQ(slagWinnaarRegel("Jan-01", "Harten Aas"), "Jan-01 heeft gewonnen met Harten Aas");
    EXPECT_EQ(teamSlagRegel(2), "Team 2 heeft gewonnen.");
    EXPECT_EQ(teamSpelRegel(1), "Team 1 heeft het spelletje gewonnen.");
    EXPECT_EQ(openMiserieKaartenRegel("Jef-02"), "Kaarten Jef-02 zijn:");
}
