// What a computer player reads from its hand before it bids: counts per suit and the checks
// for going along, miserie, abondance and solo slim. Every check looks at every card.
#pragma once

#include "rules/V_hand.h"

namespace tarvel::rules {

struct AbondanceCheckResult {
    // The tricks the hand counts on with `soort` as trump; 0 when no long suit qualifies.
    int aantalMogelijkeWins = 0;
    // The suit of eight or more cards, or -1.
    int soort = -1;
    bool abondanceMogelijk = false;
    bool soloslimMogelijk = false;
};

int aantalSoort(const V_hand& hand, int soort);
int aantalLageVanSoort(const V_hand& hand, int soort, int maximumValue);
bool checkCardsSoortAas(const V_hand& hand, int soort);

// Enough high cards and trumps, with `troef` the trump shown on the table (0 for none), to go along.
bool hebIkTroevenEnOfHogeKaartenDifNormal(const V_hand& hand, int troef);
bool kanIkMiserieGaan(const V_hand& hand);
// Side-suit tricks the hand counts on when `soort` is trump.
int checkAantalWinsBuitenTroef(const V_hand& hand, int soort);
AbondanceCheckResult checkAbondance(const V_hand& hand);

} // namespace tarvel::rules
