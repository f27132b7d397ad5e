/*
 * Rebuilds from one seat's game model what that seat can know of the hidden hands, packed for the
 * search as card sets, void suits and hints. seatKnowledge settles the contract first, because
 * readTricks needs its trump and its sides to judge each trick. The tricks then yield the score,
 * the leader, the voids and the cards gone. Hands that are known for sure are filled in after
 * that, and only then is the unseen set taken as whatever remains.
 */
#include "computer/SeatKnowledge.h"

#include "base/Constants.h"
#include "cards/Deck.h"
#include "cards/V_card.h"
#include "records/V_Game.h"
#include "records/Player.h"
#include "rules/TrickRules.h"

namespace tarvel {

namespace {
using V = TableVocabulary;
using namespace search;

// What the contract tells of the declarer's hand as it was dealt: a long trump for a solo or an
// abondance, few high cards for a miserie.
constexpr int ABONDANCE_TRUMPS = 7;
constexpr int SOLO_TRUMPS = 8;
constexpr int MISERIE_HIGH_CARDS = 2;

// A card without an owner gives -1, so the result has to be tested before it serves as an index.
int seatOf(const V_card& kaart)
{
    return kaart.owner ? kaart.owner->i : -1;
}

// Suits count from 1 while bits count from 0: suit 1 gives 1 and suit 4 gives 8.
std::uint8_t suitBit(int soort)
{
    return static_cast<std::uint8_t>(1u << (soort - 1));
}

// Modes not named here leave the hint as it was. The trump suit is read from k.contract, which
// must be filled before this runs.
void hintFromContract(Knowledge& k, const QString& mode, int declarer)
{
    DealtHandHint& hint = k.hints[static_cast<std::size_t>(declarer)];
    if (mode == V::MODE_MISERIE || mode == V::MODE_OPEN_MISERIE) {
        hint.highCardsAtMost = MISERIE_HIGH_CARDS;
    } else if (mode == V::MODE_SOLO || mode == V::MODE_SOLOSLIM) {
        hint.longSuit = k.contract.troef;
        hint.longSuitAtLeast = SOLO_TRUMPS;
    } else if (mode == V::MODE_ABONDANCE_IN_TROEF || mode == V::MODE_ABONDANCE_TROEF_KIEZEN) {
        hint.longSuit = k.contract.troef;
        hint.longSuitAtLeast = ABONDANCE_TRUMPS;
    }
}

// The tricks as they were played: the cards gone, who played them, who won, and the suits a
// seat showed it no longer holds by not following, or by leading a trump to the first trick.
void readTricks(Knowledge& k, const V_Game& game, CardSet& played, std::array<CardSet, SEATS>& playedBy)
{
    Position& p = k.position;
    for (const V_Round& round : game.rounds) {
        const std::size_t count = round.cards.size();
        if (count == 0)
            continue;
        const int leader = seatOf(*round.cards[0]);
        const int led = round.cards[0]->soort;
        // Read before the count goes up below, so it holds only for the first trick that has
        // cards.
        const bool firstLead = p.tricksPlayed == 0;
        // An unfinished trick has no winner yet, so its leader is set from its first card. After a
        // full trick the winner takes that place.
        if (count < SEATS && leader >= 0)
            p.leader = static_cast<std::uint8_t>(leader);
        for (std::size_t i = 0; i < count; ++i) {
            const V_card& kaart = *round.cards[i];
            const int seat = seatOf(kaart);
            if (seat < 0)
                continue;
            const Card c = cardOf(kaart);
            played |= bitOf(c);
            playedBy[static_cast<std::size_t>(seat)] |= bitOf(c);
            // The void is in the suit that was led, not in the suit of the card thrown instead.
            if (kaart.soort != led)
                k.voids[static_cast<std::size_t>(seat)] |= suitBit(led);
            // Only the trick still on the table goes into the position card by card. Finished
            // tricks count through the played sets and the tallies.
            if (count < SEATS)
                addToTrick(p, k.contract, c);
        }
        // The mask sets all four suits but the one led: for trump 2 it is 0xF without bit 2, so
        // 0xD, which marks suits 1, 3 and 4. In troel the lead of a trump is forced and proves
        // nothing.
        if (firstLead && !k.contract.troel && led == k.contract.troef && leader >= 0)
            k.voids[static_cast<std::size_t>(leader)] |= static_cast<std::uint8_t>(0xF & ~suitBit(led));
        if (count < SEATS)
            continue;
        // The rule gives a place in the order of play, not a seat, so the winner is the owner of
        // the card at that place.
        const int winner = seatOf(
            *round.cards[static_cast<std::size_t>(rules::winningCardIndexOf(round.cards, k.contract.troef))]);
        ++(k.contract.isDeclaring(winner) ? p.declaringTricks : p.otherTricks);
        ++p.tricksPlayed;
        p.leader = static_cast<std::uint8_t>(winner);
    }
}
} // namespace

Card search::cardOf(const V_card& kaart)
{
    return search::cardOf(kaart.soort, kaart.value);
}

search::Knowledge seatKnowledge(const V_Game& game, const V_Player& self, const V_Deck& deck, int aantal)
{
    Knowledge k;
    k.seat = self.i;
    std::uint8_t declaring = 0;
    // The first team is the declaring side. Without teams the mask stays 0 and no seat counts as
    // declaring.
    if (!game.teams.empty())
        for (const V_Player* p : game.teams[0].players)
            if (p)
                declaring |= static_cast<std::uint8_t>(1u << p->i);
    k.contract = contractOf(game.mode, game.troef, declaring, aantal);
    // Stands only as long as readTricks finds no trick that names another leader.
    k.position.leader = static_cast<std::uint8_t>(self.i);

    CardSet played = 0;
    std::array<CardSet, SEATS> playedBy{};
    readTricks(k, game, played, playedBy);

    CardSet own = 0;
    for (const V_card* kaart : self.cards)
        own |= bitOf(cardOf(*kaart));
    k.position.hands[static_cast<std::size_t>(self.i)] = own;
    // A card in the unfinished trick has left the hand too, so seats may differ by one while a
    // trick is under way.
    for (int s = 0; s < SEATS; ++s)
        k.handSizes[static_cast<std::size_t>(s)] = TRICKS - countOf(playedBy[static_cast<std::size_t>(s)]);

    // The lowest declaring seat, or -1 when nobody declares.
    int declarer = -1;
    for (int s = 0; s < SEATS; ++s)
        if (k.contract.isDeclaring(s) && declarer < 0)
            declarer = s;
    // The open miserie hand lies on the table, face up.
    if (game.mode == V::MODE_OPEN_MISERIE && declarer >= 0 && declarer != self.i)
        for (const V_card* kaart : deck.cardsOrig)
            if (seatOf(*kaart) == declarer && !(played & bitOf(cardOf(*kaart))))
                k.position.hands[static_cast<std::size_t>(declarer)] |= bitOf(cardOf(*kaart));
    // In troel the ace of trumps leads the first trick; its holder's partner was dealt the other
    // three aces.
    if (k.contract.troel) {
        // With no card led yet, the seat itself is taken for the holder of the ace.
        const int aceHolder =
            !game.rounds.empty() && !game.rounds[0].cards.empty() ? seatOf(*game.rounds[0].cards[0]) : self.i;
        // The own hand is already exact and is passed over. With trump 3 the partner gets the aces
        // of suits 1, 2 and 4, less those already played.
        for (int s = 0; s < SEATS; ++s)
            if (k.contract.isDeclaring(s) && s != aceHolder && s != self.i)
                for (int soort = 1; soort <= SUITS; ++soort)
                    if (soort != game.troef && !(played & bitOf(search::cardOf(soort, V::AAS))))
                        k.position.hands[static_cast<std::size_t>(s)] |= bitOf(search::cardOf(soort, V::AAS));
    }
    // Has to follow every addition to the hands, or a card placed in a hand would also be listed
    // as unseen.
    CardSet known = played;
    for (CardSet hand : k.position.hands)
        known |= hand;
    k.unseen = ALL_CARDS & ~known;
    // The hint speaks of one hand, so it needs a lone declarer: seat 2 alone gives mask 4 and
    // passes, seats 0 and 2 give 5 and do not.
    if (declarer >= 0 && k.contract.declaringSeats == (1u << declarer))
        hintFromContract(k, game.mode, declarer);
    // The hints describe hands as dealt, so the cards each seat has since played go with them.
    for (int s = 0; s < SEATS; ++s)
        k.hints[static_cast<std::size_t>(s)].played = playedBy[static_cast<std::size_t>(s)];
    return k;
}

} // namespace tarvel
