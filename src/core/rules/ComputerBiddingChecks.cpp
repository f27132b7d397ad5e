#include "rules/ComputerBiddingChecks.h"

#include "base/Constants.h"
#include "cards/V_card.h"

#include <algorithm>
#include <array>

namespace tarvel::rules {

namespace {
using V = TableVocabulary;

// Going along: the high-card bar with a trump shown, and without one.
constexpr int HIGH_CARD_BAR_WITH_TROEF = 12;
constexpr int HIGH_CARD_BAR_WITHOUT_TROEF = 10;
// Trumps from the 9 up count as strong.
constexpr int STRONG_TROEF_ABOVE = 8;
constexpr int GO_ALONG_MINIMUM = 5;

// Miserie: cards from the 9 up are dangerous; three of them sink the hand, and a lone one needs
// two cards of 7 or lower in its suit to hide behind.
constexpr int MISERIE_DANGER_ABOVE = 8;
constexpr int MISERIE_MAX_DANGEROUS = 3;
constexpr int MISERIE_LOW_MAXIMUM = 7;
constexpr int MISERIE_LOW_NEEDED_ABOVE = 1;

// Abondance: a suit of more than seven cards with its ace, worth nine tricks, thirteen for solo slim.
constexpr int LONG_SUIT_ABOVE = 7;
constexpr int ABONDANCE_MINIMUM = 9;
constexpr int SOLOSLIM_TRICKS = 13;
// The long suit is looked for in this order.
constexpr std::array<int, 4> LONG_SUIT_ORDER{V::HARTEN, V::SCHOPPEN, V::KLAVEREN, V::RUITEN};

// Side suits: a jack, queen or king makes a trick when the suit holds more than one card up to the queen.
constexpr int SIDE_HONOUR_ABOVE = 10;
constexpr int SIDE_GUARD_MAXIMUM = 12;
constexpr int SIDE_GUARD_ABOVE = 1;

int countIf(const V_hand& hand, auto predicate)
{
    return static_cast<int>(
        std::count_if(hand.begin(), hand.end(), [&](const V_card* c) { return predicate(*c); }));
}
} // namespace

int aantalSoort(const V_hand& hand, int soort)
{
    return countIf(hand, [&](const V_card& c) { return c.soort == soort; });
}

int aantalLageVanSoort(const V_hand& hand, int soort, int maximumValue)
{
    return countIf(hand, [&](const V_card& c) { return c.soort == soort && c.value <= maximumValue; });
}

bool checkCardsSoortAas(const V_hand& hand, int soort)
{
    return countIf(hand, [&](const V_card& c) { return c.soort == soort && c.value == V::AAS; }) > 0;
}

bool hebIkTroevenEnOfHogeKaartenDifNormal(const V_hand& hand, int troef)
{
    const bool metTroef = troef != V::GEEN_TROEF;
    const int bar = metTroef ? HIGH_CARD_BAR_WITH_TROEF : HIGH_CARD_BAR_WITHOUT_TROEF;
    const int hoge = countIf(hand, [&](const V_card& c) { return c.value >= bar; });
    const int troeven =
        metTroef
            ? countIf(hand, [&](const V_card& c) { return c.soort == troef && c.value > STRONG_TROEF_ABOVE; })
            : 0;
    return hoge + troeven >= GO_ALONG_MINIMUM;
}

bool kanIkMiserieGaan(const V_hand& hand)
{
    // Read where the cards are held: every dealt hand is asked this, so it gathers no list.
    const auto gevaarlijk = [](const V_card* c) { return c->value > MISERIE_DANGER_ABOVE; };
    const auto aantalGevaarlijk = std::count_if(hand.begin(), hand.end(), gevaarlijk);
    if (aantalGevaarlijk >= MISERIE_MAX_DANGEROUS)
        return false;
    if (aantalGevaarlijk == 0)
        return true;
    return std::any_of(hand.begin(), hand.end(), [&](const V_card* c) {
        return gevaarlijk(c) &&
               aantalLageVanSoort(hand, c->soort, MISERIE_LOW_MAXIMUM) > MISERIE_LOW_NEEDED_ABOVE;
    });
}

int checkAantalWinsBuitenTroef(const V_hand& hand, int soort)
{
    return countIf(hand, [&](const V_card& c) {
        if (c.soort == soort)
            return false;
        if (c.value == V::AAS)
            return true;
        return c.value > SIDE_HONOUR_ABOVE &&
               aantalLageVanSoort(hand, c.soort, SIDE_GUARD_MAXIMUM) > SIDE_GUARD_ABOVE;
    });
}

AbondanceCheckResult checkAbondance(const V_hand& hand)
{
    AbondanceCheckResult result;
    for (int soort : LONG_SUIT_ORDER) {
        if (aantalSoort(hand, soort) > LONG_SUIT_ABOVE) {
            result.soort = soort;
            break;
        }
    }
    if (result.soort == -1 || !checkCardsSoortAas(hand, result.soort))
        return result;
    result.aantalMogelijkeWins =
        aantalSoort(hand, result.soort) + checkAantalWinsBuitenTroef(hand, result.soort);
    result.soloslimMogelijk = result.aantalMogelijkeWins >= SOLOSLIM_TRICKS;
    result.abondanceMogelijk = result.aantalMogelijkeWins >= ABONDANCE_MINIMUM;
    return result;
}

} // namespace tarvel::rules
