/*
 * Follows one party with a small state machine and reports through party.fail what does not fit.
 * onMessage moves the state forward: a deal is requested, opened, turned into a game and closed,
 * while the seat that must deal next is remembered. afterStep then holds the table against that
 * state: new score rows first, then the place of each card, then the time a deal or a request has
 * been open. A score row closes the deal as well, so both entries work on the same fields. The
 * checker has to follow its party from the start, because row count and totals build up from zero.
 */
#include "SoakChecker.h"

#include "PartyDriver.h"
#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "cards/Deck.h"
#include "cards/V_card.h"
#include "computer/ComputerPlayerCode.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "records/PointsObject.h"
#include "table/TableMain.h"
#include "union/Payload.h"

#include <QStringList>

#include <array>
#include <vector>

namespace tarvel::sim {

namespace {

using V = ViewConstants;

constexpr int CARDS_PER_HAND = 13;
constexpr std::size_t CARDS_PER_TRICK = 4;
constexpr int LOWEST_VALUE = 2;
constexpr int HIGHEST_VALUE = 14;
constexpr int VALUES = HIGHEST_VALUE - LOWEST_VALUE + 1;

// 0 to 51 for a real card, -1 for anything else.
int cardKey(int soort, int value)
{
    if (soort < 1 || soort > 4 || value < LOWEST_VALUE || value > HIGHEST_VALUE)
        return -1;
    // Numbers the cards suit by suit, 13 to a suit: soort 3 with value 11 gives 2 * 13 + 9 = 35,
    // and soort 4 with value 14 gives the highest key, 39 + 12 = 51.
    return (soort - 1) * VALUES + (value - LOWEST_VALUE);
}

// One bit per card, so that a hand becomes a set that compares in one step whatever its order.
// Keys end at 51 and fit in 64 bits. A card without a key gives 0 and leaves no trace in the set.
std::uint64_t cardBit(int soort, int value)
{
    const int key = cardKey(soort, value);
    return key < 0 ? 0 : std::uint64_t{1} << key;
}

// Returns the player's own seat number i, not the position in the list, and -1 when no player has
// this client ID.
int seatOf(const Party& party, const QString& clientID)
{
    for (const Player* player : party.players)
        if (player != nullptr && player->clientID() == clientID)
            return player->i;
    return -1;
}

QString names(const std::vector<const C_card*>& cards)
{
    QStringList list;
    for (const C_card* card : cards)
        list << card->naam;
    return list.join(QStringLiteral(", "));
}

// Where each of the 52 cards is now: how often in the working pile, in a hand, in a trick.
struct CardPlaces {
    int pile = 0;
    int hand = 0;
    int trick = 0;
};

} // namespace

// Adds up the parties of a run. A new counter needs its line here too, or it stays zero in the
// report.
SoakCounts& SoakCounts::operator+=(const SoakCounts& other)
{
    deals += other.deals;
    games += other.games;
    allPasses += other.allPasses;
    redeals += other.redeals;
    dealerChecks += other.dealerChecks;
    cardChecks += other.cardChecks;
    requestsDuringDeal += other.requestsDuringDeal;
    return *this;
}

void SoakChecker::onMessage(PartyDriver& party, const RoomMessage& message)
{
    if (message.type == V::MSG_SHOW_DEAL_BUTTON)
        dealRequested(party, message);
    else if (message.type == V::MSG_KAARTEN_VERDEELD)
        dealt(party);
    else if (message.type == V::MSG_NEW_GAME) {
        // The contract belongs to the deal that is open. The begun flag is set even after a fault,
        // so a score row that follows is judged as part of a game.
        if (!dealOpenSince_)
            party.fail(QStringLiteral("a contract was set without a deal"));
        gameBegun_ = true;
        // Makes the next played card count as the lead of the first trick, which decides who deals
        // next.
        leaderSeen_ = false;
    } else if (message.type == V::MSG_PLAY_CARD)
        cardPlayed(party, message);
    else if (message.type == V::MSG_FOUT_OPNIEUW_HERVERDELEN) {
        ++counts_.redeals;
        // Once a card was led, the next dealer is known and stays expected. Before that, the
        // contract is set but the leader is not, so the expectation is dropped and the next
        // request is accepted from whichever seat it names. This test must precede dealEnded,
        // which clears gameBegun_.
        if (gameBegun_ && !leaderSeen_)
            expectedDealer_.reset();
        dealEnded();
    } else if (message.type == V::MSG_KAARTEN_TERUG_BIJEEN) {
        // Sent by the bidding round when all four passed, and by a redeal right after the
        // redeal's own message, which already ended the deal.
        if (dealOpenSince_ && !gameBegun_) {
            // Cards gathered after a played game do not get here, since either gameBegun_ is still
            // set or the score row has closed the deal. The expected dealer is left alone, so
            // after an all-pass the same seat must be asked again.
            ++counts_.allPasses;
            dealEnded();
        }
    }
}

// Checks who is asked to deal and starts the clock that checkTimes reads. A repeated request does
// not restart that clock: the wait is measured from the first one, until the cards are dealt.
void SoakChecker::dealRequested(PartyDriver& party, const RoomMessage& message)
{
    const Party* p = party.table().party();
    if (p == nullptr) {
        party.fail(QStringLiteral("a deal was asked for before the party began"));
        return;
    }
    // A redeal ordered while a computer dealer waits to deal asks again a second later, when
    // that computer may have dealt already: the request itself is harmless, dealing on it is not.
    if (dealOpenSince_)
        ++counts_.requestsDuringDeal;
    else if (!requestOpenSince_)
        requestOpenSince_ = party.scheduler().now();
    const int dealer = seatOf(*p, message.data.var(1).text());
    if (dealer < 0)
        party.fail(
            QStringLiteral("the deal was asked of an unknown seat '%1'").arg(message.data.var(1).text()));
    else if (expectedDealer_ && *expectedDealer_ != dealer)
        party.fail(QStringLiteral("seat %1 was asked to deal, but seat %2 should have been")
                       .arg(dealer)
                       .arg(*expectedDealer_));
    else if (expectedDealer_)
        ++counts_.dealerChecks;
    // The seat asked becomes the expected one even when it was wrong, so a later request is
    // compared with this one. An unknown seat changes nothing.
    if (dealer >= 0)
        expectedDealer_ = dealer;
}

// Opens a deal: from here until dealEnded the deal clock runs. The request clock stops, and both
// game flags go back so that nothing of the previous game counts for this one.
void SoakChecker::dealt(PartyDriver& party)
{
    if (dealOpenSince_)
        party.fail(QStringLiteral("the cards were dealt again while the last deal was still open"));
    ++counts_.deals;
    dealOpenSince_ = party.scheduler().now();
    requestOpenSince_.reset();
    gameBegun_ = false;
    leaderSeen_ = false;
    // Every MSG_DEAL_CARD has reached the table by now.
    checkFullHands(party);
}

// Holds only at the moment of dealing, because hands shrink with each card played; dealt is
// therefore its one caller. Four hands of 13 use up the 52 cards.
void SoakChecker::checkFullHands(PartyDriver& party)
{
    const Party* p = party.table().party();
    if (p == nullptr)
        return;
    for (const Player* player : p->players)
        if (static_cast<int>(player->cards.size()) != CARDS_PER_HAND)
            party.fail(QStringLiteral("seat %1 holds %2 cards after the deal")
                           .arg(player->i)
                           .arg(player->cards.size()));
}

// Only the first card after a contract matters; leaderSeen_ shuts out the rest until the next
// game. Field 4 of the message is matched with the players' client IDs. Without a match the
// expected seat becomes -1, and the next request from a real seat is then reported.
void SoakChecker::cardPlayed(PartyDriver& party, const RoomMessage& message)
{
    if (!gameBegun_ || leaderSeen_)
        return;
    leaderSeen_ = true;
    // The seat that leads the first trick deals the next game.
    if (const Party* p = party.table().party())
        expectedDealer_ = seatOf(*p, message.data.var(4).text());
}

// Leaves expectedDealer_ standing on purpose of the next request, which comes after the deal is
// closed and still has to be compared with it.
void SoakChecker::dealEnded()
{
    dealOpenSince_.reset();
    gameBegun_ = false;
}

// Score rows go first because a new row closes the deal. A game booked in the very step that
// passes the time limit is thus not reported as still open.
void SoakChecker::afterStep(PartyDriver& party)
{
    checkScoreRows(party);
    checkCards(party);
    checkTimes(party);
}

void SoakChecker::checkScoreRows(PartyDriver& party)
{
    TableMain& table = party.table();
    const std::vector<PointsObject>& rows = table.score();
    // rowsChecked_ lives on between steps, so each row is judged once, and several rows booked in
    // one step are taken in order. The second of these would fail below, since the first has
    // closed the deal.
    for (; rowsChecked_ < rows.size(); ++rowsChecked_) {
        const PointsObject& row = rows[rowsChecked_];
        const std::array<int, 4> totals{row.speler1, row.speler2, row.speler3, row.speler4};
        int sum = 0;
        for (std::size_t seat = 0; seat < totals.size(); ++seat)
            sum += totals[seat] - totals_[seat];
        // Rows hold running totals, so the game's own points are the differences from the row
        // before. From 10, -5, -5, 0 to 16, -7, -7, -2 the changes are 6, -2, -2 and -2, which add
        // up to 0.
        if (sum != 0)
            party.fail(QStringLiteral("score row %1 changes the totals by %2 in all")
                           .arg(rowsChecked_ + 1)
                           .arg(sum));
        totals_ = totals;
        ++counts_.games;
        if (!dealOpenSince_ || !gameBegun_)
            party.fail(QStringLiteral("score row %1 was booked without a game").arg(rowsChecked_ + 1));
        dealEnded();
    }
    // Runs after each step, also without a new row: the players' points must equal the last row,
    // or zero before the first one. Points that change without being booked show up here.
    if (const Party* p = table.party())
        for (const Player* player : p->players)
            if (player->points != totals_[static_cast<std::size_t>(player->i)])
                party.fail(QStringLiteral("seat %1 has %2 points, but the score sheet says %3")
                               .arg(player->i)
                               .arg(player->points)
                               .arg(totals_[static_cast<std::size_t>(player->i)]));
}

// Counts for each card how often it lies in the pile, in a hand and in a trick, then judges the
// counts together. Until the table has both a deck and a party there is nothing to count.
void SoakChecker::checkCards(PartyDriver& party)
{
    TableMain& table = party.table();
    const Deck* deck = table.deck();
    const Party* p = table.party();
    if (deck == nullptr || p == nullptr)
        return;
    ++counts_.cardChecks;
    // Runs after every step of every party: plain arrays by card key, no names until a fault.
    std::array<const C_card*, DECK_SIZE> byKey{};
    // Keeps the deck's own object for each key. The count below compares pointers, so a second
    // object with the same soort and value is a stranger and not the card itself.
    for (const C_card* card : deck->cardsOrig)
        if (const int key = cardKey(card->soort, card->value); key >= 0)
            byKey[static_cast<std::size_t>(key)] = card;
    std::array<CardPlaces, DECK_SIZE> places{};
    std::vector<const C_card*> strangers;
    const auto count = [&](const C_card* card, int CardPlaces::*where) {
        const int key = card != nullptr ? cardKey(card->soort, card->value) : -1;
        if (key < 0 || byKey[static_cast<std::size_t>(key)] != card)
            strangers.push_back(card);
        else
            ++(places[static_cast<std::size_t>(key)].*where);
    };
    for (const C_card* card : deck->cards)
        count(card, &CardPlaces::pile);
    for (const Player* player : p->players)
        for (const C_card* card : player->cards)
            count(card, &CardPlaces::hand);
    const Game* game = p->currentGame();
    // While a game is open, a played card must have left the hands. After it is closed, its tricks
    // still list cards that may already be back in the pile or dealt again.
    const bool open = game != nullptr && !game->gameAfgesloten;
    if (game != nullptr)
        for (std::size_t r = 0; r < game->rounds.size(); ++r) {
            // Only the last trick may be unfinished. Sizes 4, 4, 2 are fine, but 4, 2, 4 fails at
            // trick 2.
            const auto& trick = game->rounds[r]->cards;
            if (trick.size() > CARDS_PER_TRICK ||
                (r + 1 < game->rounds.size() && trick.size() != CARDS_PER_TRICK))
                party.fail(QStringLiteral("trick %1 of %2 holds %3 cards")
                               .arg(r + 1)
                               .arg(game->rounds.size())
                               .arg(trick.size()));
            for (const C_card* card : trick)
                count(card, &CardPlaces::trick);
        }
    // Strangers are not in the counts, so a real card replaced by one would also look lost; hence
    // the return. Only their number is printed, because the list may hold null pointers.
    if (!strangers.empty()) {
        party.fail(
            QStringLiteral("%1 cards that are not of the deck are on the table").arg(strangers.size()));
        return;
    }

    std::vector<const C_card*> lost, twice, playedAndHeld;
    for (std::size_t key = 0; key < places.size(); ++key) {
        const CardPlaces& at = places[key];
        const C_card* card = byKey[key];
        if (card == nullptr)
            continue;
        if (at.pile + at.hand + at.trick == 0)
            lost.push_back(card);
        // The old game's tricks still name the cards gathered from them; the pile and the
        // hands may not share a card, and neither may hold one twice.
        if (at.pile + at.hand > 1 || at.trick > 1)
            twice.push_back(card);
        if (open && at.trick > 0 && at.pile + at.hand > 0)
            playedAndHeld.push_back(card);
    }
    if (!lost.empty())
        party.fail(QStringLiteral("cards lost: ") + names(lost));
    if (!twice.empty())
        party.fail(QStringLiteral("cards held twice: ") + names(twice));
    if (!playedAndHeld.empty())
        party.fail(QStringLiteral("cards played and still held: ") + names(playedAndHeld));
    // The whole deck is dealt before a contract is set, so a card left in the pile means that
    // dealing or gathering went wrong.
    if (open && !deck->cards.empty())
        party.fail(QStringLiteral("%1 cards lie in the pile during a game").arg(deck->cards.size()));
    if (open)
        checkComputerHands(party);
}

// During a game each computer's own hand, which it knows only from the messages, is its
// seat's hand at the table.
void SoakChecker::checkComputerHands(PartyDriver& party)
{
    TableMain& table = party.table();
    for (int nummer = 1; nummer <= 3; ++nummer) {
        const ComputerPlayerCode* computer = table.computer(nummer);
        if (computer == nullptr || computer->self() == nullptr)
            continue;
        // The computer's selfI picks the seat to compare with; at() throws if that number is
        // outside the players' list.
        const Player* seat = table.party()->players.at(static_cast<std::size_t>(computer->selfI()));
        std::uint64_t seen = 0;
        for (const V_card* card : computer->self()->cards)
            seen |= cardBit(card->soort, card->value);
        std::uint64_t held = 0;
        for (const C_card* card : seat->cards)
            held |= cardBit(card->soort, card->value);
        // The sets alone would hide a card held twice, or one without a key. A computer with the
        // same card twice and a seat with it once give equal bits, but sizes 2 and 1.
        if (seen == held && computer->self()->cards.size() == seat->cards.size())
            continue;
        QStringList seenNames;
        for (const V_card* card : computer->self()->cards)
            seenNames << card->naam;
        std::vector<const C_card*> heldCards(seat->cards.begin(), seat->cards.end());
        party.fail(QStringLiteral("computer %1 thinks it holds %2, but its seat holds %3")
                       .arg(nummer)
                       .arg(seenNames.join(QStringLiteral(", ")), names(heldCards)));
    }
}

// Both limits are in virtual milliseconds, so the speed of the machine does not matter. A clock
// that is not running is skipped, and a time exactly on the limit still passes. The messages
// divide by 1000: 61500 is shown as 61.5 seconds.
void SoakChecker::checkTimes(PartyDriver& party)
{
    const double now = party.scheduler().now();
    if (dealOpenSince_ && now - *dealOpenSince_ > MAX_DEAL_VIRTUAL_MS)
        party.fail(
            QStringLiteral("a deal has been open for %1 virtual seconds without a score row, an all-pass "
                           "or a redeal")
                .arg((now - *dealOpenSince_) / 1000));
    if (requestOpenSince_ && now - *requestOpenSince_ > MAX_DEAL_REQUEST_VIRTUAL_MS)
        party.fail(QStringLiteral("nobody dealt for %1 virtual seconds after the request")
                       .arg((now - *requestOpenSince_) / 1000));
}

} // namespace tarvel::sim
