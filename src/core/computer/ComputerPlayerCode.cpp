/*
 * Runs one computer player's picture of the table. Construction names its client and puts a deck
 * in the shared context; startTableForReal then builds this agent's own party of four seats and
 * subscribes to the room. From there messages drive the state: dealt cards get an owner, the end
 * of the deal gathers this seat's cards, a new game sets teams and trump, and each played card
 * goes into the current trick. Card records come from the shared deck, while seats, games and
 * tricks belong to the agent's party.
 */
#include "computer/ComputerPlayerCode.h"

#include "base/V_constants.h"
#include "base/ViewConstants.h"
#include "cards/Deck.h"
#include "union/Client.h"
#include "union/Room.h"
#include "union/SharedText.h"

#include <algorithm>
#include <cmath>

namespace tarvel {

// naam_ reads the member nummer_, since the parameter has been moved from by then, so nummer_ must
// be declared before naam_, and context_ before timers_. With nummer "2" and an empty naam the
// player is called "computer 2".
ComputerPlayerCode::ComputerPlayerCode(QString nummer, Client* client, QString naam, ComputerContext context)
    : nummer_(std::move(nummer)),
      naam_(naam.isEmpty() ? QStringLiteral("computer ") + nummer_ : std::move(naam)), _client(client),
      selfID_(client ? client->getClientID() : QString()), context_(std::move(context)),
      ownDeck_(std::make_unique<V_Deck>()), timers_(*context_.vc.scheduler)
{
    // The last agent made supplies the deck all three look cards up in.
    context_.v.deck = ownDeck_.get();
    start();
}

ComputerPlayerCode::~ComputerPlayerCode()
{
    // The room's callbacks hold a pointer to this agent, so they must go before it does. A message
    // name added in subscribe has to be added here too.
    if (Room* r = room()) {
        for (const QString& name :
             {V_constants::MSG_DEAL_CARD, V_constants::MSG_SET_TROEF, V_constants::MSG_KAARTEN_VERDEELD,
              V_constants::MSG_VRAAG_GA_JE_ERVOOR, V_constants::MSG_NEW_GAME, V_constants::MSG_NEXT_PLAYER,
              V_constants::MSG_PLAY_CARD, V_constants::MSG_SHOW_DEAL_BUTTON,
              V_constants::MSG_KAARTEN_TERUG_BIJEEN, V_constants::MSG_ANTWOORD_GA_JE_ERVOOR})
            r->removeEventListener(name, this);
    }
    // Only the agent whose deck is in use takes it away; one that was replaced by a later agent
    // leaves the pointer alone.
    if (context_.v.deck == ownDeck_.get())
        context_.v.deck = nullptr;
}

void ComputerPlayerCode::start()
{
    if (!_client)
        return;
    _client->setAttribute(V_constants::ATT_USERNAME, naam_);
    _client->setAttribute(V_constants::ATT_ROLE, V_constants::ATT_ROLE_COMPUTER);
}

void ComputerPlayerCode::startTableForReal()
{
    // The party comes first because the seats are stored in it, and listening starts only once
    // self_ has been looked for.
    joinRoomForReal();
    const std::vector<IClient*> clients =
        context_.seatClients ? context_.seatClients() : std::vector<IClient*>{};
    // A short client list gives the remaining seats no client: with three clients, seat 3 gets
    // nullptr and is passed over in the search for self_.
    const auto clientOf = [&](std::size_t i) { return i < clients.size() ? clients[i] : nullptr; };
    v_constantsParty->player1 = std::make_unique<V_Player>(0, clientOf(0));
    v_constantsParty->player2 = std::make_unique<V_Player>(1, clientOf(1));
    v_constantsParty->player3 = std::make_unique<V_Player>(2, clientOf(2));
    v_constantsParty->player4 = std::make_unique<V_Player>(3, clientOf(3));
    for (V_Player* p : {v_constantsParty->player1.get(), v_constantsParty->player2.get(),
                        v_constantsParty->player3.get(), v_constantsParty->player4.get()}) {
        if (p->client && p->clientID() == selfID_) {
            self_ = p;
            selfI_ = p->i;
        }
    }
    subscribe();
    v_constantsParty->start();
}

void ComputerPlayerCode::joinRoomForReal()
{
    // This points into the party that the next line replaces, so it must not outlive it.
    lastSeatFound_ = nullptr;
    v_constantsParty = std::make_unique<V_Party>(this);
}

template <void (ComputerPlayerCode::*listener)(const RoomMessage&)>
void ComputerPlayerCode::listen(Room& r, const QString& name)
{
    // The listener is part of the callback's type, so that each message calls it directly.
    r.addEventListener(name, this, [this](const RoomMessage& m) { (this->*listener)(m); });
}

void ComputerPlayerCode::subscribe()
{
    Room* r = room();
    if (!r)
        return;
    listen<&ComputerPlayerCode::msgDealCardListener>(*r, V_constants::MSG_DEAL_CARD);
    listen<&ComputerPlayerCode::msgSetTroefListener>(*r, V_constants::MSG_SET_TROEF);
    listen<&ComputerPlayerCode::msgKaartenVerdeeldListener>(*r, V_constants::MSG_KAARTEN_VERDEELD);
    listen<&ComputerPlayerCode::msgVraagGaJeErvoorListener>(*r, V_constants::MSG_VRAAG_GA_JE_ERVOOR);
    listen<&ComputerPlayerCode::msgNewGameListener>(*r, V_constants::MSG_NEW_GAME);
    listen<&ComputerPlayerCode::msgNextPlayerListener>(*r, V_constants::MSG_NEXT_PLAYER);
    listen<&ComputerPlayerCode::msgPlayCardListener>(*r, V_constants::MSG_PLAY_CARD);
    listen<&ComputerPlayerCode::msgShowDealButtons>(*r, V_constants::MSG_SHOW_DEAL_BUTTON);
    // Last, so that the listeners the table relies on keep their order.
    listen<&ComputerPlayerCode::msgKaartenTerugBijeenListener>(*r, V_constants::MSG_KAARTEN_TERUG_BIJEEN);
    listen<&ComputerPlayerCode::msgAntwoordGaJeErvoorListener>(*r, V_constants::MSG_ANTWOORD_GA_JE_ERVOOR);
}

Room* ComputerPlayerCode::room() const
{
    return context_.v.room;
}

// The wait shrinks as the speed setting rises: 1000 ms at speed 4 becomes 250 ms.
double ComputerPlayerCode::delay(double ms) const
{
    const double speed = context_.snelheid ? context_.snelheid() : ViewConstants::MIN_SPEED;
    // A speed that is no number or not positive would hold the table for ever.
    return std::isfinite(speed) && speed > 0 ? ms / speed : ms;
}

rules::ComputerLevel ComputerPlayerCode::level() const
{
    // The setting is nearly always a copy of one of the three texts: it is read only when not.
    const QString& d = context_.vc.difficulty;
    if (sameText(d, ViewConstants::difficulty_EASY))
        return rules::ComputerLevel::Easy;
    if (sameText(d, ViewConstants::difficulty_NORMAL))
        return rules::ComputerLevel::Normal;
    if (sameText(d, ViewConstants::difficulty_HARD))
        return rules::ComputerLevel::Hard;
    // A text that matches none of the three is reported as such, not taken for one of the levels.
    return rules::ComputerLevel::Unknown;
}

V_card* ComputerPlayerCode::getClientCard(const QString& sCard) const
{
    return context_.v.deck ? context_.v.deck->find(sCard) : nullptr;
}

V_Player* ComputerPlayerCode::getClientPlayer(const QString& sPlayerID) const
{
    if (!v_constantsParty)
        return nullptr;
    // With four different identifiers, a copy of one names the seat whose text it shares. The
    // cards are dealt a seat's hand at a time, so the seat found last is tried first.
    if (v_constantsParty->seatIDsDiffer) {
        if (lastSeatFound_ && sharesText(lastSeatFound_->clientID(), sPlayerID))
            return lastSeatFound_;
        for (V_Player* p : v_constantsParty->players)
            if (sharesText(p->clientID(), sPlayerID)) {
                lastSeatFound_ = p;
                return p;
            }
    }
    // Reached when no seat shares the text, or when identifiers are not all different; then the
    // first matching seat in order wins. Seats without a client never match.
    for (V_Player* p : v_constantsParty->players)
        if (p && p->client && p->hasClientID(sPlayerID))
            return p;
    return nullptr;
}

// Only notes the owner on the card record; the hand itself is filled when the deal is reported
// complete. An unknown card or seat changes nothing.
void ComputerPlayerCode::msgDealCardListener(const RoomMessage& m)
{
    QString made;
    V_card* kaart = getClientCard(m.data.var(1).textIn(made));
    V_Player* speler = getClientPlayer(m.data.var(2).textIn(made));
    if (kaart && speler)
        kaart->owner = speler;
}

void ComputerPlayerCode::msgKaartenVerdeeldListener(const RoomMessage&)
{
    // The counters and the last deal's answers are renewed before the early return, so this
    // happens even when there is no seat or deck to build a hand from.
    ++dealEpoch_;
    ++gameEpoch_;
    vragenDezeDeal_ = 0;
    gegeven_.clear();
    if (!self_ || !context_.v.deck)
        return;
    // The hand is rebuilt from the owners, so nothing of the previous deal stays in it. Owners are
    // matched by identifier because the record may point to another agent's seat object.
    self_->cards.clear();
    for (V_card* kaart : context_.v.deck->cards)
        if (kaart->owner && kaart->owner->hasClientID(selfID_))
            self_->cards.push_back(kaart);
}

void ComputerPlayerCode::msgKaartenTerugBijeenListener(const RoomMessage&)
{
    ++dealEpoch_;
    ++gameEpoch_;
    vragenDezeDeal_ = 0;
    gegeven_.clear();
}

void ComputerPlayerCode::msgNewGameListener(const RoomMessage& m)
{
    // Goes up even when the message is then dropped for want of four seats.
    ++gameEpoch_;
    if (!v_constantsParty || v_constantsParty->players.size() != 4)
        return;
    const int troef = m.data.var(2).toInt();
    aantalGeboden_ = m.data.var(8).toInt(0);
    V_Game* game = v_constantsParty->newGame(m.data.var(1).text(), troef);
    game->troef = troef;
    V_Team team1;
    V_Team team2;
    // Values 3 to 6 of the message give the team of seats 0 to 3: 0, 1, 0, 1 puts seats 0 and 2 in
    // the first team and seats 1 and 3 in the second.
    for (int seat = 0; seat < 4; ++seat) {
        V_Player* p = v_constantsParty->players[static_cast<std::size_t>(seat)];
        (m.data.var(3 + seat).toInt(1) == 0 ? team1 : team2).players.push_back(p);
    }
    newRoundNaTeamsVerdeeld(std::move(team1), std::move(team2));
}

void ComputerPlayerCode::newRoundNaTeamsVerdeeld(V_Team team1, V_Team team2)
{
    V_Game* game = v_constantsParty->currentGame();
    game->teams.push_back(std::move(team1));
    game->teams.push_back(std::move(team2));
    // Opens the first trick, without which msgPlayCardListener would drop the cards played.
    game->newRound();
}

void ComputerPlayerCode::msgSetTroefListener(const RoomMessage& m)
{
    // The current trump is passed as the fallback, so a value that cannot be read leaves it
    // unchanged.
    if (V_Game* game = v_constantsParty ? v_constantsParty->currentGame() : nullptr)
        game->troef = m.data.var(1).toInt(game->troef);
}

void ComputerPlayerCode::msgPlayCardListener(const RoomMessage& m)
{
    V_Game* game = v_constantsParty ? v_constantsParty->currentGame() : nullptr;
    V_Round* slag = game ? game->currentRound() : nullptr;
    QString made;
    V_card* kaart = getClientCard(m.data.var(1).textIn(made));
    // A card after the last trick of the game is full belongs to no trick.
    if (!slag || !kaart || slag->cards.size() >= CARDS_PER_TRICK)
        return;
    slag->cards.push_back(kaart);
    if (self_ && sameClientID(m.data.var(4).textIn(made), selfID_)) {
        auto& hand = self_->cards;
        // The search runs from the back, and a reverse iterator's base lies one past its element.
        // If the last card matches, base() is end(), so the iterator is advanced once to make
        // erase hit the card itself.
        const auto it = std::find(hand.rbegin(), hand.rend(), kaart);
        if (it != hand.rend())
            hand.erase(std::next(it).base());
    }
    // The next trick opens as soon as this one is full, so the next card finds an empty one. After
    // the last trick none is opened, and the full one stays current.
    if (slag->cards.size() == CARDS_PER_TRICK && game->rounds.size() < TRICKS_PER_GAME)
        game->newRound();
}

void ComputerPlayerCode::msgShowDealButtons(const RoomMessage& m)
{
    QString made;
    if (selfID_.isEmpty() || !sameClientID(m.data.var(1).textIn(made), selfID_) || msgShowDealButtonsBool)
        return;
    // Stays set while the timer runs, so a repeated message for this seat does not start a second
    // deal request.
    msgShowDealButtonsBool = true;
    timers_.singleShot(delay(DEAL_REQUEST_DELAY), [this] { sendMsgCompputerDeal(); });
}

void ComputerPlayerCode::sendMsgCompputerDeal()
{
    // Cleared before sending, so that a new request for this seat is accepted again, even one that
    // arrives during the send.
    msgShowDealButtonsBool = false;
    if (Room* r = room())
        r->sendMessage(V_constants::MSG_COMPUTER_DEAL);
}

} // namespace tarvel
