#include "rules/CardPicks.h"

#include "base/Constants.h"
#include "cards/V_card.h"

#include "platform/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvel::rules {

namespace {
using V = TableVocabulary;

constexpr std::array<int, 4> SHORT_SUIT_ORDER{V::HARTEN, V::SCHOPPEN, V::KLAVEREN, V::RUITEN};

// The first card that no later card beats: `better(a, b)` says a replaces b.
template <typename Keep, typename Better> V_card* firstBest(const V_hand& list, Keep keep, Better better)
{
    V_card* best = nullptr;
    for (V_card* c : list)
        if (keep(*c) && (!best || better(*c, *best)))
            best = c;
    return best;
}

bool lower(const V_card& a, const V_card& b)
{
    return a.value < b.value;
}

// A place in a list of `size` cards (not empty), drawn once.
std::size_t willekeurigeIndex(std::size_t size, platform::Random& random)
{
    const auto index = static_cast<std::size_t>(std::floor(random.next() * static_cast<double>(size)));
    // A draw is below 1, but a generator at its edge must not reach past the list.
    return index < size ? index : size - 1;
}

bool higher(const V_card& a, const V_card& b)
{
    return a.value > b.value;
}

auto ofSuit(int soort)
{
    return [soort](const V_card& c) { return soort == ANY_SUIT || c.soort == soort; };
}
} // namespace

V_card* kiesLaagsteKaart(const V_hand& list)
{
    return laagsteKaartSoort(list, ANY_SUIT);
}

V_card* kiesHoogsteKaart(const V_hand& list)
{
    return hoogsteKaartSoort(list, ANY_SUIT);
}

V_card* laagsteKaartSoort(const V_hand& list, int soort)
{
    return firstBest(list, ofSuit(soort), lower);
}

V_card* hoogsteKaartSoort(const V_hand& list, int soort)
{
    return firstBest(list, ofSuit(soort), higher);
}

V_card* laagsteKaartSoortNiet(const V_hand& list, int soort)
{
    return firstBest(
        list, [soort](const V_card& c) { return c.soort != soort; }, lower);
}

V_card* kiesLageTroef(const V_hand& list, int troef)
{
    if (troef == V::GEEN_TROEF)
        return nullptr;
    return laagsteKaartSoort(list, troef);
}

V_card* kiesKaartZelfdeSoortHogerDan(const V_hand& list, const V_card& kaart)
{
    V_card* found = nullptr;
    for (V_card* c : list)
        if (c->soort == kaart.soort && c->value > kaart.value)
            found = c;
    return found;
}

V_card* kiesHoogsteKaartIndienWaardeGroterDan(const V_hand& list, int troef, bool geentroef,
                                              int waardeGroterdan)
{
    const auto keep = [&](const V_card& c) {
        return !(geentroef && troef != V::GEEN_TROEF && c.soort == troef);
    };
    V_card* best = firstBest(list, keep, higher);
    return best && best->value > waardeGroterdan ? best : nullptr;
}

V_card* kaartVanSoortWaarWeDeMinsteVanHebben(const V_hand& list, platform::Random& random)
{
    // Counted where the cards are held, as this is asked on many turns: the first of the
    // shortest suits, then a card of it drawn as from the list of that suit alone.
    int kortste = ANY_SUIT;
    std::size_t kortsteAantal = 0;
    for (int soort : SHORT_SUIT_ORDER) {
        const auto aantal = static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [soort](const V_card* c) { return c->soort == soort; }));
        // A suit the list does not hold is no suit to play from.
        if (aantal > 0 && (kortsteAantal == 0 || aantal < kortsteAantal)) {
            kortste = soort;
            kortsteAantal = aantal;
        }
    }
    if (kortsteAantal == 0)
        return nullptr;
    std::size_t index = willekeurigeIndex(kortsteAantal, random);
    for (V_card* c : list)
        if (c->soort == kortste && index-- == 0)
            return c;
    return nullptr;
}

V_card* kiesLageKaart(const V_hand& list, const V_hand& trick)
{
    const V_card* hoogsteGespeeld = trick.empty() ? nullptr : hoogsteKaartSoort(trick, trick.front()->soort);
    if (hoogsteGespeeld) {
        const int grens = hoogsteGespeeld->value;
        if (V_card* onder = firstBest(
                list, [grens](const V_card& c) { return c.value < grens; }, higher))
            return onder;
    }
    return kiesLaagsteKaart(list);
}

V_card* willekeurigeKaart(const V_hand& list, platform::Random& random)
{
    return list.empty() ? nullptr : list[willekeurigeIndex(list.size(), random)];
}

bool bevatTroef(const V_hand& cards, int troef)
{
    if (troef == V::GEEN_TROEF)
        return false;
    for (const V_card* c : cards)
        if (c->soort == troef)
            return true;
    return false;
}

} // namespace tarvel::rules
