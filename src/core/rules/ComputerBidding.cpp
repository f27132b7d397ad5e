#include "rules/ComputerBidding.h"

#include "base/Constants.h"

#include "platform/Random.h"

namespace tarvel::rules {

namespace {
using V = TableVocabulary;

constexpr double EVEN_CHANCE = 0.5;
// Two seats going along make the pair: nobody joins after that.
constexpr int MAX_GAANDE_SPELERS = 2;
constexpr int ABONDANCE_OPENING_BID = 9;
const QString TROEL_AANTAL = QStringLiteral("0");

// Bids a seat may still go along with or join.
bool kanMeegaan(const QString& hoogsteBod)
{
    return hoogsteBod.isEmpty() || hoogsteBod == V::MODE_1vs3 || hoogsteBod == V::TRUE;
}

bool isAbondance(const QString& bod)
{
    return bod == V::MODE_ABONDANCE_IN_TROEF || bod == V::MODE_ABONDANCE_TROEF_KIEZEN;
}

int asNumber(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

QString easyAntwoord(const BiedVraag& vraag, const BiedSituatie& situatie, platform::Random& random)
{
    if (!kanMeegaan(vraag.hoogsteBod))
        return V::FALSE;
    const bool gaat = situatie.iAantalErvoorgaanGeboden < MAX_GAANDE_SPELERS && random.next() < EVEN_CHANCE;
    return gaat ? V::TRUE : V::FALSE;
}

// Going along or miserie, for the bids one may still join.
std::optional<QString> normalMeegaan(const BiedVraag& vraag, const V_hand& hand, const BiedSituatie& situatie,
                                     platform::Random& random)
{
    if (!kanMeegaan(vraag.hoogsteBod))
        return V::FALSE;
    std::optional<QString> antwoord;
    if (situatie.iAantalErvoorgaanGeboden < MAX_GAANDE_SPELERS)
        antwoord = hebIkTroevenEnOfHogeKaartenDifNormal(hand, situatie.huidigeTroef) ? V::TRUE : V::FALSE;
    if (kanIkMiserieGaan(hand) && random.next() < EVEN_CHANCE)
        antwoord = V::MODE_MISERIE;
    return antwoord;
}

// An abondance in the proposed trump keeps the suit field; one in a trump of its own names it.
void kiesAbondance(BiedAntwoord& a, const AbondanceCheckResult& r, const BiedVraag& vraag, int aantal)
{
    a.aantal = QString::number(aantal);
    if (r.soort == asNumber(vraag.laatsteKaartSoort, -1)) {
        a.antwoord = V::MODE_ABONDANCE_IN_TROEF;
    } else {
        a.antwoord = V::MODE_ABONDANCE_TROEF_KIEZEN;
        a.soort = QString::number(r.soort);
    }
}

// A hand for abondance or solo slim overrides the answer so far, when it can outbid.
void overweegAbondance(BiedAntwoord& a, const BiedVraag& vraag, const V_hand& hand)
{
    const AbondanceCheckResult r = checkAbondance(hand);
    if (!r.abondanceMogelijk)
        return;
    if (r.soloslimMogelijk) {
        if (vraag.hoogsteBod != V::MODE_SOLOSLIM) {
            a.antwoord = V::MODE_SOLOSLIM;
            a.aantal = QString::number(r.aantalMogelijkeWins);
            a.soort = QString::number(r.soort);
        }
        return;
    }
    if (isAbondance(vraag.hoogsteBod)) {
        const int geboden = asNumber(vraag.aantal.value_or(QString()), 0);
        if (geboden < r.aantalMogelijkeWins)
            kiesAbondance(a, r, vraag, geboden + 1);
        return;
    }
    kiesAbondance(a, r, vraag, ABONDANCE_OPENING_BID);
}
} // namespace

BiedAntwoord beslisAntwoord(const BiedVraag& vraag, const V_hand& hand, const BiedSituatie& situatie,
                            platform::Random& random)
{
    BiedAntwoord a{QString(), vraag.aantal, vraag.laatsteKaartSoort, vraag.gekozenSoort};
    if (vraag.hoogsteBod == V::MODE_Troel) {
        a.antwoord = V::MODE_Troel;
        a.aantal = TROEL_AANTAL;
        return a;
    }
    if (situatie.level == ComputerLevel::Easy) {
        a.antwoord = easyAntwoord(vraag, situatie, random);
    } else if (situatie.level == ComputerLevel::Normal) {
        a.antwoord = normalMeegaan(vraag, hand, situatie, random).value_or(QString());
        overweegAbondance(a, vraag, hand);
    }
    if (a.antwoord.isEmpty())
        a.antwoord = V::FALSE;
    return a;
}

} // namespace tarvel::rules
