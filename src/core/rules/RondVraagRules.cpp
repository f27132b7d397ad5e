/*
 * Settles a bidding round in three steps: vindTroel looks through the hands, werkKantBij works one
 * answer into the declaring side, and sluitRondeAf turns the size of that side and the highest bid
 * into a contract. The TroelInfo from the first step feeds both later ones. No state is kept here,
 * so the caller carries the side from answer to answer.
 */
#include "rules/RondVraagRules.h"

#include "base/Constants.h"

#include <algorithm>

namespace tarvel::rules {

namespace {
using V = TableVocabulary;
constexpr int TROEL_AZEN = 3;

RondeUitslag spel(const QString& mode, int troef)
{
    return {Afsluiting::NieuwSpel, mode, troef, -1};
}

RondeUitslag eenSpeler(const QString& bod, int laatsteKaartSoort, VierdeAntwoord vierde)
{
    if (bod == V::TRUE)
        return spel(V::MODE_1vs3, laatsteKaartSoort);
    if (bod == V::MODE_MISERIE || bod == V::MODE_OPEN_MISERIE)
        return spel(bod, V::GEEN_TROEF);
    // These two bids take the suit that came with the highest bid; the pair below takes the last
    // dealt card's suit from the fourth answer.
    if (bod == V::MODE_SOLO || bod == V::MODE_ABONDANCE_TROEF_KIEZEN)
        return spel(bod, vierde.var4);
    if (bod == V::MODE_SOLOSLIM || bod == V::MODE_ABONDANCE_IN_TROEF)
        return spel(bod, vierde.var3);
    return {Afsluiting::Ongeldig};
}
} // namespace

std::optional<TroelInfo> vindTroel(const std::array<std::vector<SuitValue>, 4>& hands)
{
    std::optional<TroelInfo> troel;
    for (int seat = 0; seat < 4; ++seat) {
        const auto& hand = hands[static_cast<std::size_t>(seat)];
        const auto aces =
            std::count_if(hand.begin(), hand.end(), [](const SuitValue& c) { return c.value == V::AAS; });
        // aasSpeler stays -1 until the second pass finds an ace in another hand.
        if (aces == TROEL_AZEN)
            troel = TroelInfo{seat, -1, 0};
    }
    if (!troel)
        return std::nullopt;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == troel->drieAzenSpeler)
            continue;
        for (const SuitValue& card : hands[static_cast<std::size_t>(seat)])
            if (card.value == V::AAS) {
                troel->aasSpeler = seat;
                troel->troef = card.soort;
            }
    }
    // A deal that lost a card cannot make a troel pair.
    if (troel->aasSpeler < 0)
        return std::nullopt;
    return troel;
}

std::vector<int> werkKantBij(std::vector<int> kant, const QString& antwoord, int seat,
                             const std::optional<TroelInfo>& troel)
{
    if (antwoord == V::FALSE)
        return kant;
    if (antwoord == V::TRUE) {
        kant.push_back(seat);
        return kant;
    }
    // The pair replaces the side whichever seat answered. Without a TroelInfo the bid falls
    // through to a side of one, which sluitRondeAf closes as Ongeldig when troel is the highest
    // bid.
    if (antwoord == V::MODE_Troel && troel)
        return {troel->aasSpeler, troel->drieAzenSpeler};
    return {seat};
}

RondeUitslag sluitRondeAf(std::size_t kantGrootte, const QString& hoogsteMode, int laatsteKaartSoort,
                          VierdeAntwoord vierde, const std::optional<TroelInfo>& troel)
{
    if (kantGrootte == 0)
        return {Afsluiting::AllePas};
    if (kantGrootte == 1)
        return eenSpeler(hoogsteMode, laatsteKaartSoort, vierde);
    // Side {0} joined by seat 2 is {0, 2}: a 2vs2 if the highest bid is still "true". A third
    // joiner, or one who joins a solo bidder, ends in Ongeldig.
    if (kantGrootte == 2 && hoogsteMode == V::TRUE)
        return spel(V::MODE_2vs2, laatsteKaartSoort);
    if (kantGrootte == 2 && hoogsteMode == V::MODE_Troel && troel)
        return {Afsluiting::NieuwSpel, V::MODE_Troel, troel->troef, troel->aasSpeler};
    return {Afsluiting::Ongeldig};
}

} // namespace tarvel::rules
