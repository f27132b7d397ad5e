/*
 * Works out which bidding answers are left by starting with nearly everything open and switching
 * off what the highest bid rules out. The mode selects one branch, while the abondance counts are
 * filled in beforehand whatever the mode. Nothing is kept between calls.
 */
#include "rules/BidOffer.h"

#include "base/Constants.h"

namespace tarvel::rules {

namespace {

const QStringList ALLE_AANTALLEN = {QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
                                    QStringLiteral("12")};
const QString HOOGSTE_AANTAL = QStringLiteral("12");
// After two "true" answers the two sides are made: a third cannot join.
constexpr int MAX_ERVOORGAAN = 2;

// Leaves nee, openMiserie and soloSlim alone; a caller that must close those does so itself.
void withdrawAboveMiserie(BidOffer& offer)
{
    offer.ja = false;
    offer.miserie = false;
    offer.solo = false;
    offer.abondance = false;
    offer.aantal = false;
    offer.soort = false;
}

} // namespace

QStringList aantallenBoven(const QString& hoogsteAantal)
{
    const auto at = ALLE_AANTALLEN.indexOf(hoogsteAantal);
    // For "10" the index is 1, so mid(2) below gives 11 and 12.
    if (at < 0 || hoogsteAantal == HOOGSTE_AANTAL)
        return ALLE_AANTALLEN;
    return ALLE_AANTALLEN.mid(at + 1);
}

BidOffer bidOffer(const QString& hoogsteModeGeboden, const QString& hoogsteAantal, int ervoorgaan)
{
    using V = TableVocabulary;
    BidOffer offer;
    offer.aantallen = aantallenBoven(hoogsteAantal);
    const QString& mode = hoogsteModeGeboden;

    if (mode == V::TRUE) {
        offer.ja = ervoorgaan != MAX_ERVOORGAAN;
    } else if (mode == V::MODE_Troel) {
        offer.troelRow = true;
        offer.troel = true;
        offer.nee = false;
        withdrawAboveMiserie(offer);
    } else if (mode == V::MODE_MISERIE) {
        // Solo stays open above miserie, and soort with it.
        offer.ja = false;
        offer.miserie = false;
        offer.abondance = false;
        offer.aantal = false;
    } else if (mode == V::MODE_OPEN_MISERIE || mode == V::MODE_SOLO) {
        withdrawAboveMiserie(offer);
        offer.openMiserie = false;
    } else if (mode == V::MODE_SOLOSLIM) {
        withdrawAboveMiserie(offer);
        offer.openMiserie = false;
        // Only nee is still open after this.
        offer.soloSlim = false;
    } else if (mode == V::MODE_ABONDANCE_IN_TROEF || mode == V::MODE_ABONDANCE_TROEF_KIEZEN) {
        offer.ja = false;
        // No count is above 12, so abondance closes here even though aantallen then holds all four
        // counts.
        if (hoogsteAantal == HOOGSTE_AANTAL) {
            offer.abondance = false;
            offer.aantal = false;
        }
    }
    return offer;
}

} // namespace tarvel::rules
