#include "computer/HardBidding.h"

#include "base/Constants.h"
#include "cards/Deck.h"
#include "computer/SeatKnowledge.h"
#include "rules/BidOffer.h"
#include "rules/ComputerBiddingChecks.h"
#include "rules/RondVraagRules.h"
#include "search/BidWorlds.h"

#include <optional>

namespace tarvel {

namespace {
using V = TableVocabulary;
using search::CardSet;

// Going along is weighed this many points below what the open hands say: the partner it gets
// and the seats it plays against do not see every card, and a lone "true" left alone seldom
// makes five tricks. Set on tarvel-arena's deals (seed 5) against the normal computer players.
constexpr double MEEGAAN_KORTING = 2.0;
// A suit this short gives no abondance or solo worth a look.
constexpr int MIN_TRUMPS_ALONE = 5;
const QString TROEL_AANTAL = QStringLiteral("0");
const QString SOLOSLIM_AANTAL = QStringLiteral("13");

int asNumber(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

rules::V_hand handOf(CardSet cards, V_Deck& deck)
{
    rules::V_hand hand;
    for (V_card* kaart : deck.cardsOrig)
        if (cards & search::bitOf(search::cardOf(*kaart)))
            hand.push_back(kaart);
    return hand;
}

// Answers this seat may give, with the fields it sends.
std::vector<rules::BiedAntwoord> kandidaten(const MoeilijkBieden& in, const rules::V_hand& hand)
{
    const rules::BiedVraag& q = in.vraag;
    const rules::BidOffer offer =
        rules::bidOffer(q.hoogsteBod, q.aantal.value_or(QString()), in.iAantalErvoorgaanGeboden);
    const QString& laatste = q.laatsteKaartSoort;
    const auto plain = [&](const QString& a) {
        return rules::BiedAntwoord{a, q.aantal, laatste, q.gekozenSoort};
    };
    std::vector<rules::BiedAntwoord> out;
    if (offer.troelRow)
        out.push_back({V::MODE_Troel, TROEL_AANTAL, laatste, q.gekozenSoort});
    if (offer.nee && !offer.troelRow)
        out.push_back(plain(V::FALSE));
    if (offer.ja && !offer.troelRow)
        out.push_back(plain(V::TRUE));
    if (offer.miserie)
        out.push_back(plain(V::MODE_MISERIE));
    if (offer.openMiserie)
        out.push_back(plain(V::MODE_OPEN_MISERIE));
    const int last = asNumber(laatste, 0);
    for (int t = 1; t <= 4; ++t) {
        if (rules::aantalSoort(hand, t) < MIN_TRUMPS_ALONE)
            continue;
        const QString suit = QString::number(t);
        if (t == last && offer.soloSlim)
            out.push_back({V::MODE_SOLOSLIM, SOLOSLIM_AANTAL, laatste, suit});
        if (t != last && offer.solo)
            out.push_back({V::MODE_SOLO, q.aantal, laatste, suit});
        if (offer.abondance)
            for (const QString& count : offer.aantallen)
                out.push_back(
                    t == last
                        ? rules::BiedAntwoord{V::MODE_ABONDANCE_IN_TROEF, count, laatste, q.gekozenSoort}
                        : rules::BiedAntwoord{V::MODE_ABONDANCE_TROEF_KIEZEN, count, laatste, suit});
    }
    return out;
}

// The round as it stands after a run of answers, closed as if everybody after them passed.
class Ronde {
public:
    explicit Ronde(int laatsteKaartSoort) : laatste_(laatsteKaartSoort) {}
    void antwoord(int seat, const QString& a, const QString& aantal, int soort)
    {
        soort_ = soort;
        if (a != V::FALSE) {
            hoogste_ = a;
            aantal_ = aantal;
        }
        kant_ = rules::werkKantBij(kant_, a, seat, std::nullopt);
    }
    bool eenGaatErVoor() const { return hoogste_ == V::TRUE && kant_.size() == 1; }
    std::optional<search::Contract> contract() const
    {
        const rules::RondeUitslag u =
            rules::sluitRondeAf(kant_.size(), hoogste_, laatste_, {laatste_, soort_}, {});
        if (u.afsluiting != rules::Afsluiting::NieuwSpel)
            return std::nullopt;
        std::uint8_t declaring = 0;
        for (int seat : kant_)
            declaring |= static_cast<std::uint8_t>(1u << seat);
        return search::contractOf(u.mode, u.troef, declaring, asNumber(aantal_, 0));
    }

private:
    int laatste_;
    int soort_ = -1;
    QString hoogste_;
    QString aantal_;
    std::vector<int> kant_;
};

class Weger {
public:
    explicit Weger(const MoeilijkBieden& in) : in_(in), lezing_(in.eerder, in.huidigeTroef) {}

    const AnswerReading& lezing() const { return lezing_; }

    // The contract this answer leads to in this deal: the seats after this one go along with a
    // lone "true" when their hand is for it, and pass otherwise.
    std::optional<search::Contract> uitkomst(const search::Position& world,
                                             const rules::BiedAntwoord& mijn) const
    {
        const int laatste = asNumber(in_.vraag.laatsteKaartSoort, 0);
        Ronde ronde(laatste);
        for (const GegevenAntwoord& a : in_.eerder)
            ronde.antwoord(a.seat, a.antwoord, a.aantal, a.soort);
        ronde.antwoord(in_.seat, mijn.antwoord, mijn.aantal.value_or(QString()), asNumber(mijn.soort, -1));
        const int later = search::SEATS - 1 - static_cast<int>(in_.eerder.size());
        for (int k = 1; k <= later; ++k) {
            const int seat = (in_.seat + k) % search::SEATS;
            const bool mee =
                ronde.eenGaatErVoor() && lezing_.goesAlong(world.hands[static_cast<std::size_t>(seat)]);
            ronde.antwoord(seat, mee ? V::TRUE : V::FALSE, QString(), asNumber(mijn.soort, -1));
        }
        return ronde.contract();
    }

private:
    const MoeilijkBieden& in_;
    AnswerReading lezing_;
};

} // namespace

rules::BiedAntwoord moeilijkAntwoord(const MoeilijkBieden& in, search::CardSet eigen, std::uint64_t seed)
{
    // Cards of its own for the hand checks, so that the work shares nothing with the table.
    V_Deck deck;
    const std::vector<rules::BiedAntwoord> opties = kandidaten(in, handOf(eigen, deck));
    if (opties.size() == 1 || in.vraag.hoogsteBod == V::MODE_Troel)
        return opties.front();
    search::Knowledge k;
    k.seat = in.seat;
    k.position.leader = static_cast<std::uint8_t>((in.dealer + 1) % search::SEATS);
    k.position.hands[static_cast<std::size_t>(in.seat)] = eigen;
    k.handSizes.fill(search::TRICKS);
    k.unseen = search::ALL_CARDS & ~k.position.hands[static_cast<std::size_t>(in.seat)];
    const Weger weger(in);
    k.fits = [&weger](const search::Position& w) { return weger.lezing().fits(w.hands); };
    search::BidWorlds worlds(k, seed);

    std::size_t best = 0;
    double bestMean = 0;
    for (std::size_t o = 0; o < opties.size(); ++o) {
        // All hands open, thirteen tricks look easier than they are, and an open miserie is
        // defended by players who see the hand: these are bid only on a hand that makes them in
        // every deal.
        const bool alles = opties[o].antwoord == V::MODE_SOLO || opties[o].antwoord == V::MODE_SOLOSLIM ||
                           opties[o].antwoord == V::MODE_OPEN_MISERIE;
        double total = 0;
        bool altijd = true;
        for (int w = 0; w < worlds.size(); ++w) {
            const std::optional<search::Contract> c = weger.uitkomst(worlds.world(w), opties[o]);
            const int points = c ? worlds.points(w, *c) : 0;
            total += points;
            altijd = altijd && points > 0;
        }
        double mean = worlds.size() > 0 ? total / worlds.size() : 0;
        if (opties[o].antwoord == V::TRUE)
            mean -= MEEGAAN_KORTING;
        if (alles && !altijd)
            continue;
        if (o == 0 || mean > bestMean) {
            best = o;
            bestMean = mean;
        }
    }
    return opties[best];
}

} // namespace tarvel
