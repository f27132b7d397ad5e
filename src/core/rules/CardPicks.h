// The picks a computer player makes from a list of cards. Each returns one card of the list, or
// nullptr for none; among equals the first in the list wins, which in a hand is hand order.
#pragma once

#include "rules/V_hand.h"

namespace platform {
class Random;
}

namespace tarvel::rules {

inline constexpr int ANY_SUIT = 0;
inline constexpr int HIGH_CARD_ABOVE = 10;

V_card* kiesLaagsteKaart(const V_hand& list);
V_card* kiesHoogsteKaart(const V_hand& list);
// Of that suit, or of any suit for ANY_SUIT.
V_card* laagsteKaartSoort(const V_hand& list, int soort = ANY_SUIT);
V_card* hoogsteKaartSoort(const V_hand& list, int soort = ANY_SUIT);
V_card* laagsteKaartSoortNiet(const V_hand& list, int soort);
// The lowest trump; none in a game without trump.
V_card* kiesLageTroef(const V_hand& list, int troef);
// The last card of the given card's suit that is higher: in hand order, the highest such card.
V_card* kiesKaartZelfdeSoortHogerDan(const V_hand& list, const V_card& kaart);
// The highest card (trumps left out when geentroef), only if its value is above waardeGroterdan.
V_card* kiesHoogsteKaartIndienWaardeGroterDan(const V_hand& list, int troef, bool geentroef = false,
                                              int waardeGroterdan = HIGH_CARD_ABOVE);
// A uniformly random card of the list's shortest suit; of equally short suits the first in the
// order Harten, Schoppen, Klaveren, Ruiten. One draw.
V_card* kaartVanSoortWaarWeDeMinsteVanHebben(const V_hand& list, platform::Random& random);
// Ducking in miserie: the highest card below the highest card of the suit led in the trick,
// else the lowest card.
V_card* kiesLageKaart(const V_hand& list, const V_hand& trick);
// list[floor(r * size)] for one draw r; none without a draw for an empty list.
V_card* willekeurigeKaart(const V_hand& list, platform::Random& random);
bool bevatTroef(const V_hand& cards, int troef);

} // namespace tarvel::rules
