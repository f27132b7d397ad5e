/*
 * Picks a computer player's card along one of three paths: leading, following suit, or discarding
 * and trumping. When the trick has cards, the entry point first settles whether the own side's win
 * is trusted, which card is winning and whether an opponent has played, and hands these to the
 * helper for that path. A path that finds no card returns nullptr, and a random candidate takes
 * its place. The situation is only read, but the generator advances with each draw, so the order
 * of draws affects later choices.
 */
#include "rules/CardChoice.h"

#include "base/Constants.h"
#include "cards/V_card.h"
#include "rules/CardPicks.h"
#include "rules/TrickRules.h"
#include "union/SharedText.h"

#include "platform/Random.h"

#include <algorithm>

namespace tarvel::rules {

namespace {
using V = TableVocabulary;

constexpr double EVEN_CHANCE = 0.5;
// A partner's card from the jack up is trusted to hold the trick.
constexpr int SAFE_WINNER_VALUE = 11;
// A defender against a lone player leads anything above a 5 to help the others.
constexpr int DEFENDER_LEAD_ABOVE = 5;
constexpr std::size_t DEFENDING_SIDE_ABOVE = 2;

// Whether a trump lies in the trick, read where the trick lies.
bool slagBevatTroef(const SpelSituatie& s)
{
    return s.troef != V::GEEN_TROEF &&
           std::any_of(s.slag.begin(), s.slag.end(),
                       [&s](const GespeeldeKaart& g) { return g.kaart->soort == s.troef; });
}

bool hasSeat(const std::vector<QString>& team, const QString& id)
{
    return std::any_of(team.begin(), team.end(),
                       [&id](const QString& seat) { return sameClientID(seat, id); });
}

V_card* leadFirstTrick(const V_hand& k, const SpelSituatie& s, platform::Random& random)
{
    if (s.mode == V::MODE_Troel) {
        // The last ace in hand order is kept. Without an ace the nullptr leads to a random
        // candidate in kiesKaartNormalDifficulty.
        V_card* aas = nullptr;
        for (V_card* c : k)
            if (c->value == V::AAS)
                aas = c;
        return aas;
    }
    if (s.isMiserie())
        return kiesLaagsteKaart(k);
    // The true flag keeps trumps out of the first lead; leadLaterTrick passes false, so there they
    // compete on value.
    V_card* c = kiesHoogsteKaartIndienWaardeGroterDan(k, s.troef, true);
    // Only a side of three seats gets this second try, so the lone player skips it. With the limit
    // at 5, a 6 is the lowest card that qualifies.
    if (!c && s.mode == V::MODE_1vs3 && s.eigenTeam().size() > DEFENDING_SIDE_ABOVE)
        c = kiesHoogsteKaartIndienWaardeGroterDan(k, s.troef, true, DEFENDER_LEAD_ABOVE);
    if (!c)
        c = kaartVanSoortWaarWeDeMinsteVanHebben(k, random);
    return c;
}

V_card* leadLaterTrick(const V_hand& k, const SpelSituatie& s, platform::Random& random)
{
    if (s.isMiserie())
        return kiesLaagsteKaart(k);
    V_card* c = kiesHoogsteKaartIndienWaardeGroterDan(k, s.troef, false);
    return c ? c : kaartVanSoortWaarWeDeMinsteVanHebben(k, random);
}

// The agent holds the suit led, and K is its cards of that suit.
V_card* follow(const V_hand& k, const SpelSituatie& s, const V_card& w, bool p, bool o)
{
    // Until the check holds, the agent ducks with its highest card under the best one of the suit
    // led: against a 9, a hand of 4, 7 and 11 gives the 7. With nothing below, it plays its
    // lowest.
    if (s.isMiserie())
        return checkOfMaatAlHeeftVerlorenMiserie(s) ? kiesHoogsteKaart(k) : kiesLageKaart(k, s.slagKaarten());
    V_card* c = nullptr;
    // Once a trump is in the trick, winning is tried only if an opponent has played. If that trump
    // beats another suit led, no candidate shares its suit, so the lowest card is played.
    const bool tryToWin = slagBevatTroef(s) ? (!p && o) : !p;
    if (tryToWin)
        c = kiesKaartZelfdeSoortHogerDan(k, w);
    return c ? c : kiesLaagsteKaart(k);
}

// The agent holds none of the suit led, and K is its whole hand.
V_card* discardOrTrump(const V_hand& k, const SpelSituatie& s, const V_card& w, bool p, bool o)
{
    if (s.isMiserie())
        return kiesHoogsteKaart(k);
    V_card* c = nullptr;
    const bool wIsTroef = s.troef != V::GEEN_TROEF && w.soort == s.troef;
    // A trusted win by the own side is not trumped. After an opponent has played, a winning trump
    // must be beaten by a higher one, or the lowest card goes. With no opponent in the trick, a
    // trump lying there is not an opponent's, so no further trump is spent.
    if (p)
        c = laagsteKaartSoortNiet(k, s.troef);
    else if (o)
        c = wIsTroef ? kiesKaartZelfdeSoortHogerDan(k, w) : kiesLageTroef(k, s.troef);
    else if (!slagBevatTroef(s))
        c = kiesLageTroef(k, s.troef);
    return c ? c : kiesLaagsteKaart(k);
}
} // namespace

const std::vector<QString>& SpelSituatie::eigenTeam() const
{
    // An identifier found in neither list counts as side 1, here and in tegenTeam, so the two
    // always return opposite sides.
    return hasSeat(teams[0], selfID) ? teams[0] : teams[1];
}

const std::vector<QString>& SpelSituatie::tegenTeam() const
{
    return hasSeat(teams[0], selfID) ? teams[1] : teams[0];
}

V_hand SpelSituatie::slagKaarten() const
{
    V_hand cards;
    cards.reserve(slag.size());
    for (const auto& g : slag)
        cards.push_back(g.kaart);
    return cards;
}

bool SpelSituatie::isMiserie() const
{
    return mode == V::MODE_MISERIE || mode == V::MODE_OPEN_MISERIE;
}

const GespeeldeKaart* getWinnendeKaartNormaleGameplay(const SpelSituatie& s)
{
    const int index = winningIndexOf(s.slag.size(), s.troef, [&s](std::size_t i) {
        return SuitValue{s.slag[i].kaart->soort, s.slag[i].kaart->value};
    });
    // Points into s.slag, so it must not outlive the situation or a change to that list.
    return index < 0 ? nullptr : &s.slag[static_cast<std::size_t>(index)];
}

bool isWinnendeKaart(const GespeeldeKaart& kaart, const SpelSituatie& s)
{
    const GespeeldeKaart* w = getWinnendeKaartNormaleGameplay(s);
    return w && sameClientID(w->spelerID, kaart.spelerID);
}

bool cardVanZelfdeTeam(const GespeeldeKaart& kaart, const std::vector<QString>& team)
{
    return hasSeat(team, kaart.spelerID);
}

bool checkOfMaatAlHeeftGewonnenNormalGamePlay(const SpelSituatie& s, platform::Random& random)
{
    const std::vector<QString>& eigen = s.eigenTeam();
    if (eigen.size() <= 1)
        return false;
    const GespeeldeKaart* w = getWinnendeKaartNormaleGameplay(s);
    if (!w || !cardVanZelfdeTeam(*w, eigen))
        return false;
    // The value is tested first, so a winning jack or higher uses no draw. Swapping the two tests
    // would shift the random sequence for later choices.
    if (w->kaart->value < SAFE_WINNER_VALUE && random.next() < EVEN_CHANCE)
        return false;
    return true;
}

bool checkOfTegenspelerAlHeeftGespeeld(const SpelSituatie& s)
{
    const std::vector<QString>& tegen = s.tegenTeam();
    return std::any_of(s.slag.begin(), s.slag.end(),
                       [&](const GespeeldeKaart& g) { return cardVanZelfdeTeam(g, tegen); });
}

bool checkOfMaatAlHeeftVerlorenMiserie(const SpelSituatie& s)
{
    // The miserie player sits alone on its side and gets false here, so it keeps ducking.
    if (s.eigenTeam().size() <= 1 || s.teams[0].empty() || s.slag.empty())
        return false;
    const QString& miseriespeler = s.teams[0].front();
    const auto m = std::find_if(s.slag.begin(), s.slag.end(), [&](const GespeeldeKaart& g) {
        return sameClientID(g.spelerID, miseriespeler);
    });
    // The miserie player has not played yet, or has thrown off another suit.
    if (m == s.slag.end() || s.slag.front().kaart->soort != m->kaart->soort)
        return false;
    return std::any_of(s.slag.begin(), s.slag.end(), [&](const GespeeldeKaart& g) {
        return cardVanZelfdeTeam(g, s.eigenTeam()) && g.kaart->value > m->kaart->value;
    });
}

V_card* kiesKaartNormalDifficulty(const V_hand& kandidaten, const SpelSituatie& s, platform::Random& random)
{
    V_card* c = nullptr;
    if (s.slag.empty()) {
        c = s.eersteSlag ? leadFirstTrick(kandidaten, s, random) : leadLaterTrick(kandidaten, s, random);
    } else {
        // Asked once and kept, because it may draw a number and a second call could answer
        // differently.
        const bool p = checkOfMaatAlHeeftGewonnenNormalGamePlay(s, random);
        const GespeeldeKaart* w = getWinnendeKaartNormaleGameplay(s);
        const bool o = checkOfTegenspelerAlHeeftGespeeld(s);
        const int gevraagd = s.slag.front().kaart->soort;
        const bool f =
            std::any_of(s.hand.begin(), s.hand.end(), [&](const V_card* h) { return h->soort == gevraagd; });
        c = f ? follow(kandidaten, s, *w->kaart, p, o) : discardOrTrump(kandidaten, s, *w->kaart, p, o);
    }
    // An empty candidate set would still give nullptr here.
    return c ? c : willekeurigeKaart(kandidaten, random);
}

} // namespace tarvel::rules
