/*
 * Checks the Dutch sentences that announce the result of a game: the contract, the verdict, the
 * signed points and the banner that joins them. All of them are read from a GameResult, which the
 * helper fills with the fields that the contract and the verdict need.
 */
#include "rules/ResultPhrases.h"

#include "base/Constants.h"

#include <gtest/gtest.h>

using namespace tarvel::rules;
using V = tarvel::TableVocabulary;

namespace {

// Names, points and totals stay empty here; the banner test fills them in itself.
GameResult result(const QString& mode, int troef, int bid, QStringList declarers, int tricks, bool made)
{
    GameResult r;
    r.mode = mode;
    r.troef = troef;
    r.bid = bid;
    r.declarers = std::move(declarers);
    r.tricks = tricks;
    r.made = made;
    return r;
}

} // namespace

TEST(ResultPhrases, EveryContractByItsNameWithItsTrumpAndCount)
{
    const struct {
        QString mode;
        int troef;
        // The bid is printed only for the two abondance contracts. Trump is named for those and
        // for both solo contracts, but left out for troel although it has one.
        int bid;
        QString naam;
    } cases[] = {
        {V::MODE_2vs2, 4, 0, "Samen er voor"},
        {V::MODE_1vs3, 4, 0, "Alleen er voor"},
        {V::MODE_Troel, 2, 0, "Troel"},
        {V::MODE_MISERIE, 0, 0, "Miserie"},
        {V::MODE_OPEN_MISERIE, 0, 0, "Open miserie"},
        {V::MODE_SOLO, 1, 0, "Solo in Schoppen"},
        {V::MODE_SOLOSLIM, 3, 0, "Solo slim in Ruiten"},
        {V::MODE_ABONDANCE_TROEF_KIEZEN, 4, 10, "Abondance voor 10 slagen in Harten"},
        {V::MODE_ABONDANCE_IN_TROEF, 2, 9, "Abondance voor 9 slagen in troef Klaveren"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contractNaam(result(c.mode, c.troef, c.bid, {"Jan-01"}, 0, true)), c.naam);
}

TEST(ResultPhrases, TheVerdictNamesTheDeclaringSideAndItsTricks)
{
    const struct {
        QStringList declarers;
        int tricks;
        bool made;
        // Two declarers take "halen" and one takes "haalt". One trick is "1 slag", and zero reads
        // "zonder slag" when made but "geen slag" when failed. The mode is the same in every row,
        // so the wording hangs on these three fields alone.
        QString zin;
    } cases[] = {
        {{"Speler", "Jef-02"}, 9, true, "Speler en Jef-02 halen het met 9 slagen!"},
        {{"Speler", "Jef-02"}, 6, false, "Speler en Jef-02 halen het niet: 6 slagen."},
        {{"Jef-02"}, 0, true, "Jef-02 haalt het zonder slag!"},
        {{"Jef-02"}, 1, false, "Jef-02 haalt het niet: 1 slag."},
        {{"Jan-01"}, 0, false, "Jan-01 haalt het niet: geen slag."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(uitslagZin(result(V::MODE_MISERIE, 0, 0, c.declarers, c.tricks, c.made)), c.zin);
}

TEST(ResultPhrases, PointsCarryTheirSignAndTheWholeBannerReadsAsOneText)
{
    // A gain gets an explicit plus; a loss already carries its minus.
    EXPECT_EQ(puntenTekst(6), "+6");
    EXPECT_EQ(puntenTekst(-18), "-18");
    GameResult r = result(V::MODE_MISERIE, 0, 0, {"Jef-02"}, 1, false);
    // The three lists run in parallel by seat: index 2 joins Jef-02 with -18 and a total of -20.
    r.names = {"Speler", "Jan-01", "Jef-02", "Jos-03"};
    r.points = {6, 6, -18, 6};
    r.totals = {8, 4, -20, 8};
    EXPECT_EQ(uitslagTekst(r),
              "Miserie. Jef-02 haalt het niet: 1 slag. Speler +6, totaal 8. Jan-01 +6, totaal 4. "
              "Jef-02 -18, totaal -20. Jos-03 +6, totaal 8.");
}
