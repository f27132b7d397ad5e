// Deals that force a contract or a result: the human's hand is named, the other seats get the
// rest of the deck in its order. The human deals the first game, so his last listed card is
// the last card dealt, whose suit is the trump of "Er voor gaan".
#pragma once

#include "TableFixture.h"

namespace tarvel::test {

// The human's lowest cards: he can never take a trick. Last card Klaveren 5.
inline Hands laag()
{
    return {kaarten("H2 H3 H4 S2 S3 S4 R2 R3 R4 K2 K3 K4 K5"), {}, {}, {}};
}

// The human's highest cards: following suit with his lowest, he still takes the first trick.
inline Hands hoog()
{
    return {kaarten("HB HQ HK HA SQ SK SA RQ RK RA KK KA KQ"), {}, {}, {}};
}

// All thirteen Harten: the human takes every trick with Harten trump. Last card Harten Aas.
inline Hands alleHarten()
{
    return {kaarten("H2 H3 H4 H5 H6 H7 H8 H9 H10 HB HQ HK HA"), {}, {}, {}};
}

// Twelve Harten and the ace of Schoppen last: Harten is a chosen trump, not the last card's.
// Harten 2 sits with seat 1, which can never trump the first trick it leads.
inline Hands twaalfHarten()
{
    return {kaarten("H3 H4 H5 H6 H7 H8 H9 H10 HB HQ HK HA SA"),
            kaarten("H2 S2 S3 S4 R2 R3 R4 K2 K3 K4 S5 R5 K5"),
            {},
            {}};
}

// Three aces for the human and the fourth, Klaveren, for seat 2: a troel in Klaveren.
inline Hands troel()
{
    return {kaarten("HA SA RA H2 H3 H4 S2 S3 S4 R2 R3 R4 K2"),
            {},
            kaarten("KA K3 K4 K5 K6 K7 K8 K9 K10 KB KQ KK H5"),
            {}};
}

} // namespace tarvel::test
