#include "rules/Referee.h"

#include "Constants.h"

#include <algorithm>

namespace tarvel::rules {

namespace {
using V = TableVocabulary;

bool onlyTrumps(const std::vector<SuitValue>& hand, int troef)
{
    return !hand.empty() &&
           std::all_of(hand.begin(), hand.end(), [troef](const SuitValue& c) { return c.soort == troef; });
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
    if (in.trick.empty() || in.card.soort == in.trick.front().soort)
        return true;
    const int led = in.trick.front().soort;
    const auto count = std::count_if(in.ownerHand.begin(), in.ownerHand.end(),
                                     [led](const SuitValue& c) { return c.soort == led; });
    if (count == 0)
        return true;
    if (lines == Lines::With)
        verdict.lines.push_back({volgenRegel(led, static_cast<int>(count)), false});
    return false;
}
} // namespace

QString volgenRegel(int soort, int aantal)
{
    return QStringLiteral("U kan ") + soortNaam(soort) + QStringLiteral(" wel volgen, u heeft er nog ") +
           QString::number(aantal) + QStringLiteral(" van die soort!");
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
    if (in.firstTrick && in.trick.empty())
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

} // namespace tarvel::rules
