/*
 * Judges a single card against the situation handed over in RefereeInput and keeps no state
 * between calls. checkKaart deals with a missing or closed game first, then the opening lead, then
 * turn and following suit, and finally whether the card is the player's own. The Lines argument
 * decides whether remarks are collected and never changes the verdict.
 */
#include "rules/Referee.h"

#include "base/Constants.h"

namespace tarvel::rules {

namespace {
using V = TableVocabulary;

bool onlyTrumps(const SuitCounts& hand, int troef)
{
    // Without the total check an empty hand would pass, as 0 trumps equals 0 cards.
    return hand.total > 0 && hand.of(troef) == hand.total;
}

// The lead to an empty first trick: in troel only the ace of trumps; otherwise no trump,
// unless the hand holds nothing else (or that hand could never lead at all).
bool eersteRondeRegels(const RefereeInput& in, RefereeVerdict& verdict, Lines lines)
{
    if (in.mode == V::MODE_Troel) {
        if (lines == Lines::With)
            verdict.lines.push_back({TROEL_EERSTE_RONDE});
        return in.card.soort == in.troef && in.card.value == V::AAS;
    }
    if (in.card.soort == in.troef && !onlyTrumps(in.ownerHand, in.troef)) {
        if (lines == Lines::With)
            verdict.lines.push_back({GEEN_TROEF_UITKOMEN});
        return false;
    }
    return true;
}

bool volgtKleur(const RefereeInput& in, RefereeVerdict& verdict, Lines lines)
{
    // With no suit led there is nothing to follow, and this test must come first because ledSuit
    // is dereferenced below.
    if (!in.ledSuit || in.card.soort == *in.ledSuit)
        return true;
    const int led = *in.ledSuit;
    const int count = in.ownerHand.of(led);
    // A hand void in the led suit may discard freely; with two cards left in it, another suit is
    // refused and the remark names the 2.
    if (count == 0)
        return true;
    if (lines == Lines::With)
        verdict.lines.push_back({volgenRegel(led, count), false});
    return false;
}
} // namespace

QString volgenRegel(int soort, int aantal)
{
    return QStringLiteral("U kan ") + soortNaam(soort) + QStringLiteral(" wel volgen, u heeft er nog ") +
           QString::number(aantal) + QStringLiteral(" van die soort!");
}

SuitCounts countSuits(const std::vector<SuitValue>& hand)
{
    SuitCounts counts;
    for (const SuitValue& card : hand)
        counts.add(card.soort);
    return counts;
}

RefereeVerdict checkKaart(const RefereeInput& in, Lines lines)
{
    RefereeVerdict verdict;
    if (!in.gameExists) {
        if (lines == Lines::With)
            verdict.lines.push_back({SPEL_NOG_NIET_BEZIG, false});
        return verdict;
    }
    if (in.gameClosed) {
        if (lines == Lines::With)
            verdict.lines.push_back({VOLGEND_SPEL_NOG_NIET_BEZIG, false});
        return verdict;
    }
    bool accepted = true;
    // A refusal here does not return, so the turn is still checked and its remark can be added as
    // well.
    if (in.firstTrick && !in.ledSuit)
        accepted = eersteRondeRegels(in, verdict, lines);
    if (!in.ownersTurn) {
        if (in.cardIsOwn && lines == Lines::With)
            verdict.lines.push_back({NIET_AAN_ZET, false});
        accepted = false;
    } else if (!volgtKleur(in, verdict, lines)) {
        accepted = false;
    }
    verdict.accepted = accepted && in.cardIsOwn;
    return verdict;
}

// Runs the very same rules as checkKaart, so the two cannot disagree, but without building texts.
bool mayPlay(const RefereeInput& in)
{
    return checkKaart(in, Lines::Without).accepted;
}

} // namespace tarvel::rules
